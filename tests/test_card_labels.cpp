#include "gui/windows/Window1.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// One run of text a label drew: its text, font, box (from the pen position over the advance width,
// ascent to descent, in label coordinates) and whether the painter clipped it.
struct DrawnText
{
    QString text;
    QFont font;
    QRectF box;
    bool clipped = false;
};

// A paint device that keeps the text drawn on it as text, with its place and font, and drops
// everything else. It reports the label's metrics, so that fonts are sized as on screen.
class TextRecorder final : public QPaintDevice
{
public:
    explicit TextRecorder(const QWidget* metricsSource)
        : m_metricsSource(metricsSource)
        , m_engine(this)
    {}

    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }
    const QList<DrawnText>& drawn() const { return m_drawn; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_metricsSource->width();
        case PdmHeight:
            return m_metricsSource->height();
        case PdmWidthMM:
            return m_metricsSource->widthMM();
        case PdmHeightMM:
            return m_metricsSource->heightMM();
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_metricsSource->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_metricsSource->logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder* recorder)
            : QPaintEngine(AllFeatures)
            , m_recorder(recorder)
        {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& changed) override
        {
            if (changed.state() & DirtyTransform)
                m_transform = changed.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& position, const QTextItem& item) override
        {
            const QRectF box(position.x(), position.y() - item.ascent(), item.width(),
                             item.ascent() + item.descent());
            m_recorder->m_drawn.append(
                {item.text(), item.font(), m_transform.mapRect(box), painter()->hasClipping()});
        }

    private:
        TextRecorder* m_recorder;
        QTransform m_transform;
    };

    const QWidget* m_metricsSource;
    Engine m_engine;
    QList<DrawnText> m_drawn;
};

QList<DrawnText> drawnBy(QWidget* label)
{
    TextRecorder recorder(label);
    QPainter painter(&recorder);
    label->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return recorder.drawn();
}

// The columns and rows of a label's own drawing (no background) that hold any ink.
QRect inkOf(QWidget* label)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

int pixelSizeOf(const QFont& font)
{
    return QFontInfo(font).pixelSize();
}

} // namespace

// The card's cells and title, and the entry count, show their whole text on one line.
class TestCardLabels : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textIsDrawnWhole_data();
    void textIsDrawnWhole();
    void labelRefitsWhenItsSizeFontOrAlignmentChanges();

private:
    QLabel* label(const char* name) const { return child<QLabel>(m_window.get(), name); }
};

void TestCardLabels::init()
{
    makePlatform();
    makeWindow();
}

void TestCardLabels::cleanup()
{
    closeWindow();
}

void TestCardLabels::textIsDrawnWhole_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<bool>("leftAligned");

    // The widest answers the entry window takes (16 characters) and titles the title field takes
    // (27 characters), and a count of a million entries.
    const auto wide = [](const char* row, const char* name, const QString& text, bool left = false) {
        QTest::newRow(row) << QByteArray(name) << text << false << left;
    };
    wide("cell, W", "StaticText1", QStringLiteral("WWWWWWWWWWWWWWWW"));
    wide("cell, digits", "StaticText13", QStringLiteral("1234567890123456"));
    wide("cell, M", "StaticText25", QStringLiteral("MMMMMMMMMMMMMMMM"));
    wide("cell, not ASCII", "StaticText7", QStringLiteral("ÆØÅÆØÅÆØÅÆØÅÆØÅÆ"));
    wide("cell, two words", "StaticText19", QStringLiteral("WWWWWWW WWWWWWWW"));
    wide("title, W", "StaticText26", QString(27, u'W'));
    wide("title, words", "StaticText26", QStringLiteral("Geography Quiz Night 2024!!"));
    wide("count, a million", "StaticText31", QStringLiteral("1000000"), true);

    // Texts that fit are drawn as they always were.
    const auto fitting = [](const char* row, const char* name, const QString& text, bool left = false) {
        QTest::newRow(row) << QByteArray(name) << text << true << left;
    };
    fitting("cell, Answer 1", "StaticText1", QStringLiteral("Answer 1"));
    fitting("cell, Tessaline", "StaticText13", QStringLiteral("Tessaline"));
    fitting("title, Bingo", "StaticText26", QStringLiteral("Bingo"));
    fitting("count, 999", "StaticText31", QStringLiteral("999"), true);
}

void TestCardLabels::textIsDrawnWhole()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QFETCH(bool, fullSize);
    QFETCH(bool, leftAligned);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QLabel* shown = label(name.constData());
    QVERIFY(shown);
    shown->setText(text);
    const QRectF bounds(QPointF(0, 0), shown->size());

    // What is drawn: the whole text, on one line, unclipped, inside the label.
    const QList<DrawnText> drawn = drawnBy(shown);
    QVERIFY(!drawn.isEmpty());
    QString joined;
    QRectF box;
    for (const DrawnText& run : drawn) {
        joined += run.text;
        box |= run.box;
        QVERIFY(!run.clipped);
        QCOMPARE(run.box.center().y(), drawn.constFirst().box.center().y());
    }
    QCOMPARE(joined, text);
    const QString where = QStringLiteral("text drawn at x %1 to %2, y %3 to %4 in a label of %5 by %6")
                              .arg(box.left())
                              .arg(box.right())
                              .arg(box.top())
                              .arg(box.bottom())
                              .arg(bounds.width())
                              .arg(bounds.height());
    QVERIFY2(bounds.contains(box), qPrintable(where));
    // Centred vertically, and across the label or from its left edge.
    QVERIFY2(qAbs(box.center().y() - bounds.center().y()) <= 1.5, qPrintable(where));
    if (leftAligned)
        QVERIFY2(box.left() <= 1, qPrintable(where));
    else
        QVERIFY2(qAbs(box.center().x() - bounds.center().x()) <= 0.5, qPrintable(where));

    const QFont labelFont = shown->font();
    const int drawnSize = pixelSizeOf(drawn.constFirst().font);
    if (fullSize) {
        for (const DrawnText& run : drawn)
            QCOMPARE(run.font, labelFont);
        QCOMPARE(box.width(), QFontMetricsF(labelFont).horizontalAdvance(text));
    } else {
        // Smaller, but no smaller than it takes: the text spans most of the label.
        QVERIFY2(drawnSize < pixelSizeOf(labelFont), qPrintable(QString::number(drawnSize)));
        QVERIFY2(box.width() >= 0.85 * bounds.width(), qPrintable(where));
        // Only the size differs.
        QCOMPARE(drawn.constFirst().font.family(), labelFont.family());
        QCOMPARE(drawn.constFirst().font.bold(), labelFont.bold());
    }
    qDebug("%s: %d px (label font %d px), %.1f of %.0f wide", name.constData(), drawnSize,
           pixelSizeOf(labelFont), box.width(), bounds.width());

    // On screen: the ink lies inside the label, clear of its left and right edges (a cut text
    // touches both, a left-aligned one the right one).
    const QRect ink = inkOf(shown);
    QVERIFY(!ink.isEmpty());
    const QString inkAt = QStringLiteral("ink at x %1 to %2 in a label %3 wide")
                              .arg(ink.left())
                              .arg(ink.right())
                              .arg(shown->width());
    QVERIFY2(ink.right() < shown->width() - 1, qPrintable(inkAt));
    if (!leftAligned)
        QVERIFY2(ink.left() > 0, qPrintable(inkAt));
}

void TestCardLabels::labelRefitsWhenItsSizeFontOrAlignmentChanges()
{
    // A label keeps the layouts of the texts it has shown; each change below must lay them out
    // afresh rather than draw what suited the label before.
    QLabel* cell = label("StaticText8");
    const QString text = QStringLiteral("1234567890123456");
    cell->setText(text);
    const QRectF before = drawnBy(cell).constFirst().box;
    QVERIFY(before.width() > 100);

    cell->resize(60, 20);
    QRectF box = drawnBy(cell).constFirst().box;
    QVERIFY2(QRectF(0, 0, 60, 20).contains(box), qPrintable(QString::number(box.right())));
    QVERIFY(box.width() > 50);

    cell->resize(300, 20);
    QList<DrawnText> drawn = drawnBy(cell);
    QCOMPARE(drawn.constFirst().font, cell->font()); // room enough for the full size again
    QCOMPARE(drawn.constFirst().box.center().x(), 150.0);

    QFont big = cell->font();
    big.setPixelSize(40);
    cell->setFont(big);
    box = drawnBy(cell).constFirst().box;
    QVERIFY2(QRectF(0, 0, 300, 20).contains(QRectF(box.left(), 0, box.width(), 20)),
             qPrintable(QString::number(box.right())));
    QVERIFY(pixelSizeOf(drawnBy(cell).constFirst().font) < 40);

    cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(drawnBy(cell).constFirst().box.left() <= 1);
}

QTEST_MAIN(TestCardLabels)
#include "test_card_labels.moc"
