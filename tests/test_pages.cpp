#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"
#include "gui/card/CardPicture.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"
#include "gui/page/SheetLayout.h"
#include "gui/page/WindowPage.h"
#include "gui/printing/PageSetup.h"
#include "gui/printing/pdf/CardPdfWriter.h"
#include "gui/windows/Window1.h"
#include "support/PdfReader.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Draws the window's one-card page of `card`, the content's corner at the batches' place, onto a US
// Letter landscape page without margins, through Qt's PDF engine; false when the page cannot be
// painted on.
bool drawOnLetter(const QString& path, const WindowPage& window, const CardPage& card)
{
    QFile::remove(path);
    QPdfWriter writer(path);
    PageSetup::prepareLetterLandscape(writer);
    // In points, as the card writer places things: at Qt's 1200 a inch, a scale of 16.6666666 and
    // its inverse leave the picture a hair under its size, and a viewer drops a column of it.
    writer.setResolution(72);
    QPainter painter;
    if (!PageSetup::begin(painter, &writer))
        return false;
    CardDrawing drawing;
    SheetLayout::around(window, WindowPage::batchCorner(), PageSetup::pageRect(writer))
        .draw(painter, drawing, {card});
    return true;
}

// Writes `pages` pages of the same one-card page's scene with the card PDF writer and the picture's
// file given; false when a write fails.
bool writeScenes(const QString& path, const WindowPage& window, const CardPage& card,
                 const QString& pictureFile, int pages)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QRectF paper = PageSetup::letterLandscape();
    CardPdfWriter writer(&file, paper.size());
    writer.setPicture(CardPicture::sharpPixmap(), pictureFile);
    CardDrawing drawing;
    const SheetLayout sheet = SheetLayout::around(window, WindowPage::batchCorner(), paper);
    for (int page = 0; page < pages; ++page)
        writer.writePage(sheet.scene(drawing, {card}, paper));
    return writer.finish();
}

// Draws in steps of 7 through the list: a card of many answers, the same every time.
class SteppingSource final : public RandomSource
{
public:
    qint64 next(qint64 low, qint64 high) override { return low + (m_step++ * 7) % (high - low + 1); }

private:
    qint64 m_step = 0;
};

// A font as pdffonts lists it.
struct ListedFont
{
    QString name;
    bool embedded = false;
    bool subset = false;
    bool unicode = false;
};

QList<ListedFont> listedFonts(const QString& path)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {path});
    if (!pdffonts.waitForFinished() || pdffonts.exitCode() != 0)
        return {};
    QList<ListedFont> fonts;
    // Two lines of heading; then name, type (of one or more words), encoding, emb, sub, uni,
    // object, ID.
    const QList<QByteArray> lines = pdffonts.readAllStandardOutput().split('\n');
    for (qsizetype k = 2; k < lines.size(); ++k) {
        const QList<QByteArray> fields = lines.at(k).simplified().split(' ');
        if (fields.size() < 7)
            continue;
        const qsizetype n = fields.size();
        fonts.append({QString::fromUtf8(fields.constFirst()), fields.at(n - 5) == "yes",
                      fields.at(n - 4) == "yes", fields.at(n - 3) == "yes"});
    }
    return fonts;
}

// The subset tags of a file's fonts, in the order pdffonts lists them.
QStringList subsetTags(const QString& path)
{
    QStringList tags;
    for (const ListedFont& font : listedFonts(path))
        tags << font.name.left(font.name.indexOf(QLatin1Char('+')) + 1);
    return tags;
}

} // namespace

// The page set-up every page output shares, the main window's one-card page, and the card PDF
// writer's pages.
class TestPages : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesAreDrawnInPoints_data();
    void pagesAreDrawnInPoints();

    void onePageLooksAsTheWindow_data();
    void onePageLooksAsTheWindow();
    void pageLeavesOutWhatLiesBeyondLetter_data();
    void pageLeavesOutWhatLiesBeyondLetter();

    void writtenSceneLooksAsTheDrawnPage_data();
    void writtenSceneLooksAsTheDrawnPage();
    void writerEmbedsAPictureWithoutItsFile_data();
    void writerEmbedsAPictureWithoutItsFile();
    void writerEmbedsOnlyJpegsAPdfShows_data();
    void writerEmbedsOnlyJpegsAPdfShows();
    void subsetTagsFollowTheGlyphs_data();
    void subsetTagsFollowTheGlyphs();

private:
    CardPage shownCard() const { return CardPage::fromSession(m_window->session()); }

    QTemporaryDir m_dir;
};

void TestPages::initTestCase()
{
    QString why;
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
    QVERIFY(m_dir.isValid());
    // A blinking text cursor would make two renderings of a shown window differ.
    QApplication::setCursorFlashTime(0);
}

void TestPages::init()
{
    makePlatform();
    makeWindow();
    for (int i = 1; i <= 30; ++i)
        m_window->session().questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    m_window->session().setBatchCountText(QStringLiteral("1")); // no short-list warning
    m_window->randomize();
}

void TestPages::cleanup()
{
    closeWindow();
}

void TestPages::pagesAreDrawnInPoints_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("resolution");
    QTest::newRow("PDF writer, 1200 dpi") << QStringLiteral("writer") << 1200;
    QTest::newRow("PDF writer, 300 dpi") << QStringLiteral("writer") << 300;
    QTest::newRow("PDF writer, 72 dpi") << QStringLiteral("writer") << 72;
    QTest::newRow("printer, high resolution") << QStringLiteral("printer") << 0;
    QTest::newRow("printer, 96 dpi") << QStringLiteral("printer") << 96;
}

void TestPages::pagesAreDrawnInPoints()
{
    // Whatever the device's resolution, a text placed at (100, 300) lands 100 points right of and
    // 300 points below the page's origin (the paper's corner for the PDF writer, the corner of the
    // printable area for a printer, which keeps its margins), and the painter's default font keeps
    // its size in points.
    QFETCH(QString, device);
    QFETCH(int, resolution);
    const QString path = m_dir.filePath(QStringLiteral("points.pdf"));
    QFile::remove(path);
    QRectF page;
    QRectF printable;
    {
        std::unique_ptr<QPdfWriter> writer;
        std::unique_ptr<QPrinter> printer;
        QPagedPaintDevice* target = nullptr;
        if (device == QLatin1String("writer")) {
            writer = std::make_unique<QPdfWriter>(path);
            writer->setResolution(resolution);
            PageSetup::prepareLetterLandscape(*writer);
            target = writer.get();
        } else {
            printer = std::make_unique<QPrinter>(resolution ? QPrinter::ScreenResolution
                                                            : QPrinter::HighResolution);
            if (resolution)
                printer->setResolution(resolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            printer->setPageSize(QPageSize(QPageSize::Letter));
            printer->setPageMargins(QMarginsF(20, 30, 40, 50), QPageLayout::Point);
            printer->setPageOrientation(QPageLayout::Landscape);
            target = printer.get();
        }
        printable = target->pageLayout().paintRect(QPageLayout::Point);
        QPainter painter;
        QVERIFY(PageSetup::begin(painter, target));
        page = PageSetup::pageRect(*target);
        painter.drawText(QPointF(100, 300), QStringLiteral("Marker"));
        QFont big = painter.font();
        big.setPixelSize(50);
        painter.setFont(big);
        painter.drawText(QPointF(400, 500), QStringLiteral("Large"));
        painter.end();
    }
    const QPointF origin = device == QLatin1String("writer") ? QPointF(0, 0) : QPointF(20, 30);
    QCOMPARE(printable.topLeft(), origin);
    QCOMPARE(page, QRectF(QPointF(0, 0), printable.size()));

    const PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    QCOMPARE(pdf.pageSize(0), QSizeF(792, 612));
    const PdfReader::Word marker = pdf.find(0, QStringLiteral("Marker"));
    QVERIFY(!marker.box.isEmpty());
    QVERIFY2(qAbs(marker.box.left() - origin.x() - 100) < 1.5,
             qPrintable(QString::number(marker.box.left())));
    QVERIFY(marker.box.top() < origin.y() + 300 && marker.box.bottom() > origin.y() + 300);
    // The default font's size is in points on paper: its line box is somewhat taller than that.
    const qreal pointSize = QApplication::font().pointSizeF();
    QVERIFY2(
        marker.box.height() > pointSize * 0.9 && marker.box.height() < pointSize * 1.6,
        qPrintable(QStringLiteral("%1 high for a %2 point font").arg(marker.box.height()).arg(pointSize)));
    // A pixel size is painter units, so points too.
    const PdfReader::Word large = pdf.find(0, QStringLiteral("Large"));
    QVERIFY(large.box.height() > 50 && large.box.height() < 70);
    QVERIFY(qAbs(large.box.left() - origin.x() - 400) < 3);
}

void TestPages::onePageLooksAsTheWindow_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("statusRow");
    QTest::addColumn<QSize>("paper");
    QTest::addColumn<QPointF>("corner");
    QTest::newRow("Letter, batch place")
        << QStringLiteral("page-letter") << false << QSize(792, 612) << QPointF(15, 25);
    QTest::newRow("Letter, batch place, status row")
        << QStringLiteral("page-letter-status") << true << QSize(792, 612) << QPointF(15, 25);
    QTest::newRow("A4, batch place, status row")
        << QStringLiteral("page-a4-status") << true << QSize(842, 595) << QPointF(15, 25);
    QTest::newRow("Letter, printed card, status row")
        << QStringLiteral("page-print-status") << true << QSize(792, 612) << QPointF(0, 0);
}

void TestPages::onePageLooksAsTheWindow()
{
    // A one-card page at 72 pixels an inch against the window as the program drew it onto pages
    // when it still rendered the window's widgets: the card, the background and the number of
    // pixels of it are the same; the status row is drawn from its description, so its frames and
    // texts may differ a little, inside the row and nowhere else.
    QFETCH(QString, reference);
    QFETCH(bool, statusRow);
    QFETCH(QSize, paper);
    QFETCH(QPointF, corner);
    const QImage expected(QFINDTESTDATA(QStringLiteral("data/%1.png").arg(reference)));
    QVERIFY(!expected.isNull());
    QCOMPARE(expected.size(), paper);

    m_window->setRandomSourceFactory([] { return std::make_unique<SteppingSource>(); });
    m_window->randomize();
    m_window->session().setCurrentDocument(QStringLiteral("/home/ada/Documents/Quiz Night.txt"));
    m_window->session().setRunningCount(30);
    if (statusRow)
        child<QAbstractButton>(m_window.get(), "DisclosureTriangle1")->click();
    QCOMPARE(m_window->statusRowShown(), statusRow);

    QImage image(paper, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CardDrawing drawing;
    const QRectF shown = QRectF(QPointF(0, 0), QSizeF(paper)) & PageSetup::letterLandscape();
    SheetLayout::around(m_window->windowPage(), corner, shown).draw(painter, drawing, {shownCard()});
    painter.end();

    const QRect row = QRectF(corner + QPointF(0, Window1::ContentHeight), QSizeF(Window1::ContentWidth, 30))
                          .toAlignedRect();
    qint64 differing = 0;
    QRect outside;
    for (int y = 0; y < paper.height(); ++y) {
        for (int x = 0; x < paper.width(); ++x) {
            if (image.pixel(x, y) == expected.pixel(x, y))
                continue;
            ++differing;
            if (!statusRow || !row.contains(x, y))
                outside |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(outside.isEmpty(),
             qPrintable(QStringLiteral("pixels differ outside the status row, within %1,%2 %3 by %4")
                            .arg(outside.x())
                            .arg(outside.y())
                            .arg(outside.width())
                            .arg(outside.height())));
    const qint64 total = qint64(paper.width()) * paper.height();
    QVERIFY2(differing * 100 <= total,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(total)));
    qInfo("%lld of %lld pixels differ", differing, total);
}

void TestPages::pageLeavesOutWhatLiesBeyondLetter_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<qreal>("margin");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("Letter, batch place") << QPageSize::Letter << 0.0 << QPointF(15, 25);
    QTest::newRow("A4, batch place") << QPageSize::A4 << 0.0 << QPointF(15, 25);
    QTest::newRow("A4, corner") << QPageSize::A4 << 0.0 << QPointF(0, 0);
    QTest::newRow("A4 with margins, corner") << QPageSize::A4 << 20.0 << QPointF(0, 0);
    QTest::newRow("A3, corner") << QPageSize::A3 << 0.0 << QPointF(0, 0);
    QTest::newRow("A3 with margins, batch place") << QPageSize::A3 << 20.0 << QPointF(15, 25);
    QTest::newRow("Legal, corner") << QPageSize::Legal << 0.0 << QPointF(0, 0);
}

void TestPages::pageLeavesOutWhatLiesBeyondLetter()
{
    // A card page shows what US Letter landscape shows, whatever the paper: the window ends at
    // page x 792, left of the list, whose rows do not reach the page at all.
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(qreal, margin);
    QFETCH(QPointF, at);
    const QString path = m_dir.filePath(QStringLiteral("cut.pdf"));
    QFile::remove(path);
    // With the status row, whose "Document Loaded" box begins at x 830.
    child<QAbstractButton>(m_window.get(), "DisclosureTriangle1")->click();
    m_window->session().setCurrentDocument(QStringLiteral("/home/ada/Quiz.txt"));
    {
        QPdfWriter writer(path);
        writer.setPageLayout(
            QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF(margin, margin, margin, margin)));
        QPainter painter;
        QVERIFY(PageSetup::begin(painter, &writer));
        // From the printable area's corner, the Letter paper ends 792 - margin to the right.
        const QRectF page = PageSetup::cardPageRect(writer);
        QCOMPARE(page, QRectF(-margin, -margin, 792, 612) & PageSetup::pageRect(writer));
        CardDrawing drawing;
        SheetLayout::around(m_window->windowPage(), at, page).draw(painter, drawing, {shownCard()});
    }
    const PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    const QStringList words = pdf.allWords();
    QVERIFY(words.contains(QStringLiteral("Answer")));
    QVERIFY(!words.contains(QStringLiteral("Question")));
    QVERIFY(!words.contains(QStringLiteral("Questions")));
    QVERIFY(!words.contains(QStringLiteral("Print")));
    QVERIFY(words.contains(QStringLiteral("Current")));
    QVERIFY(words.contains(QStringLiteral("/home/ada/Quiz.txt")));
    QVERIFY(!words.contains(QStringLiteral("Loaded")));
    for (const PdfReader::Word& word : pdf.words(0))
        QVERIFY2(word.box.right() <= 792, qPrintable(word.text));
    // Nor is anything drawn there: the status row's field, which begins at window x 714, ends at
    // paper x 792 (a pixel of anti-aliasing allowed).
    PdfReader rendered(path);
    const QRectF ink = rendered.landscapeInk(0);
    QVERIFY2(!ink.isEmpty(), qPrintable(rendered.error()));
    QVERIFY2(ink.right() <= 793, qPrintable(QString::number(ink.right())));
    QVERIFY2(ink.right() >= 780, qPrintable(QString::number(ink.right())));
}

void TestPages::writtenSceneLooksAsTheDrawnPage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("answerFont");
    QTest::addColumn<bool>("outlined");
    QTest::newRow("plain card") << QStringLiteral("Bingo") << QString() << QString() << false;
    QTest::newRow("accents, and a title cut at its edges")
        << QString(60, u'W') << QStringLiteral("Déjà vu, Ærø, Ångström") << QString() << false;
    QTest::newRow("long answer, drawn smaller")
        << QStringLiteral("Quiz Night") << QStringLiteral("Supercalifragilisticexpialidocious") << QString()
        << false;
    // Ligatures read back as their letters.
    QTest::newRow("ligatures") << QStringLiteral("Bingo") << QStringLiteral("office fish") << QString()
                               << false;
    QTest::newRow("Greek") << QStringLiteral("Κάρτα") << QStringLiteral("Αθήνα Ψυχή") << QString() << false;
    QTest::newRow("Cyrillic") << QStringLiteral("Бинго") << QStringLiteral("Москва щёлк") << QString()
                              << false;
    QTest::newRow("Arabic") << QStringLiteral("Bingo") << QStringLiteral("مرحبا بكم") << QString() << false;
    QTest::newRow("Hebrew") << QStringLiteral("Bingo") << QStringLiteral("שלום עולם") << QString() << false;
    // DejaVu Sans has no Han characters: these come from the fallback font.
    QTest::newRow("CJK, from a fallback font")
        << QStringLiteral("Bingo") << QStringLiteral("东京 北京") << QString() << false;
    // A font with PostScript outlines is not embedded: its glyphs are drawn as outlines.
    QTest::newRow("answer in an OpenType font without TrueType outlines")
        << QStringLiteral("Bingo") << QStringLiteral("Outlined") << QStringLiteral("Nimbus Sans") << true;
}

void TestPages::writtenSceneLooksAsTheDrawnPage()
{
    // The same card through Qt's PDF engine and through the card writer: the same words at the
    // same places (but for glyphs drawn as outlines), the same picture of the page, fonts embedded
    // as subsets with a map back to the text, and a file that qpdf finds sound.
    QFETCH(QString, title);
    QFETCH(QString, answer);
    QFETCH(QString, answerFont);
    QFETCH(bool, outlined);
    CardPage card = shownCard();
    card.title = title;
    if (!answer.isEmpty())
        card.cells[6] = answer;
    // The number line is in the application's font, whatever the card's.
    card.numberLine = QStringLiteral("Card 3 of 30 \u00b7 Deck K7QM-2XAB");
    // The card's texts are in the labels' font of the application.
    const QFont labelFont = QApplication::font("QLabel");
    const auto restoreFont = qScopeGuard([&labelFont] { QApplication::setFont(labelFont, "QLabel"); });
    if (!answerFont.isEmpty()) {
        QFont font = labelFont;
        font.setFamily(answerFont);
        QApplication::setFont(font, "QLabel");
        QVERIFY2(QFontInfo(font).family().startsWith(answerFont), qPrintable(QFontInfo(font).family()));
    }
    const WindowPage window = m_window->windowPage();
    const QRectF paper = PageSetup::letterLandscape();
    CardDrawing drawing;
    QCOMPARE(CardPdfWriter::keepsText(
                 SheetLayout::around(window, WindowPage::batchCorner(), paper).scene(drawing, {card}, paper)),
             !outlined);

    const QString drawnPath = m_dir.filePath(QStringLiteral("drawn.pdf"));
    const QString writtenPath = m_dir.filePath(QStringLiteral("written.pdf"));
    QVERIFY(drawOnLetter(drawnPath, window, card));
    QVERIFY(writeScenes(writtenPath, window, card, CardPicture::sharpPath(), 2));

    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), writtenPath});
    QVERIFY(check.waitForFinished());
    QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    const QList<ListedFont> fonts = listedFonts(writtenPath);
    QVERIFY(!fonts.isEmpty());
    const QRegularExpression tagged(QStringLiteral("^[A-Z]{6}\\+"));
    for (const ListedFont& font : fonts) {
        QVERIFY2(font.embedded && font.subset && font.unicode && tagged.match(font.name).hasMatch(),
                 qPrintable(font.name));
    }

    PdfReader drawn(drawnPath);
    PdfReader written(writtenPath);
    QVERIFY2(written.ok(), qPrintable(written.error()));
    QCOMPARE(written.pageCount(), 2);
    QCOMPARE(written.pageSize(0), QSizeF(792, 612));
    QCOMPARE(written.imageObjects(), 1);
    QCOMPARE(written.shownSize(CardPicture::sharpPixmap().size()), QSizeF(710, 511));
    QCOMPARE(written.softMasks(), 0);
    QList<PdfReader::Word> expected = drawn.words(0);
    if (outlined) {
        // Every text of the card is in that font: the writer keeps only the number line as text.
        QCOMPARE(std::count_if(expected.cbegin(), expected.cend(),
                               [&](const auto& word) { return word.text == answer; }),
                 1);
        // It lies above the window, whose corner is at y 25.
        expected.removeIf([](const PdfReader::Word& word) { return word.box.bottom() > 25; });
        QCOMPARE(expected.size(), card.numberLine.split(QLatin1Char(' ')).size());
    }
    QList<PdfReader::Word> words = written.words(0);
    // In the order of lines and then from the left, whatever order the text tool reads them in.
    const auto readingOrder = [](const PdfReader::Word& a, const PdfReader::Word& b) {
        return std::make_pair(qRound(a.box.bottom()), a.box.left()) <
               std::make_pair(qRound(b.box.bottom()), b.box.left());
    };
    std::sort(expected.begin(), expected.end(), readingOrder);
    std::sort(words.begin(), words.end(), readingOrder);
    QCOMPARE(words.size(), expected.size());
    for (qsizetype k = 0; k < words.size(); ++k) {
        // Qt gives a ligature back as its own character ("o\uFB03ce"), the writer as its letters.
        QCOMPARE(words.at(k).text, expected.at(k).text.normalized(QString::NormalizationForm_KC));
        const QRectF box = words.at(k).box;
        const QRectF want = expected.at(k).box;
        QVERIFY2(qAbs(box.left() - want.left()) < 0.5 && qAbs(box.right() - want.right()) < 0.5 &&
                     qAbs(box.bottom() - want.bottom()) < 1.5,
                 qPrintable(QStringLiteral("%1 at %2,%3-%4,%5, drawn at %6,%7-%8,%9")
                                .arg(words.at(k).text)
                                .arg(box.left())
                                .arg(box.top())
                                .arg(box.right())
                                .arg(box.bottom())
                                .arg(want.left())
                                .arg(want.top())
                                .arg(want.right())
                                .arg(want.bottom())));
    }

    // Pixel for pixel at 144 a inch. Qt places the picture through a chain of scales that leave
    // its edges a hair off whole pixels, so a pixel may match its neighbour instead; and glyph
    // edges differ in a few hundred anti-aliased pixels. A card picture or a word out of place
    // differs in thousands.
    const QImage drawnPage = drawn.pageImage(0, 144).convertToFormat(QImage::Format_RGB32);
    const QImage writtenPage = written.pageImage(0, 144).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!drawnPage.isNull() && !writtenPage.isNull(), qPrintable(drawn.error() + written.error()));
    QCOMPARE(writtenPage.size(), drawnPage.size());
    const auto near = [](QRgb a, QRgb b) {
        return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))}) <=
               48;
    };
    qint64 differing = 0;
    for (int y = 1; y + 1 < drawnPage.height(); ++y) {
        for (int x = 1; x + 1 < drawnPage.width(); ++x) {
            const QRgb pixel = writtenPage.pixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = near(pixel, drawnPage.pixel(x + dx, y + dy));
            }
            if (!matched)
                ++differing;
        }
    }
    QVERIFY2(differing < 1000, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

void TestPages::writerEmbedsAPictureWithoutItsFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("no file") << QString();
    QTest::newRow("a file that is not a JPEG") << QStringLiteral("not a picture");
    QTest::newRow("the JPEG of another size") << QStringLiteral("small");
}

void TestPages::writerEmbedsAPictureWithoutItsFile()
{
    // A picture whose JPEG file cannot be embedded as it is gets compressed by the writer: one
    // picture object all the same, at its pixels, shown over the card's place.
    QFETCH(QString, file);
    if (file == QStringLiteral("not a picture")) {
        file = m_dir.filePath(QStringLiteral("picture.jpg"));
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write("\xFF\xD8 not a picture");
    } else if (file == QStringLiteral("small")) {
        file = CardPicture::path(); // 710 x 511, not the 1420 x 1022 drawn
    }
    const QString path = m_dir.filePath(QStringLiteral("fallback.pdf"));
    QVERIFY(writeScenes(path, m_window->windowPage(), shownCard(), file, 1));
    PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.imageObjects(), 1);
    QCOMPARE(pdf.shownSize(CardPicture::sharpPixmap().size()), QSizeF(710, 511));
    // The picture is there: the card's cream border, not the white of an empty page.
    const QImage page = pdf.pageImage(0, 72);
    QVERIFY2(!page.isNull(), qPrintable(pdf.error()));
    const QColor border = page.pixelColor(40, 300);
    QVERIFY2(border != QColor(Qt::white), qPrintable(border.name()));
}

void TestPages::writerEmbedsOnlyJpegsAPdfShows_data()
{
    // The card picture's file with its frame marker (SOF0) made another, or with a segment before
    // the frame whose bytes look like a marker.
    QTest::addColumn<int>("frameMarker");
    QTest::addColumn<bool>("markerInASegment");
    QTest::addColumn<bool>("embeddedAsItIs");
    QTest::newRow("SOF0, baseline") << 0xC0 << false << true;
    QTest::newRow("SOF1, extended") << 0xC1 << false << true;
    QTest::newRow("SOF2, progressive") << 0xC2 << false << true;
    QTest::newRow("SOF0 after a segment holding FF C3") << 0xC0 << true << true;
    QTest::newRow("SOF3, lossless") << 0xC3 << false << false;
    QTest::newRow("SOF5, hierarchical") << 0xC5 << false << false;
    QTest::newRow("SOF6, hierarchical progressive") << 0xC6 << false << false;
    QTest::newRow("SOF7, hierarchical lossless") << 0xC7 << false << false;
    QTest::newRow("SOF9, arithmetic") << 0xC9 << false << false;
    QTest::newRow("SOF10, arithmetic progressive") << 0xCA << false << false;
    QTest::newRow("SOF11, arithmetic lossless") << 0xCB << false << false;
    QTest::newRow("SOF13, arithmetic hierarchical") << 0xCD << false << false;
    QTest::newRow("SOF14") << 0xCE << false << false;
    QTest::newRow("SOF15") << 0xCF << false << false;
}

void TestPages::writerEmbedsOnlyJpegsAPdfShows()
{
    // A PDF shows baseline and progressive JPEGs with Huffman codes; any other kind is compressed
    // again from the picture.
    QFETCH(int, frameMarker);
    QFETCH(bool, markerInASegment);
    QFETCH(bool, embeddedAsItIs);
    QFile original(CardPicture::sharpPath());
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray jpeg = original.readAll();
    const qsizetype frame = jpeg.indexOf(QByteArrayLiteral("\xFF\xC0\x00\x11\x08"));
    QVERIFY(frame > 0);
    jpeg[frame + 1] = char(frameMarker);
    if (markerInASegment) // an APP15 segment right after the start
        jpeg.insert(2, QByteArrayLiteral("\xFF\xEF\x00\x08\xFF\xC3\x00\x11\xFF\xDA"));
    const QString file = m_dir.filePath(QStringLiteral("patched.jpg"));
    QFile patched(file);
    QVERIFY(patched.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(patched.write(jpeg), jpeg.size());
    patched.close();

    const QString path = m_dir.filePath(QStringLiteral("patched.pdf"));
    QVERIFY(writeScenes(path, m_window->windowPage(), shownCard(), file, 1));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().contains(jpeg), embeddedAsItIs);
    PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.imageObjects(), 1);
    QCOMPARE(pdf.shownSize(CardPicture::sharpPixmap().size()), QSizeF(710, 511));
}

void TestPages::subsetTagsFollowTheGlyphs_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sameTags");
    QTest::newRow("the same texts") << QStringLiteral("Zebra crossing") << true;
    QTest::newRow("another answer") << QStringLiteral("Quixotic jam") << false;
}

void TestPages::subsetTagsFollowTheGlyphs()
{
    // Each subset's tag comes from its font and its glyphs: two files of other texts name their
    // subsets differently (a tool that merges them keeps both fonts apart), the same texts alike.
    QFETCH(QString, answer);
    QFETCH(bool, sameTags);
    CardPage card = shownCard();
    card.cells[6] = QStringLiteral("Zebra crossing");
    const QString first = m_dir.filePath(QStringLiteral("first.pdf"));
    const QString second = m_dir.filePath(QStringLiteral("second.pdf"));
    QVERIFY(writeScenes(first, m_window->windowPage(), card, CardPicture::sharpPath(), 1));
    card.cells[6] = answer;
    QVERIFY(writeScenes(second, m_window->windowPage(), card, CardPicture::sharpPath(), 1));
    const QStringList firstTags = subsetTags(first);
    const QStringList secondTags = subsetTags(second);
    QVERIFY(!firstTags.isEmpty());
    QCOMPARE(QSet<QString>(firstTags.cbegin(), firstTags.cend()).size(), firstTags.size());
    QCOMPARE(firstTags == secondTags, sameTags);
}

QTEST_MAIN(TestPages)
#include "test_pages.moc"
