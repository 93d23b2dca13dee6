/*
 * Tests how cards are placed on sheets and drawn into PDFs, printer jobs and picture files,
 * reading each result back rather than trusting the drawing code. Each test starts from init's
 * fresh temporary folder, scripted platform and window. It sets a layout through the session,
 * starts an output by clicking a control or choosing a menu item, and then checks the written file
 * with PdfReader, QImageReader or the folder's listing. Dialog answers are queued on the scripted
 * platform before the action that asks. takeDialogs and takeMessages then drain what was asked and
 * shown, so a test that expects no message compares them with an empty list.
 */
#include "core/card/CardGeometry.h"
#include "core/game/Deck.h"
#include "core/game/GameNight.h"
#include "core/model/PrintLayout.h"
#include "gui/card/CardLook.h"
#include "gui/card/CardPicture.h"
#include "gui/card/PaperText.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"
#include "gui/page/SheetLayout.h"
#include "gui/printing/PageSetup.h"
#include "gui/printing/PictureFilesOutput.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Window1.h"
#include "support/AnswerSets.h"
#include "support/CardWindow.h"
#include "support/OddFiles.h"
#include "support/PdfReader.h"
#include "support/PipeReader.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

using namespace CardWindow;

namespace {

using PerSheet = PrintLayout::PerSheet;
using Paper = PrintLayout::Paper;

// Gives the data rows their tags; PerSheet::One and PerSheet::Large are named too, though only
// some tests use them.
QString perSheetName(PerSheet perSheet)
{
    switch (perSheet) {
    case PerSheet::One:
        return QStringLiteral("one");
    case PerSheet::Two:
        return QStringLiteral("two");
    case PerSheet::Four:
        return QStringLiteral("four");
    case PerSheet::Large:
        return QStringLiteral("large");
    }
    // Reached only for a value outside the four cases, which would leave that part of the row's
    // tag empty.
    return {};
}

// A rectangle of the card, in window points, where it lies on a sheet at `place`.
QRectF onSheet(const QTransform& place, const QRect& inWindow)
{
    // The window rectangle is first put in card-picture coordinates by onCanvas, then carried by
    // the sheet's transform; mapRect gives the bounding box, which is the rectangle itself while
    // places are not turned.
    return place.mapRect(QRectF(CardGeometry::onCanvas(inWindow)));
}

// Cell k of the card picture where it lies on a sheet at `place`.
QRectF cellOnSheet(const QTransform& place, int k)
{
    // cellBox is already in card-picture coordinates, so unlike onSheet no onCanvas step comes
    // first.
    return place.mapRect(CardGeometry::cellBox(k));
}

// How high pdftotext makes a word's box for each point of its type: the font's ascent and descent.
qreal boxHeightPerPoint(const QFont& font)
{
    // Measured at 100 points and divided back, so the metrics' rounding costs a hundredth of what
    // it would at a card's sizes.
    QFont sized = font;
    sized.setPointSizeF(100);
    const QFontMetricsF metrics(sized, PaperText::unitDevice());
    // A word box divided by this ratio gives its point size: were ascent plus descent 117 at 100
    // points, the ratio would be 1.17 and a 14.04-point-high box would be 12-point type.
    return (metrics.ascent() + metrics.descent()) / 100;
}

// Answer sets of 25, so that every card holds each of them.
const QStringList kShortAnswers = kTypicalAnswers.mid(0, 25);
// Long answers cut to 25 as well, so the longer floor is met on every cell of every card.
const QStringList kLongAnswers25 = kLongAnswers.mid(0, 25);
// 24 characters and no space, so it cannot be broken into lines; paperTypeMeetsItsFloors checks
// only that it stays inside its cell, not its size.
const QString kLongWord = QStringLiteral("Pneumonoultramicroscopic");

// A default layout with only the cards per sheet set, so the count comes from PrintLayout itself
// rather than being written out here.
int cardsOn(PerSheet perSheet)
{
    PrintLayout layout;
    layout.perSheet = perSheet;
    return layout.cardsPerSheet();
}

// The least size of an answer on paper, in points: of at most 16 characters, and of at most 32.
std::pair<qreal, qreal> floorsOf(PerSheet perSheet)
{
    // The first number is the floor for answers of up to 16 characters, the second for up to 32.
    switch (perSheet) {
    case PerSheet::Two:
        return {14, 10};
    case PerSheet::Four:
        return {10, 8};
    case PerSheet::One:
    case PerSheet::Large:
        break;
    }
    // One and Large fall through to here, which makes their floors 20 and 14 points.
    return {20, 14};
}

// The darkest of a pixel's channels, 0 to 255.
int darkness(QRgb pixel)
{
    // 0 only when every channel is 255, which is why the cut-mark test demands exactly 0 on the
    // bare paper beside a line.
    return 255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

// How many pixels of `image` inside `rect` are dark, as text is on the card's light cells.
int darkPixels(const QImage& image, const QRect& rect)
{
    int dark = 0;
    // Clipped to the image first, so a rectangle that runs past the picture's edge does not make
    // pixel() read outside it.
    const QRect inside = rect & image.rect();
    // QRect's bottom and right are inside the rectangle, hence the inclusive bounds.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // A grey level under 96 counts as ink; the pale cell backgrounds stay above it.
            if (qGray(image.pixel(x, y)) < 96)
                ++dark;
        }
    }
    return dark;
}

} // namespace

// Uses the fixture's m_window and m_platform; every slot below runs between init and cleanup, so
// no test sees another's files, settings or window.
class TestLayouts : public WindowFixture
{
    Q_OBJECT

private slots:
    // Skips the whole case when the PDF tools are missing, since most slots read PDFs back.
    void initTestCase();
    void init();
    void cleanup();

    // Sheet geometry and PDF, print and free-space tests.
    void sheetsPlaceCardsEvenlyApart_data();
    void sheetsPlaceCardsEvenlyApart();
    void pdfSheetsHoldEachCardInItsPlace_data();
    void pdfSheetsHoldEachCardInItsPlace();
    void onePdfCardASheetOnA4KeepsItsPlace();
    void cutMarksShowOnlyWhenOn_data();
    void cutMarksShowOnlyWhenOn();
    void printerSendsASheetAJob_data();
    void printerSendsASheetAJob();
    void freeSpaceTextReachesThePages_data();
    void freeSpaceTextReachesThePages();

    // Sizes of type on paper and in pictures, then the writing of picture files and its failures.
    void paperTypeMeetsItsFloors_data();
    void paperTypeMeetsItsFloors();
    void picturesSetAnswersAtFullSize_data();
    void picturesSetAnswersAtFullSize();
    void picturesAreTheCardsAlone_data();
    void picturesAreTheCardsAlone();
    void pictureNamesTakeTheCountsWidth_data();
    void pictureNamesTakeTheCountsWidth();
    void takenNamesAreReplacedOnlyWhenAgreed_data();
    void takenNamesAreReplacedOnlyWhenAgreed();
    void linksAmongTheNamesAreReplacedThemselves();
    void aPipeAmongTheNamesIsRefused();
    void cancelledPicturesKeepWhatWasWritten();
    void picturesNeedAWritableFolder();
    void fullDiskLeavesNoHalfPicture();

private:
    // The PDF tests read the export from this fixed name on the scripted desktop after PushButton8
    // is clicked.
    QString exportPath() const
    {
        return QDir(m_platform->desktop).filePath(QStringLiteral("Tessaline_PDF_Export.pdf"));
    }
    // A fresh PrintLayout each time, so any field not passed keeps its default rather than a value
    // left by an earlier call.
    void setLayout(PerSheet perSheet, Paper paper = Paper::Letter, bool cutMarks = true,
                   const QString& freeSpace = QString())
    {
        PrintLayout layout;
        layout.perSheet = perSheet;
        layout.pdfPaper = paper;
        layout.cutMarks = cutMarks;
        layout.freeSpaceText = freeSpace;
        m_window->session().setLayout(layout);
    }
    void numberCards()
    {
        // The menu is refreshed before the item is looked up; the check after triggering confirms
        // the game night now numbers its batch cards.
        MenuBar1::instance().refresh();
        QAction* item = MenuBar1::instance().item(QStringLiteral("GameNumberCards"));
        // A failed QVERIFY here returns from this helper only; the calling test goes on and fails
        // later on what it reads.
        QVERIFY(item);
        item->trigger();
        QVERIFY(m_window->gameNight().numberBatchCards());
    }
    // The sheet layout a PDF of this layout has.
    static SheetLayout pdfSheet(PerSheet perSheet, Paper paper, bool cutMarks = true)
    {
        // The paper turned as the layout wants it, shrunk by PdfMargin on every side: the same
        // area the PDF's sheets are laid out in.
        const QRectF whole = PageSetup::paperRect(paper, SheetLayout::orientation(perSheet));
        const qreal margin = SheetLayout::PdfMargin;
        // cutMarks changes only the marks, not the places, so callers may ask for marks where they
        // would lie even when the PDF has none.
        return SheetLayout::of(perSheet, whole.adjusted(margin, margin, -margin, -margin), cutMarks);
    }
    // File > Save Cards as Pictures..., the main window in front.
    void savePictures()
    {
        // Shown first, so the menu item acts on the main window.
        m_window->show();
        chooseMenuItem("FileSavePictures");
    }
    // Made by init, so the folder dialog always has somewhere real to point.
    QString picturesFolder() const { return m_dir->filePath(QStringLiteral("Pictures")); }
    QStringList picturesWritten() const
    {
        // Files only, hidden ones included, sorted by name, so a stray dot-file left by a failed
        // save would show in the list.
        return QDir(picturesFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // One folder per test, dropped in cleanup after the window is closed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLayouts::initTestCase()
{
    QString why;
    // The skip message is the reason PdfReader gives.
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
}

void TestLayouts::init()
{
    // The temporary folder comes first: the desktop, the pictures folder and the printer's file
    // all lie inside it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    makePlatform();
    m_platform->desktop = m_dir->filePath(QStringLiteral("Desktop"));
    QVERIFY(QDir().mkpath(m_platform->desktop));
    QVERIFY(QDir().mkpath(picturesFolder()));
    m_platform->defaultPrinter = QStringLiteral("Office");
    m_platform->defaultPrinterFile = m_dir->filePath(QStringLiteral("job.pdf"));
    // Settings are cleared before the window is made, so it starts from defaults and not from what
    // an earlier test saved.
    QSettings().clear();
    makeWindow();
}

void TestLayouts::cleanup()
{
    // The window goes before its folder, so nothing it still holds is left pointing into a removed
    // folder.
    closeWindow();
    m_dir.reset();
}

void TestLayouts::sheetsPlaceCardsEvenlyApart_data()
{
    QTest::addColumn<int>("perSheet");
    // The rectangle a sheet's cards must fit in, in points.
    QTest::addColumn<QRectF>("area");
    // Printable areas: whole papers, papers inside a PDF's margin, and a printer's odd margins.
    const QList<std::pair<const char*, QRectF>> areas = {
        {"Letter portrait", QRectF(0, 0, 612, 792)},
        {"Letter landscape", QRectF(0, 0, 792, 612)},
        {"A4 portrait, margin", QRectF(18, 18, 595 - 36, 842 - 36)},
        {"A4 landscape, margin", QRectF(18, 18, 842 - 36, 595 - 36)},
        {"odd printer margins", QRectF(0, 0, 580.5, 751.2)},
    };
    // Only two and four a sheet are laid out here; one and large are left to the PDF tests.
    for (const PerSheet perSheet : {PerSheet::Two, PerSheet::Four}) {
        for (const auto& [name, area] : areas)
            QTest::addRow("%s, %s", qPrintable(perSheetName(perSheet)), name) << int(perSheet) << area;
    }
}

void TestLayouts::sheetsPlaceCardsEvenlyApart()
{
    QFETCH(int, perSheet);
    QFETCH(QRectF, area);
    // Laid out with cut marks, so the marks can be checked below.
    const SheetLayout sheet = SheetLayout::of(PerSheet(perSheet), area, true);
    // The enum's value is the card count for Two and Four, so the number of places must equal it.
    QCOMPARE(sheet.places.size(), perSheet);
    // Every other place must match the first one's scale; 0.3 is the least it may be.
    const qreal scale = sheet.places.constFirst().m11();
    QVERIFY(scale > 0.3);
    QList<QRectF> boxes;
    for (const QTransform& place : sheet.places) {
        // Scaled evenly, all alike, not turned.
        QCOMPARE(place.m11(), scale);
        QCOMPARE(place.m22(), scale);
        // No shear or turn, which also keeps mapRect in onSheet exact.
        QCOMPARE(place.m12(), 0.0);
        const QRectF box = SheetLayout::boxOf(place);
        // A millionth of a point of slack for rounding; the message gives the box's top when it
        // falls outside.
        QVERIFY2(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box),
                 qPrintable(QString::number(box.top())));
        boxes << box;
    }
    // Two one above the other, four two by two, in reading order, at least 18 points apart.
    const int columns = perSheet == 4 ? 2 : 1;
    // Index k is in reading order. With four: card 1 is checked against card 0 across, card 2
    // against card 0 down, card 3 against card 2 across and card 1 down.
    for (int k = 0; k < boxes.size(); ++k) {
        if (k % columns != 0) {
            // Side by side: at least Gap between them and the same top.
            QVERIFY(boxes[k].left() - boxes[k - 1].right() >= SheetLayout::Gap - 1e-6);
            QCOMPARE(boxes[k].top(), boxes[k - 1].top());
        }
        if (k >= columns) {
            // One above the other: at least Gap between them and the same left edge.
            QVERIFY(boxes[k].top() - boxes[k - columns].bottom() >= SheetLayout::Gap - 1e-6);
            QCOMPARE(boxes[k].left(), boxes[k - columns].left());
        }
    }
    // The cards fill their share: across or down, there is no room left to grow.
    const qreal shareWidth = (area.width() - (columns - 1) * SheetLayout::Gap) / columns;
    // Both layouts have two rows, so one gap is taken from the height.
    const qreal shareHeight = (area.height() - SheetLayout::Gap) / 2;
    // The card keeps its shape, so it can fill its share only one way: its width or its height
    // must be the whole share.
    QVERIFY(qAbs(boxes[0].width() - shareWidth) < 1e-6 || qAbs(boxes[0].height() - shareHeight) < 1e-6);

    // A line through every gap, and none touching a card; none at all when cut marks are off.
    QCOMPARE(sheet.marks.size(), perSheet == 4 ? 2 : 1);
    // Each mark's bounding rectangle, normalized for either end order and widened by a quarter
    // point so a straight line still has area, must miss every card.
    for (const QLineF& mark : sheet.marks) {
        for (const QRectF& box : std::as_const(boxes))
            QVERIFY(!box.intersects(
                QRectF(mark.p1(), mark.p2()).normalized().adjusted(-0.25, -0.25, 0.25, 0.25)));
    }
    // The same area without cut marks draws no line at all.
    QVERIFY(SheetLayout::of(PerSheet(perSheet), area, false).marks.isEmpty());
}

void TestLayouts::pdfSheetsHoldEachCardInItsPlace_data()
{
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("numbered");
    // Three layouts, two papers, numbered or not: twelve rows.
    for (const PerSheet perSheet : {PerSheet::Two, PerSheet::Four, PerSheet::Large}) {
        for (const Paper paper : {Paper::Letter, Paper::A4}) {
            for (const bool numbered : {false, true})
                QTest::addRow("%s, %s%s", qPrintable(perSheetName(perSheet)),
                              paper == Paper::A4 ? "A4" : "Letter", numbered ? ", numbered" : "")
                    << int(perSheet) << int(paper) << numbered;
        }
    }
}

void TestLayouts::pdfSheetsHoldEachCardInItsPlace()
{
    // Five cards: the last sheet is not full and keeps its cards in the same places.
    QFETCH(int, perSheet);
    QFETCH(int, paper);
    QFETCH(bool, numbered);
    // Five cards leave the last sheet short: three pages at two a sheet, two at four.
    constexpr int kCount = 5;
    // 40 entries, the count the numbered cards are dealt again with below.
    fill(*m_window, 40, true);
    m_window->session().setTitle(QStringLiteral("Layouts"));
    m_window->session().showTitle();
    setLayout(PerSheet(perSheet), Paper(paper));
    if (numbered)
        numberCards();
    // Made before the click so it records each card the batch deals.
    const DealRecorder recorder(*m_window);
    m_window->session().setBatchCountText(QString::number(kCount));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());

    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    const int perPage = cardsOn(PerSheet(perSheet));
    // Pages rounded up: (5 + 2 - 1) / 2 is 3, (5 + 4 - 1) / 4 is 2.
    QCOMPARE(pdf.pageCount(), (kCount + perPage - 1) / perPage);
    const QSizeF paperSize =
        PageSetup::paperRect(Paper(paper), SheetLayout::orientation(PerSheet(perSheet))).size();
    // The places the PDF's cards must lie in, worked out here from the paper and its margin.
    const SheetLayout sheet = pdfSheet(PerSheet(perSheet), Paper(paper));
    // The card picture goes in once, however many cards show it.
    QCOMPARE(pdf.imageObjects(), 1);
    // Shown once a card, though stored once in the file.
    QCOMPARE(pdf.imagesShown(), kCount);

    // Empty until the first numbered card; from then on every card must carry this same code.
    QString code;
    for (int card = 1; card <= kCount; ++card) {
        // Card 5 at four a sheet is on page 1 in place 0.
        const int page = (card - 1) / perPage;
        const QTransform place = sheet.places.at((card - 1) % perPage);
        // Each page must be the paper's size within a point.
        QVERIFY(qAbs(pdf.pageSize(page).width() - paperSize.width()) < 1);
        QVERIFY(qAbs(pdf.pageSize(page).height() - paperSize.height()) < 1);
        QStringList expected;
        if (numbered) {
            // The line under the grid names the card and the deck, ending at the grid's right edge,
            // at least 9 points, inside the printable area.
            const QRectF band = place.mapRect(CardDrawing::numberLineBand());
            // The band is mapped into this card's place, so the text read is this card's line
            // only.
            const QString line = pdf.textIn(page, band);
            const QString start = QStringLiteral("Card %1 of %2 \u00b7 Deck ").arg(card).arg(kCount);
            QVERIFY2(line.startsWith(start), qPrintable(line));
            // What follows the fixed start is the deck's code.
            const QString pageCode = line.mid(start.size());
            QVERIFY(code.isEmpty() || code == pageCode);
            code = pageCode;
            // Every card of a sheet carries the code: the one in this card's band.
            PdfReader::Word last;
            // Other cards of the page carry the same code; only the word whose centre lies in this
            // card's band is kept.
            for (const PdfReader::Word& word : pdf.words(page)) {
                if (word.text == pageCode && band.contains(word.box.center()))
                    last = word;
            }
            // Within 1.5 points of the band's right edge.
            QVERIFY2(qAbs(last.box.right() - band.right()) < 1.5,
                     qPrintable(QStringLiteral("%1 against %2").arg(last.box.right()).arg(band.right())));
            // The line's size in points, from its box and the application font's ratio.
            const qreal size = last.box.height() / boxHeightPerPoint(QGuiApplication::font());
            // Not under LeastNumberLine, with 0.05 of slack for the reader's rounding.
            QVERIFY2(size >= CardDrawing::LeastNumberLine - 0.05, qPrintable(QString::number(size)));
            // The whole word must stay inside the paper less its PDF margin.
            QVERIFY(QRectF(QPointF(0, 0), paperSize)
                        .adjusted(SheetLayout::PdfMargin, SheetLayout::PdfMargin, -SheetLayout::PdfMargin,
                                  -SheetLayout::PdfMargin)
                        .contains(last.box));
            // Dealt again from its code, the card matches the one on the sheet cell for cell.
            const std::optional<DeckCode> deck = DeckCode::parse(pageCode);
            // The code on the page must parse, or the card could not be dealt again from it.
            QVERIFY(deck);
            // Rows index the question list; cell k holds the answer of entry rows[k - 1].
            const FairBatch::Rows rows = Deck::cardRows(*deck, 40, false, card);
            for (int k = 1; k <= 25; ++k)
                expected << m_window->session().questions().entryAt(rows[size_t(k - 1)]).answer;
        } else {
            // Without a number, what the sheet must show is what the recorder saw dealt.
            QCOMPARE(recorder.cards().size(), kCount);
            // Card numbers start at 1, the recorder's list at 0.
            expected = recorder.cards().at(card - 1);
        }
        // Every answer whole in its own cell of its own card, and the title over it.
        for (int k = 1; k <= 25; ++k)
            QCOMPARE(pdf.linesIn(page, cellOnSheet(place, k)), expected.at(k - 1));
        // The title is read from the title rectangle of this card's place.
        QCOMPARE(pdf.textIn(page, onSheet(place, CardGeometry::TitleRect)), QStringLiteral("Layouts"));
    }
    // Nothing else on the pages: five titles, five times 25 answers, and numbered, five lines.
    int words = 0;
    // Words on every page together, to show nothing else was drawn.
    for (int page = 0; page < pdf.pageCount(); ++page)
        words += int(pdf.words(page).size());
    // A title and 25 answers, one word each, make 26; a number line adds seven: "Card", the
    // number, "of", the count, the dot, "Deck" and the code. Five cards numbered make 165.
    QCOMPARE(words, kCount * (26 + (numbered ? 7 : 0)));
}

void TestLayouts::onePdfCardASheetOnA4KeepsItsPlace()
{
    // On A4 the page is A4 landscape, the card where it is on Letter.
    fill(*m_window, 30, true);
    // One card a sheet on A4: the pages are checked below to be 842 by 595 points.
    setLayout(PerSheet::One, Paper::A4);
    const DealRecorder recorder(*m_window);
    // Two cards, one a page.
    m_window->session().setBatchCountText(QStringLiteral("2"));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        QVERIFY(qAbs(pdf.pageSize(page).width() - 842) < 1);
        QVERIFY(qAbs(pdf.pageSize(page).height() - 595) < 1);
        // The cell moved by 15 across and 25 down: where the card lies on a one-card page, on
        // Letter and A4 alike.
        for (int k = 1; k <= 25; ++k)
            QCOMPARE(pdf.textIn(page, QRectF(CardGeometry::cellRect(k)).translated(15, 25)),
                     recorder.cards().at(page).at(k - 1));
    }
    // The window's list lies right of what a Letter page shows, and stays off the wider A4 page.
    QVERIFY(pdf.wordsRightOf(0, 792).isEmpty());
}

void TestLayouts::cutMarksShowOnlyWhenOn_data()
{
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<bool>("cutMarks");
    for (const PerSheet perSheet : {PerSheet::Two, PerSheet::Four}) {
        // Each layout with marks on and off: four rows.
        for (const bool on : {true, false})
            QTest::addRow("%s, %s", qPrintable(perSheetName(perSheet)), on ? "on" : "off")
                << int(perSheet) << on;
    }
}

void TestLayouts::cutMarksShowOnlyWhenOn()
{
    QFETCH(int, perSheet);
    QFETCH(bool, cutMarks);
    // 30 entries; the count below is one full sheet.
    fill(*m_window, 30);
    setLayout(PerSheet(perSheet), Paper::Letter, cutMarks);
    m_window->session().setBatchCountText(QString::number(perSheet));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    // 144 dots an inch is two pixels a point.
    constexpr int kDpi = 144;
    const QImage page = pdf.pageImage(0, kDpi);
    QVERIFY2(!page.isNull(), qPrintable(pdf.error()));
    // Marks worked out as if on, so that with them off the test still looks where they would be.
    const SheetLayout sheet = pdfSheet(PerSheet(perSheet), Paper::Letter, true);
    const qreal pixels = kDpi / 72.0;
    for (const QLineF& mark : sheet.marks) {
        // Near both ends and at a third of the way along, the line is grey ink, and the paper is
        // white a few points beside it.
        for (const qreal along : {0.02, 0.33, 0.98}) {
            // The point that far along the mark, in pixels.
            const QPointF at = mark.pointAt(along) * pixels;
            // Four points to the right of an upright mark, four below a level one.
            const QPointF beside =
                (mark.pointAt(along) + (mark.dx() == 0 ? QPointF(4, 0) : QPointF(0, 4))) * pixels;
            const int ink = darkness(page.pixel(at.toPoint()));
            // Grey, neither white nor black, when on; bare white paper when off.
            QVERIFY2(cutMarks ? ink > 40 && ink < 200 : ink == 0, qPrintable(QString::number(ink)));
            // White beside the mark either way: the line is thin and no card lies there.
            QCOMPARE(darkness(page.pixel(beside.toPoint())), 0);
        }
    }
}

void TestLayouts::printerSendsASheetAJob_data()
{
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<QStringList>("countTexts");
    // The count field, as each deal begins: it goes down by a sheet's cards once it is sent.
    QTest::newRow("one") << 1 << QStringList{"5", "4", "3", "2", "1"};
    // At two a sheet it stays at 5 for cards 1 and 2, is 3 for cards 3 and 4, then 1 for the last.
    QTest::newRow("two") << 2 << QStringList{"5", "5", "3", "3", "1"};
    // At four a sheet, after the first four cards it is 1 for the fifth alone.
    QTest::newRow("four") << 4 << QStringList{"5", "5", "5", "5", "1"};
}

void TestLayouts::printerSendsASheetAJob()
{
    QFETCH(int, perSheet);
    QFETCH(QStringList, countTexts);
    fill(*m_window, 30, true);
    // Letter paper, cut marks on.
    setLayout(PerSheet(perSheet));
    const DealRecorder recorder(*m_window);
    m_window->session().setBatchCountText(QStringLiteral("5"));
    // PushButton7 sends the cards to the default printer, whose jobs the scripted platform writes
    // to its file.
    clickControl("PushButton7");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(recorder.countTexts(), countTexts);
    // Once every card is sent the field reads 0.
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("0"));

    // The last job is the last sheet: the fifth card alone in the first place, on the printer's
    // paper turned as the layout wants.
    const PdfReader job(m_platform->defaultPrinterFile);
    QVERIFY2(job.ok(), qPrintable(job.error()));
    QCOMPARE(job.pageCount(), 1);
    const QSizeF paper = job.pageSize(0);
    // Portrait only at two a sheet; one and four a sheet are landscape.
    QCOMPARE(paper.width() < paper.height(), perSheet == 2);
    const QStringList last = recorder.cards().constLast();
    // One a sheet is checked at the one-card page's offset plus a further 12 points each way, and
    // the test ends there.
    if (perSheet == 1) {
        QCOMPARE(
            job.textIn(0, QRectF(CardGeometry::cellRect(1)).translated(QPointF(15, 25) + QPointF(12, 12))),
            last.at(0));
        return;
    }
    const QMarginsF margins = ScriptedPlatform::fileMargins();
    // The printer's printable area: the paper less the scripted platform's margins.
    const QRectF printable = QRectF(QPointF(0, 0), paper).marginsRemoved(margins);
    // Laid out from the origin, since the margins are added next.
    const SheetLayout sheet =
        SheetLayout::of(PerSheet(perSheet), QRectF(QPointF(0, 0), printable.size()), true);
    // QTransform maps a point through the left-hand factor first, so the place is applied and then
    // the left and top margins.
    const QTransform place =
        sheet.places.constFirst() * QTransform::fromTranslate(margins.left(), margins.top());
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(job.textIn(0, onSheet(place, CardGeometry::cellRect(k))), last.at(k - 1));
    // 25 answers and no title: nothing of the first four cards is left in this job.
    QCOMPARE(job.allWords().size(), 26);
}

void TestLayouts::freeSpaceTextReachesThePages_data()
{
    QTest::addColumn<int>("perSheet");
    // One a sheet and four a sheet, which place the centre cell differently.
    QTest::newRow("one") << 1;
    QTest::newRow("four") << 4;
}

void TestLayouts::freeSpaceTextReachesThePages()
{
    QFETCH(int, perSheet);
    fill(*m_window, 30, true);
    // CheckBox1 is checked before the layout is set and the cards are dealt.
    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(true);
    // Letter paper, cut marks on, and GRATIS as the text for the centre.
    setLayout(PerSheet(perSheet), Paper::Letter, true, QStringLiteral("GRATIS"));
    m_window->session().setBatchCountText(QStringLiteral("2"));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    // Cell 13 is the middle of the five-by-five grid.
    const QRect centre = CardGeometry::cellRect(13);
    for (int card = 0; card < 2; ++card) {
        // At one a sheet the two cards are pages 0 and 1; at four a sheet both are on page 0.
        const int page = card / perSheet;
        // One a sheet uses the page offset of 15 and 25; four a sheet uses the card's place on the
        // sheet.
        const QRectF cell =
            perSheet == 1 ? QRectF(centre).translated(15, 25)
                          : onSheet(pdfSheet(PerSheet(perSheet), Paper::Letter).places.at(card), centre);
        QCOMPARE(pdf.textIn(page, cell), QStringLiteral("GRATIS"));
    }
    // The word checked here must not be drawn anywhere on either page.
    QVERIFY(!pdf.allWords().contains(QStringLiteral("Tessaline")));
}

void TestLayouts::paperTypeMeetsItsFloors_data()
{
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QStringList>("answers");
    // The eighth answer becomes a single long word that cannot be broken.
    QStringList oneLongWord = kShortAnswers;
    oneLongWord[7] = kLongWord;
    const QList<std::pair<const char*, QStringList>> sets = {
        {"short answers", kShortAnswers}, {"32 characters", kLongAnswers25}, {"one long word", oneLongWord}};
    // Three layouts, two papers, three answer sets: eighteen rows.
    for (const PerSheet perSheet : {PerSheet::Two, PerSheet::Four, PerSheet::Large}) {
        for (const Paper paper : {Paper::Letter, Paper::A4}) {
            for (const auto& [name, answers] : sets)
                QTest::addRow("%s, %s, %s", qPrintable(perSheetName(perSheet)),
                              paper == Paper::A4 ? "A4" : "Letter", name)
                    << int(perSheet) << int(paper) << answers;
        }
    }
}

void TestLayouts::paperTypeMeetsItsFloors()
{
    // Every answer whole in its own cell, broken at spaces only, at or above its floor; the
    // cells share one size unless an answer cannot reach it, and the title meets the floor too.
    QFETCH(int, perSheet);
    QFETCH(int, paper);
    QFETCH(QStringList, answers);
    // Exactly 25 entries, so every card holds every answer of the set.
    for (const QString& answer : std::as_const(answers))
        m_window->session().questions().append({QStringLiteral("Question"), answer});
    const QString title = QStringLiteral("Pub Quiz at the Crown");
    m_window->session().setTitle(title);
    m_window->session().showTitle();
    setLayout(PerSheet(perSheet), Paper(paper));
    const DealRecorder recorder(*m_window);
    // One full sheet of cards, so one page.
    const int cards = cardsOn(PerSheet(perSheet));
    m_window->session().setBatchCountText(QString::number(cards));
    clickControl("PushButton8");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const PdfReader pdf(exportPath());
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    QCOMPARE(recorder.cards().size(), cards);

    const auto [shortFloor, longFloor] = floorsOf(PerSheet(perSheet));
    // Separate ratios for the cell and title fonts, as they may differ.
    const qreal cellRatio = boxHeightPerPoint(CardLook::paperCellFont());
    const qreal titleRatio = boxHeightPerPoint(CardLook::titleFont());
    const SheetLayout sheet = pdfSheet(PerSheet(perSheet), Paper(paper));
    for (int card = 0; card < cards; ++card) {
        const QTransform place = sheet.places.at(card);
        QList<qreal> shared;
        for (int k = 1; k <= 25; ++k) {
            const QString answer = recorder.cards().at(card).at(k - 1);
            const QRectF cell = cellOnSheet(place, k);
            // The lines in the cell, read back, must give the whole answer.
            QCOMPARE(pdf.linesIn(0, cell), answer);
            const QList<PdfReader::Word> words = pdf.wordsIn(0, cell);
            // As many words as the answer has spaces plus one, so lines break at spaces only.
            QCOMPARE(words.size(), answer.split(u' ').size());
            for (const PdfReader::Word& word : words) {
                // Half a point of slack for the reader's boxes.
                QVERIFY2(cell.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box),
                         qPrintable(QStringLiteral("%1 leaves its cell").arg(word.text)));
                const qreal size = word.box.height() / cellRatio;
                // The long word may go under its floor to fit its cell; only its place is checked.
                if (answer == kLongWord)
                    continue;
                // Up to 16 characters takes the first floor, anything longer the second.
                const qreal floor = answer.size() <= 16 ? shortFloor : longFloor;
                QVERIFY2(size >= floor - 0.05,
                         qPrintable(QStringLiteral("\"%1\" at %2 points").arg(answer).arg(size)));
                // Only short answers are held to one shared size.
                if (answer.size() <= 16)
                    shared << size;
            }
        }
        // Short answers share one size on a card.
        if (!shared.isEmpty()) {
            const auto [least, most] = std::minmax_element(shared.cbegin(), shared.cend());
            // Under a tenth of a point apart on the card.
            QVERIFY2(*most - *least < 0.1, qPrintable(QStringLiteral("%1 to %2").arg(*least).arg(*most)));
        }
        const QRectF titleBox = place.mapRect(CardDrawing::titleBox());
        QCOMPARE(pdf.linesIn(0, titleBox), title);
        for (const PdfReader::Word& word : pdf.wordsIn(0, titleBox))
            QVERIFY(word.box.height() / titleRatio >= shortFloor - 0.05);
    }
}

void TestLayouts::picturesSetAnswersAtFullSize_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("short answers") << kShortAnswers;
    QTest::newRow("32 characters") << kLongAnswers25;
}

void TestLayouts::picturesSetAnswersAtFullSize()
{
    // A picture (and Copy Card) is the card at its full size: one card point a point.
    QFETCH(QStringList, answers);
    // A page filled by hand, no window needed: the sizes come straight from CardDrawing.
    CardPage page;
    for (int k = 1; k <= 25; ++k)
        page.cells[size_t(k - 1)] = answers.at(k - 1);
    // Large's floors, 20 and 14, are the ones a full-size picture is held to.
    const auto [shortFloor, longFloor] = floorsOf(PerSheet::Large);
    CardDrawing drawing;
    // One size for each of the 25 cells, in cell order.
    const std::array<qreal, 25> sizes = drawing.cellSizes(page);
    for (int k = 1; k <= 25; ++k) {
        const qreal floor = page.cell(k).size() <= 16 ? shortFloor : longFloor;
        // No slack here: the size is computed, not read back from a file.
        QVERIFY2(sizes[size_t(k - 1)] >= floor,
                 qPrintable(QStringLiteral("\"%1\" at %2").arg(page.cell(k)).arg(sizes[size_t(k - 1)])));
    }
}

void TestLayouts::picturesAreTheCardsAlone_data()
{
    QTest::addColumn<bool>("numbered");
    // A batch without numbers, then a numbered deck.
    QTest::newRow("fair batch") << false;
    QTest::newRow("numbered deck") << true;
}

void TestLayouts::picturesAreTheCardsAlone()
{
    QFETCH(bool, numbered);
    fill(*m_window, 30, true);
    m_window->session().setTitle(QStringLiteral("Pictures"));
    m_window->session().showTitle();
    if (numbered)
        numberCards();
    m_window->session().setBatchCountText(QStringLiteral("3"));
    // The folder is queued before the save asks for it.
    m_platform->answerFolderDialog(picturesFolder());
    savePictures();
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::FolderDialog);
    // The folder dialog opens on the desktop.
    QCOMPARE(asked.constFirst().folder, m_platform->desktop);
    QCOMPARE(m_platform->takeMessages(), QStringList());
    // Three cards take a single digit in each name.
    QCOMPARE(picturesWritten(), (QStringList{"Card 1.png", "Card 2.png", "Card 3.png"}));

    // The plain card picture, in RGB32 like the saved pictures, so pixels compare directly.
    const QImage sharp = CardPicture::sharpPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // The window shows the last card once the batch is over: the third picture is that card.
    QImage window(1420, 1022, QImage::Format_RGB32);
    // Rendered at a ratio of 2 to match the saved pictures, then set back to 1 so rectangles below
    // are in pixels.
    window.setDevicePixelRatio(2);
    child(m_window.get(), "Canvas1")->render(&window);
    window.setDevicePixelRatio(1);
    for (int card = 1; card <= 3; ++card) {
        QImageReader reader(QDir(picturesFolder()).filePath(QStringLiteral("Card %1.png").arg(card)));
        // Read as PNG by its content, whatever the name says.
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(1420, 1022));
        // The card picture at two pixels a point, pixel for pixel, where no text lies.
        for (const QPoint& at : {QPoint(3, 3), QPoint(1416, 1018), QPoint(100, 990), QPoint(60, 500)})
            QCOMPARE(picture.pixel(at), sharp.pixel(at));
        // The number line, under the grid at its right as on every card alone, only on a numbered
        // deck's card.
        const QRectF band = CardDrawing::numberLineBand();
        // The band in points, doubled into pixels.
        const QRect lineArea = QRectF(band.topLeft() * 2, band.size() * 2).toAlignedRect();
        // Over 50 dark pixels only when the deck is numbered.
        QCOMPARE(darkPixels(picture, lineArea) > 50, numbered);
        // The window still shows card 3, so only that picture is set against it.
        if (card != 3)
            continue;
        // The texts the window shows, each in its own place, set for paper: larger than the
        // window's one line.
        const auto twice = [](const QRectF& onCard) {
            // A rectangle in card points, made one in picture pixels.
            return QRectF(onCard.topLeft() * 2, onCard.size() * 2).toAlignedRect();
        };
        for (int k = 1; k <= 25; ++k) {
            const QRect place = twice(CardGeometry::cellBox(k));
            const int drawn = darkPixels(picture, place);
            const int shown = darkPixels(window, place);
            // The picture has over half as much ink again as the window in each cell, and the
            // window's cell is not empty.
            QVERIFY2(drawn > shown * 3 / 2 && shown > 50,
                     qPrintable(QStringLiteral("%1 against %2").arg(drawn).arg(shown)));
        }
        // The title fits at the window's size.
        const QRect title = twice(CardDrawing::titleBox());
        // At least nine tenths of the window's ink in the title.
        QVERIFY(darkPixels(picture, title) >= darkPixels(window, title) * 9 / 10);
    }
}

void TestLayouts::pictureNamesTakeTheCountsWidth_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");
    // Up to 9 cards the number takes one digit; 12 takes two, 100 three.
    QTest::newRow("9") << 9 << QStringList{"Card 1.png", "Card 9.png"};
    QTest::newRow("12") << 12 << QStringList{"Card 01.png", "Card 12.png"};
    QTest::newRow("100") << 100 << QStringList{"Card 001.png", "Card 100.png"};
}

void TestLayouts::pictureNamesTakeTheCountsWidth()
{
    QFETCH(int, count);
    QFETCH(QStringList, names);
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QString::number(count));
    m_platform->answerFolderDialog(picturesFolder());
    savePictures();
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const QStringList written = picturesWritten();
    QCOMPARE(written.size(), count);
    // Sorted by name, the padded numbers put card 1 first and the last card last.
    QCOMPARE(written.constFirst(), names.constFirst());
    QCOMPARE(written.constLast(), names.constLast());
}

void TestLayouts::takenNamesAreReplacedOnlyWhenAgreed_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("replace") << true;
    QTest::newRow("cancel") << false;
}

void TestLayouts::takenNamesAreReplacedOnlyWhenAgreed()
{
    QFETCH(bool, agree);
    const QDir folder(picturesFolder());
    // Card 9 is beyond a batch of three and notes.txt is no card's name; both must survive either
    // way.
    const QStringList earlier{"Card 1.png", "Card 3.png", "Card 9.png", "notes.txt"};
    for (const QString& name : earlier) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("3"));
    m_platform->answerFolderDialog(picturesFolder());
    // Agree or refuse when asked about the taken names.
    m_platform->answerConfirm(agree);
    savePictures();
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    // Asked once, for the two names the batch takes; "Card 9.png" is not one of them.
    QCOMPARE(asked.size(), 2);
    // The first dialog was the folder; the second the confirmation.
    QCOMPARE(asked.at(1).kind, ScriptedPlatform::Kind::Confirm);
    // Two names taken, Card 1 and Card 3, in the native form of the folder's path.
    QVERIFY2(
        asked.at(1).text.startsWith(QStringLiteral("2 of the pictures' names are already taken in \"%1\"")
                                        .arg(QDir::toNativeSeparators(picturesFolder()))),
        qPrintable(asked.at(1).text));
    // The button that agrees says Replace.
    QCOMPARE(asked.at(1).confirmCaption, QStringLiteral("Replace"));
    QCOMPARE(m_platform->takeMessages(), QStringList());
    // An empty array when the file cannot be opened.
    const auto contents = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Untouched whether the user agreed or not.
    QCOMPARE(contents(QStringLiteral("Card 9.png")), QByteArray("earlier"));
    QCOMPARE(contents(QStringLiteral("notes.txt")), QByteArray("earlier"));
    // Agreeing writes all three cards, beside the two files the batch does not touch.
    if (agree) {
        QCOMPARE(picturesWritten(),
                 (QStringList{"Card 1.png", "Card 2.png", "Card 3.png", "Card 9.png", "notes.txt"}));
        // Replaced files start with the PNG signature.
        QVERIFY(contents(QStringLiteral("Card 1.png")).startsWith("\x89PNG"));
        QVERIFY(contents(QStringLiteral("Card 3.png")).startsWith("\x89PNG"));
    } else {
        // Refusing leaves the folder just as it was.
        QCOMPARE(picturesWritten(), earlier);
        QCOMPARE(contents(QStringLiteral("Card 1.png")), QByteArray("earlier"));
        // No progress shown, and the window's cells stay as they began: nothing was dealt.
        QVERIFY(m_platform->progress().isEmpty());
        QCOMPARE(cells(*m_window), initialCells());
    }
}

// A link among the names is a name taken like any other, a link to nothing too: asked about once,
// then replaced by its picture, while what it pointed to stays as it was and nothing is made where
// it pointed.
void TestLayouts::linksAmongTheNamesAreReplacedThemselves()
{
    // A folder outside the pictures folder, with a subfolder, for the links to point into.
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/sub")));
    {
        QFile notes(elsewhere + QStringLiteral("/victim.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        // Eight bytes, read back unchanged at the end.
        QCOMPARE(notes.write("my notes"), qint64(8));
    }
    const QDir folder(picturesFolder());
    // A link to a file that exists, one to a file that does not, and one to a folder; the targets
    // are relative to the pictures folder.
    const QList<std::pair<QString, QString>> links{{"Card 1.png", "../elsewhere/victim.txt"},
                                                   {"Card 2.png", "../elsewhere/created.png"},
                                                   {"Card 3.png", "../elsewhere/sub"}};
    for (const auto& [name, target] : links)
        QVERIFY(::symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(folder.filePath(name)).constData()) == 0);
    fill(*m_window, 30);
    // Four cards: three names are taken by links, the fourth is new.
    m_window->session().setBatchCountText(QStringLiteral("4"));
    m_platform->answerFolderDialog(picturesFolder());
    m_platform->answerConfirm(true);
    savePictures();
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 2);
    // All three links are counted as taken, the one to nothing too.
    QVERIFY2(
        asked.at(1).text.startsWith(QStringLiteral("3 of the pictures' names are already taken in \"%1\"")
                                        .arg(QDir::toNativeSeparators(picturesFolder()))),
        qPrintable(asked.at(1).text));
    QCOMPARE(m_platform->takeMessages(), QStringList());
    // Just the four pictures; no link remains among them.
    QCOMPARE(picturesWritten(), (QStringList{"Card 1.png", "Card 2.png", "Card 3.png", "Card 4.png"}));
    for (const QString& name : picturesWritten()) {
        // Each name is now a regular file, not a link.
        QCOMPARE(nameKind(folder.filePath(name)), unsigned(S_IFREG));
        QFile picture(folder.filePath(name));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        // Each one starts with the PNG signature.
        QVERIFY2(picture.read(4) == "\x89PNG", qPrintable(name));
    }
    // Only what was made before: no created.png appeared where the dangling link pointed.
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"sub", "victim.txt"}));
    QFile notes(elsewhere + QStringLiteral("/victim.txt"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    // The linked file keeps its contents.
    QCOMPARE(notes.readAll(), QByteArray("my notes"));
    // The linked folder stays empty.
    QVERIFY(QDir(elsewhere + QStringLiteral("/sub")).isEmpty());
}

// A named pipe where a picture goes is taken, and refused once the user agrees to replace it: a
// message names it, and nothing goes into it.
void TestLayouts::aPipeAmongTheNamesIsRefused()
{
    const QString pipe = QDir(picturesFolder()).filePath(QStringLiteral("Card 1.png"));
    // A named pipe where the first picture would go.
    QVERIFY(makeOddNameAt(pipe, QStringLiteral("pipe")));
    // Were the pipe opened to be written, this reader would take the picture rather than let the
    // batch wait for one.
    PipeReader reader(pipe);
    // Opened to read before the save starts, so a write into the pipe would show in received
    // below.
    QVERIFY(reader.isOpen());
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("2"));
    m_platform->answerFolderDialog(picturesFolder());
    m_platform->answerConfirm(true);
    savePictures();
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeDialogs();
    QCOMPARE(asked.size(), 2);
    // One name taken, asked about once.
    QVERIFY2(asked.at(1).text.startsWith(QStringLiteral("One of the pictures' names is already taken")),
             qPrintable(asked.at(1).text));
    // One message, naming the pipe and why it was refused.
    QCOMPARE(m_platform->takeMessages(),
             QStringList{QStringLiteral("The picture \"%1\" could not be saved: it is not a regular file")
                             .arg(QDir::toNativeSeparators(pipe))});
    // Nothing was written into the pipe.
    QCOMPARE(reader.received(), qint64(0));
    // The pipe is still there as a pipe.
    QCOMPARE(nameKind(pipe), unsigned(S_IFIFO));
    // Card 1.png is the only entry: the second card was not saved either.
    QCOMPARE(QDir(picturesFolder())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Card 1.png")});
}

void TestLayouts::cancelledPicturesKeepWhatWasWritten()
{
    fill(*m_window, 30);
    // Ten cards, so the names take two digits.
    m_window->session().setBatchCountText(QStringLiteral("10"));
    m_platform->answerFolderDialog(picturesFolder());
    // The progress is cancelled at its fourth step.
    m_platform->cancelProgressAt(4);
    savePictures();
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    // The four pictures written before the cancel stay.
    QCOMPARE(picturesWritten(), (QStringList{"Card 01.png", "Card 02.png", "Card 03.png", "Card 04.png"}));
    // One message gives how many of the count were saved and where.
    QCOMPARE(m_platform->takeMessages(),
             QStringList{
                 QStringLiteral("The saving of pictures was stopped: 4 of the 10 cards were saved in \"%1\".")
                     .arg(QDir::toNativeSeparators(picturesFolder()))});
}

void TestLayouts::picturesNeedAWritableFolder()
{
    const QString locked = m_dir->filePath(QStringLiteral("Locked"));
    // A folder that cannot be written to, already holding Card 1.png.
    const ReadOnlyFolder folder(locked, QStringLiteral("Card 1.png"), "earlier");
    // Skipped, with the reason, when such a folder cannot be made here.
    if (!folder.ready())
        QSKIP(qPrintable(folder.why()));
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("2"));
    m_platform->answerFolderDialog(locked);
    savePictures();
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    QCOMPARE(
        m_platform->takeMessages(),
        QStringList{QStringLiteral("The cards could not be saved as pictures in \"%1\": the folder cannot be "
                                   "written to.")
                        .arg(QDir::toNativeSeparators(locked))});
    // The folder still holds only its one file.
    QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"Card 1.png"});
    // Refused before any progress was shown.
    QVERIFY(m_platform->progress().isEmpty());
}

void TestLayouts::fullDiskLeavesNoHalfPicture()
{
    // Mounting needs root.
    if (geteuid() != 0)
        QSKIP("a small file system can be mounted only as root");
    const QString small = m_dir->filePath(QStringLiteral("Small"));
    QVERIFY(QDir().mkpath(small));
    // Room for a picture or two, not for ten.
    if (::mount("tessaline-test", QFile::encodeName(small).constData(), "tmpfs", 0, "size=400k") != 0)
        QSKIP("cannot mount a small file system here");
    // Unmounted on every way out of the test, a failed check included.
    const auto unmount = qScopeGuard([&small] { ::umount(QFile::encodeName(small).constData()); });
    fill(*m_window, 30);
    m_window->session().setBatchCountText(QStringLiteral("10"));
    m_platform->answerFolderDialog(small);
    savePictures();
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    const QStringList written = QDir(small).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Some pictures fit and some did not.
    QVERIFY(!written.isEmpty() && written.size() < 10);
    // The picture that did not fit is named, with the system's reason and the count before it.
    const QString failed = QDir(small).filePath(PictureFilesOutput::fileName(written.size() + 1, 10));
    QVERIFY2(
        messages.constFirst().startsWith(
            QStringLiteral("The picture \"%1\" could not be saved: ").arg(QDir::toNativeSeparators(failed))),
        qPrintable(messages.constFirst()));
    // The system's reason must mention space.
    QVERIFY2(messages.constFirst().contains(QStringLiteral("space")), qPrintable(messages.constFirst()));
    // Every file there is a whole picture.
    for (const QString& name : written) {
        QImageReader reader(QDir(small).filePath(name));
        // Each file left decodes to the full picture size.
        QCOMPARE(reader.read().size(), QSize(1420, 1022));
    }
}

// QTEST_MAIN and not the GUI-less form, since these tests make and render windows.
QTEST_MAIN(TestLayouts)
#include "test_layouts.moc"
