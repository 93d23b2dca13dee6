#include "app/Window1.h"
#include "platform/QtPlatform.h"
#include "support/CardLayout.h"
#include "support/CardWindow.h"
#include "support/PdfReader.h"
#include "support/PrivateCups.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QPrinter>
#include <QtTest>

#include <memory>

using namespace CardWindow;

// Cards printed on a real printer queue: a private CUPS server whose default printer is a
// cups-pdf queue, so that every job can be read back twice, as the document the program sent
// and as the PDF the queue made of it.
class TestPrinterQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void realPlatformFindsTheDefaultPrinter();
    void batchMakesOneJobPerCard_data();
    void batchMakesOneJobPerCard();
    void cancelStopsBeforeTheNextJob();
    void printCardMakesOneJob();
    void refusingQueueGetsNothingAndChangesNothing_data();
    void refusingQueueGetsNothingAndChangesNothing();
    void stoppedQueueKeepsTheJobs();

private:
    void click(const char* name) { QTest::mouseClick(child(m_window.get(), name), Qt::LeftButton); }
    // Checks that a job holds one landscape page with these words, as sent and as printed.
    void checkJob(int job, const QStringList& words, const QStringList& cells, const QPointF& cardOnPage);

    PrivateCups m_cups;
    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<Window1> m_window;
};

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
    m_platform = std::make_unique<ScriptedPlatform>();
    m_platform->defaultPrinter = m_cups.queue();
    m_window = std::make_unique<Window1>();
    // One-word answers, so that every answer is one word however the queue turns the page.
    fill(*m_window, 40, true);
    m_window->setTitle(QStringLiteral("Geography"));
    click("PushButton2"); // deals, and copies the title into the title label
}

void TestPrinterQueue::cleanup()
{
    const QStringList leftovers = m_platform->leftovers();
    m_window.reset();
    m_platform.reset();
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral("; "))));
}

void TestPrinterQueue::checkJob(int job, const QStringList& words, const QStringList& cells,
                                const QPointF& cardOnPage)
{
    // What the program sent: one landscape page, the card's labels at their places.
    const PdfReader sent(m_cups.jobDocument(job));
    QVERIFY2(sent.ok(), qPrintable(sent.error()));
    QCOMPARE(sent.pageCount(), 1);
    QVERIFY(sent.pageSize(0).width() > sent.pageSize(0).height());
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(sent.textIn(0, CardLayout::cellRect(k).translated(cardOnPage)), cells.at(k - 1));
    QCOMPARE(sent.textIn(0, CardLayout::titleRect().translated(cardOnPage)), QStringLiteral("Geography"));

    // What the queue made of it: one page, on which the card's texts are still text.
    const QString output = m_cups.waitForOutput(job);
    QVERIFY2(!output.isEmpty(), qPrintable(QStringLiteral("job %1 gave no PDF").arg(job)));
    const PdfReader printed(output);
    QVERIFY2(printed.ok(), qPrintable(printed.error()));
    QCOMPARE(printed.pageCount(), 1);
    const QStringList found = printed.allWords();
    for (const QString& word : words)
        QVERIFY2(found.contains(word), qPrintable(QStringLiteral("job %1 lacks \"%2\"").arg(job).arg(word)));
    // The card lies across the paper: the title runs along the paper's long side, whichever way
    // the queue turned the page.
    const QRectF title = printed.find(0, QStringLiteral("Geography")).box;
    const QSizeF paper = printed.pageSize(0);
    const bool turned = printed.pageRotation(0) % 180 != 0;
    QCOMPARE((title.width() > title.height()) != turned, paper.width() > paper.height());
}

void TestPrinterQueue::realPlatformFindsTheDefaultPrinter()
{
    QtPlatform platform;
    QCOMPARE(platform.defaultPrinterName(), m_cups.queue());
    QPrinter printer;
    printer.setPrinterName(QString());
    QVERIFY(platform.useDefaultPrinter(printer));
    QCOMPARE(printer.printerName(), m_cups.queue());
}

void TestPrinterQueue::batchMakesOneJobPerCard_data()
{
    QTest::addColumn<bool>("centre");
    QTest::newRow("centre option off") << false;
    QTest::newRow("centre option on") << true;
}

void TestPrinterQueue::batchMakesOneJobPerCard()
{
    QFETCH(bool, centre);
    child<QCheckBox>(m_window.get(), "CheckBox1")->setChecked(centre);
    m_window->setBatchCountText(QStringLiteral("3"));
    const QList<int> before = m_cups.jobs();
    const DealRecorder recorder(*m_window);
    click("PushButton7");
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(m_window->batchCountText(), QStringLiteral("0"));

    const QList<int> jobs = m_cups.jobs().mid(before.size());
    QCOMPARE(jobs.size(), 3);
    const QList<QStringList> cards = recorder.cards();
    QCOMPARE(cards.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(cards.at(i).contains(QStringLiteral("Tessaline")), centre);
        checkJob(jobs.at(i), cards.at(i) + QStringList{QStringLiteral("Geography")}, cards.at(i),
                 QPointF(15, 25));
    }
}

void TestPrinterQueue::cancelStopsBeforeTheNextJob()
{
    m_window->setBatchCountText(QStringLiteral("5"));
    m_platform->cancelProgressAt(2);
    const QList<int> before = m_cups.jobs();
    click("PushButton7");
    QCOMPARE(m_cups.jobs().size() - before.size(), 2);
    QCOMPARE(m_window->batchCountText(), QStringLiteral("3"));
}

void TestPrinterQueue::printCardMakesOneJob()
{
    const QStringList card = cells(*m_window);
    const QList<int> before = m_cups.jobs();
    m_platform->answerPrintDialogWithPrinter(m_cups.queue());
    click("PushButton3");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.constFirst().landscape);
    const QList<int> jobs = m_cups.jobs().mid(before.size());
    QCOMPARE(jobs.size(), 1);
    checkJob(jobs.constFirst(), card + QStringList{QStringLiteral("Geography")}, card, QPointF(0, 0));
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
    QVERIFY(m_cups.control(QStringLiteral("cupsreject")));
    const QStringList card = cells(*m_window);
    m_window->setBatchCountText(QStringLiteral("2"));
    if (button != QLatin1String("PushButton7"))
        m_platform->answerPrintDialogWithPrinter(m_cups.queue());
    const QList<int> before = m_cups.jobs();
    click(button.toLatin1().constData());
    QVERIFY(m_cups.control(QStringLiteral("cupsaccept")));

    m_platform->takeDialogs();
    const QStringList messages = m_platform->takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QLatin1String("is not accepting jobs")), qPrintable(messages[0]));
    QCOMPARE(m_cups.jobs(), before);
    // Nothing was dealt and the count was not counted down.
    QCOMPARE(cells(*m_window), card);
    QCOMPARE(m_window->batchCountText(), QStringLiteral("2"));
}

void TestPrinterQueue::stoppedQueueKeepsTheJobs()
{
    QVERIFY(m_cups.control(QStringLiteral("cupsdisable")));
    m_window->setBatchCountText(QStringLiteral("2"));
    const QList<int> before = m_cups.jobs();
    click("PushButton7");
    const QList<int> jobs = m_cups.jobs().mid(before.size());
    QVERIFY(m_cups.control(QStringLiteral("cupsenable")));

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
