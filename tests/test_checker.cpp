/*
 * Checks the Check Card window, which deals a card again from a deck code and card number and
 * judges it against the calls of the current game. Expected cards are computed directly from Deck
 * and DeckCode on the same 60-entry list, so the window's cells can be compared text for text. A
 * scripted RandomSource makes a new game call chosen answers first and in order, so each case
 * knows which cells are called. Helpers type into the fields and click Check as a user would, then
 * read labels by object name or by accessible description. init clears settings and the saved game
 * so calls never carry over between cases.
 */
#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"
#include "core/game/Deck.h"
#include "core/game/DeckCode.h"
#include "core/game/GameNight.h"
#include "core/game/SavedGame.h"
#include "core/game/WinningPattern.h"
#include "core/model/Session.h"
#include "gui/game/CheckWindow.h"
#include "gui/game/CheckedCardView.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Window1.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// The list holds "Answer 1" to "Answer 60". The printed short codes in
// printedShortCodesCheckAsBefore were made for exactly this list, so changing the count breaks
// them.
constexpr int kEntries = 60;
// The seed of the deck most cases check; kSeed + 1 gives another deck of the same list.
constexpr quint32 kSeed = 424242;

// Builds count entries with distinct answers: entries("Answer", 2) gives ("Question 1", "Answer
// 1") and ("Question 2", "Answer 2"). Distinct answers let a call mark a single cell.
std::vector<QuestionEntry> entries(const QString& prefix, int count)
{
    std::vector<QuestionEntry> list;
    for (int k = 1; k <= count; ++k)
        list.push_back({QStringLiteral("Question %1").arg(k), QStringLiteral("%1 %2").arg(prefix).arg(k)});
    return list;
}

using CardTexts = std::array<QString, 25>;

// Turns a dealt card's 25 list rows into the texts its cells show. Rows are read in cell order,
// cell 1 first. With the centre option, cell 13 (index 12) shows the default centre text instead
// of its dealt answer.
CardTexts textsOf(const QuestionList& list, const FairBatch::Rows& rows, bool centreOption)
{
    CardTexts texts;
    for (int k = 0; k < 25; ++k)
        texts[size_t(k)] = list.entryAt(rows[size_t(k)]).answer;
    if (centreOption)
        texts[12] = Session::defaultCentreText();
    return texts;
}

// The draws that make a new game call the list's rows in the order given: the caller shuffles
// from the last place down, each draw picking the entry for that place.
class OrderSource final : public RandomSource
{
public:
    // Runs the shuffle backwards. For each place from the last down to the second, it finds where
    // the wanted row currently sits, records that index as the draw, and swaps it into place. For
    // order {2, 0, 1}: rows {0, 1, 2}; place 2 wants 1, found at 1, so the draw is 1, giving {0,
    // 2, 1}; place 1 wants 0, found at 0, so the draw is 0, giving {2, 0, 1}. The draws are {1,
    // 0}. order must hold each of 0 to n-1 exactly once.
    explicit OrderSource(const std::vector<qint64>& order)
    {
        std::vector<qint64> rows(order.size());
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = qint64(i);
        for (size_t i = rows.size(); i > 1; --i) {
            const auto at = std::find(rows.begin(), rows.end(), order[i - 1]);
            const qint64 draw = qint64(at - rows.begin());
            m_draws.push_back(draw);
            std::swap(rows[i - 1], rows[size_t(draw)]);
        }
    }
    qint64 next(qint64 low, qint64 high) override
    {
        // Once the script is spent (entries joining a game later), nothing moves.
        const qint64 draw = m_next < m_draws.size() ? m_draws[m_next++] : high;
        // Clamping keeps every answer inside the range the caller asked for, even if a draw was
        // scripted for a different range.
        return std::clamp(draw, low, high);
    }

private:
    // One draw per place, from the last place down to the second: n - 1 draws for n rows.
    std::vector<qint64> m_draws;
    // Index of the next draw to hand out; it only grows.
    size_t m_next = 0;
};

} // namespace

// The Check Card window: a card of a numbered deck dealt again from its code and number, its
// called cells and its verdict, and what it says to input it cannot check.
class TestChecker : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndControls();
    void verdicts_data();
    void verdicts();
    void sameCodeAndNumberGiveTheSameCard();
    void centreShowsTheFreeSpaceText();
    void cardIsDrawnAsPrinted();
    void callsAreDabbedAndWinsOutlined_data();
    void callsAreDabbedAndWinsOutlined();
    void cardGrowsWithTheWindow();
    void badInputLeavesTheCardAsItWas_data();
    void badInputLeavesTheCardAsItWas();
    void marksFollowTheCalls();
    void callsFollowTheListBeforeChecking();
    void returnInAFieldChecks();
    void closesByMenuAndEscape_data();
    void closesByMenuAndEscape();
    void tabVisitsEveryControl();
    void printedShortCodesCheckAsBefore_data();
    void printedShortCodesCheckAsBefore();
    void aFarCardShowsProgressAndIsKept();
    void aListChangedWhileDealingStopsTheCheck();
    void verdictInLargeTypeBesideTheCard_data();
    void verdictInLargeTypeBesideTheCard();
    void emptyWindowSaysWhatToType();

private:
    // The main window's question list, the one both the checker and the expected cards deal from.
    QuestionList& list() const { return m_window->session().questions(); }
    CheckWindow* openChecker();
    void check(const QString& code, const QString& number);
    // A new game that calls these answers of the list first, in this order, and calls them.
    void call(const QStringList& answers);
    CardTexts dealt(const DeckCode& code, bool centreOption, qint64 number) const;

    // The checker's cells are named "cell1" to "cell25", row by row.
    QLabel* cell(int k) const
    {
        return child<QLabel>(m_checker, qPrintable(QStringLiteral("cell%1").arg(k)));
    }
    // Looks up a label by its accessible description rather than its object name.
    QLabel* described(const QString& description) const;
    QString result() const { return described(QStringLiteral("Result"))->text(); }
    QString message() const { return described(QStringLiteral("Message"))->text(); }
    // What the window shows of the card: each cell's text and description, and the verdict.
    QStringList shown() const;

    // Null until openChecker runs; init and cleanup reset it, so no case reaches a checker from an
    // earlier one.
    CheckWindow* m_checker = nullptr;
};

void TestChecker::init()
{
    // The calls are kept between runs: every case starts with none.
    QSettings().clear();
    // Removes any saved game, so the window starts without one to resume.
    SavedGame().remove();
    makeWindow(Shown::Active);
    // Every case starts from the same 60 answers, which the deck codes below are made for.
    list().setEntries(entries(QStringLiteral("Answer"), kEntries));
    m_checker = nullptr;
}

void TestChecker::cleanup()
{
    closeWindow();
    m_checker = nullptr;
}

CheckWindow* TestChecker::openChecker()
{
    // The checker is opened from the main window's Game menu and then fetched from the main
    // window, so m_checker is the window the menu opened.
    chooseMenuItem("GameCheck");
    m_checker = m_window->checkWindow();
    return m_checker;
}

void TestChecker::check(const QString& code, const QString& number)
{
    auto* deck = child<QLineEdit>(m_checker, "deckField");
    auto* card = child<QLineEdit>(m_checker, "cardField");
    // Each field is cleared first, so typing replaces the earlier text instead of adding to it.
    deck->clear();
    QTest::keyClicks(deck, code);
    card->clear();
    QTest::keyClicks(card, number);
    // Clicking the button, rather than calling a method, goes through the same path a user takes.
    QTest::mouseClick(child(m_checker, "checkButton"), Qt::LeftButton);
}

void TestChecker::call(const QStringList& answers)
{
    std::vector<qint64> order;
    for (const QString& answer : answers) {
        const auto& all = list().entries();
        const auto at =
            std::find_if(all.begin(), all.end(), [&](const QuestionEntry& e) { return e.answer == answer; });
        QVERIFY2(at != all.end(), qPrintable(answer));
        order.push_back(qint64(at - all.begin()));
    }
    for (qint64 row = 0; row < list().count(); ++row) {
        if (std::find(order.begin(), order.end(), row) == order.end())
            order.push_back(row);
    }
    GameNight& game = m_window->gameNight();
    // Each new game takes a fresh OrderSource from the same order. A later newGame on this window
    // therefore calls the same answers again, in the same order.
    game.setRandomSourceFactory([order] { return std::make_unique<OrderSource>(order); });
    game.newGame();
    // One call per answer; next must succeed each time, so the list must hold at least that many
    // entries.
    for (int i = 0; i < answers.size(); ++i)
        QVERIFY(game.caller().next());
    QStringList called = game.caller().calledAnswers();
    // calledAnswers lists the latest call first, so reversed it must equal the answers in the
    // order they were asked for.
    std::reverse(called.begin(), called.end());
    QCOMPARE(called, answers);
}

CardTexts TestChecker::dealt(const DeckCode& code, bool centreOption, qint64 number) const
{
    // The expected card comes from Deck::cardRows on the current list, not from the window, so the
    // two sides stay independent.
    return textsOf(list(), Deck::cardRows(code, list().count(), centreOption, number), centreOption);
}

QLabel* TestChecker::described(const QString& description) const
{
    const QList<QLabel*> labels = m_checker->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->accessibleDescription() == description)
            return label;
    }
    // A missing label ends the whole run here, not just the case, because the caller would
    // otherwise use a null pointer.
    qFatal("no label described as %s", qPrintable(description));
}

QStringList TestChecker::shown() const
{
    // 52 strings: each cell's text and description, cell 1 first, so cell k's text is at 2(k-1)
    // and its description at 2(k-1)+1; then the verdict at 50 and the "Card shown" line at 51.
    QStringList texts;
    for (int k = 1; k <= 25; ++k)
        texts << cell(k)->text() << cell(k)->accessibleDescription();
    texts << result() << described(QStringLiteral("Card shown"))->text();
    return texts;
}

void TestChecker::windowAndControls()
{
    openChecker();
    QVERIFY(m_checker);
    QVERIFY(m_checker->isVisible());
    QCOMPARE(m_checker->windowTitle(), QStringLiteral("Check Card"));
    auto* bar = m_checker->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
    QVERIFY(bar);
    // The checker has its own menu bar, with four top-level menus.
    QCOMPARE(bar->actions().size(), 4);

    // Each field is named by its caption.
    QCOMPARE(child<QLabel>(m_checker, "deckCaption")->text(), QStringLiteral("Deck:"));
    QCOMPARE(child<QLabel>(m_checker, "deckCaption")->buddy(), child(m_checker, "deckField"));
    QCOMPARE(child<QLabel>(m_checker, "cardCaption")->text(), QStringLiteral("Card:"));
    QCOMPARE(child<QLabel>(m_checker, "cardCaption")->buddy(), child(m_checker, "cardField"));
    auto* button = child<QPushButton>(m_checker, "checkButton");
    QCOMPARE(button->text(), QStringLiteral("Check"));
    // As the default button, Check is pressed by Return in either field; returnInAFieldChecks
    // relies on this.
    QVERIFY(button->isDefault());

    // The cells lie in five rows of five, row by row, and are described before any card is shown.
    for (int k = 1; k <= 25; ++k) {
        QCOMPARE(cell(k)->accessibleDescription(), QStringLiteral("Cell %1").arg(k));
        const QRect first = cell(1)->geometry();
        const QRect here = cell(k)->geometry();
        // All of a size, give or take the pixel a scaled card rounds to.
        QVERIFY(qAbs(here.width() - first.width()) <= 1 && qAbs(here.height() - first.height()) <= 1);
        // A row's cells share their top, a column's their left; each lies right of the one
        // before it in its row and below the one above it.
        QCOMPARE(here.top(), cell(1 + (k - 1) / 5 * 5)->y());
        // cell(1 + (k-1)%5) is the cell in the top row of k's column: for k = 13 it is cell 3. Its
        // left edge must match k's.
        QCOMPARE(here.left(), cell(1 + (k - 1) % 5)->x());
        if ((k - 1) % 5 != 0)
            QVERIFY(here.left() > cell(k - 1)->geometry().right());
        if (k > 5)
            QVERIFY(here.top() > cell(k - 5)->geometry().bottom());
    }
    QVERIFY(cell(2)->x() >= cell(1)->geometry().right());
    QVERIFY(cell(6)->y() >= cell(1)->geometry().bottom());
    // No verdict is shown before any card has been checked.
    QCOMPARE(result(), QString());

    // A checked card's cells are named by their texts, for a screen reader.
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    check(code.text(), QStringLiteral("1"));
    for (int k = 1; k <= 25; ++k) {
        // The accessible name must be the cell's text, and the description the cell's number.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(cell(k));
        QVERIFY(face);
        QVERIFY(!cell(k)->text().isEmpty());
        QCOMPARE(face->text(QAccessible::Name), cell(k)->text());
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Cell %1").arg(k));
    }
}

void TestChecker::verdicts_data()
{
    // Cells are numbered 1 to 25 row by row, so 13 is the centre; with the centre option, cell 13
    // counts as called without a call.
    QTest::addColumn<bool>("centreOption");
    QTest::addColumn<QList<int>>("calledCells");
    QTest::addColumn<int>("offCard"); // calls of answers that are not on the card
    // The Winning Pattern items chosen one after another: the first before the card is checked,
    // the others with the card shown; and the verdict under each.
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("verdicts");

    const QStringList line{"PatternLine"};
    QTest::newRow("a row") << false << QList<int>{6, 7, 8, 9, 10} << 2 << line << QStringList{"Bingo: row 2"};
    QTest::newRow("a column") << false << QList<int>{5, 10, 15, 20, 25} << 0 << line
                              << QStringList{"Bingo: column 5"};
    QTest::newRow("diagonal from the top-left")
        << false << QList<int>{1, 7, 13, 19, 25} << 1 << line << QStringList{"Bingo: diagonal"};
    QTest::newRow("diagonal from the top-right")
        << false << QList<int>{21, 17, 13, 9, 5} << 0 << line << QStringList{"Bingo: diagonal"};
    QTest::newRow("two lines at once") << false << QList<int>{1, 2, 3, 4, 5, 6, 11, 16, 21} << 0 << line
                                       << QStringList{"Bingo: row 1, column 1"};
    QTest::newRow("the centre completes a column with 4 calls")
        << true << QList<int>{3, 8, 18, 23} << 0 << line << QStringList{"Bingo: column 3"};
    QTest::newRow("the centre completes a diagonal with 4 calls")
        << true << QList<int>{5, 9, 17, 21} << 3 << line << QStringList{"Bingo: diagonal"};
    QTest::newRow("without the centre 4 calls are one short")
        << false << QList<int>{3, 8, 18, 23} << 0 << line << QStringList{"No bingo: 1 more for column 3"};
    // Column 3 is cells 3, 8, 13, 18 and 23: with 3, 8 and 13 called it lacks two. No other line
    // is closer, so the verdict names column 3.
    QTest::newRow("the closest line")
        << false << QList<int>{3, 8, 13, 6} << 2 << line << QStringList{"No bingo: 2 more for column 3"};
    // Nothing on the card is called. Under the centre option, every line through the centre lacks
    // four, and the expected verdict names row 3.
    QTest::newRow("calls off the card, the centre closest")
        << true << QList<int>{} << 4 << line << QStringList{"No bingo: 4 more for row 3"};
    QTest::newRow("nothing called") << false << QList<int>{} << 0 << line
                                    << QStringList{"Nothing has been called yet."};
    QTest::newRow("nothing called, the centre free")
        << true << QList<int>{} << 0 << line << QStringList{"Nothing has been called yet."};

    // Each pattern judges the same four calls. A full card then lacks 25 - 4 = 21 cells.
    QTest::newRow("corners") << false << QList<int>{1, 5, 21, 25} << 0
                             << QStringList{"PatternLine", "PatternCorners", "PatternFull", "PatternLine"}
                             << QStringList{"No bingo: 3 more for row 1", "Bingo: four corners",
                                            "No bingo: 21 more for full card", "No bingo: 3 more for row 1"};
    // Eight calls plus the free centre make nine marks. A full card then lacks 16, and both
    // diagonals complete the two-lines pattern.
    QTest::newRow("the centre completes both diagonals")
        << true << QList<int>{1, 7, 19, 25, 5, 9, 17, 21} << 0
        << QStringList{"PatternLine", "PatternX", "PatternCorners", "PatternFull", "PatternTwoLines"}
        << QStringList{"Bingo: diagonal, diagonal", "Bingo: both diagonals", "Bingo: four corners",
                       "No bingo: 16 more for full card", "Bingo: two lines (both diagonals)"};
    QTest::newRow("without the centre both diagonals are one short")
        << false << QList<int>{1, 7, 19, 25, 5, 9, 17, 21} << 0
        << QStringList{"PatternLine", "PatternX", "PatternFull"}
        << QStringList{"No bingo: 1 more for diagonal", "No bingo: 1 more for both diagonals",
                       "No bingo: 17 more for full card"};
    QTest::newRow("the centre completes a second line")
        << true << QList<int>{1, 2, 3, 4, 5, 8, 18, 23} << 0
        << QStringList{"PatternLine", "PatternTwoLines", "PatternCorners"}
        << QStringList{"Bingo: row 1, column 3", "Bingo: two lines (row 1 and column 3)",
                       "No bingo: 2 more for four corners"};
    // Row 2 is complete. Column 4 is cells 4, 9, 14, 19 and 24: 4 and 9 are called, so it lacks
    // three.
    QTest::newRow("one line is not two")
        << false << QList<int>{6, 7, 8, 9, 10, 4} << 0 << QStringList{"PatternLine", "PatternTwoLines"}
        << QStringList{"Bingo: row 2", "No bingo: 3 more for two lines (row 2 and column 4)"};
    QTest::newRow("nothing called, then four corners")
        << true << QList<int>{} << 0 << QStringList{"PatternLine", "PatternCorners"}
        << QStringList{"Nothing has been called yet.", "Nothing has been called yet."};
    QTest::newRow("four corners chosen before the check")
        << false << QList<int>{1, 5, 21, 25} << 1 << QStringList{"PatternCorners", "PatternLine"}
        << QStringList{"Bingo: four corners", "No bingo: 3 more for row 1"};
}

void TestChecker::verdicts()
{
    QFETCH(bool, centreOption);
    QFETCH(QList<int>, calledCells);
    QFETCH(int, offCard);
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, verdicts);
    QCOMPARE(verdicts.size(), patterns.size());

    // The same seed and card number for every row; only the centre option and the calls change.
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), centreOption);
    const qint64 number = 7;
    const CardTexts texts = dealt(code, centreOption, number);
    // Each answer on the card once, so that a call marks one cell.
    const QStringList onCard(texts.begin(), texts.end());
    QCOMPARE(QSet<QString>(onCard.begin(), onCard.end()).size(), 25);

    QStringList answers;
    for (const QuestionEntry& entry : list().entries()) {
        // Takes the first offCard list answers that are not on the card. They are called too, but
        // cannot mark any cell.
        if (answers.size() < offCard && !onCard.contains(entry.answer))
            answers << entry.answer;
    }
    QCOMPARE(answers.size(), offCard);
    // Each on-card answer goes into the middle of the list, so on-card calls are mixed among
    // off-card ones. With off-card [X, Y] and cells {6, 7}: [X, t6, Y], then [X, t7, t6, Y].
    for (int k : calledCells)
        answers.insert(answers.size() / 2, texts[size_t(k - 1)]);
    call(answers);

    // The first pattern is chosen from the main window's menu before the checker is open.
    chooseMenuItem(qPrintable(patterns.first()));
    openChecker();
    check(code.text(), QString::number(number));
    QCOMPARE(message(), QString());
    QCOMPARE(described(QStringLiteral("Card shown"))->text(),
             QStringLiteral("Card 7 of deck %1").arg(code.text()));
    for (int k = 1; k <= 25; ++k) {
        // Under the centre option, the centre counts as called even though nothing called it.
        const bool called = calledCells.contains(k) || (centreOption && k == 13);
        QCOMPARE(cell(k)->text(), texts[size_t(k - 1)]);
        QCOMPARE(cell(k)->accessibleDescription(),
                 called ? QStringLiteral("Cell %1, called").arg(k) : QStringLiteral("Cell %1").arg(k));
        // Called cells are shown in bold, and only they are.
        QCOMPARE(cell(k)->font().bold(), called);
    }
    if (centreOption)
        QCOMPARE(cell(13)->text(), QStringLiteral("Tessaline"));
    QCOMPARE(result(), verdicts.first());

    // The card stays on the table; each new pattern judges it again at once, whichever window is
    // in front.
    const QStringList cells = shown();
    for (int i = 1; i < patterns.size(); ++i) {
        // Odd steps choose the pattern from the checker's menu, even steps from the main window's,
        // so both menus are covered.
        chooseMenuItem(i % 2 == 1 ? static_cast<QMainWindow*>(m_checker) : m_window.get(),
                       qPrintable(patterns[i]));
        QCOMPARE(result(), verdicts.at(i));
        // Only the verdict changed: the same card, the same cells called.
        QStringList now = shown();
        // The cell texts and descriptions (the first 50) and the "Card shown" line (the last) must
        // not change. Only the verdict at index 50 may change.
        QCOMPARE(now.mid(0, 50), cells.mid(0, 50));
        QCOMPARE(now.last(), cells.last());
    }
    // Checked again, the card is judged by the pattern now in force.
    check(code.text(), QString::number(number));
    // A fresh check must give the same verdict the last pattern choice gave.
    QCOMPARE(result(), verdicts.last());
}

void TestChecker::centreShowsTheFreeSpaceText()
{
    // The checked card's fixed centre reads as the printed cards do, and follows a new text.
    PrintLayout layout;
    layout.freeSpaceText = QStringLiteral("FREE");
    m_window->session().setLayout(layout);
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), true);
    openChecker();
    check(code.text(), QStringLiteral("3"));
    QCOMPARE(message(), QString());
    QCOMPARE(cell(13)->text(), QStringLiteral("FREE"));
    // The fixed centre is described as called although no call was made.
    QCOMPARE(cell(13)->accessibleDescription(), QStringLiteral("Cell 13, called"));
    layout.freeSpaceText = QStringLiteral("GRATIS");
    m_window->session().setLayout(layout);
    // A new layout updates the card already shown, without another check.
    QCOMPARE(cell(13)->text(), QStringLiteral("GRATIS"));
    // A deck dealt without the centre option keeps its dealt answer there.
    check(DeckCode(kSeed, DeckCode::listCheckOf(list()), false).text(), QStringLiteral("3"));
    QCOMPARE(cell(13)->text(), dealt(DeckCode(kSeed, DeckCode::listCheckOf(list()), false), false, 3)[12]);
}

namespace {

// The card view as it shows now.
QImage rendered(QWidget* view)
{
    // The white fill matches the background of the expected image, so parts the view leaves
    // unpainted compare equal.
    QImage image(view->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

void TestChecker::cardIsDrawnAsPrinted()
{
    // The card shown is the page a batch printed for it: its title, its cells, the free centre,
    // drawn as the page draws them at the view's scale.
    m_window->session().setTitle(QStringLiteral("Space Night"));
    m_window->session().showTitle();
    PrintLayout layout;
    layout.freeSpaceText = QStringLiteral("FREE");
    m_window->session().setLayout(layout);
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), true);
    Deck deck(code, list().count(), true);
    // Three cards are dealt and dropped, so the next one dealt is card 4, the card checked below.
    for (int card = 1; card < 4; ++card)
        deck.next();
    // The centre option must be set before the rows are shown, so the printed page's centre reads
    // the free space text.
    m_window->session().setCentreOption(true);
    m_window->session().showRows(deck.next());
    const CardPage printed = CardPage::fromSession(m_window->session());

    openChecker();
    check(code.text(), QStringLiteral("4"));
    QCOMPARE(message(), QString());
    auto* view = child<CheckedCardView>(m_checker, "cardView");
    QVERIFY(view->hasCard());
    QCOMPARE(view->page().title, printed.title);
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(view->page().cell(k), printed.cell(k));
    QCOMPARE(view->page().cell(13), QStringLiteral("FREE"));

    // Pixel for pixel the printed page at the view's place, the centre's dab aside; the number
    // line, in its place under the grid as on every card alone, says less, the deck's size not
    // being in its code.
    QImage expected(view->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        // The expected image is drawn without a number line. Pixels in that band are therefore
        // expected to differ, and are counted apart.
        CardDrawing().draw(painter, printed, view->place(), CardDrawing::LinePlace::None);
    }
    const QImage shown = rendered(view);
    const QRect card = view->place().mapRect(QRectF(QPointF(0, 0), CardDrawing::cardSize())).toAlignedRect();
    // Grown by 2 pixels each way, so the centre dab's antialiased rim is excused along with the
    // dab.
    const QRect dab = view->dabRect(13).toAlignedRect().adjusted(-2, -2, 2, 2);
    const QRect line = view->place().mapRect(CardDrawing::numberLineBand()).toAlignedRect();
    int differ = 0;
    int lineDrawn = 0;
    for (int y = card.top(); y <= card.bottom(); ++y) {
        for (int x = card.left(); x <= card.right(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y))
                continue;
            // A difference inside the number-line band counts toward lineDrawn; outside both the
            // band and the dab it counts as an error.
            if (line.contains(x, y))
                ++lineDrawn;
            else if (!dab.contains(x, y))
                ++differ;
        }
    }
    QCOMPARE(differ, 0);
    // More than 20 differing pixels in the band show that the view draws a number line where the
    // expected image has none.
    QVERIFY(lineDrawn > 20);
}

void TestChecker::callsAreDabbedAndWinsOutlined_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QList<int>>("calledCells");
    QTest::addColumn<QList<int>>("outlined");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("a row, and one cell more") << int(WinningPattern::Line) << QList<int>{1, 2, 3, 4, 5, 7}
                                              << QList<int>{1, 2, 3, 4, 5} << QStringLiteral("Bingo: row 1");
    QTest::newRow("four corners") << int(WinningPattern::Corners) << QList<int>{1, 5, 7, 21, 25}
                                  << QList<int>{1, 5, 21, 25} << QStringLiteral("Bingo: four corners");
    QTest::newRow("no bingo outlines nothing")
        << int(WinningPattern::Corners) << QList<int>{1, 2, 3, 4, 5, 7} << QList<int>{}
        << QStringLiteral("No bingo: 2 more for four corners");
}

void TestChecker::callsAreDabbedAndWinsOutlined()
{
    QFETCH(int, pattern);
    QFETCH(QList<int>, calledCells);
    QFETCH(QList<int>, outlined);
    QFETCH(QString, verdict);
    // The pattern is set directly on the game night, not through a menu.
    m_window->gameNight().setPattern(WinningPattern(pattern));
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    const CardTexts texts = dealt(code, false, 2);
    QStringList answers;
    for (int k : std::as_const(calledCells))
        answers << texts[size_t(k - 1)];
    call(answers);
    openChecker();
    check(code.text(), QStringLiteral("2"));
    QCOMPARE(result(), verdict);
    auto* view = child<CheckedCardView>(m_checker, "cardView");
    const QImage shown = rendered(view);
    for (int k = 1; k <= 25; ++k) {
        // Inside the dab, above the line of text: tinted where called, the cell's white elsewhere.
        const QRectF dab = view->dabRect(k);
        // A point in the dab's centre, a fifth of the way down from its top, so the cell's text
        // does not cover it.
        const QPoint inside = QPointF(dab.center().x(), dab.top() + dab.height() * 0.2).toPoint();
        const QRgb pixel = shown.pixel(inside);
        // A called cell's dab must read clearly red: red above green by more than 30. An uncalled
        // cell must not.
        QVERIFY2((qRed(pixel) > qGreen(pixel) + 30) == calledCells.contains(k),
                 qPrintable(QStringLiteral("cell %1: %2").arg(k).arg(QColor(pixel).name())));
        // The winning cells' outline, on the middle of the box's left edge.
        const QRectF box = view->cellBox(k);
        const QRgb edge = shown.pixel(QPointF(box.left(), box.center().y()).toPoint());
        // An outlined cell shows a green edge: green above red by more than 40 and above blue by
        // more than 20.
        const bool drawn = qGreen(edge) > qRed(edge) + 40 && qGreen(edge) > qBlue(edge) + 20;
        QVERIFY2(drawn == outlined.contains(k),
                 qPrintable(QStringLiteral("cell %1: %2").arg(k).arg(QColor(edge).name())));
    }
}

void TestChecker::cardGrowsWithTheWindow()
{
    openChecker();
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    check(code.text(), QStringLiteral("1"));
    auto* view = child<CheckedCardView>(m_checker, "cardView");
    const QRectF before = view->cellRect(13);
    // The screen-reader label for the cell lies exactly over the cell the view draws.
    QCOMPARE(cell(13)->geometry(), before.toAlignedRect());
    m_checker->resize(1200, 900);
    // Resizing takes effect through events, so the test waits until the central widget has grown.
    QTRY_VERIFY(m_checker->centralWidget()->width() > 1000);
    const QRectF after = view->cellRect(13);
    QVERIFY2(after.width() > before.width() * 1.4, qPrintable(QString::number(after.width())));
    // The cells' labels follow the card, for screen readers.
    QCOMPARE(cell(13)->geometry(), after.toAlignedRect());
    // And the window cannot be made smaller than it starts.
    m_checker->resize(200, 200);
    QTRY_VERIFY(m_checker->centralWidget()->width() < 1000);
    // Shrinking the window stops at the checker's content width.
    QVERIFY(m_checker->centralWidget()->width() >= CheckWindow::ContentWidth);
}

void TestChecker::sameCodeAndNumberGiveTheSameCard()
{
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    // The cards as a batch deals them, one after another.
    Deck batch(code, list().count(), false);
    std::vector<CardTexts> cards;
    for (int k = 1; k <= 6; ++k)
        cards.push_back(textsOf(list(), batch.next(), false));

    openChecker();
    const auto shownTexts = [this] {
        CardTexts texts;
        for (int k = 1; k <= 25; ++k)
            texts[size_t(k - 1)] = cell(k)->text();
        return texts;
    };
    check(code.text(), QStringLiteral("5"));
    QVERIFY(shownTexts() == cards[4]);
    check(code.text(), QStringLiteral("6"));
    QVERIFY(shownTexts() == cards[5]);
    QVERIFY(cards[4] != cards[5]);
    // Typed as a user might, the same code still names the same deck.
    check(code.text().toLower().remove(QLatin1Char('-')), QStringLiteral(" 5 "));
    QVERIFY(shownTexts() == cards[4]);
    QCOMPARE(message(), QString());

    // Another deck of the same list deals another card 5.
    const DeckCode other(kSeed + 1, code.listCheck(), false);
    // Same list, another seed: card 5 must differ, and match what Deck deals for that code.
    check(other.text(), QStringLiteral("5"));
    QVERIFY(shownTexts() != cards[4]);
    QVERIFY(shownTexts() == dealt(other, false, 5));
}

void TestChecker::badInputLeavesTheCardAsItWas_data()
{
    // "good" is the valid code, "typo" has one character changed, "short" lacks its last
    // character, and "other list" is the same seed on a list of other answers. Anything else is
    // typed as is.
    QTest::addColumn<QString>("code"); // "good", "typo", "other list", or as typed
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("listChange");
    QTest::addColumn<QString>("said");

    const QString notDealt =
        QStringLiteral("was not dealt from this question list, or the list has changed since it was dealt.");
    QTest::newRow("mistyped code") << "typo"
                                   << "3"
                                   << ""
                                   << "is not a deck code";
    QTest::newRow("code a character short") << "short"
                                            << "3"
                                            << ""
                                            << "is not a deck code";
    QTest::newRow("no code") << ""
                             << "3"
                             << ""
                             << "Type the deck code";
    QTest::newRow("code of another list") << "other list"
                                          << "3"
                                          << "" << notDealt;
    QTest::newRow("list reordered") << "good"
                                    << "3"
                                    << "reorder" << notDealt;
    QTest::newRow("answer changed") << "good"
                                    << "3"
                                    << "edit" << notDealt;
    QTest::newRow("entry added") << "good"
                                 << "3"
                                 << "add" << notDealt;
    QTest::newRow("empty list") << "good"
                                << "3"
                                << "clear"
                                << "The question list is empty.";
    QTest::newRow("card 0") << "good"
                            << "0"
                            << ""
                            << "\"0\" is not a card number";
    QTest::newRow("card -1") << "good"
                             << "-1"
                             << ""
                             << "\"-1\" is not a card number";
    QTest::newRow("card abc") << "good"
                              << "abc"
                              << ""
                              << "\"abc\" is not a card number";
    QTest::newRow("no card number") << "good"
                                    << ""
                                    << ""
                                    << "Type the card's number";
    // Card numbers are checked only up to 100000; a number past that, even one too large for an
    // integer, gets the same limit message.
    QTest::newRow("card beyond the limit") << "good"
                                           << "100001"
                                           << ""
                                           << "Card 100001 cannot be checked: only cards 1 to 100000";
    QTest::newRow("card beyond any number") << "good"
                                            << "99999999999999999999"
                                            << ""
                                            << "only cards 1 to 100000";
}

void TestChecker::badInputLeavesTheCardAsItWas()
{
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QString, listChange);
    QFETCH(QString, said);

    const DeckCode good(kSeed, DeckCode::listCheckOf(list()), true);
    const CardTexts texts = dealt(good, true, 3);
    // Cells 1, 2 and 25 are called, so the card shown before the bad input carries called marks to
    // compare.
    call({texts[0], texts[1], texts[24]});
    openChecker();
    check(good.text(), QStringLiteral("3"));
    QCOMPARE(message(), QString());
    const QStringList before = shown();
    QCOMPARE(before.at(0), texts[0]);
    QCOMPARE(before.at(1), QStringLiteral("Cell 1, called"));

    const std::vector<QuestionEntry> original = list().entries();
    std::vector<QuestionEntry> changed = original;
    // The edits are chosen to keep or remove entries in different ways: swapping two rows,
    // changing one answer, adding one entry, or emptying the list.
    if (listChange == QLatin1String("reorder"))
        std::swap(changed[10], changed[11]);
    else if (listChange == QLatin1String("edit"))
        changed[10].answer += QLatin1Char('!');
    else if (listChange == QLatin1String("add"))
        changed.push_back({QStringLiteral("Question"), QStringLiteral("Answer")});
    else if (listChange == QLatin1String("clear"))
        changed.clear();
    list().setEntries(changed);

    QString typed = code;
    if (code == QLatin1String("good")) {
        typed = good.text();
    } else if (code == QLatin1String("typo")) {
        typed = good.text();
        // The third character becomes X, or Y if it already was X, so the typed code always
        // differs from the good one.
        typed[2] = typed[2] == QLatin1Char('X') ? QLatin1Char('Y') : QLatin1Char('X');
    } else if (code == QLatin1String("short")) {
        typed = good.text().chopped(1);
    } else if (code == QLatin1String("other list")) {
        const auto other = entries(QStringLiteral("Other"), kEntries);
        QuestionList otherList;
        otherList.setEntries(other);
        const DeckCode otherCode(kSeed, DeckCode::listCheckOf(otherList), true);
        typed = otherCode.text();
    }
    // The check cannot tell this list from the other: the case would show nothing.
    if (!listChange.isEmpty() || code == QLatin1String("other list")) {
        QuestionList now;
        now.setEntries(changed);
        const std::optional<DeckCode> typedCode = DeckCode::parse(typed);
        QVERIFY(typedCode);
        // With no entries the expected message is about the empty list, so the premise is only
        // checked when entries remain.
        if (!changed.empty()) {
            QVERIFY(!typedCode->centreOptionFor(now));
        }
    }

    check(typed, number);
    // said is a fragment: the message must contain it, not equal it.
    QVERIFY2(message().contains(said), qPrintable(message()));
    if (said.startsWith(QLatin1String("was not dealt")))
        QVERIFY2(message().startsWith(QStringLiteral("Deck %1 ").arg(DeckCode::parse(typed)->text())),
                 qPrintable(message()));
    // Bad input must leave every cell, description, the verdict and the "Card shown" line exactly
    // as before.
    QCOMPARE(shown(), before);

    // With the list and the fields put right, the message goes.
    list().setEntries(original);
    check(good.text(), QStringLiteral("3"));
    QCOMPARE(message(), QString());
    QCOMPARE(shown(), before);
}

void TestChecker::marksFollowTheCalls()
{
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    const CardTexts texts = dealt(code, false, 2);
    // Row 4 is called.
    call({texts[15], texts[16], texts[17], texts[18], texts[19]});
    GameNight& game = m_window->gameNight();
    openChecker();
    check(code.text(), QStringLiteral("2"));
    QCOMPARE(result(), QStringLiteral("Bingo: row 4"));
    // Going back to show an earlier question takes no call back.
    QVERIFY(game.caller().back() && game.caller().back());
    QCOMPARE(cell(20)->accessibleDescription(), QStringLiteral("Cell 20, called"));
    QCOMPARE(result(), QStringLiteral("Bingo: row 4"));

    // A new game: the marks go without a check.
    game.newGame();
    QCOMPARE(cell(16)->accessibleDescription(), QStringLiteral("Cell 16"));
    QCOMPARE(result(), QStringLiteral("Nothing has been called yet."));
    // The calls come in one by one.
    for (int k = 16; k <= 20; ++k) {
        QVERIFY(game.caller().next());
        QCOMPARE(cell(k)->accessibleDescription(), QStringLiteral("Cell %1, called").arg(k));
        QVERIFY(cell(k)->font().bold());
    }
    QCOMPARE(result(), QStringLiteral("Bingo: row 4"));
}

void TestChecker::callsFollowTheListBeforeChecking()
{
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    // No game yet: checking starts one on the list.
    QCOMPARE(m_window->gameNight().caller().total(), qint64(0));
    openChecker();
    check(code.text(), QStringLiteral("4"));
    // Checking starts a game over the whole current list.
    QCOMPARE(m_window->gameNight().caller().total(), list().count());
    QCOMPARE(result(), QStringLiteral("Nothing has been called yet."));

    // A called entry whose question has changed since: the deck's answers are as they were, but the
    // calls were made from another list and are thrown away.
    const CardTexts texts = dealt(code, false, 4);
    call({texts[0]});
    check(code.text(), QStringLiteral("4"));
    QCOMPARE(cell(1)->accessibleDescription(), QStringLiteral("Cell 1, called"));
    const auto& all = list().entries();
    const qint64 row =
        std::find_if(all.begin(), all.end(), [&](const QuestionEntry& e) { return e.answer == texts[0]; }) -
        all.begin();
    // The answer stays the same, so the card deals the same texts, but the call now refers to a
    // changed entry.
    list().replace(row, {QStringLiteral("Another question"), texts[0]});
    check(code.text(), QStringLiteral("4"));
    QCOMPARE(message(), QString());
    // After the change, the next check drops every call: none remain, and cell 1 loses its mark.
    QCOMPARE(m_window->gameNight().caller().calledCount(), qint64(0));
    QCOMPARE(cell(1)->accessibleDescription(), QStringLiteral("Cell 1"));
    QCOMPARE(result(), QStringLiteral("Nothing has been called yet."));
}

void TestChecker::returnInAFieldChecks()
{
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    openChecker();
    QVERIFY(QTest::qWaitForWindowActive(m_checker));
    auto* deck = child<QLineEdit>(m_checker, "deckField");
    auto* card = child<QLineEdit>(m_checker, "cardField");
    // A different card number for each field, so the "Card shown" line proves which Return did the
    // check.
    const std::pair<QLineEdit*, QString> cases[] = {{deck, QStringLiteral("8")}, {card, QStringLiteral("9")}};
    for (const auto& [field, number] : cases) {
        deck->setText(code.text());
        card->setText(number);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(described(QStringLiteral("Card shown"))->text(),
                 QStringLiteral("Card %1 of deck %2").arg(number, code.text()));
    }
}

void TestChecker::closesByMenuAndEscape_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("File, Close") << false;
    QTest::newRow("Escape in a field") << true;
}

void TestChecker::closesByMenuAndEscape()
{
    QFETCH(bool, escape);
    openChecker();
    QVERIFY(m_checker->isVisible());
    if (escape) {
        QVERIFY(QTest::qWaitForWindowActive(m_checker));
        auto* card = child<QLineEdit>(m_checker, "cardField");
        card->setFocus();
        QTest::keyClick(card, Qt::Key_Escape);
    } else {
        chooseMenuItem(m_checker, "FileClose");
    }
    // Waits until the checker is hidden, whichever way it was closed.
    QTRY_VERIFY(!m_checker->isVisible());
}

void TestChecker::tabVisitsEveryControl()
{
    openChecker();
    QVERIFY(QTest::qWaitForWindowActive(m_checker));
    auto* deck = child<QLineEdit>(m_checker, "deckField");
    deck->setFocus();
    QTRY_VERIFY(deck->hasFocus());
    // Tab moves from the deck field to the card field to the button, and reaches no other control.
    QCOMPARE(namesOf(tabChain()), (QStringList{"deckField", "cardField", "checkButton"}));
    // Space presses the focused button, as anywhere.
    auto* checkButton = child<QPushButton>(m_checker, "checkButton");
    deck->setText(DeckCode(kSeed, DeckCode::listCheckOf(list()), false).text());
    child<QLineEdit>(m_checker, "cardField")->setText(QStringLiteral("3"));
    checkButton->setFocus();
    QTest::keyClick(checkButton, Qt::Key_Space);
    QVERIFY(described(QStringLiteral("Card shown"))->text().startsWith(QStringLiteral("Card 3 of deck")));
}

void TestChecker::printedShortCodesCheckAsBefore_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("centreOption");
    QTest::addColumn<QList<int>>("rows");
    // Eight-character codes of this list ("Answer 1" to "Answer 60"), and the cards the version
    // that printed them dealt.
    QTest::newRow("centre off") << "1KS6-BRJY"
                                << "1" << false
                                << QList<int>{47, 0,  30, 59, 28, 31, 23, 57, 58, 13, 3,  14, 19,
                                              7,  11, 10, 50, 1,  4,  55, 41, 49, 39, 16, 56};
    QTest::newRow("centre on, typed loosely")
        << "1ks6bjIe"
        << "7" << true << QList<int>{50, 27, 55, 9,  42, 30, 49, 34, 59, 41, 35, 36, 8,
                                     0,  13, 20, 37, 31, 21, 53, 15, 14, 22, 12, 33};
}

void TestChecker::printedShortCodesCheckAsBefore()
{
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(bool, centreOption);
    QFETCH(QList<int>, rows);
    openChecker();
    check(code, number);
    QVERIFY2(message().contains(QStringLiteral("older, eight-character code")), qPrintable(message()));
    QCOMPARE(described(QStringLiteral("Card shown"))->text(),
             QStringLiteral("Card %1 of deck %2")
                 .arg(number, code.toUpper()
                                  .remove(QLatin1Char('-'))
                                  .replace(QLatin1Char('I'), QLatin1Char('1'))
                                  .insert(4, QLatin1Char('-'))));
    for (int k = 1; k <= 25; ++k) {
        // rows holds 0-based list rows, and row r holds "Answer r+1": row 47 is "Answer 48".
        const QString expected = centreOption && k == 13 ? QStringLiteral("Tessaline")
                                                         : QStringLiteral("Answer %1").arg(rows[k - 1] + 1);
        QCOMPARE(cell(k)->text(), expected);
    }
    // A code of today names no weaker check.
    check(DeckCode(kSeed, DeckCode::listCheckOf(list()), false).text(), number);
    QCOMPARE(message(), QString());
}

void TestChecker::aFarCardShowsProgressAndIsKept()
{
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    openChecker();
    check(code.text(), QStringLiteral("3"));
    // Card 3 is dealt without a progress dialog.
    QVERIFY(m_platform->progress().isEmpty());
    const QStringList before = shown();

    // Cancel leaves the card shown as it was.
    m_platform->cancelProgressAt(5000);
    check(code.text(), QStringLiteral("20000"));
    QCOMPARE(m_platform->progress().size(), 1);
    const auto first = m_platform->progress().at(0);
    QCOMPARE(first->label, QStringLiteral("Dealing the deck again: card %1 of %2"));
    QCOMPARE(first->total, qint64(20000));
    QVERIFY(first->cancelled);
    QVERIFY(!first->open);
    // A cancelled deal shows this message and leaves the card shown before in place.
    QCOMPARE(message(), QStringLiteral("Checking stopped: card 20000 was not dealt."));
    QCOMPARE(shown(), before);

    // Checked again, the deck is dealt on from where it stopped.
    check(code.text(), QStringLiteral("20000"));
    QCOMPARE(m_platform->progress().size(), 2);
    const auto second = m_platform->progress().at(1);
    QVERIFY(!second->cancelled);
    // The second deal reaches card 20000 and the expected card matches Deck's own deal.
    QCOMPARE(second->done, qint64(20000));
    QCOMPARE(message(), QString());
    const CardTexts far = dealt(code, false, 20000);
    QCOMPARE(cell(1)->text(), far[0]);
    QCOMPARE(cell(25)->text(), far[24]);

    // A card before it is kept: no progress; another deck, or the same after the list changed,
    // is dealt afresh.
    check(code.text(), QStringLiteral("19000"));
    QCOMPARE(m_platform->progress().size(), 2);
    QCOMPARE(cell(1)->text(), dealt(code, false, 19000)[0]);
    // Another deck needs a new deal. Going back to the first deck then needs one again, so only
    // the last deck dealt is kept.
    check(DeckCode(kSeed + 1, code.listCheck(), false).text(), QStringLiteral("19000"));
    QCOMPARE(m_platform->progress().size(), 3);
    check(code.text(), QStringLiteral("19000"));
    QCOMPARE(m_platform->progress().size(), 4);
    // 18000 is before the kept 19000, so no new progress dialog opens.
    check(code.text(), QStringLiteral("18000"));
    QCOMPARE(m_platform->progress().size(), 4);
    // Adding an entry and removing it leaves the same answers, yet the next check deals afresh;
    // any change to the list drops the kept deal.
    list().append({QStringLiteral("Question"), QStringLiteral("Answer")});
    list().remove(list().count() - 1);
    check(code.text(), QStringLiteral("18000"));
    QCOMPARE(m_platform->progress().size(), 5);
    QCOMPARE(cell(1)->text(), dealt(code, false, 18000)[0]);
}

void TestChecker::aListChangedWhileDealingStopsTheCheck()
{
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    openChecker();
    check(code.text(), QStringLiteral("3"));
    const QStringList before = shown();
    // The progress lets the main window work: an entry is added while the card is dealt.
    child<QLineEdit>(m_checker, "cardField")->setText(QStringLiteral("20000"));
    // The timer fires once events are processed, which the dealing's progress dialog allows, so
    // the list changes mid-deal.
    QTimer::singleShot(0, this, [this] {
        list().append({QStringLiteral("Question"), QStringLiteral("Late")});
    });
    child<QPushButton>(m_checker, "checkButton")->click();
    QCOMPARE(m_platform->progress().size(), 1);
    // The deal stops before reaching card 20000.
    QVERIFY(m_platform->progress().at(0)->done < 20000);
    QCOMPARE(message(),
             QStringLiteral("The question list changed while the card was being dealt. Check again."));
    QCOMPARE(shown(), before);
}

void TestChecker::verdictInLargeTypeBesideTheCard_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QString>("verdict");
    // Where the window is wide the verdict stands to the right of the card; where it is not, the
    // card keeps the width and the verdict goes under it.
    QTest::newRow("as it opens: under the card")
        << QSize() << false << QStringLiteral("No bingo: 1 more for four corners");
    QTest::newRow("wide: beside the card")
        << QSize(1600, 800) << true << QStringLiteral("No bingo: 1 more for four corners");
    QTest::newRow("on a whole screen: beside the card")
        << QSize(1920, 1080) << true << QStringLiteral("Bingo: four corners");
}

void TestChecker::verdictInLargeTypeBesideTheCard()
{
    QFETCH(QSize, size);
    QFETCH(bool, beside);
    QFETCH(QString, verdict);
    m_window->gameNight().setPattern(WinningPattern::Corners);
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    const CardTexts texts = dealt(code, false, 3);
    // Cells 1, 5 and 21 are three corners, one short; the Bingo row adds cell 25, the fourth.
    QStringList answers{texts[0], texts[4], texts[20]};
    if (verdict.startsWith(QLatin1String("Bingo")))
        answers << texts[24];
    call(answers);
    openChecker();
    if (size.isValid()) {
        m_checker->resize(size);
        // Waits until the resize has taken effect before checking.
        QTRY_COMPARE(m_checker->size(), size);
    }
    check(code.text(), QStringLiteral("3"));
    QLabel* shown = described(QStringLiteral("Result"));
    QCOMPARE(shown->text(), verdict);
    QVERIFY(shown->isVisible());

    // Large type: twice the window's own at least, and the whole verdict in view.
    const int formPixels = QFontInfo(m_checker->font()).pixelSize();
    QVERIFY2(QFontInfo(shown->font()).pixelSize() >= 2 * formPixels,
             qPrintable(
                 QStringLiteral("%1 against %2").arg(QFontInfo(shown->font()).pixelSize()).arg(formPixels)));
    QVERIFY2(QFontInfo(shown->font()).pixelSize() >= 24,
             qPrintable(QString::number(shown->font().pixelSize())));
    // The space the verdict needs when wrapped inside the label, with the label's own alignment.
    const QRect needed =
        QFontMetrics(shown->font())
            .boundingRect(shown->contentsRect(), int(shown->alignment()) | Qt::TextWordWrap, verdict);
    QVERIFY(shown->contentsRect().contains(needed));
    QVERIFY(m_checker->centralWidget()->rect().contains(shown->geometry()));

    // Beside the card (or under it), touching neither the card nor its number line.
    auto* view = child<CheckedCardView>(m_checker, "cardView");
    const QRect card = view->place()
                           .mapRect(QRectF(QPointF(0, 0), CardDrawing::cardSize()))
                           .toAlignedRect()
                           .translated(view->pos());
    const QRect place = shown->geometry();
    QVERIFY(!card.intersects(place));
    if (beside) {
        // The verdict starts right of the card, at most 24 pixels away, and stays within the
        // card's height.
        QVERIFY(place.left() > card.right() && place.left() - card.right() <= 24);
        QVERIFY(place.top() >= card.top() && place.bottom() <= card.bottom());
    } else {
        QVERIFY(place.top() > card.bottom() && place.top() - card.bottom() <= 24);
        QVERIFY(place.left() >= card.left() && place.right() <= card.right());
    }
}

void TestChecker::emptyWindowSaysWhatToType()
{
    openChecker();
    auto* hint = child<QLabel>(m_checker, "typingHint");
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(),
             QStringLiteral("Type the deck code and the card number printed on the card, then press Check."));
    // One line, whole, where the card will show.
    const QFontMetrics type(hint->font());
    QVERIFY(type.horizontalAdvance(hint->text()) <= hint->contentsRect().width());
    // Less than two line spacings tall means the hint takes a single line.
    QVERIFY(hint->height() < 2 * type.lineSpacing());
    QVERIFY(child(m_checker, "cardView")->geometry().contains(hint->geometry()));
    QCOMPARE(result(), QString());

    // Input that names no card leaves the hint; a card shown takes its place.
    check(QStringLiteral("nonsense"), QStringLiteral("1"));
    QVERIFY(hint->isVisible());
    const DeckCode code(kSeed, DeckCode::listCheckOf(list()), false);
    check(code.text(), QStringLiteral("1"));
    QVERIFY(!hint->isVisible());
}

QTEST_MAIN(TestChecker)
#include "test_checker.moc"
