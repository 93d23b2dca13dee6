/*
 * Qt Test cases that drive the main window, Window1, checking its fixed layout, focus order,
 * question list view, status row, title syncing, card dealing and the Free Space Text option with
 * its saved settings. Before each case, init() clears the saved settings and builds a fresh
 * platform and window through the WindowFixture; cleanup() closes the window and requires that no
 * top-level widget stays visible. Messages and dialogs go through a ScriptedPlatform: an answer is
 * scripted before a menu item is chosen, and the recorded messages or dialogs are taken afterwards
 * and compared. The file-local helpers fill the question list with distinct entries and read the
 * 25 card labels in order, so a deal can be checked cell by cell.
 */
#include "core/card/CardGrid.h"
#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"
#include "core/model/PrintLayout.h"
#include "gui/windows/Version.h"
#include "gui/windows/Window1.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// Warning expected when the list holds fewer than 25 entries; dealMessages expects it before
// kEmptyList when both come.
const QString kShortList =
    QStringLiteral("You have fewer than 25 questions. There will be some duplicates on the Bingo card.");
// Error expected when the list is empty; after it, the card keeps its initial captions.
const QString kEmptyList =
    QStringLiteral("You must have at least one question entered to generate a bingo card.");

// A RandomSource that always returns its low bound and counts each call through the pointer it was
// given, so a deal becomes predictable and the number of draws can be checked. The counter is not
// owned, so it must outlive the source.
class ConstantSource final : public RandomSource
{
public:
    explicit ConstantSource(qint64* draws)
        : m_draws(draws)
    {}
    // The high bound goes unnamed because it is never used: every draw picks the lowest value in
    // range.
    qint64 next(qint64 low, qint64) override
    {
        // Counted before returning, so every call shows up in the caller's total, including the
        // first.
        ++*m_draws;
        return low;
    }

private:
    qint64* m_draws;
};

// Adds `count` entries after those the list holds, numbered on from them, so that every answer
// differs from every other.
void fill(Window1& window, int count)
{
    // Numbering starts one past the current count. For example, a list of 24 followed by
    // fill(window, 976) adds Question 25 through Question 1000, so no answer is repeated.
    const qint64 first = window.session().questions().count() + 1;
    for (qint64 i = first; i < first + count; ++i)
        window.session().questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
}

// Reads the captions of StaticText1 to StaticText25 in order. Index k-1 holds label k, so index 12
// is label 13, the centre cell of the 5 by 5 card.
QStringList cellTexts(const Window1& window)
{
    QStringList texts;
    for (int k = 1; k <= 25; ++k)
        texts << child<QLabel>(&window, QByteArray("StaticText" + QByteArray::number(k)).constData())->text();
    return texts;
}

// Captions of a window that has not dealt yet. Tests compare against this list to show that a deal
// which stopped left every cell untouched.
QStringList initialCells()
{
    QStringList texts;
    for (int k = 1; k <= 25; ++k)
        texts << QStringLiteral("Entry %1").arg(k);
    return texts;
}

} // namespace

// Each slot runs on a fresh window from init(), and each _data slot supplies the rows for the slot
// of the same name.
class TestWindow1 : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsMatchTheLayout_data();
    void controlsMatchTheLayout();
    void windowIsFixedCentredAndTitled();
    void startsReadyForATitle();
    void tabOrderFollowsTheLayout();
    void listShowsTwoColumnsWithoutHeadings();
    void triangleShowsAndHidesTheStatusRow();
    void titleLabelFollowsTyping();
    void titleFieldTakesAtMost27Characters();
    void titleLabelFollowsOnLosingFocus();
    void programmaticTitleWaitsForTheNextUpdate();
    void activationRecountsEntries();

    void dealMessages_data();
    void dealMessages();
    void oneEntryFillsEveryCellWithIt();
    void centreOptionShowsTessaline();
    void generateCopiesTitleEvenWhenDealStops();
    void dealLeavesListTitleAndSettingsAlone();
    void dealingRepeatsOnlyWhenTheListIsShort();
    void millionRowsScrollToTheEnd();

    void freeSpaceTextReachesTheCaptionAndTheCentre_data();
    void freeSpaceTextReachesTheCaptionAndTheCentre();
    void shownCardTakesTheFreeSpaceTextAtOnce_data();
    void shownCardTakesTheFreeSpaceTextAtOnce();
    void cancelledFreeSpaceTextChangesNothing();
    void freeSpaceTextIsRemembered();
    void layoutChoicesWriteOnlyTheirOwnSettings_data();
    void layoutChoicesWriteOnlyTheirOwnSettings();

private:
    // Layout > Free Space Text..., answered by typing `typed` into its field and OK (or Cancel).
    // Returns the text the dialog offered.
    QString chooseFreeSpaceText(const QString& typed, bool ok = true);
};

void TestWindow1::init()
{
    // The layout is a setting kept between runs: every case starts from none.
    QSettings().clear();
    makePlatform();
    makeWindow();
}

// Scripts the answer first, then picks the menu item, so the dialog finds its reply waiting. If
// anything other than exactly one Free Space Text dialog was recorded, a marker string comes back;
// it matches no expected text, so the caller's QCOMPARE fails with a readable value rather than
// indexing an empty list.
QString TestWindow1::chooseFreeSpaceText(const QString& typed, bool ok)
{
    // The window is shown only if hidden, so a test can call this several times in a row.
    if (!m_window->isVisible())
        m_window->show();
    m_platform->answerFreeSpaceText(typed, ok);
    chooseMenuItem("LayoutFreeSpace");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    // Checked before asked[0] is read, since an empty list has no first element.
    if (asked.size() != 1) {
        qWarning("the Free Space Text dialog came %d times", int(asked.size()));
        return QStringLiteral("(no dialog)");
    }
    if (asked[0].kind != ScriptedPlatform::Kind::FreeSpaceText ||
        asked[0].title != QLatin1String("Free Space Text"))
        return QStringLiteral("(another dialog)");
    return asked[0].text;
}

// A window or dialog left visible by a case fails the case here, rather than surfacing in the next
// one.
void TestWindow1::cleanup()
{
    closeWindow();
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                         [](QWidget* w) { return w->isVisible(); }));
}

// One row per named control: the object name, the class it must inherit, its geometry in
// central-widget coordinates, its caption, whether it is shown and enabled at start, and whether
// Tab can reach it. The lambda defaults to shown, enabled and not focusable.
void TestWindow1::controlsMatchTheLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shownAtStart");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("takesFocus");

    const auto row = [](const char* name, const char* kind, QRect geometry, const QString& caption,
                        bool shown = true, bool enabled = true, bool focus = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << geometry << caption
                            << shown << enabled << focus;
    };
    row("Canvas1", "QWidget", {18, 10, 710, 511}, QString());
    row("StaticText26", "QLabel", {59, 34, 620, 56}, QStringLiteral("Bingo"));
    // The list and every button take Tab focus, while the canvas and the labels do not.
    row("ListBox1", "QTableView", {794, 10, 315, 316}, QString(), true, true, true);
    row("PushButton1", "QPushButton", {794, 337, 109, 20}, QStringLiteral("Add Questions"), true, true, true);
    row("PushButton6", "QPushButton", {940, 337, 71, 20}, QStringLiteral("Delete"), true, true, true);
    row("PushButton5", "QPushButton", {1038, 337, 61, 20}, QStringLiteral("Reset"), true, true, true);
    row("StaticText27", "QLabel", {794, 371, 45, 20}, QStringLiteral("Title:"));
    row("EditField1", "QLineEdit", {842, 370, 198, 22}, QStringLiteral("Bingo"), true, true, true);
    row("StaticText31", "QLabel", {1061, 371, 25, 20}, QStringLiteral("0"));
    row("PushButton2", "QPushButton", {794, 403, 126, 20}, QStringLiteral("<-Bingo Card"), true, true, true);
    row("CheckBox1", "QCheckBox", {973, 403, 136, 20}, QStringLiteral("Offer Tessaline"), true, true, true);
    row("PushButton3", "QPushButton", {794, 433, 114, 20}, QStringLiteral("Print Card..."), true, true, true);
    row("PushButton4", "QPushButton", {973, 433, 105, 20}, QStringLiteral("Print List..."), true, true, true);
    row("GroupBox1", "QGroupBox", {794, 465, 335, 56},
        QStringLiteral("Print Random Cards to Default Printer"));
    row("StaticText32", "QLabel", {804, 491, 113, 20}, QStringLiteral("Number of Cards:"));
    row("EditField4", "QLineEdit", {929, 490, 41, 22}, QString(), true, true, true);
    row("PushButton7", "QPushButton", {982, 490, 56, 20}, QStringLiteral("Print"), true, true, true);
    row("PushButton8", "QPushButton", {1042, 490, 76, 20}, QStringLiteral("Save PDF"), true, true, true);
    // The triangle must not take Tab focus, which tabOrderFollowsTheLayout checks again with real
    // key presses.
    row("DisclosureTriangle1", "QAbstractButton", {4, 507, 18, 18}, QString());
    // The status row starts hidden; these five rows pass false for shownAtStart.
    row("StaticText28", "QLabel", {11, 530, 96, 20}, QStringLiteral("Current File:"), false);
    row("EditField2", "QLineEdit", {119, 529, 506, 22}, QString(), false, true, true);
    row("StaticText29", "QLabel", {637, 530, 86, 20}, QStringLiteral("Questions:"), false);
    row("EditField3", "QLineEdit", {714, 529, 80, 22}, QString(), false, true, true);
    // CheckBox2 is disabled yet still carries a Tab focus policy, so enabled and takesFocus are
    // checked separately.
    row("CheckBox2", "QCheckBox", {830, 530, 181, 20}, QStringLiteral("Document Loaded"), false, false, true);

    // The 25 card labels sit on a 5 by 5 grid. The column comes from (k-1) % 5 and the row from
    // (k-1) / 5. For example, k = 13 gives column index 2 and row index 2, placing label 13 at
    // (311, 273), the centre; k = 6 gives (59, 194), the start of row two.
    const int columnLeft[] = {59, 181, 311, 435, 564};
    const int rowTop[] = {118, 194, 273, 351, 428};
    for (int k = 1; k <= 25; ++k) {
        const QByteArray name = "StaticText" + QByteArray::number(k);
        QTest::newRow(name.constData()) << QString::fromLatin1(name) << QStringLiteral("QLabel")
                                        << QRect(columnLeft[(k - 1) % 5], rowTop[(k - 1) / 5], 115, 20)
                                        << QStringLiteral("Entry %1").arg(k) << true << true << false;
    }
}

void TestWindow1::controlsMatchTheLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, shownAtStart);
    QFETCH(bool, enabled);
    QFETCH(bool, takesFocus);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Finding exactly one child by name proves that the name is unique within the window.
    const QList<QWidget*> found = m_window->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* control = found.constFirst();
    // On failure, the message names the class that was actually found.
    QVERIFY2(control->inherits(kind.toLatin1().constData()), control->metaObject()->className());
    QCOMPARE(geometryIn(control, m_window->centralWidget()), geometry);
    QCOMPARE(captionOf(control), caption);
    QCOMPARE(control->isVisible(), shownAtStart);
    QCOMPARE(control->isEnabled(), enabled);
    // Only the TabFocus bit counts, so a StrongFocus policy passes and a ClickFocus-only policy
    // fails.
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), takesFocus);
    // Every shown control lies inside the content area and the card's labels inside the canvas.
    if (shownAtStart)
        QVERIFY(QRect(0, 0, 1135, 528).contains(geometry));
    // mid(10) takes the digits after "StaticText". Labels 1 to 26 (the cells and the title) must
    // sit on Canvas1, while labels 27 and above are not checked here.
    if (name.startsWith(QLatin1String("StaticText")) && name.mid(10).toInt() <= 26)
        QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("Canvas1"));
}

void TestWindow1::windowIsFixedCentredAndTitled()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // TESSALINE_VERSION is joined to the literal at compile time, so the title must carry the
    // exact version string.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tessaline " TESSALINE_VERSION));
    QCOMPARE(m_window->centralWidget()->size(), QSize(1135, 528));
    // Equal minimum and maximum sizes are what make the window fixed-size.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A distance of up to 2 pixels absorbs rounding when the window is centred on the screen's
    // available area.
    QVERIFY((m_window->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    // Being fixed, a resize request changes nothing.
    m_window->resize(1400, 700);
    QCOMPARE(m_window->centralWidget()->size(), QSize(1135, 528));

    auto* title = child<QLabel>(m_window.get(), "StaticText26");
    QCOMPARE(title->font().pixelSize(), 40);
    QVERIFY(title->font().bold());
    QCOMPARE(title->alignment(), Qt::Alignment(Qt::AlignCenter));
    // 27 is the same limit that titleFieldTakesAtMost27Characters checks by typing.
    QCOMPARE(child<QLineEdit>(m_window.get(), "EditField1")->maxLength(), 27);
    QVERIFY(child<QLabel>(m_window.get(), "StaticText27")->font().bold());
    QCOMPARE(child<QLabel>(m_window.get(), "StaticText27")->buddy(), child(m_window.get(), "EditField1"));
    QCOMPARE(child(m_window.get(), "PushButton8")->toolTip(), QStringLiteral("Save PDF to Desktop"));
    QVERIFY(child<QLineEdit>(m_window.get(), "EditField2")->isReadOnly());
    QVERIFY(child<QLineEdit>(m_window.get(), "EditField3")->isReadOnly());
    QVERIFY(!child<QLineEdit>(m_window.get(), "EditField4")->isReadOnly());
    QCOMPARE(child<QLabel>(m_window.get(), "StaticText13")->alignment(), Qt::Alignment(Qt::AlignCenter));
}

void TestWindow1::startsReadyForATitle()
{
    m_window->show();
    // Waiting for activation, not just exposure, because the focus widget is only settled once the
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* field = child<QLineEdit>(m_window.get(), "EditField1");
    QCOMPARE(QApplication::focusWidget(), field);
    // With the whole default title selected, the first keystroke replaces it instead of adding to
    // it.
    QCOMPARE(field->selectedText(), QStringLiteral("Bingo"));
    QCOMPARE(child<QLabel>(m_window.get(), "StaticText26")->text(), QStringLiteral("Bingo"));
    QCOMPARE(child<QLabel>(m_window.get(), "StaticText31")->text(), QStringLiteral("0"));
    QCOMPARE(m_window->session().questions().count(), qint64(0));
    auto* list = child<QTableView>(m_window.get(), "ListBox1");
    QVERIFY(!list->selectionModel()->hasSelection());
    QCOMPARE(cellTexts(*m_window), initialCells());
    QVERIFY(!child<QCheckBox>(m_window.get(), "CheckBox1")->isChecked());
    QVERIFY(!child<QCheckBox>(m_window.get(), "CheckBox2")->isChecked());
    QVERIFY(child<QLineEdit>(m_window.get(), "EditField2")->text().isEmpty());
    QVERIFY(child<QLineEdit>(m_window.get(), "EditField3")->text().isEmpty());
    // The status row starts closed, matching the hidden rows in controlsMatchTheLayout_data.
    QVERIFY(!m_window->statusRowShown());
}

void TestWindow1::tabOrderFollowsTheLayout()
{
    // The focus chain visits the controls that take the focus in their layout order.
    const QStringList expected = {
        QStringLiteral("EditField1"),  QStringLiteral("ListBox1"),    QStringLiteral("PushButton1"),
        QStringLiteral("PushButton2"), QStringLiteral("CheckBox1"),   QStringLiteral("PushButton3"),
        QStringLiteral("PushButton4"), QStringLiteral("PushButton5"), QStringLiteral("CheckBox2"),
        QStringLiteral("EditField2"),  QStringLiteral("PushButton6"), QStringLiteral("EditField3"),
        QStringLiteral("EditField4"),  QStringLiteral("PushButton7"), QStringLiteral("PushButton8")};
    // The window is not shown yet, so this walks the focus chain as it was set up. Names outside
    // the expected list, and any repeats, are skipped, so internal child widgets cannot disturb
    // the order.
    QStringList chain;
    QWidget* start = child(m_window.get(), "EditField1");
    QWidget* widget = start;
    do {
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(chain, expected);

    // Tab from the title field goes to the list; the canvas and the triangle are never reached.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QStringList visited;
    // Twenty presses cover a full cycle: 15 controls take focus, and the three hidden status-row
    // controls drop out, leaving 12 reachable.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited.constFirst(), QStringLiteral("ListBox1"));
    QVERIFY(!visited.contains(QStringLiteral("Canvas1")));
    QVERIFY(!visited.contains(QStringLiteral("DisclosureTriangle1")));
    QVERIFY(!visited.contains(QStringLiteral("EditField2"))); // hidden with the status row
}

void TestWindow1::listShowsTwoColumnsWithoutHeadings()
{
    // Three rows fit in the view without a vertical scroll bar, which is checked before more rows
    // are added.
    fill(*m_window, 3);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* list = child<QTableView>(m_window.get(), "ListBox1");
    QCOMPARE(list->model()->columnCount(), 2);
    QVERIFY(list->horizontalHeader()->isHidden());
    QVERIFY(list->verticalHeader()->isHidden());
    QVERIFY(list->showGrid());
    QCOMPARE(list->gridStyle(), Qt::DotLine);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->dragDropMode(), QAbstractItemView::InternalMove);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(list->frameShape() != QFrame::NoFrame);
    QVERIFY(!list->verticalScrollBar()->isVisible());
    QCOMPARE(list->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    // The first column stretches, so the two section widths add up to exactly the viewport width
    // and no horizontal scrolling is needed.
    QCOMPARE(list->horizontalHeader()->sectionSize(0) + list->horizontalHeader()->sectionSize(1),
             list->viewport()->width());

    // Selecting a second row leaves only that one selected.
    list->selectRow(0);
    list->selectRow(2);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().constFirst().row(), 2);

    // With 43 rows the list overflows. QTRY waits because the scroll bar only appears after the
    // view lays itself out again.
    fill(*m_window, 40);
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
}

void TestWindow1::triangleShowsAndHidesTheStatusRow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* triangle = child<QAbstractButton>(m_window.get(), "DisclosureTriangle1");
    const QStringList statusRow = {QStringLiteral("StaticText28"), QStringLiteral("EditField2"),
                                   QStringLiteral("StaticText29"), QStringLiteral("EditField3"),
                                   QStringLiteral("CheckBox2")};
    const int windowHeight = m_window->height();
    // The row starts closed, so the clicks alternate open, closed, open, closed. Each opening adds
    // 30 pixels to the content area (528 to 558) and to the window height.
    for (const bool open : {true, false, true, false}) {
        QTest::mouseClick(triangle, Qt::LeftButton);
        QCOMPARE(m_window->statusRowShown(), open);
        QCOMPARE(m_window->centralWidget()->size(), QSize(1135, open ? 558 : 528));
        // The outer window height follows the resize asynchronously, hence the retrying compare.
        QTRY_COMPARE(m_window->height(), windowHeight + (open ? 30 : 0));
        for (const QString& name : statusRow)
            QCOMPARE(m_window->findChild<QWidget*>(name)->isVisible(), open);
        // Everything else keeps its place.
        QCOMPARE(geometryIn(child(m_window.get(), "GroupBox1"), m_window->centralWidget()),
                 QRect(794, 465, 335, 56));
        QCOMPARE(triangle->geometry(), QRect(4, 507, 18, 18));
    }
}

// Each keystroke must reach the label immediately, not only when the field loses focus.
void TestWindow1::titleLabelFollowsTyping()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* field = child<QLineEdit>(m_window.get(), "EditField1");
    auto* label = child<QLabel>(m_window.get(), "StaticText26");
    const QString typed = QStringLiteral("Space Quiz");
    for (int i = 0; i < typed.size(); ++i) {
        QTest::keyClick(field, typed.at(i).toLatin1());
        QCOMPARE(field->text(), typed.left(i + 1));
        QCOMPARE(label->text(), typed.left(i + 1));
    }
    // A keystroke that leaves the insertion point in place still reaches the label.
    field->setCursorPosition(0);
    // Delete at position 0 removes the "S", giving "pace Quiz"; Backspace at the end then removes
    // the "z", giving "pace Qui". Neither key moves the caret forward, so this covers edits that
    // are not plain insertions.
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(label->text(), QStringLiteral("pace Quiz"));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(label->text(), QStringLiteral("pace Qui"));
}

void TestWindow1::titleFieldTakesAtMost27Characters()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* field = child<QLineEdit>(m_window.get(), "EditField1");
    // Of 30 typed characters, the field keeps 27, and the label follows the field rather than the
    // keystrokes.
    QTest::keyClicks(field, QString(30, u'x'));
    QCOMPARE(field->text(), QString(27, u'x'));
    QCOMPARE(child<QLabel>(m_window.get(), "StaticText26")->text(), QString(27, u'x'));
}

// A title set on the session while the field has focus reaches the label only when focus leaves
// the title field.
void TestWindow1::titleLabelFollowsOnLosingFocus()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* label = child<QLabel>(m_window.get(), "StaticText26");
    // The label still shows "Bingo" right after this call, which shows that setTitle alone does
    // not update it.
    m_window->session().setTitle(QStringLiteral("History"));
    QCOMPARE(label->text(), QStringLiteral("Bingo"));
    child(m_window.get(), "PushButton1")->setFocus();
    QCOMPARE(label->text(), QStringLiteral("History"));
}

// The window is never shown here, so only the generate button's click copies the session title to
// the label.
void TestWindow1::programmaticTitleWaitsForTheNextUpdate()
{
    // A title set by the program shows on the card at the next deal, not before.
    fill(*m_window, 30);
    m_window->session().setTitle(QStringLiteral("Geography"));
    auto* label = child<QLabel>(m_window.get(), "StaticText26");
    QCOMPARE(label->text(), QStringLiteral("Bingo"));
    QTest::mouseClick(child(m_window.get(), "PushButton2"), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Geography"));
}

// Entries added while another window is active leave the count label at 0, and reactivating this
// window recounts them, giving 7. The stack widget `other` is destroyed before cleanup runs, so it
// cannot fail the visibility check.
void TestWindow1::activationRecountsEntries()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    fill(*m_window, 7);
    auto* count = child<QLabel>(m_window.get(), "StaticText31");
    QCOMPARE(count->text(), QStringLiteral("0"));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(count->text(), QStringLiteral("7"));
}

// Per these rows, the short-list warning comes with fewer than 25 entries only when the batch
// count text is empty, "0", a word or "0.5"; with "5", "3" or "-2" it is absent. An empty list
// always adds the empty-list error, and nothing is dealt.
void TestWindow1::dealMessages_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("batchCount");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("empty list, count empty")
        << 0 << QString() << QStringList{kShortList, kEmptyList} << false;
    QTest::newRow("empty list, count 0")
        << 0 << QStringLiteral("0") << QStringList{kShortList, kEmptyList} << false;
    QTest::newRow("empty list, count a word")
        << 0 << QStringLiteral("many") << QStringList{kShortList, kEmptyList} << false;
    QTest::newRow("empty list, count 5") << 0 << QStringLiteral("5") << QStringList{kEmptyList} << false;
    QTest::newRow("empty list, count -2") << 0 << QStringLiteral("-2") << QStringList{kEmptyList} << false;
    QTest::newRow("one entry, count empty") << 1 << QString() << QStringList{kShortList} << true;
    QTest::newRow("24 entries, count 0.5") << 24 << QStringLiteral("0.5") << QStringList{kShortList} << true;
    QTest::newRow("24 entries, count 3") << 24 << QStringLiteral("3") << QStringList() << true;
    QTest::newRow("24 entries, count -2") << 24 << QStringLiteral("-2") << QStringList() << true;
    QTest::newRow("25 entries, count empty") << 25 << QString() << QStringList() << true;
    QTest::newRow("100 entries, count a word") << 100 << QStringLiteral("many") << QStringList() << true;
}

void TestWindow1::dealMessages()
{
    QFETCH(int, entries);
    QFETCH(QString, batchCount);
    QFETCH(QStringList, messages);
    QFETCH(bool, dealt);
    fill(*m_window, entries);
    m_window->session().setBatchCountText(batchCount);
    // randomize() is called directly, not through the button, so only the deal itself is
    // exercised.
    m_window->randomize();
    QCOMPARE(m_platform->takeMessages(), messages);
    const QStringList cells = cellTexts(*m_window);
    if (!dealt) {
        QCOMPARE(cells, initialCells());
        return;
    }
    // Each dealt cell must be "Answer n" with n between 1 and the number of entries. mid(7) skips
    // the 7 characters of "Answer ".
    for (const QString& cell : cells) {
        QVERIFY2(cell.startsWith(QLatin1String("Answer ")), qPrintable(cell));
        QVERIFY(cell.mid(7).toInt() >= 1 && cell.mid(7).toInt() <= entries);
    }
    // A deal must leave the batch count text exactly as it was given.
    QCOMPARE(m_window->session().batchCountText(), batchCount);
}

// With one entry and a source that always returns its low bound, all 25 cells hold that entry's
// answer. The lambda captures draws by reference, which is valid because randomize() runs while
// draws is still in scope.
void TestWindow1::oneEntryFillsEveryCellWithIt()
{
    qint64 draws = 0;
    m_window->setRandomSourceFactory([&draws] { return std::make_unique<ConstantSource>(&draws); });
    m_window->session().questions().append({QStringLiteral("Only question"), QStringLiteral("Only")});
    m_window->randomize();
    QCOMPARE(m_platform->takeMessages(), QStringList{kShortList});
    QCOMPARE(cellTexts(*m_window), QStringList(25, QStringLiteral("Only")));
    // The exact draw count pins down how many numbers a one-entry deal asks for; any change to how
    // the deal draws shows up here.
    QCOMPARE(draws, qint64(2499));
}

void TestWindow1::centreOptionShowsTessaline()
{
    fill(*m_window, 30);
    // Checking the box alone is enough for the next deal to put the default centre text,
    // "Tessaline", at index 12.
    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(true);
    m_window->randomize();
    QStringList cells = cellTexts(*m_window);
    QCOMPARE(cells.at(12), QStringLiteral("Tessaline"));
    cells.removeAt(12);
    for (const QString& cell : cells)
        QVERIFY(cell.startsWith(QLatin1String("Answer ")));

    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(false);
    m_window->randomize();
    QVERIFY(cellTexts(*m_window).at(12).startsWith(QLatin1String("Answer ")));
}

void TestWindow1::generateCopiesTitleEvenWhenDealStops()
{
    m_window->session().setTitle(QStringLiteral("Empty"));
    m_window->session().setBatchCountText(QStringLiteral("5"));
    // The empty list stops the deal with the empty-list error only, yet the click still copies the
    // session title to the label.
    QTest::mouseClick(child(m_window.get(), "PushButton2"), Qt::LeftButton);
    QCOMPARE(m_platform->takeMessages(), QStringList{kEmptyList});
    QCOMPARE(child<QLabel>(m_window.get(), "StaticText26")->text(), QStringLiteral("Empty"));
    QCOMPARE(cellTexts(*m_window), initialCells());
}

// A direct randomize() changes no entry, no session value and no setting. The label stays "Bingo"
// because copying the title belongs to the button click.
void TestWindow1::dealLeavesListTitleAndSettingsAlone()
{
    fill(*m_window, 30);
    m_window->session().setTitle(QStringLiteral("Changed"));
    m_window->session().setBatchCountText(QStringLiteral("4"));
    const std::vector<QuestionEntry> before = m_window->session().questions().entries();
    m_window->randomize();
    QCOMPARE(m_window->session().questions().entries() == before, true);
    QCOMPARE(m_window->session().title(), QStringLiteral("Changed"));
    QCOMPARE(child<QLabel>(m_window.get(), "StaticText26")->text(), QStringLiteral("Bingo"));
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("4"));
    QVERIFY(!m_window->session().centreOption());

    // Later changes to the list leave the dealt card as it is.
    const QStringList dealt = cellTexts(*m_window);
    // The cells keep the dealt text after the list is cleared, so the card does not follow later
    // list changes.
    m_window->session().questions().clear();
    QCOMPARE(cellTexts(*m_window), dealt);
}

void TestWindow1::dealingRepeatsOnlyWhenTheListIsShort()
{
    m_window->session().setBatchCountText(QStringLiteral("1"));
    fill(*m_window, 24);
    m_window->randomize();
    const QStringList shortCard = cellTexts(*m_window);
    // With 24 distinct answers, 25 cells cannot all differ, so at least one repeats.
    QVERIFY(QSet<QString>(shortCard.cbegin(), shortCard.cend()).size() < 25);

    fill(*m_window, 976); // 1,000 entries in all
    m_window->randomize();
    const QStringList first = cellTexts(*m_window);
    // With 1000 entries, no answer may repeat on the card.
    QCOMPARE(QSet<QString>(first.cbegin(), first.cend()).size(), 25);
    m_window->randomize();
    // Two deals from 1000 entries are expected to differ; a fixed or repeating source would fail
    // here.
    QVERIFY(cellTexts(*m_window) != first);
}

void TestWindow1::millionRowsScrollToTheEnd()
{
    // A million rows check that the list view copes with a very large model. The entries are moved
    // in with setEntries rather than appended one by one.
    std::vector<QuestionEntry> entries;
    entries.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        entries.push_back({QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    m_window->session().questions().setEntries(std::move(entries));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* list = child<QTableView>(m_window.get(), "ListBox1");
    list->scrollToBottom();
    list->selectRow(999999);
    QCoreApplication::processEvents();
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    // The row under a point near the bottom of the viewport must lie within the last 20 rows,
    // proving the view really scrolled to the end.
    const QModelIndex last = list->indexAt(QPoint(5, list->viewport()->height() - 3));
    QVERIFY(last.isValid());
    QVERIFY(last.row() > 999980);
    QCOMPARE(list->selectionModel()->selectedRows().constFirst().row(), 999999);
    // Grabbing renders the view, so painting at the far end of the list is exercised too.
    QVERIFY(list->grab().width() > 0);
}

// Columns: the text typed into the dialog, the text kept in the session and settings, the checkbox
// caption, and the centre cell. Kept text is cut to 16 user-visible characters, loses control
// characters, and becomes empty when only blanks remain. An empty kept text falls back to
// "Tessaline" in both the caption and the centre cell, while a text with spaces around it is kept
// as typed.
void TestWindow1::freeSpaceTextReachesTheCaptionAndTheCentre_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("centre");
    QTest::newRow("a word") << "FREE"
                            << "FREE"
                            << "Offer FREE"
                            << "FREE";
    QTest::newRow("kept as typed") << " Free Space "
                                   << " Free Space "
                                   << "Offer  Free Space "
                                   << " Free Space ";
    QTest::newRow("cut at 16 characters") << "ABCDEFGHIJKLMNOPQRST"
                                          << "ABCDEFGHIJKLMNOP"
                                          << "Offer ABCDEFGHIJKLMNOP"
                                          << "ABCDEFGHIJKLMNOP";
    QTest::newRow("the widest 16") << "WWWWWWWWWWWWWWWW"
                                   << "WWWWWWWWWWWWWWWW"
                                   << "Offer WWWWWWWWWWWWWWWW"
                                   << "WWWWWWWWWWWWWWWW";
    // Four spaces alone count as nothing, though the spaces around " Free Space " were kept.
    QTest::newRow("blanks alone") << "    " << QString() << "Offer Tessaline"
                                  << "Tessaline";
    QTest::newRow("emptied") << QString() << QString() << "Offer Tessaline"
                             << "Tessaline";
    // A pasted text may bring control characters, which a one-line cell cannot show and the
    // settings should not keep.
    QTest::newRow("a pasted line break") << "FREE\nSPACE"
                                         << "FREESPACE"
                                         << "Offer FREESPACE"
                                         << "FREESPACE";
    // Tab, NUL and U+0085 are all dropped, leaving "ABC".
    QTest::newRow("a tab and a NUL") << QStringLiteral("A\tB") + QChar(0) + QStringLiteral("C\u0085") << "ABC"
                                     << "Offer ABC"
                                     << "ABC";
    QTest::newRow("control characters alone") << "\n\t\r" << QString() << "Offer Tessaline"
                                              << "Tessaline";
    // Characters as the user sees them: an emoji is one, whatever its UTF-16 length.
    const QString sixteenEmoji = QString(QStringLiteral("\U0001F600")).repeated(16);
    // Seventeen emoji are typed (34 UTF-16 units) and 16 are kept (32 units), so the cut counts
    // characters, not code units.
    QTest::newRow("16 emoji") << sixteenEmoji + QStringLiteral("\U0001F600") << sixteenEmoji
                              << QStringLiteral("Offer ") + sixteenEmoji << sixteenEmoji;
    // Each thumb with its skin tone is two code points but one visible character, so all 16 pairs
    // (64 UTF-16 units) are kept.
    const QString thumbs = QString(QStringLiteral("\U0001F44D\U0001F3FD")).repeated(16);
    QTest::newRow("emoji with skin tones") << thumbs << thumbs << QStringLiteral("Offer ") + thumbs << thumbs;
}

void TestWindow1::freeSpaceTextReachesTheCaptionAndTheCentre()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, caption);
    QFETCH(QString, centre);
    auto* box = child<QCheckBox>(m_window.get(), "CheckBox1");
    // A text there before shows that an emptied one is emptied.
    QCOMPARE(chooseFreeSpaceText(QStringLiteral("Star")), QString());
    QCOMPARE(box->text(), QStringLiteral("Offer Star"));

    QCOMPARE(chooseFreeSpaceText(typed), QStringLiteral("Star"));
    QCOMPARE(m_window->session().layout().freeSpaceText, kept);
    // PrintLayout::load() reads the saved settings back, showing the text was written out and not
    // only held in the session.
    QCOMPARE(PrintLayout::load().freeSpaceText, kept);
    QCOMPARE(box->text(), caption);
    // The caption shows whole, from the box's left edge and inside the window.
    const QRect place = geometryIn(box, m_window->centralWidget());
    QCOMPARE(place.topLeft(), QPoint(973, 403));
    QVERIFY(place.width() >= 136);
    QVERIFY(box->sizeHint().width() <= place.width());
    QVERIFY(place.right() < Window1::ContentWidth);

    // Deals with the option on carry it in the centre; deals without it do not.
    fill(*m_window, 30);
    // Clicking the box toggles the session's centre option, so the widget and the session agree.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(m_window->session().centreOption());
    m_window->randomize();
    QCOMPARE(cellTexts(*m_window).at(12), centre);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!m_window->session().centreOption());
    m_window->randomize();
    QVERIFY(cellTexts(*m_window).at(12).startsWith(QLatin1String("Answer ")));

    // A short caption again: the box as laid out, its caption in the window's font.
    chooseFreeSpaceText(QStringLiteral("Star"));
    QCOMPARE(geometryIn(box, m_window->centralWidget()), QRect(973, 403, 136, 20));
    QCOMPARE(QFontInfo(box->font()).pixelSize(), QFontInfo(m_window->font()).pixelSize());
}

void TestWindow1::shownCardTakesTheFreeSpaceTextAtOnce_data()
{
    QTest::addColumn<bool>("dealtWithOption");
    QTest::newRow("dealt with the centre option") << true;
    QTest::newRow("dealt without it") << false;
}

// A card already shown updates its centre as soon as the text changes, but only if it was dealt
// with the option. The option's current state, flipped just after the deal, makes no difference.
void TestWindow1::shownCardTakesTheFreeSpaceTextAtOnce()
{
    QFETCH(bool, dealtWithOption);
    fill(*m_window, 30);
    m_window->session().setCentreOption(dealtWithOption);
    m_window->randomize();
    const QStringList dealt = cellTexts(*m_window);
    // The option's state now does not matter: the card was dealt as it was.
    m_window->session().setCentreOption(!dealtWithOption);

    chooseFreeSpaceText(QStringLiteral("FREE"));
    QStringList expected = dealt;
    if (dealtWithOption)
        expected[12] = QStringLiteral("FREE");
    QCOMPARE(cellTexts(*m_window), expected);

    // Emptying the text puts the default "Tessaline" back in the centre of a card dealt with the
    // option.
    chooseFreeSpaceText(QString());
    if (dealtWithOption)
        expected[12] = QStringLiteral("Tessaline");
    QCOMPARE(cellTexts(*m_window), expected);
}

void TestWindow1::cancelledFreeSpaceTextChangesNothing()
{
    fill(*m_window, 30);
    m_window->session().setCentreOption(true);
    m_window->randomize();
    chooseFreeSpaceText(QStringLiteral("FREE"));
    const QStringList before = cellTexts(*m_window);

    // Cancel still reports the text the dialog offered, here "FREE", and leaves the session, the
    // saved settings, the caption and the card unchanged.
    QCOMPARE(chooseFreeSpaceText(QStringLiteral("Other"), false), QStringLiteral("FREE"));
    QCOMPARE(m_window->session().layout().freeSpaceText, QStringLiteral("FREE"));
    QCOMPARE(PrintLayout::load().freeSpaceText, QStringLiteral("FREE"));
    QCOMPARE(captionOf(child(m_window.get(), "CheckBox1")), QStringLiteral("Offer FREE"));
    QCOMPARE(cellTexts(*m_window), before);

    // Cancel on an emptied field keeps the text as well.
    chooseFreeSpaceText(QString(), false);
    QCOMPARE(m_window->session().layout().freeSpaceText, QStringLiteral("FREE"));
}

void TestWindow1::freeSpaceTextIsRemembered()
{
    // The settings are cleared only in init(), so a window rebuilt within the same case reads what
    // the previous one saved.
    chooseFreeSpaceText(QStringLiteral("FREE"));
    closeWindow();
    makeWindow();
    QCOMPARE(m_window->session().centreText(), QStringLiteral("FREE"));
    QCOMPARE(captionOf(child(m_window.get(), "CheckBox1")), QStringLiteral("Offer FREE"));
    // The dialog offers it again.
    QCOMPARE(chooseFreeSpaceText(QStringLiteral("FREE")), QStringLiteral("FREE"));
}

// Each Layout menu item must write only its own key. A key changed in the settings after the
// window started must survive, so the window cannot write back its whole layout as it read it at
// startup.
void TestWindow1::layoutChoicesWriteOnlyTheirOwnSettings_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("otherKey"); // what another copy of the program set meanwhile
    QTest::addColumn<QVariant>("otherValue");
    QTest::addColumn<QString>("key"); // what the choice sets
    QTest::addColumn<QVariant>("value");
    QTest::newRow("PDF on A4 after four a sheet elsewhere")
        << "LayoutA4"
        << "Layout/cardsPerSheet" << QVariant(4) << "Layout/pdfPaper" << QVariant("A4");
    QTest::newRow("two a sheet after a free space elsewhere")
        << "LayoutTwo"
        << "Layout/freeSpaceText" << QVariant("FREE") << "Layout/cardsPerSheet" << QVariant(2);
    QTest::newRow("cut marks after A4 elsewhere")
        << "LayoutCutMarks"
        << "Layout/pdfPaper" << QVariant("A4") << "Layout/cutMarks" << QVariant(false);
}

void TestWindow1::layoutChoicesWriteOnlyTheirOwnSettings()
{
    QFETCH(QString, item);
    QFETCH(QString, otherKey);
    QFETCH(QVariant, otherValue);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // This window read the settings when it started; another copy changes one of them since.
    QSettings().setValue(otherKey, otherValue);
    m_window->show();
    chooseMenuItem(item.toLatin1().constData());
    QSettings settings;
    // Values are compared as strings, so a value read back from settings as text still matches.
    QCOMPARE(settings.value(otherKey).toString(), otherValue.toString());
    QCOMPARE(settings.value(key).toString(), value.toString());
}

// QTEST_MAIN supplies main(), creating the application and running the slots. The moc include is
// needed because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWindow1)
#include "test_window1.moc"
