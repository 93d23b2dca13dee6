#include "core/card/CardGrid.h"
#include "core/card/QuestionList.h"
#include "gui/windows/Window1.h"
#include "support/ScriptedPlatform.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A long session: many deals, saves and opens in one process. Run under the sanitizer build, a
// leak anywhere on these paths fails it at exit.
class TestLongSession : public QObject
{
    Q_OBJECT

private slots:
    void manyDealsSavesAndOpens();
};

void TestLongSession::manyDealsSavesAndOpens()
{
    QTemporaryDir dir;
    ScriptedPlatform platform;
    platform.documents = dir.path();
    auto window = std::make_unique<Window1>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (int i = 0; i < 40; ++i)
        window->questionList().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});

    QStringList previous;
    int changedCards = 0;
    for (int deal = 0; deal < 1000; ++deal) {
        window->PushButton2_Action();
        QStringList cells;
        for (int k = 1; k <= 25; ++k)
            cells << window->cardGrid().cell(k);
        changedCards += cells != previous ? 1 : 0;
        previous = cells;
        if (deal % 100 == 0)
            QCoreApplication::processEvents();
    }
    QCOMPARE(changedCards, 1000);

    const QString path = dir.filePath(QStringLiteral("session.txt"));
    for (int round = 0; round < 100; ++round) {
        window->setTitle(QStringLiteral("Round %1").arg(round));
        if (round == 0)
            platform.answerSaveDialog(path);
        QVERIFY(window->SaveSaveAs());
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("PushButton5")), Qt::LeftButton);
        QCOMPARE(window->questionList().count(), qint64(0));
        platform.answerOpenDialog(path);
        window->FileOpen();
        QCOMPARE(window->questionList().count(), qint64(40));
        QCOMPARE(window->title(), QStringLiteral("Round %1").arg(round));
        QCOMPARE(window->questionList().entryAt(39).answer, QStringLiteral("Answer 39"));
    }
    QCOMPARE(platform.takeDialogs().size(), 101);

    // Ten batches: five to the PDF export, five to a printer that writes its jobs to a file.
    platform.desktop = dir.path();
    platform.defaultPrinter = QStringLiteral("file");
    platform.defaultPrinterFile = dir.filePath(QStringLiteral("job.pdf"));
    for (int batch = 0; batch < 10; ++batch) {
        window->setBatchCountText(QStringLiteral("5"));
        if (batch % 2 == 0)
            window->PushButton8_Action();
        else
            window->PushButton7_Action();
    }
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Tessaline_PDF_Export.pdf"))).size() > 0);
    QVERIFY(QFileInfo(platform.defaultPrinterFile).size() > 0);
    QCOMPARE(platform.takeMessages(), QStringList());
    QVERIFY(platform.leftovers().isEmpty());
}

QTEST_MAIN(TestLongSession)
#include "test_long_session.moc"
