/*
 * Tests the deck code in three parts. First, its printed text: groups of four characters from
 * kAlphabet, three groups for a full code and two for a short one. Second, parsing, which must
 * accept typed variants and reject every single typo or malformed input. Third, the list checks
 * computed from a QuestionList, and the wording of CardVerdict for a set of marked cells. A full
 * code carries a 32-bit list check and a separate centre flag. A short code carries a 12-bit check
 * into which shortListCheckOf folds the centre option. Helpers build fixed sample lists and codes,
 * so every run tests the same inputs.
 */
#include "core/card/QuestionList.h"
#include "core/game/CardLines.h"
#include "core/game/CardVerdict.h"
#include "core/game/DeckCode.h"

#include <QRegularExpression>
#include <QtTest>

#include <optional>

namespace {

// The 32 characters a code may use; I, L, O and U are absent. The typo test substitutes each of
// them in turn.
const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");

// Numbered rows such as "Question 1" / "Answer 1", up to `count`.
std::vector<QuestionEntry> entries(int count)
{
    std::vector<QuestionEntry> list;
    for (int k = 1; k <= count; ++k)
        list.push_back({QStringLiteral("Question %1").arg(k), QStringLiteral("Answer %1").arg(k)});
    return list;
}

// The check functions take a QuestionList model, so the entries are moved into one first.
quint32 checkOf(std::vector<QuestionEntry> list)
{
    QuestionList model;
    model.setEntries(std::move(list));
    return DeckCode::listCheckOf(model);
}

// Same as checkOf, but for the short check, which also takes the centre option.
quint32 shortCheckOf(std::vector<QuestionEntry> list, bool centreOption)
{
    QuestionList model;
    model.setEntries(std::move(list));
    return DeckCode::shortListCheckOf(model, centreOption);
}

// Codes of today and short ones, spread over the whole range of seeds and checks, the ends
// included.
std::vector<DeckCode> sampleCodes()
{
    // The ends of the range: seed 0 and SeedLimit − 1, check 0 and all 32 bits, and a short check
    // of 4095, its largest 12-bit value.
    std::vector<DeckCode> codes = {DeckCode(0, 0, false),
                                   DeckCode(DeckCode::SeedLimit - 1, 0xffffffffU, true),
                                   DeckCode(1, 1, true),
                                   DeckCode::shortCode(0, 0),
                                   DeckCode::shortCode(DeckCode::ShortSeedLimit - 1, 4095),
                                   DeckCode::shortCode(1, 1)};
    // A fixed linear congruential sequence, so the same 40 pairs of codes are drawn on every run;
    // unsigned arithmetic wraps modulo 2^32.
    quint32 seed = 12345;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The seed is reduced into range, the check scrambles the state across all 32 bits, and
        // bit 9 picks the centre option.
        codes.emplace_back(seed % DeckCode::SeedLimit, seed * 2654435761u, (seed >> 9 & 1) != 0);
        // The short check is masked to 12 bits, its full range.
        codes.push_back(DeckCode::shortCode(seed % DeckCode::ShortSeedLimit, (seed >> 7) & 4095));
    }
    return codes;
}

// Lists to change: numbered answers, short words, and longer answers that share their starts.
std::vector<std::vector<QuestionEntry>> sampleLists()
{
    // A list with numbered answers, a list of words, and a list of 120 longer answers that differ
    // only near their ends.
    std::vector<std::vector<QuestionEntry>> lists = {entries(30)};
    std::vector<QuestionEntry> words;
    const QStringList someWords =
        QStringLiteral("Paris Rome Oslo Bern Lima Baku Doha Riga Kyiv Suva Apia Male Dili "
                       "Accra Cairo Dakar Hanoi Quito Sanaa Seoul Sofia Tunis Vaduz "
                       "Minsk Tokyo Delhi Rabat Nuuk Juba Lome Bamako")
            .split(QLatin1Char(' '));
    for (const QString& word : someWords)
        words.push_back({QStringLiteral("Capital?"), word});
    lists.push_back(words);
    std::vector<QuestionEntry> longer;
    for (int k = 1; k <= 120; ++k)
        longer.push_back(
            {QStringLiteral("Q"), QStringLiteral("The year %1 AD, or so they say").arg(1000 + k * 7)});
    lists.push_back(longer);
    return lists;
}

// The code's characters without its hyphens.
QString bare(const QString& text)
{
    return QString(text).remove(QLatin1Char('-'));
}

// Turns 1-based cell numbers into the 25 flags CardVerdict takes: cell 1 sets index 0.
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
    void shortChecksStayAsPrinted();
    void centreOptionComesFromTheCode();
    void smallChangesToAListNeverPassTheCheck();

    void verdicts_data();
    void verdicts();
};

void TestDeckCode::textReadsBackAsTheSameCode()
{
    // The character class equals kAlphabet: digits and A to Z without I, L, O and U.
    static const QRegularExpression shape(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$"));
    static const QRegularExpression longShape(
        QStringLiteral("^[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$"));
    for (const DeckCode& code : sampleCodes()) {
        const QString text = code.text();
        // A short code prints as 8 characters in two groups, a full one as 12 in three.
        QVERIFY2((code.isShort() ? shape : longShape).match(text).hasMatch(), qPrintable(text));
        const std::optional<DeckCode> read = DeckCode::parse(text);
        QVERIFY2(read, qPrintable(text));
        QCOMPARE(read->isShort(), code.isShort());
        QCOMPARE(read->seed(), code.seed());
        QCOMPARE(read->listCheck(), code.listCheck());
        QCOMPARE(read->centreOption(), code.centreOption());
    }
    // Codes printed before read as they did then.
    const std::optional<DeckCode> printed = DeckCode::parse(QStringLiteral("ZZZZ-X95N"));
    QVERIFY(printed && printed->isShort());
    // Fixed expectations pin the text format: changing the alphabet or the bit layout breaks them.
    QCOMPARE(printed->seed(), 8388607u);
    QCOMPARE(printed->listCheck(), 1317u);
    QCOMPARE(DeckCode::shortCode(424242, 3858).text(), QStringLiteral("1KS6-BRJY"));
}

void TestDeckCode::typingVariantsReadAsTheSameCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isShort");
    // Codes of 0s and 1s, which have look-alikes, and their check characters.
    for (const DeckCode& code : {DeckCode(0, 1, true), DeckCode::shortCode(0, 1)}) {
        const QString text = code.text();
        const char* form = code.isShort() ? "short" : "today's";
        QVERIFY(text.contains(QLatin1Char('0')) && text.contains(QLatin1Char('1')));
        QString lookAlikes;
        const QString forZero = QStringLiteral("Oo");
        const QString forOne = QStringLiteral("IiLl");
        // 0 is replaced by O or o, alternating with the position, and 1 by I, i, L or l in turn,
        // so every look-alike form gets used. Hyphens and other characters stay as they are.
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('0'))
                lookAlikes += forZero.at(i % forZero.size());
            else if (text.at(i) == QLatin1Char('1'))
                lookAlikes += forOne.at(i % forOne.size());
            else
                lookAlikes += text.at(i);
        }
        QTest::addRow("%s, as printed", form) << text << code.isShort();
        QTest::addRow("%s, lower case", form) << text.toLower() << code.isShort();
        QTest::addRow("%s, no hyphen", form) << bare(text) << code.isShort();
        // Splits after two characters: "ABCD-EFGH" becomes " AB - CD-EFGH ", so extra spaces and a
        // second hyphen appear.
        QTest::addRow("%s, spaces and hyphens", form)
            << QStringLiteral(" %1 - %2 ").arg(text.left(2), text.mid(2)) << code.isShort();
        QTest::addRow("%s, O, I and L for 0 and 1", form) << lookAlikes << code.isShort();
    }
}

void TestDeckCode::typingVariantsReadAsTheSameCode()
{
    QFETCH(QString, typed);
    QFETCH(bool, isShort);
    const std::optional<DeckCode> read = DeckCode::parse(typed);
    QVERIFY2(read, qPrintable(typed));
    // Each variant must parse to the very code it came from, not just to some valid code.
    QVERIFY(*read == (isShort ? DeckCode::shortCode(0, 1) : DeckCode(0, 1, true)));
}

void TestDeckCode::everySingleTypoIsCaught()
{
    // Every position of every sample code, each in every other character of the alphabet, and
    // swapped with its neighbour: across a hyphen, and with the check character too.
    int typos = 0;
    int swaps = 0;
    for (const DeckCode& code : sampleCodes()) {
        const QString text = bare(code.text());
        // Each position is tried with all 31 other characters, and each pair of differing
        // neighbours is swapped; equal neighbours are skipped, since swapping them changes
        // nothing.
        for (int at = 0; at < text.size(); ++at) {
            for (QChar other : kAlphabet) {
                if (other == text.at(at))
                    continue;
                QString typo = text;
                typo[at] = other;
                QVERIFY2(!DeckCode::parse(typo), qPrintable(text + QStringLiteral(" typed as ") + typo));
                ++typos;
            }
            if (at + 1 < text.size() && text.at(at) != text.at(at + 1)) {
                QString swapped = text;
                std::swap(swapped[at], swapped[at + 1]);
                QVERIFY2(!DeckCode::parse(swapped),
                         qPrintable(text + QStringLiteral(" typed as ") + swapped));
                ++swaps;
            }
        }
    }
    // Loose lower bounds, so a loop that silently skips work fails. The exact typo count is 43
    // codes of each form × (12 + 8) positions × 31 = 26,660.
    QVERIFY(typos > 40 * (11 + 7) * 31);
    QVERIFY(swaps > 40 * (11 + 7) * 9 / 10);
}

void TestDeckCode::notACode_data()
{
    QTest::addColumn<QString>("typed");
    // Full and short codes in their bare form, 12 and 8 characters, from which the malformed
    // inputs are cut.
    const QString text = bare(DeckCode(777, 33, false).text());
    const QString shortText = bare(DeckCode::shortCode(777, 33).text());
    QTest::newRow("empty") << QString();
    QTest::newRow("a character short") << text.left(11);
    QTest::newRow("a character more") << text + text.at(0);
    QTest::newRow("short, a character short") << shortText.left(7);
    QTest::newRow("short, a character more") << shortText + shortText.at(0);
    // Ten characters fits neither length.
    QTest::newRow("between the lengths") << text.left(10);
    // Right length, but with a character outside the alphabet.
    QTest::newRow("U is no code character") << text.left(11) + QLatin1Char('U');
    QTest::newRow("punctuation") << text.left(11) + QLatin1Char('*');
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
    const quint32 before = checkOf(list);
    const quint32 shortBefore = shortCheckOf(list, false);
    switch (change) {
    case 1:
        // Same answers in a different order must change both checks.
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
        // The concatenated text of the answers is unchanged, so the check must also see where one
        // answer ends and the next begins.
        list[10].answer.prepend(QLatin1Char('0'));
        break;
    case 5:
        list.push_back({QStringLiteral("Question 31"), QStringLiteral("Answer 31")});
        break;
    default:
        break;
    }
    // Today's check leaves the centre option to a bit of its own.
    QCOMPARE(checkOf(list) == before, same || change == 0);
    QCOMPARE(shortCheckOf(list, centreOption) == shortBefore, same);
}

void TestDeckCode::shortChecksStayAsPrinted()
{
    // The checks that codes printed before carry, for the list "Answer 1" to "Answer n".
    QCOMPARE(shortCheckOf(entries(60), false), 3858u);
    QCOMPARE(shortCheckOf(entries(60), true), 3649u);
    QCOMPARE(shortCheckOf(entries(30), true), 1317u);
    QCOMPARE(shortCheckOf(entries(30), false), 2170u);
}

void TestDeckCode::centreOptionComesFromTheCode()
{
    QuestionList list;
    list.setEntries(entries(40));
    QuestionList other;
    other.setEntries(entries(41));
    for (const bool centre : {false, true}) {
        // A full code gives back its centre flag only for the list its check matches; the 41-entry
        // list yields nullopt.
        QCOMPARE(DeckCode(9, DeckCode::listCheckOf(list), centre).centreOptionFor(list),
                 std::optional<bool>(centre));
        QCOMPARE(DeckCode(9, DeckCode::listCheckOf(list), centre).centreOptionFor(other), std::nullopt);
        // A short code has no flag of its own, yet the centre option is recovered from the check
        // itself, for the matching list only.
        QCOMPARE(DeckCode::shortCode(9, DeckCode::shortListCheckOf(list, centre)).centreOptionFor(list),
                 std::optional<bool>(centre));
        QCOMPARE(DeckCode::shortCode(9, DeckCode::shortListCheckOf(list, centre)).centreOptionFor(other),
                 std::nullopt);
    }
}

void TestDeckCode::smallChangesToAListNeverPassTheCheck()
{
    // One answer taken out, put in, changed, or two swapped, everywhere in a few lists: thousands of
    // small changes, none of which may leave today's check as it was. The short check, which a
    // printed deck still carries, lets a few of the same changes through (about one in 2,000 with
    // both centre options tried).
    int changes = 0;
    int passed = 0;
    int passedShort = 0;
    for (const std::vector<QuestionEntry>& original : sampleLists()) {
        const quint32 check = checkOf(original);
        const quint32 shortCheck = shortCheckOf(original, false);
        const auto tryChange = [&](const std::vector<QuestionEntry>& changed) {
            ++changes;
            if (checkOf(changed) == check)
                ++passed;
            // A short code's check absorbs the centre option, so a changed list passes if it
            // matches under either option.
            if (shortCheckOf(changed, false) == shortCheck || shortCheckOf(changed, true) == shortCheck)
                ++passedShort;
        };
        const int n = int(original.size());
        for (int i = 0; i < n; ++i) {
            std::vector<QuestionEntry> changed = original;
            changed.erase(changed.begin() + i);
            tryChange(changed);
            // Inserts a new answer, a copy of this row's answer (a duplicate next to it), and an
            // empty answer.
            for (const QString& added : {QStringLiteral("Extra"), original[size_t(i)].answer, QString()}) {
                changed = original;
                changed.insert(changed.begin() + i, {QStringLiteral("Q"), added});
                tryChange(changed);
            }
            const QString answer = original[size_t(i)].answer;
            const QStringList edits = {answer + QLatin1Char('s'),
                                       answer.left(answer.size() - 1),
                                       answer.toLower(),
                                       answer.toUpper(),
                                       QLatin1Char(' ') + answer,
                                       answer + QLatin1Char(' '),
                                       QString(answer).replace(0, 1, QLatin1Char('X')),
                                       QString()};
            for (const QString& edit : edits) {
                // Skips edits that leave the answer as it was, so each counted change really
                // changes the list.
                if (edit == answer)
                    continue;
                changed = original;
                changed[size_t(i)].answer = edit;
                tryChange(changed);
            }
            for (int j = i + 1; j < n; ++j) {
                // Swapping rows with equal answers only moves questions, which the check does not
                // see, so it would be no change at all.
                if (original[size_t(i)].answer == original[size_t(j)].answer)
                    continue;
                changed = original;
                std::swap(changed[size_t(i)], changed[size_t(j)]);
                tryChange(changed);
            }
        }
    }
    QVERIFY2(changes > 10000, qPrintable(QString::number(changes)));
    QCOMPARE(passed, 0);
    // The same changes do find the short check's blind spots: the search has teeth.
    QVERIFY2(passedShort > 0, qPrintable(QString::number(passedShort)));
}

void TestDeckCode::verdicts_data()
{
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<bool>("bingo");
    QTest::addColumn<QString>("text");
    // Each line alone, then each line a cell short: that line is the closest, one cell away.
    int index = 0;
    // Two rows for each line in CardLines order: all of its cells marked, then the same cells
    // without the first, which leaves that line one cell away.
    for (const CardLines::Line& line : CardLines::all()) {
        ++index;
        const QString name = CardLines::name(line);
        const QList<int> cells(line.cells.begin(), line.cells.end());
        QTest::addRow("line %d, %s", index, qPrintable(name))
            << cells << true << QStringLiteral("Bingo: ") + name;
        QTest::addRow("line %d, %s, a cell short", index, qPrintable(name))
            << cells.mid(1) << false << QStringLiteral("No bingo: 1 more for ") + name;
    }
    // With nothing marked, every line needs 5 cells; the text names row 1, the first line in
    // order.
    QTest::newRow("nothing marked") << QList<int>() << false << QStringLiteral("No bingo: 5 more for row 1");
    QTest::newRow("closest of two, the first in order")
        << QList<int>{3, 8, 13, 6} << false << QStringLiteral("No bingo: 2 more for column 3");
    // Row 1 and the diagonal through cells 1, 7, 13, 19 and 25 both complete; the text lists them
    // in line order.
    QTest::newRow("two lines at once")
        << QList<int>{1, 2, 3, 4, 5, 7, 13, 19, 25} << true << QStringLiteral("Bingo: row 1, diagonal");
    QList<int> all;
    for (int cell = 1; cell <= 25; ++cell)
        all << cell;
    // Every cell marked completes all 12 lines; the two diagonals share the same name.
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

// Runs without a Qt application object; no test here needs one.
QTEST_APPLESS_MAIN(TestDeckCode)
#include "test_deck_code.moc"
