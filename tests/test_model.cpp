/*
 * Checks the question list model, the number-text parser and the card grid through Qt Test. Most
 * list tests build a list of answers "A".."D" with makeList, change it through moves, drops or
 * edits, then read the answers back in order with answersOf and join them into one string such as
 * "BCAD". QAbstractItemModelTester watches each change, so a list that reports rows wrongly to
 * views fails the test. Data-driven slots pair with a `_data` slot of the same name that supplies
 * one row per case.
 */
#include "core/card/CardGrid.h"
#include "core/card/NumberText.h"
#include "core/card/QuestionList.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Each question is "Q " plus its answer, so a test can tell both columns apart. The list is
// parented to `parent`; with nullptr the caller owns it, as the tests do through unique_ptr.
QuestionList* makeList(QObject* parent, const QStringList& answers)
{
    auto* list = new QuestionList(parent);
    for (const QString& answer : answers)
        list->append({QStringLiteral("Q ") + answer, answer});
    return list;
}

// Reads the answers in row order, so the join of single-letter answers spells the list's order.
QStringList answersOf(const QuestionList& list)
{
    QStringList answers;
    for (const QuestionEntry& entry : list.entries())
        answers << entry.answer;
    return answers;
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void listOperationsKeepViewsInformed();
    void listShowsQuestionAndAnswerCentred();
    // `to` counts rows before the move, as moveRows does. For "first to end", A is moved before
    // row 4, past D, giving BCDA. For "second before fourth", B lands before D, giving ACBD. Moves
    // of row 1 to 1 or 2 would leave the order as it is and are refused. Row 5 lies past the end
    // of a 4-row list and is refused too.
    void moveRows_data();
    void moveRows();
    void draggedRowMovesWithinItsList_data();
    void draggedRowMovesWithinItsList();
    void dropsFromElsewhereAreRefused();
    void equalEntriesStayTwoRows();
    void toCount_data();
    void toCount();
    void cardStartsWithEntryTexts();
    void cardReportsChangedCells();
};

// The three spies count signals, so each operation must report itself once: three appends give
// three rowsInserted, and a replace gives one dataChanged rather than a remove and an insert.
void TestModel::listOperationsKeepViewsInformed()
{
    QuestionList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

    list.append({QStringLiteral("What is 2+2?"), QStringLiteral("4")});
    list.append({QStringLiteral("Capital of France?"), QStringLiteral("Paris")});
    list.append({QStringLiteral("Largest planet?"), QStringLiteral("Jupiter")});
    QCOMPARE(list.count(), qint64(3));
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(list.entryAt(2).answer, QStringLiteral("Jupiter"));

    list.replace(1, {QStringLiteral("Capital of Italy?"), QStringLiteral("Rome")});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.data(list.index(1, 0)).toString(), QStringLiteral("Capital of Italy?"));
    QCOMPARE(list.data(list.index(1, 1)).toString(), QStringLiteral("Rome"));

    list.remove(0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(answersOf(list), (QStringList{QStringLiteral("Rome"), QStringLiteral("Jupiter")}));

    list.clear();
    QCOMPARE(list.count(), qint64(0));
    QCOMPARE(list.rowCount(), 0);

    // 1000 equal entries must stay 1000 rows, so setEntries does not merge duplicates.
    std::vector<QuestionEntry> many(1000, QuestionEntry{QStringLiteral("q"), QStringLiteral("a")});
    list.setEntries(std::move(many));
    QCOMPARE(list.rowCount(), 1000);
}

// Whitespace is kept as given: "Q " plus "  spaced  " reads "Q   spaced  ".
void TestModel::listShowsQuestionAndAnswerCentred()
{
    std::unique_ptr<QuestionList> list(makeList(nullptr, {QStringLiteral("  spaced  ")}));
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->data(list->index(0, 0)).toString(), QStringLiteral("Q   spaced  "));
    QCOMPARE(list->data(list->index(0, 1)).toString(), QStringLiteral("  spaced  "));
    for (int column = 0; column < 2; ++column) {
        const auto alignment =
            list->data(list->index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(alignment, Qt::Alignment(Qt::AlignCenter));
    }
    // Cells cannot be edited in place; rows change only through the list's own methods.
    QVERIFY(!(list->flags(list->index(0, 0)) & Qt::ItemIsEditable));
}

void TestModel::moveRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("moved");
    QTest::newRow("first to end") << 0 << 4 << "BCDA" << true;
    QTest::newRow("last to start") << 3 << 0 << "DABC" << true;
    QTest::newRow("second before fourth") << 1 << 3 << "ACBD" << true;
    QTest::newRow("third to top") << 2 << 0 << "CABD" << true;
    QTest::newRow("onto itself") << 1 << 1 << "ABCD" << false;
    QTest::newRow("just after itself") << 1 << 2 << "ABCD" << false;
    QTest::newRow("beyond the end") << 1 << 5 << "ABCD" << false;
}

void TestModel::moveRows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    QFETCH(bool, moved);
    std::unique_ptr<QuestionList> list(makeList(
        nullptr, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Moves one row under the root, which is the only parent a flat list has.
    QCOMPARE(list->moveRows(QModelIndex(), from, 1, QModelIndex(), to), moved);
    QCOMPARE(answersOf(*list).join(QString()), expected);
    // Neither a refused move nor an accepted one changes the row count.
    QCOMPARE(list->count(), qint64(4));
}

// dropRow is the row the dragged one goes before. For "up", D dropped at 1 gives ADBC. For -1, B
// goes to the end, giving ACDB.
void TestModel::draggedRowMovesWithinItsList_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("dropRow"); // -1: below the last row
    QTest::addColumn<QString>("expected");
    QTest::newRow("down") << 0 << 3 << "BCAD";
    QTest::newRow("up") << 3 << 1 << "ADBC";
    QTest::newRow("below the last row") << 1 << -1 << "ACDB";
}

void TestModel::draggedRowMovesWithinItsList()
{
    QFETCH(int, dragged);
    QFETCH(int, dropRow);
    QFETCH(QString, expected);
    std::unique_ptr<QuestionList> list(makeList(
        nullptr, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    // Both columns of the dragged row go into the mime data, yet the drop still moves one row.
    std::unique_ptr<QMimeData> mime(list->mimeData({list->index(dragged, 0), list->index(dragged, 1)}));
    QVERIFY(mime);
    QVERIFY(list->canDropMimeData(mime.get(), Qt::MoveAction, dropRow, 0, QModelIndex()));
    QVERIFY(list->dropMimeData(mime.get(), Qt::MoveAction, dropRow, 0, QModelIndex()));
    QCOMPARE(answersOf(*list).join(QString()), expected);
}

// Rows from another list, plain text, copy drops and drops onto a row (row -1 with a valid parent)
// are all refused. Neither list changes.
void TestModel::dropsFromElsewhereAreRefused()
{
    std::unique_ptr<QuestionList> list(makeList(nullptr, {QStringLiteral("A"), QStringLiteral("B")}));
    std::unique_ptr<QuestionList> other(makeList(nullptr, {QStringLiteral("X"), QStringLiteral("Y")}));
    std::unique_ptr<QMimeData> foreign(other->mimeData({other->index(0, 0)}));
    QVERIFY(!list->canDropMimeData(foreign.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    QVERIFY(!list->dropMimeData(foreign.get(), Qt::MoveAction, 0, 0, QModelIndex()));

    QMimeData text;
    text.setText(QStringLiteral("dropped text"));
    QVERIFY(!list->dropMimeData(&text, Qt::MoveAction, 0, 0, QModelIndex()));

    // A copy of a row is never made, even when asked for.
    std::unique_ptr<QMimeData> own(list->mimeData({list->index(0, 0)}));
    QVERIFY(!list->dropMimeData(own.get(), Qt::CopyAction, 2, 0, QModelIndex()));
    // Nor is a row dropped onto another row.
    QVERIFY(!list->dropMimeData(own.get(), Qt::MoveAction, -1, -1, list->index(1, 0)));

    QCOMPARE(answersOf(*list).join(QString()), QStringLiteral("AB"));
    QCOMPARE(answersOf(*other).join(QString()), QStringLiteral("XY"));
}

// Removing one of two equal entries must leave the other, so rows are told apart by position, not
// by value.
void TestModel::equalEntriesStayTwoRows()
{
    QuestionList list;
    const QuestionEntry same{QStringLiteral("Same?"), QStringLiteral("Same")};
    list.append(same);
    list.append(same);
    QCOMPARE(list.count(), qint64(2));
    list.remove(0);
    QCOMPARE(list.count(), qint64(1));
    QCOMPARE(list.entryAt(0), same);
}

// Reads a leading number and truncates toward zero, so "2.9" gives 2 and "-0.5" gives 0. Leading
// blanks are skipped and text after the number is ignored, so "12 cards" gives 12. A comma ends
// the number, so "2,9" gives 2. An exponent applies only with digits after it: "1e3" gives 1000,
// but "3e" gives 3. Values beyond qint64 saturate, as with "1e30" or ten thousand nines. "inf" and
// "nan" read as words and give 0.
void TestModel::toCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("count");
    const qint64 max = std::numeric_limits<qint64>::max();
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
    QTest::newRow("plain") << QStringLiteral("5") << qint64(5);
    QTest::newRow("negative") << QStringLiteral("-2") << qint64(-2);
    QTest::newRow("fraction") << QStringLiteral("2.9") << qint64(2);
    QTest::newRow("negative fraction") << QStringLiteral("-0.5") << qint64(0);
    QTest::newRow("below one") << QStringLiteral("0.5") << qint64(0);
    QTest::newRow("leading fraction") << QStringLiteral(".75") << qint64(0);
    QTest::newRow("word") << QStringLiteral("twelve") << qint64(0);
    QTest::newRow("blanks first") << QStringLiteral("  7") << qint64(7);
    QTest::newRow("trailing text") << QStringLiteral("12 cards") << qint64(12);
    QTest::newRow("exponent") << QStringLiteral("1e3") << qint64(1000);
    QTest::newRow("bare exponent letter") << QStringLiteral("3e") << qint64(3);
    QTest::newRow("plus sign") << QStringLiteral("+4") << qint64(4);
    QTest::newRow("sign alone") << QStringLiteral("-") << qint64(0);
    QTest::newRow("large") << QStringLiteral("1000000000000") << qint64(1000000000000);
    QTest::newRow("beyond 64 bits") << QStringLiteral("1e30") << max;
    QTest::newRow("beyond double") << QStringLiteral("1e999") << max;
    QTest::newRow("negative beyond double") << QStringLiteral("-1e999") << std::numeric_limits<qint64>::min();
    QTest::newRow("ten thousand digits") << QString(10000, u'9') << max;
    QTest::newRow("inf is a word") << QStringLiteral("inf") << qint64(0);
    QTest::newRow("nan is a word") << QStringLiteral("nan") << qint64(0);
    QTest::newRow("comma is not a decimal point") << QStringLiteral("2,9") << qint64(2);
}

void TestModel::toCount()
{
    QFETCH(QString, text);
    QFETCH(qint64, count);
    QCOMPARE(NumberText::toCount(text), count);
}

// Cells are numbered from 1 through CellCount inclusive, not from 0.
void TestModel::cardStartsWithEntryTexts()
{
    CardGrid card;
    for (int k = 1; k <= CardGrid::CellCount; ++k)
        QCOMPARE(card.cell(k), QStringLiteral("Entry %1").arg(k));
}

// Setting the text a cell already holds emits nothing, so the second call leaves the spy at one
// signal. The signal's first argument is the cell number.
void TestModel::cardReportsChangedCells()
{
    CardGrid card;
    QSignalSpy spy(&card, &CardGrid::cellChanged);
    card.setCell(13, QStringLiteral("Tessaline"));
    card.setCell(13, QStringLiteral("Tessaline"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 13);
    QCOMPARE(card.cell(13), QStringLiteral("Tessaline"));
}

// A core application without a GUI is enough, since none of these tests needs a widget.
QTEST_GUILESS_MAIN(TestModel)
#include "test_model.moc"
