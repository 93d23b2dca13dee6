#include "core/card/QuestionList.h"
#include "gui/card/CardPicture.h"
#include "gui/printing/PageSetup.h"
#include "gui/printing/WindowCapture.h"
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

// Draws what widget styles draw translucent: a faint line on a white field (a field's inner
// shadow), a half-transparent fill, a gradient with translucent stops and a picture with an alpha
// channel, over an opaque background and an opaque panel.
class TranslucentWidget : public QWidget
{
public:
    TranslucentWidget() { resize(200, 100); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(200, 220, 240));
        painter.fillRect(QRect(10, 10, 80, 40), Qt::white);
        painter.setPen(QColor(0, 0, 0, 18));
        painter.drawLine(QPointF(12, 12.5), QPointF(88, 12.5));
        painter.setPen(QColor(0, 0, 0, 100));
        painter.drawText(QRect(12, 20, 76, 28), Qt::AlignCenter, QStringLiteral("Faint"));
        painter.fillRect(QRect(100, 10, 80, 40), QColor(255, 0, 0, 128));
        QLinearGradient gradient(0, 60, 0, 90);
        gradient.setColorAt(0, QColor(0, 0, 255, 60));
        gradient.setColorAt(1, QColor(0, 0, 255, 200));
        painter.fillRect(QRect(10, 60, 80, 30), gradient);
        QImage translucent(40, 20, QImage::Format_ARGB32_Premultiplied);
        translucent.fill(QColor(0, 128, 0, 100));
        painter.drawPixmap(120, 60, QPixmap::fromImage(translucent));
    }
};

// Draws the capture with its corner at `at` onto a US Letter landscape page without margins,
// through Qt's PDF engine; false when the page cannot be painted on.
bool drawOnLetter(const QString& path, const WindowCapture& capture, const QPointF& at)
{
    QFile::remove(path);
    QPdfWriter writer(path);
    PageSetup::prepareLetterLandscape(writer);
    QPainter painter;
    if (!PageSetup::begin(painter, &writer))
        return false;
    capture.draw(painter, at, PageSetup::pageRect(writer));
    return true;
}

// Writes `pages` pages of the capture's scene, at the batches' place on US Letter landscape, with
// the card PDF writer and the picture's file given; false when a write fails.
bool writeScenes(const QString& path, const WindowCapture& capture, const QString& pictureFile, int pages)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QRectF paper = PageSetup::letterLandscape();
    CardPdfWriter writer(&file, paper.size());
    writer.setPicture(CardPicture::sharpPixmap(), pictureFile);
    for (int page = 0; page < pages; ++page)
        writer.writePage(capture.scene(QPointF(15, 25), paper));
    return writer.finish();
}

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

// The page set-up every page output shares, and the capture of the main window onto a page.
class TestPageCapture : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesAreDrawnInPoints_data();
    void pagesAreDrawnInPoints();

    void captureDrawsTheWindowWithoutTheTriangle_data();
    void captureDrawsTheWindowWithoutTheTriangle();
    void captureLeavesOutWhatLiesBeyondThePage_data();
    void captureLeavesOutWhatLiesBeyondThePage();
    void captureClipsEachControlToItsRectangle();
    void paperGetsNothingTranslucent_data();
    void paperGetsNothingTranslucent();
    void cardPictureFollowsThePixelRatio_data();
    void cardPictureFollowsThePixelRatio();

    void sceneStandsForTheCaptureOnlyWhereItCan_data();
    void sceneStandsForTheCaptureOnlyWhereItCan();
    void writtenSceneLooksAsTheDrawnPage_data();
    void writtenSceneLooksAsTheDrawnPage();
    void writerEmbedsAPictureWithoutItsFile_data();
    void writerEmbedsAPictureWithoutItsFile();
    void writerEmbedsOnlyJpegsAPdfShows_data();
    void writerEmbedsOnlyJpegsAPdfShows();
    void subsetTagsFollowTheGlyphs_data();
    void subsetTagsFollowTheGlyphs();

private:
    QImage directRender() const;
    QImage captured(const QPointF& at, const QSize& size) const;

    QTemporaryDir m_dir;
};

void TestPageCapture::initTestCase()
{
    QString why;
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
    QVERIFY(m_dir.isValid());
    // A blinking text cursor would make two renderings of a shown window differ.
    QApplication::setCursorFlashTime(0);
}

void TestPageCapture::init()
{
    makePlatform();
    makeWindow();
    for (int i = 1; i <= 30; ++i)
        m_window->session().questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
    m_window->session().setBatchCountText(QStringLiteral("1")); // no short-list warning
    m_window->randomize();
}

void TestPageCapture::cleanup()
{
    closeWindow();
}

void TestPageCapture::pagesAreDrawnInPoints_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("resolution");
    QTest::newRow("PDF writer, 1200 dpi") << QStringLiteral("writer") << 1200;
    QTest::newRow("PDF writer, 300 dpi") << QStringLiteral("writer") << 300;
    QTest::newRow("PDF writer, 72 dpi") << QStringLiteral("writer") << 72;
    QTest::newRow("printer, high resolution") << QStringLiteral("printer") << 0;
    QTest::newRow("printer, 96 dpi") << QStringLiteral("printer") << 96;
}

void TestPageCapture::pagesAreDrawnInPoints()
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

QImage TestPageCapture::directRender() const
{
    // Qt's own rendering of the content, with the triangle hidden, as the reference.
    QWidget* content = m_window->centralWidget();
    auto* triangle = child(m_window.get(), "DisclosureTriangle1");
    triangle->hide();
    QImage image(content->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    content->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    triangle->show();
    return image;
}

QImage TestPageCapture::captured(const QPointF& at, const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
    capture.draw(painter, at, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

void TestPageCapture::captureDrawsTheWindowWithoutTheTriangle_data()
{
    QTest::addColumn<bool>("statusRow");
    QTest::addColumn<bool>("shown");
    QTest::newRow("status row hidden, window not shown") << false << false;
    QTest::newRow("status row shown, window not shown") << true << false;
    QTest::newRow("status row hidden, window shown") << false << true;
    QTest::newRow("status row shown, window shown") << true << true;
}

void TestPageCapture::captureDrawsTheWindowWithoutTheTriangle()
{
    // The capture passes every drawing call on to the page painter; drawn onto an image it must
    // give exactly what Qt's own rendering of the window gives.
    QFETCH(bool, statusRow);
    QFETCH(bool, shown);
    if (shown) {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    auto* triangle = child<QAbstractButton>(m_window.get(), "DisclosureTriangle1");
    if (statusRow)
        triangle->click();
    const QSize size = m_window->centralWidget()->size();
    QCOMPARE(size, QSize(1135, statusRow ? 558 : 528));

    const QImage expected = directRender();
    const QImage image = captured(QPointF(0, 0), size);
    QCOMPARE(image, expected);
    QVERIFY(!triangle->isHidden());

    // The triangle was left out: rendered with it, its corner of the card looks different.
    QImage withTriangle(size, QImage::Format_ARGB32_Premultiplied);
    withTriangle.fill(Qt::white);
    QPainter painter(&withTriangle);
    m_window->centralWidget()->render(&painter, QPoint(), QRegion(),
                                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    QVERIFY(withTriangle.copy(4, 507, 18, 18) != image.copy(4, 507, 18, 18));

    // Offset on a page, the capture is the same picture moved.
    const QImage onPage = captured(QPointF(15, 25), size + QSize(15, 25));
    QCOMPARE(onPage.copy(15, 25, size.width(), size.height()), expected);
}

void TestPageCapture::captureLeavesOutWhatLiesBeyondThePage_data()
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

void TestPageCapture::captureLeavesOutWhatLiesBeyondThePage()
{
    // A card page shows what US Letter landscape shows, whatever the paper: the window ends at
    // page x 792, left of the list, whose rows do not reach the page at all, not even outside the
    // visible area.
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(qreal, margin);
    QFETCH(QPointF, at);
    const QString path = m_dir.filePath(QStringLiteral("cut.pdf"));
    QFile::remove(path);
    // With the status row, whose "Document Loaded" box begins at x 830.
    child<QAbstractButton>(m_window.get(), "DisclosureTriangle1")->click();
    {
        QPdfWriter writer(path);
        writer.setPageLayout(
            QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF(margin, margin, margin, margin)));
        QPainter painter;
        QVERIFY(PageSetup::begin(painter, &writer));
        // From the printable area's corner, the Letter paper ends 792 - margin to the right.
        const QRectF page = PageSetup::cardPageRect(writer);
        QCOMPARE(page, QRectF(-margin, -margin, 792, 612) & PageSetup::pageRect(writer));
        const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
        capture.draw(painter, at, page);
    }
    const PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    const QStringList words = pdf.allWords();
    QVERIFY(words.contains(QStringLiteral("Answer")));
    QVERIFY(!words.contains(QStringLiteral("Question")));
    QVERIFY(!words.contains(QStringLiteral("Questions")));
    QVERIFY(!words.contains(QStringLiteral("Print")));
    QVERIFY(words.contains(QStringLiteral("Current")));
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

void TestPageCapture::captureClipsEachControlToItsRectangle()
{
    // A title wider than its label is cut at the label's edges, as on screen.
    auto* title = child<QLabel>(m_window.get(), "StaticText26");
    title->setText(QString(27, u'W'));
    const QImage image = captured(QPointF(0, 0), m_window->centralWidget()->size());
    QCOMPARE(image, directRender());
}

void TestPageCapture::paperGetsNothingTranslucent_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::newRow("background") << QPoint(5, 5);
    QTest::newRow("white panel") << QPoint(50, 40);
    QTest::newRow("faint line on the panel") << QPoint(50, 12);
    QTest::newRow("half red on the background") << QPoint(140, 30);
    QTest::newRow("gradient, top") << QPoint(50, 62);
    QTest::newRow("gradient, bottom") << QPoint(50, 87);
    QTest::newRow("translucent picture") << QPoint(140, 70);
}

void TestPageCapture::paperGetsNothingTranslucent()
{
    // Print filters turn a page with any transparency into one picture of the whole page. On
    // paper the capture draws every translucent thing as the opaque colour it gives over what
    // lies beneath, so the page holds no transparency and looks as the screen does.
    QFETCH(QPoint, point);
    TranslucentWidget widget;
    QWidget hidden(&widget);
    hidden.hide();
    const QString path = m_dir.filePath(QStringLiteral("translucent.pdf"));
    QVERIFY(drawOnLetter(path, WindowCapture(&widget, &hidden), QPointF(0, 0)));
    PdfReader pdf(path);
    QCOMPARE(pdf.softMasks(), 0);
    QCOMPARE(pdf.translucentStates(), 0);
    QVERIFY(pdf.allWords().contains(QStringLiteral("Faint")));

    const QImage page = pdf.pageImage(0, 72);
    QVERIFY2(!page.isNull(), qPrintable(pdf.error()));
    const QImage screen = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor onPaper = page.pixelColor(point);
    const QColor onScreen = screen.pixelColor(point);
    const int difference =
        std::max({qAbs(onPaper.red() - onScreen.red()), qAbs(onPaper.green() - onScreen.green()),
                  qAbs(onPaper.blue() - onScreen.blue())});
    QVERIFY2(difference <= 3,
             qPrintable(QStringLiteral("%1 on paper, %2 on screen").arg(onPaper.name(), onScreen.name())));
}

void TestPageCapture::cardPictureFollowsThePixelRatio_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1x screen") << 1;
    QTest::newRow("2x screen") << 2;
}

void TestPageCapture::cardPictureFollowsThePixelRatio()
{
    // The canvas shows the picture at one device pixel a pixel: the one-point-a-pixel file on a
    // 1x screen, the twice-as-large file on a 2x screen, each covering the card's 710 by 511.
    QFETCH(int, ratio);
    const QPixmap& expected = ratio == 1 ? CardPicture::pixmap() : CardPicture::sharpPixmap();
    QCOMPARE(expected.size(), QSize(710, 511) * ratio);
    auto* canvas = child(m_window.get(), "Canvas1");
    for (QLabel* label : canvas->findChildren<QLabel*>())
        label->hide(); // the picture alone
    QImage image(canvas->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);
    canvas->render(&image);
    image.setDevicePixelRatio(1);
    QImage picture = expected.toImage().convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    QCOMPARE(image, picture);
}

void TestPageCapture::sceneStandsForTheCaptureOnlyWhereItCan_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("hasScene");
    QTest::newRow("the card alone") << QString() << true;
    QTest::newRow("status row shown") << QStringLiteral("status row") << false;
    QTest::newRow("underlined answers") << QStringLiteral("underline") << false;
    QTest::newRow("translucent answers") << QStringLiteral("translucent") << false;
    QTest::newRow("title too wide, cut") << QStringLiteral("wide title") << true;
}

void TestPageCapture::sceneStandsForTheCaptureOnlyWhereItCan()
{
    // Only a page of the card over the window's plain background, with texts that are plain
    // glyphs, can be written from the scene; anything else must be drawn.
    QFETCH(QString, change);
    QFETCH(bool, hasScene);
    auto* cell = child<QLabel>(m_window.get(), "StaticText1");
    if (change == QStringLiteral("status row")) {
        child<QAbstractButton>(m_window.get(), "DisclosureTriangle1")->click();
    } else if (change == QStringLiteral("underline")) {
        QFont font = cell->font();
        font.setUnderline(true);
        cell->setFont(font);
    } else if (change == QStringLiteral("translucent")) {
        QPalette palette = cell->palette();
        palette.setColor(cell->foregroundRole(), QColor(0, 0, 0, 100));
        cell->setPalette(palette);
    } else if (change == QStringLiteral("wide title")) {
        child<QLabel>(m_window.get(), "StaticText26")->setText(QString(60, u'W'));
    }
    const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
    QCOMPARE(capture.hasScene(QPointF(15, 25), PageSetup::letterLandscape()), hasScene);
}

void TestPageCapture::writtenSceneLooksAsTheDrawnPage_data()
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

void TestPageCapture::writtenSceneLooksAsTheDrawnPage()
{
    // The same card through Qt's PDF engine and through the card writer: the same words at the
    // same places (but for glyphs drawn as outlines), the same picture of the page, fonts embedded
    // as subsets with a map back to the text, and a file that qpdf finds sound.
    QFETCH(QString, title);
    QFETCH(QString, answer);
    QFETCH(QString, answerFont);
    QFETCH(bool, outlined);
    child<QLabel>(m_window.get(), "StaticText26")->setText(title);
    auto* cell = child<QLabel>(m_window.get(), "StaticText7");
    if (!answer.isEmpty())
        cell->setText(answer);
    if (!answerFont.isEmpty()) {
        QFont font = cell->font();
        font.setFamily(answerFont);
        cell->setFont(font);
        QVERIFY2(QFontInfo(font).family().startsWith(answerFont), qPrintable(QFontInfo(font).family()));
    }
    const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
    const QPointF at(15, 25);
    const QRectF paper = PageSetup::letterLandscape();
    QVERIFY(capture.hasScene(at, paper));
    QCOMPARE(CardPdfWriter::keepsText(capture.scene(at, paper)), !outlined);

    const QString drawnPath = m_dir.filePath(QStringLiteral("drawn.pdf"));
    const QString writtenPath = m_dir.filePath(QStringLiteral("written.pdf"));
    QVERIFY(drawOnLetter(drawnPath, capture, at));
    QVERIFY(writeScenes(writtenPath, capture, CardPicture::sharpPath(), 2));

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
        QCOMPARE(std::count_if(expected.cbegin(), expected.cend(),
                               [&](const auto& word) { return word.text == answer; }),
                 1);
        expected.removeIf([&](const PdfReader::Word& word) { return word.text == answer; });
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

void TestPageCapture::writerEmbedsAPictureWithoutItsFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("no file") << QString();
    QTest::newRow("a file that is not a JPEG") << QStringLiteral("not a picture");
    QTest::newRow("the JPEG of another size") << QStringLiteral("small");
}

void TestPageCapture::writerEmbedsAPictureWithoutItsFile()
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
    const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
    const QString path = m_dir.filePath(QStringLiteral("fallback.pdf"));
    QVERIFY(writeScenes(path, capture, file, 1));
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

void TestPageCapture::writerEmbedsOnlyJpegsAPdfShows_data()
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

void TestPageCapture::writerEmbedsOnlyJpegsAPdfShows()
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

    const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
    const QString path = m_dir.filePath(QStringLiteral("patched.pdf"));
    QVERIFY(writeScenes(path, capture, file, 1));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().contains(jpeg), embeddedAsItIs);
    PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.imageObjects(), 1);
    QCOMPARE(pdf.shownSize(CardPicture::sharpPixmap().size()), QSizeF(710, 511));
}

void TestPageCapture::subsetTagsFollowTheGlyphs_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sameTags");
    QTest::newRow("the same texts") << QStringLiteral("Zebra crossing") << true;
    QTest::newRow("another answer") << QStringLiteral("Quixotic jam") << false;
}

void TestPageCapture::subsetTagsFollowTheGlyphs()
{
    // Each subset's tag comes from its font and its glyphs: two files of other texts name their
    // subsets differently (a tool that merges them keeps both fonts apart), the same texts alike.
    QFETCH(QString, answer);
    QFETCH(bool, sameTags);
    auto* cell = child<QLabel>(m_window.get(), "StaticText7");
    cell->setText(QStringLiteral("Zebra crossing"));
    const QString first = m_dir.filePath(QStringLiteral("first.pdf"));
    const QString second = m_dir.filePath(QStringLiteral("second.pdf"));
    {
        const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
        QVERIFY(writeScenes(first, capture, CardPicture::sharpPath(), 1));
    }
    cell->setText(answer);
    {
        const WindowCapture capture(m_window->centralWidget(), child(m_window.get(), "DisclosureTriangle1"));
        QVERIFY(writeScenes(second, capture, CardPicture::sharpPath(), 1));
    }
    const QStringList firstTags = subsetTags(first);
    const QStringList secondTags = subsetTags(second);
    QVERIFY(!firstTags.isEmpty());
    QCOMPARE(QSet<QString>(firstTags.cbegin(), firstTags.cend()).size(), firstTags.size());
    QCOMPARE(firstTags == secondTags, sameTags);
}

QTEST_MAIN(TestPageCapture)
#include "test_page_capture.moc"
