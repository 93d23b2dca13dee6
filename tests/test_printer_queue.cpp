#include "core/card/CardGeometry.h"
#include "core/game/Deck.h"
#include "core/game/GameNight.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/SheetLayout.h"
#include "gui/platform/QtPlatform.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Window1.h"
#include "support/CardLayout.h"
#include "support/CardWindow.h"
#include "support/PdfReader.h"
#include "support/PrivateCups.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace CardWindow;

namespace {

// Nothing of a printed page may lie right of this, in points from the left of the landscape page:
// the width of US Letter, whatever the paper.
constexpr double cutX = 792;
// One pixel of a 72 dpi rendering, for anti-aliasing at the edge.
constexpr double inkSlack = 1;
constexpr qint64 maxJobBytes = 200 * 1024;
// The card picture on paper: 710 by 511 points, at two pixels a point or more.
const QSizeF cardPicturePoints(710, 511);
constexpr double minCardPicturePpi = 144;

QString size(const QSizeF& points)
{
    return QStringLiteral("%1 x %2 pt").arg(points.width(), 0, 'f', 1).arg(points.height(), 0, 'f', 1);
}

// Near the same size either way round.
bool sameSize(const QSizeF& a, const QSizeF& b, double slack)
{
    return (qAbs(a.width() - b.width()) <= slack && qAbs(a.height() - b.height()) <= slack) ||
           (qAbs(a.width() - b.height()) <= slack && qAbs(a.height() - b.width()) <= slack);
}

// A page's size as shown, its rotation applied.
QSizeF shownPageSize(const PdfReader& pdf, int page)
{
    const QSizeF size = pdf.pageSize(page);
    return pdf.pageRotation(page) % 180 == 0 ? size : size.transposed();
}

QString imageList(const PdfReader& pdf)
{
    QStringList images;
    for (const PdfReader::Image& image : pdf.images()) {
        images << QStringLiteral("%1 x %2 px at %3 x %4 ppi shown %5")
                      .arg(image.pixels.width())
                      .arg(image.pixels.height())
                      .arg(image.pixelsPerInch.width())
                      .arg(image.pixelsPerInch.height())
                      .arg(size(image.shown()));
    }
    return images.isEmpty() ? QStringLiteral("none") : images.join(QStringLiteral("; "));
}

} // namespace

// Cards printed on real printer queues: a private CUPS server with stock cups-pdf queues, one for
// A4 and one for US Letter, so that every job can be read back twice, as the document the program
// sent and as the PDF the queue made of it. Every test runs once with each queue as the default
// printer. The queues run the package's own filters, which turn a page with transparency into one
// picture of the whole page and drop the text layer of embedded TrueType fonts: texts are read
// from what was sent, and what comes out is checked for staying vector and small.
class TestPrinterQueue : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void queueReportsItsPaper();
    void jobsAsSentAndAsPrinted_data();
    void jobsAsSentAndAsPrinted();
    void numberedJobsCarryTheirLine();
    void sheetsAsSentAndAsPrinted_data();
    void sheetsAsSentAndAsPrinted();
    void cancelStopsBeforeTheNextJob();
    void refusingQueueGetsNothingAndChangesNothing_data();
    void refusingQueueGetsNothingAndChangesNothing();
    void stoppedQueueKeepsTheJobs();

private:
    // What is wrong with the document sent for a job that should show this card at this place,
    // on the queue's paper; each fault with its figures.
    QStringList sentFaults(int job, const QStringList& card, const QPointF& cardOnPage);
    // What is wrong with what the queue made of a job.
    QStringList printedFaults(int job);
    // The printable area of the queue's paper laid across, in points from the paper's corner, as
    // Qt reports it for the queue.
    QRectF printableArea() const;

    PrivateCups m_cups{{QStringLiteral("A4"), QStringLiteral("Letter")}};
    QString m_queue;   // the default printer of the test running
    QPageSize m_paper; // its paper
};

void TestPrinterQueue::initTestCase_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QPageSize>("pageSize");
    QTest::newRow("A4") << QStringLiteral("A4") << QPageSize(QPageSize::A4);
    QTest::newRow("Letter") << QStringLiteral("Letter") << QPageSize(QPageSize::Letter);
}

void TestPrinterQueue::initTestCase()
{
    QString why;
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
    if (!m_cups.start(&why))
        QSKIP(qPrintable(QStringLiteral("no private printer queue: %1").arg(why)));
}

void TestPrinterQueue::cleanupTestCase()
{
    m_cups.stop();
}

void TestPrinterQueue::init()
{
    QFETCH_GLOBAL(QString, paper);
    QFETCH_GLOBAL(QPageSize, pageSize);
    m_queue = m_cups.queue(paper);
    m_paper = pageSize;
    QVERIFY(!m_queue.isEmpty());
    QVERIFY(m_cups.setDefault(m_queue));
    makePlatform();
    m_platform->defaultPrinter = m_queue;
    QSettings().clear(); // batches not numbered unless a case says so
    makeWindow();
    // One-word answers, so that every answer is one word however the queue turns the page.
    fill(*m_window, 40, true);
    m_window->session().setTitle(QStringLiteral("Geography"));
    clickControl("PushButton2"); // deals, and copies the title into the title label
}

void TestPrinterQueue::cleanup()
{
    closeWindow();
}

QStringList TestPrinterQueue::sentFaults(int job, const QStringList& card, const QPointF& cardOnPage)
{
    const QString sentOf = QStringLiteral("job %1 as sent: ").arg(job);
    PdfReader sent(m_cups.jobDocument(job));
    if (!sent.ok())
        return {sentOf + sent.error()};
    if (sent.pageCount() != 1)
        return {sentOf + QStringLiteral("%1 pages, not 1").arg(sent.pageCount())};

    QStringList faults;
    // On the queue's paper, across it.
    const QSizeF page = shownPageSize(sent, 0);
    const QSizeF paper = m_paper.size(QPageSize::Point).transposed();
    if (qAbs(page.width() - paper.width()) > 1 || qAbs(page.height() - paper.height()) > 1)
        faults << sentOf + QStringLiteral("page %1, not %2 landscape (%3)")
                               .arg(size(page), m_paper.name(), size(paper));

    // The title and every answer are text, at their places on the card.
    QStringList misplaced;
    for (int k = 1; k <= 25; ++k) {
        const QString text = sent.textIn(0, CardLayout::cellRect(k).translated(cardOnPage));
        if (text != card.at(k - 1))
            misplaced << QStringLiteral("cell %1 \"%2\" not \"%3\"").arg(k).arg(text, card.at(k - 1));
    }
    const QString title = sent.textIn(0, CardLayout::titleRect().translated(cardOnPage));
    if (title != QLatin1String("Geography"))
        misplaced << QStringLiteral("title \"%1\"").arg(title);
    if (!misplaced.isEmpty())
        faults << sentOf + QStringLiteral("%1 texts not at their places with the card at (%2, %3): %4")
                               .arg(misplaced.size())
                               .arg(cardOnPage.x())
                               .arg(cardOnPage.y())
                               .arg(misplaced.mid(0, 3).join(QStringLiteral(", ")));

    // Nothing right of the cut: no word, no ink.
    const QStringList beyond = sent.wordsRightOf(0, cutX);
    if (!beyond.isEmpty())
        faults << sentOf + QStringLiteral("%1 words right of x %2: %3")
                               .arg(beyond.size())
                               .arg(cutX)
                               .arg(beyond.mid(0, 8).join(u' '));
    const QRectF ink = sent.landscapeInk(0);
    if (ink.isEmpty() && !sent.ok())
        faults << sentOf + sent.error();
    else if (ink.right() > cutX + inkSlack)
        faults << sentOf + QStringLiteral("ink reaches x %1").arg(ink.right());

    // No transparency, which the queue's filter would turn into one picture of the page.
    const int masks = sent.softMasks();
    if (masks != 0)
        faults << sentOf + (masks < 0 ? sent.error() : QStringLiteral("%1 soft masks").arg(masks));
    return faults;
}

QStringList TestPrinterQueue::printedFaults(int job)
{
    const QString printedOf = QStringLiteral("job %1 as printed: ").arg(job);
    const QString output = m_cups.waitForOutput(job);
    if (output.isEmpty())
        return {printedOf + QStringLiteral("no PDF came out")};
    PdfReader printed(output);
    if (!printed.ok())
        return {printedOf + printed.error()};
    if (printed.pageCount() != 1)
        return {printedOf + QStringLiteral("%1 pages, not 1").arg(printed.pageCount())};

    QStringList faults;
    const QSizeF page = shownPageSize(printed, 0);
    if (!sameSize(page, m_paper.size(QPageSize::Point), 1))
        faults << printedOf + QStringLiteral("page %1, not %2").arg(size(page), m_paper.name());

    const qint64 bytes = QFileInfo(output).size();
    if (bytes > maxJobBytes)
        faults << printedOf +
                      QStringLiteral("%1 KB, more than %2 KB").arg(bytes / 1024).arg(maxJobBytes / 1024);

    // Still vector: no picture of (nearly) the whole page, which is what the filter makes of a
    // page it rasterises; the card picture sharp enough for paper.
    const double pageArea = page.width() * page.height();
    bool cardPicture = false;
    for (const PdfReader::Image& image : printed.images()) {
        const QSizeF shown = image.shown();
        const QString figures = QStringLiteral("%1 x %2 px at %3 x %4 ppi, shown %5")
                                    .arg(image.pixels.width())
                                    .arg(image.pixels.height())
                                    .arg(image.pixelsPerInch.width())
                                    .arg(image.pixelsPerInch.height())
                                    .arg(size(shown));
        if (shown.width() * shown.height() >= 0.9 * pageArea)
            faults << printedOf + QStringLiteral("a picture of the whole page, %1").arg(figures);
        if (sameSize(shown, cardPicturePoints, 4)) {
            cardPicture = true;
            if (std::min(image.pixelsPerInch.width(), image.pixelsPerInch.height()) < minCardPicturePpi)
                faults << printedOf + QStringLiteral("the card picture is %1, under %2 ppi")
                                          .arg(figures)
                                          .arg(minCardPicturePpi);
        }
    }
    if (!cardPicture)
        faults << printedOf + QStringLiteral("no card picture shown at %1; images: %2")
                                  .arg(size(cardPicturePoints), imageList(printed));

    // Nothing right of the cut, the page turned back to lie across.
    const QRectF ink = printed.landscapeInk(0);
    if (ink.isEmpty())
        faults << printedOf + (printed.ok() ? QStringLiteral("a blank page") : printed.error());
    else if (ink.right() > cutX + inkSlack)
        faults << printedOf + QStringLiteral("ink reaches x %1").arg(ink.right());
    return faults;
}

QRectF TestPrinterQueue::printableArea() const
{
    QPrinter printer(QPrinterInfo::printerInfo(m_queue), QPrinter::HighResolution);
    printer.setPageSize(m_paper);
    printer.setPageOrientation(QPageLayout::Landscape);
    return printer.pageLayout().paintRect(QPageLayout::Point);
}

void TestPrinterQueue::queueReportsItsPaper()
{
    // The set-up itself: the queue is the default printer, and says which paper it holds.
    QtPlatform platform;
    QCOMPARE(platform.defaultPrinterName(), m_queue);
    QCOMPARE(QPrinterInfo::printerInfo(m_queue).defaultPageSize().id(), m_paper.id());
    QPrinter printer;
    printer.setPrinterName(QString());
    QVERIFY(platform.useDefaultPrinter(printer));
    QCOMPARE(printer.printerName(), m_queue);
}

void TestPrinterQueue::jobsAsSentAndAsPrinted_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QPointF>("cardOnPage");
    QTest::newRow("Print Card...") << QByteArray("PushButton3") << 1 << false << QPointF(0, 0);
    QTest::newRow("Print, centre option off") << QByteArray("PushButton7") << 3 << false << QPointF(15, 25);
    QTest::newRow("Print, centre option on") << QByteArray("PushButton7") << 2 << true << QPointF(15, 25);
}

void TestPrinterQueue::jobsAsSentAndAsPrinted()
{
    QFETCH(QByteArray, button);
    QFETCH(int, cards);
    QFETCH(bool, centre);
    QFETCH(QPointF, cardOnPage);
    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(centre);
    const QList<int> before = m_cups.jobs();
    QList<QStringList> dealt;
    if (button == "PushButton3") {
        // The card on screen, through the print dialog with the default printer chosen.
        dealt << cells(*m_window);
        m_platform->answerPrintDialogWithPrinter(m_queue);
        clickControl(button.constData());
        const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.constFirst().landscape);
    } else {
        // A batch straight to the default printer: one job per card dealt.
        m_window->session().setBatchCountText(QString::number(cards));
        const DealRecorder recorder(*m_window);
        clickControl(button.constData());
        QCOMPARE(m_platform->takeMessages(), QStringList());
        QCOMPARE(m_window->session().batchCountText(), QStringLiteral("0"));
        dealt = recorder.cards();
        QCOMPARE(dealt.size(), cards);
        for (const QStringList& card : std::as_const(dealt))
            QCOMPARE(card.contains(QStringLiteral("Tessaline")), centre);
    }
    const QList<int> jobs = m_cups.jobs().mid(before.size());
    QCOMPARE(jobs.size(), cards);

    // Every fault of every job, with its figures, rather than the first one alone. The card lies
    // at its place from the corner of the printable area.
    const QPointF origin = printableArea().topLeft() + cardOnPage;
    QStringList faults;
    for (int i = 0; i < cards; ++i)
        faults << sentFaults(jobs.at(i), dealt.at(i), origin) << printedFaults(jobs.at(i));
    for (const QString& fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

void TestPrinterQueue::sheetsAsSentAndAsPrinted_data()
{
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<QList<int>>("sheets"); // the cards of each job
    QTest::newRow("two a sheet") << 2 << QList<int>{2, 1};
    QTest::newRow("four a sheet") << 4 << QList<int>{3};
    QTest::newRow("one large card a sheet") << int(PrintLayout::PerSheet::Large) << QList<int>{1, 1, 1};
}

void TestPrinterQueue::sheetsAsSentAndAsPrinted()
{
    QFETCH(int, perSheet);
    QFETCH(QList<int>, sheets);
    PrintLayout layout;
    layout.perSheet = PrintLayout::PerSheet(perSheet);
    m_window->session().setLayout(layout);
    const QList<int> before = m_cups.jobs();
    m_window->session().setBatchCountText(QStringLiteral("3"));
    const DealRecorder recorder(*m_window);
    clickControl("PushButton7");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("0"));
    const QList<QStringList> dealt = recorder.cards();
    const QList<int> jobs = m_cups.jobs().mid(before.size());
    QCOMPARE(jobs.size(), sheets.size());

    // The sheet on the queue's paper, turned as the layout wants, its cards in the printable area.
    const QPageLayout::Orientation orientation = SheetLayout::orientation(layout.perSheet);
    QPrinter printer(QPrinterInfo::printerInfo(m_queue), QPrinter::HighResolution);
    printer.setPageSize(m_paper);
    printer.setPageOrientation(orientation);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    QRectF area(QPointF(0, 0), printable.size());
    // The large card keeps 18 points from every edge of the paper.
    const qreal margin = SheetLayout::LargeMargin;
    if (layout.perSheet == PrintLayout::PerSheet::Large)
        area &= printer.pageLayout()
                    .fullRect(QPageLayout::Point)
                    .translated(-printable.topLeft())
                    .adjusted(margin, margin, -margin, -margin);
    const SheetLayout sheet = SheetLayout::of(layout.perSheet, area, layout.cutMarks);
    const QSizeF paper = orientation == QPageLayout::Portrait ? m_paper.size(QPageSize::Point)
                                                              : m_paper.size(QPageSize::Point).transposed();
    QStringList faults;
    int card = 0;
    for (int job = 0; job < jobs.size(); ++job) {
        const QString sentOf = QStringLiteral("job %1 as sent: ").arg(jobs.at(job));
        const PdfReader sent(m_cups.jobDocument(jobs.at(job)));
        if (!sent.ok() || sent.pageCount() != 1) {
            faults << sentOf + (sent.ok() ? QStringLiteral("%1 pages").arg(sent.pageCount()) : sent.error());
            card += sheets.at(job);
            continue;
        }
        const QSizeF page = shownPageSize(sent, 0);
        if (qAbs(page.width() - paper.width()) > 1 || qAbs(page.height() - paper.height()) > 1)
            faults << sentOf +
                          QStringLiteral("page %1, not %2 (%3)").arg(size(page), m_paper.name(), size(paper));
        // Each card's texts in its own cells, and no other words.
        for (int place = 0; place < sheets.at(job); ++place, ++card) {
            const QTransform at =
                sheet.places.at(place) * QTransform::fromTranslate(printable.left(), printable.top());
            if (layout.perSheet == PrintLayout::PerSheet::Large) {
                const QRectF drawn = at.mapRect(QRectF(QPointF(0, 0), CardDrawing::cardSize()));
                if (!QRectF(QPointF(0, 0), paper).adjusted(margin, margin, -margin, -margin).contains(drawn))
                    faults << sentOf + QStringLiteral("the card is not 18 points inside the paper");
                if (drawn.width() < paper.width() - 2 * margin - 1 &&
                    drawn.height() < paper.height() - 2 * margin - 1)
                    faults << sentOf + QStringLiteral("the card could be larger");
            }
            for (int k = 1; k <= 25; ++k) {
                const QRectF cell = at.mapRect(CardGeometry::cellBox(k));
                const QString text = sent.linesIn(0, cell);
                if (text != dealt.at(card).at(k - 1))
                    faults << sentOf + QStringLiteral("card %1 cell %2 \"%3\" not \"%4\"")
                                           .arg(card + 1)
                                           .arg(k)
                                           .arg(text, dealt.at(card).at(k - 1));
            }
        }
        if (sent.allWords().size() != 26 * sheets.at(job))
            faults << sentOf + QStringLiteral("%1 words").arg(sent.allWords().size());
        if (sent.imagesShown() != sheets.at(job))
            faults << sentOf + QStringLiteral("the card picture shown %1 times").arg(sent.imagesShown());

        // What came out: small, still vector, one page.
        const QString printedOf = QStringLiteral("job %1 as printed: ").arg(jobs.at(job));
        const QString output = m_cups.waitForOutput(jobs.at(job));
        if (output.isEmpty()) {
            faults << printedOf + QStringLiteral("no PDF came out");
            continue;
        }
        const PdfReader printed(output);
        if (!printed.ok() || printed.pageCount() != 1) {
            faults << printedOf + (printed.ok() ? QStringLiteral("%1 pages").arg(printed.pageCount())
                                                : printed.error());
            continue;
        }
        const qint64 bytes = QFileInfo(output).size();
        if (bytes > maxJobBytes)
            faults << printedOf +
                          QStringLiteral("%1 KB, more than %2 KB").arg(bytes / 1024).arg(maxJobBytes / 1024);
        const QSizeF printedPage = shownPageSize(printed, 0);
        if (!sameSize(printedPage, m_paper.size(QPageSize::Point), 1))
            faults << printedOf + QStringLiteral("page %1, not %2").arg(size(printedPage), m_paper.name());
        const double pageArea = printedPage.width() * printedPage.height();
        for (const PdfReader::Image& image : printed.images()) {
            if (image.shown().width() * image.shown().height() >= 0.9 * pageArea)
                faults << printedOf + QStringLiteral("a picture of the whole page; images: %1")
                                          .arg(imageList(printed));
        }
    }
    for (const QString& fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

void TestPrinterQueue::numberedJobsCarryTheirLine()
{
    // A numbered batch: each job carries "Card k of 2 · Deck ..." above the card, inside the
    // printable area, and still comes out of the queue as the pages of any batch do.
    MenuBar1::instance().refresh();
    MenuBar1::instance().item(QStringLiteral("GameNumberCards"))->trigger();
    QVERIFY(m_window->gameNight().numberBatchCards());
    const int cards = 2;
    m_window->session().setBatchCountText(QString::number(cards));
    const QList<int> before = m_cups.jobs();
    clickControl("PushButton7");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const QList<int> jobs = m_cups.jobs().mid(before.size());
    QCOMPARE(jobs.size(), cards);

    const QPointF corner = printableArea().topLeft();
    const QPointF origin = corner + QPointF(15, 25);
    QStringList faults;
    for (int i = 0; i < cards; ++i) {
        const QString sentOf = QStringLiteral("job %1 as sent: ").arg(jobs.at(i));
        const PdfReader sent(m_cups.jobDocument(jobs.at(i)));
        QVERIFY2(sent.ok(), qPrintable(sent.error()));
        const QString line = sent.textIn(0, QRectF(corner, QSizeF(792, 25)));
        const QString start = QStringLiteral("Card %1 of %2 \u00b7 Deck ").arg(i + 1).arg(cards);
        if (!line.startsWith(start)) {
            faults << sentOf + QStringLiteral("the line reads \"%1\"").arg(line);
            continue;
        }
        const std::optional<DeckCode> code = DeckCode::parse(line.mid(start.size()));
        QVERIFY2(code, qPrintable(line));
        const PdfReader::Word last = sent.find(0, line.mid(start.size()));
        if (qAbs(last.box.right() - (corner.x() + 743)) > 1)
            faults << sentOf + QStringLiteral("the line ends at x %1").arg(last.box.right());
        // The card is the deck's card of that number.
        const FairBatch::Rows rows =
            Deck::cardRows(*code, m_window->session().questions().count(), false, i + 1);
        QStringList card;
        for (qint64 row : rows)
            card << m_window->session().questions().entryAt(row).answer;
        faults << sentFaults(jobs.at(i), card, origin) << printedFaults(jobs.at(i));

        // Out of the queue the line is still on the paper: ink above the card, as high as the
        // line's capitals.
        PdfReader printed(m_cups.waitForOutput(jobs.at(i)));
        const QRectF ink = printed.landscapeInk(0);
        if (ink.top() > corner.y() + 13 || ink.top() < corner.y() + 9)
            faults << QStringLiteral("job %1 as printed: ink begins at y %2, not at the line's top near y %3")
                          .arg(jobs.at(i))
                          .arg(ink.top())
                          .arg(corner.y() + 12);
    }
    for (const QString& fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

void TestPrinterQueue::cancelStopsBeforeTheNextJob()
{
    m_window->session().setBatchCountText(QStringLiteral("5"));
    m_platform->cancelProgressAt(2);
    const QList<int> before = m_cups.jobs();
    clickControl("PushButton7");
    QCOMPARE(m_cups.jobs().size() - before.size(), 2);
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("3"));
}

void TestPrinterQueue::refusingQueueGetsNothingAndChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Print") << "PushButton7";
    QTest::newRow("Print Card...") << "PushButton3";
    QTest::newRow("Print List...") << "PushButton4";
}

void TestPrinterQueue::refusingQueueGetsNothingAndChangesNothing()
{
    QFETCH(QString, button);
    QVERIFY(m_cups.control(QStringLiteral("cupsreject"), m_queue));
    const QStringList card = cells(*m_window);
    m_window->session().setBatchCountText(QStringLiteral("2"));
    if (button != QLatin1String("PushButton7"))
        m_platform->answerPrintDialogWithPrinter(m_queue);
    const QList<int> before = m_cups.jobs();
    clickControl(button.toLatin1().constData());
    QVERIFY(m_cups.control(QStringLiteral("cupsaccept"), m_queue));

    m_platform->takeDialogs();
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QLatin1String("is not accepting jobs")), qPrintable(messages[0]));
    QCOMPARE(m_cups.jobs(), before);
    // Nothing was dealt and the count was not counted down.
    QCOMPARE(cells(*m_window), card);
    QCOMPARE(m_window->session().batchCountText(), QStringLiteral("2"));
}

void TestPrinterQueue::stoppedQueueKeepsTheJobs()
{
    QVERIFY(m_cups.control(QStringLiteral("cupsdisable"), m_queue));
    m_window->session().setBatchCountText(QStringLiteral("2"));
    const QList<int> before = m_cups.jobs();
    clickControl("PushButton7");
    const QList<int> jobs = m_cups.jobs().mid(before.size());
    QVERIFY(m_cups.control(QStringLiteral("cupsenable"), m_queue));

    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QLatin1String("is stopped")), qPrintable(messages[0]));
    // The jobs wait in the queue, and come out once it is started again.
    QCOMPARE(jobs.size(), 2);
    for (int job : jobs)
        QVERIFY2(!m_cups.waitForOutput(job).isEmpty(),
                 qPrintable(QStringLiteral("job %1 never printed").arg(job)));
}

QTEST_MAIN(TestPrinterQueue)
#include "test_printer_queue.moc"
