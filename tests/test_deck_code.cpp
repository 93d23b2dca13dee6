#include "core/card/QuestionList.h"
#include "core/game/CardLines.h"
#include "core/game/CardVerdict.h"
#include "core/game/DeckCode.h"

#include <QRegularExpression>
#include <QtTest>

#include <optional>

namespace {

const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");

std::vector<QuestionEntry> entries(int count)
{
    std::vector<QuestionEntry> list;
    for (int k = 1; k <= count; ++k)
        list.push_back({QStringLiteral("Question %1").arg(k), QStringLiteral("Answer %1").arg(k)});
    return list;
}

quint32 checkOf(std::vector<QuestionEntry> list, bool centreOption)
{
    QuestionList model;
    model.setEntries(std::move(list));
    return DeckCode::listCheckOf(model, centreOption);
}

// Codes spread over the whole range of seeds and checks, the ends included.
std::vector<DeckCode> sampleCodes()
{
    std::vector<DeckCode> codes = {DeckCode(0, 0), DeckCode(DeckCode::SeedLimit - 1, 4095), DeckCode(1, 1)};
    quint32 seed = 12345;
    for (int i = 0; i < 40; ++i) {
        seed = (seed * 1103515245u + 12345u) % DeckCode::SeedLimit;
        codes.emplace_back(seed, (seed >> 7) & 4095);
    }
    return codes;
}

std::array<bool, 25> marking(const QList<int>& cells)
{
    std::array<bool, 25> marked{};
    for (int cell : cells)
        marked[size_t(cell - 1)] = true;
    return marked;
}

} // namespace

// The deck code as printed and typed, the list check it carries, and the verdict on a card.
class TestDeckCode : public QObject
{
    Q_OBJECT

private slots:
    void textReadsBackAsTheSameCode();
    void typingVariantsReadAsTheSameCode_data();
    void typingVariantsReadAsTheSameCode();
    void everySingleTypoIsCaught();
    void notACode_data();
    void notACode();
    void listCheckSeesAnswersInOrderAndTheCentre_data();
    void listCheckSeesAnswersInOrderAndTheCentre();

    void verdicts_data();
    void verdicts();
};

void TestDeckCode::textReadsBackAsTheSameCode()
{
    static const QRegularExpression shape(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$"));
    for (const DeckCode& code : sampleCodes()) {
        const QString text = code.text();
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
        const std::optional<DeckCode> read = DeckCode::parse(text);
        QVERIFY2(read, qPrintable(text));
        QCOMPARE(read->seed(), code.seed());
        QCOMPARE(read->listCheck(), code.listCheck());
    }
}

void TestDeckCode::typingVariantsReadAsTheSameCode_data()
{
    QTest::addColumn<QString>("typed");
    // 0000-001 and its check character: both 0 and 1, which have look-alikes.
    const QString text = DeckCode(0, 1).text();
    QVERIFY(text.contains(QLatin1Char('0')) && text.contains(QLatin1Char('1')));
    QString lookAlikes;
    const QString forZero = QStringLiteral("Oo");
    const QString forOne = QStringLiteral("IiLl");
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('0'))
            lookAlikes += forZero.at(i % forZero.size());
        else if (text.at(i) == QLatin1Char('1'))
            lookAlikes += forOne.at(i % forOne.size());
        else
            lookAlikes += text.at(i);
    }
    QTest::newRow("as printed") << text;
    QTest::newRow("lower case") << text.toLower();
    QTest::newRow("no hyphen") << QString(text).remove(QLatin1Char('-'));
    QTest::newRow("spaces and hyphens") << QStringLiteral(" %1 - %2 ").arg(text.left(2), text.mid(2));
    QTest::newRow("O, I and L for 0 and 1") << lookAlikes;
}

void TestDeckCode::typingVariantsReadAsTheSameCode()
{
    QFETCH(QString, typed);
    const std::optional<DeckCode> read = DeckCode::parse(typed);
    QVERIFY2(read, qPrintable(typed));
    QVERIFY(*read == DeckCode(0, 1));
}

void TestDeckCode::everySingleTypoIsCaught()
{
    for (const DeckCode& code : sampleCodes()) {
        const QString text = code.text();
        for (int at = 0; at < text.size(); ++at) {
            if (at == 4)
                continue; // the hyphen
            // Every other character of the alphabet in its place.
            for (QChar other : kAlphabet) {
                if (other == text.at(at))
                    continue;
                QString typo = text;
                typo[at] = other;
                QVERIFY2(!DeckCode::parse(typo), qPrintable(text + QStringLiteral(" typed as ") + typo));
            }
            // Swapped with its neighbour, across the hyphen and with the check character too.
            const int next = at == 3 ? 5 : at + 1;
            if (next < text.size() && text.at(at) != text.at(next)) {
                QString swapped = text;
                std::swap(swapped[at], swapped[next]);
                QVERIFY2(!DeckCode::parse(swapped),
                         qPrintable(text + QStringLiteral(" typed as ") + swapped));
            }
        }
    }
}

void TestDeckCode::notACode_data()
{
    QTest::addColumn<QString>("typed");
    const QString text = DeckCode(777, 33).text();
    QTest::newRow("empty") << QString();
    QTest::newRow("a character short") << text.left(8);
    QTest::newRow("a character more") << text + text.at(0);
    QTest::newRow("U is no code character") << text.left(8) + QLatin1Char('U');
    QTest::newRow("punctuation") << text.left(8) + QLatin1Char('*');
}

void TestDeckCode::notACode()
{
    QFETCH(QString, typed);
    QVERIFY(!DeckCode::parse(typed));
}

void TestDeckCode::listCheckSeesAnswersInOrderAndTheCentre_data()
{
    QTest::addColumn<bool>("centreOption");
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("change");
    // 0 nothing, 1 two rows swapped, 2 an answer edited, 3 a question edited, 4 a letter moved from one
    // answer to the next, 5 a row added
    QTest::newRow("same list") << false << true << 0;
    QTest::newRow("centre option") << true << false << 0;
    QTest::newRow("rows swapped") << false << false << 1;
    QTest::newRow("answer edited") << false << false << 2;
    QTest::newRow("question edited") << false << true << 3;
    QTest::newRow("letter moved between answers") << false << false << 4;
    QTest::newRow("row added") << false << false << 5;
}

void TestDeckCode::listCheckSeesAnswersInOrderAndTheCentre()
{
    QFETCH(bool, centreOption);
    QFETCH(bool, same);
    QFETCH(int, change);
    std::vector<QuestionEntry> list = entries(30);
    const quint32 before = checkOf(list, false);
    switch (change) {
    case 1:
        std::swap(list[3], list[17]);
        break;
    case 2:
        list[9].answer += QLatin1Char('!');
        break;
    case 3:
        list[9].question += QLatin1Char('!');
        break;
    case 4:
        list[9].answer.chop(1); // "Answer 10" and "Answer 11" become "Answer 1" and "0Answer 11"
        list[10].answer.prepend(QLatin1Char('0'));
        break;
    case 5:
        list.push_back({QStringLiteral("Question 31"), QStringLiteral("Answer 31")});
        break;
    default:
        break;
    }
    QCOMPARE(checkOf(list, centreOption) == before, same);
}

void TestDeckCode::verdicts_data()
{
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<bool>("bingo");
    QTest::addColumn<QString>("text");
    // Each line alone, then each line a cell short: that line is the closest, one cell away.
    int index = 0;
    for (const CardLines::Line& line : CardLines::all()) {
        ++index;
        const QString name = CardLines::name(line);
        const QList<int> cells(line.cells.begin(), line.cells.end());
        QTest::addRow("line %d, %s", index, qPrintable(name))
            << cells << true << QStringLiteral("Bingo: ") + name;
        QTest::addRow("line %d, %s, a cell short", index, qPrintable(name))
            << cells.mid(1) << false << QStringLiteral("No bingo: 1 more for ") + name;
    }
    QTest::newRow("nothing marked") << QList<int>() << false << QStringLiteral("No bingo: 5 more for row 1");
    QTest::newRow("closest of two, the first in order")
        << QList<int>{3, 8, 13, 6} << false << QStringLiteral("No bingo: 2 more for column 3");
    QTest::newRow("two lines at once")
        << QList<int>{1, 2, 3, 4, 5, 7, 13, 19, 25} << true << QStringLiteral("Bingo: row 1, diagonal");
    QList<int> all;
    for (int cell = 1; cell <= 25; ++cell)
        all << cell;
    QTest::newRow("every line") << all << true
                                << QStringLiteral(
                                       "Bingo: row 1, row 2, row 3, row 4, row 5, column 1, column 2, "
                                       "column 3, column 4, column 5, diagonal, diagonal");
}

void TestDeckCode::verdicts()
{
    QFETCH(QList<int>, marked);
    QFETCH(bool, bingo);
    QFETCH(QString, text);
    const CardVerdict verdict = CardVerdict::of(marking(marked));
    QCOMPARE(verdict.bingo(), bingo);
    QCOMPARE(verdict.text(), text);
}

QTEST_APPLESS_MAIN(TestDeckCode)
#include "test_deck_code.moc"
