/*
 * Drives one main window through a thousand clicks of PushButton2, then a hundred save, clear and
 * reopen rounds on a single file, then ten print batches. It checks results along the way, so each
 * of these paths really runs. Under the sanitizer build, any leak on these paths fails the test at
 * exit.
 */
#include "core/card/CardGrid.h"
#include "core/card/QuestionList.h"
#include "gui/windows/Window1.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A long session: many deals, saves and opens in one process. Run under the sanitizer build, a
// leak anywhere on these paths fails it at exit.
class TestLongSession : public WindowFixture
{
    Q_OBJECT

private slots:
    void manyDealsSavesAndOpens();
};

void TestLongSession::manyDealsSavesAndOpens()
{
    QTemporaryDir dir;
    makePlatform();
    m_platform->documents = dir.path();
    makeWindow(Shown::Active);
    // These forty questions are what each reopen must bring back, down to the answer of entry 39.
    for (int i = 0; i < 40; ++i)
        m_window->session().questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});

    QStringList previous;
    int changedCards = 0;
    for (int deal = 0; deal < 1000; ++deal) {
        clickControl("PushButton2");
        QStringList cells;
        for (int k = 1; k <= 25; ++k)
            cells << m_window->session().card().cell(k);
        // The first comparison is against an empty list, so it always counts; a total of 1000
        // therefore means every click changed at least one of the 25 cells.
        changedCards += cells != previous ? 1 : 0;
        previous = cells;
        if (deal % 100 == 0)
            QCoreApplication::processEvents();
    }
    QCOMPARE(changedCards, 1000);

    const QString path = dir.filePath(QStringLiteral("session.txt"));
    for (int round = 0; round < 100; ++round) {
        m_window->session().setTitle(QStringLiteral("Round %1").arg(round));
        // Only the first save asks for a path; later rounds save to the same file with no dialog,
        // so the 101 dialogs counted below are one save plus 100 opens.
        if (round == 0)
            m_platform->answerSaveDialog(path);
        chooseMenuItem("FileSave2");
        // The list must be empty before reopening, so the count of 40 that follows can only come
        // from the file.
        clickControl("PushButton5");
        QCOMPARE(m_window->session().questions().count(), qint64(0));
        m_platform->answerOpenDialog(path);
        chooseMenuItem("FileOpen");
        QCOMPARE(m_window->session().questions().count(), qint64(40));
        QCOMPARE(m_window->session().title(), QStringLiteral("Round %1").arg(round));
        QCOMPARE(m_window->session().questions().entryAt(39).answer, QStringLiteral("Answer 39"));
    }
    QCOMPARE(m_platform->takeDialogs().size(), 101);

    // Ten batches: five to the PDF export, five to a printer that writes its jobs to a file.
    m_platform->desktop = dir.path();
    m_platform->defaultPrinter = QStringLiteral("file");
    m_platform->defaultPrinterFile = dir.filePath(QStringLiteral("job.pdf"));
    for (int batch = 0; batch < 10; ++batch) {
        m_window->session().setBatchCountText(QStringLiteral("5"));
        clickControl(batch % 2 == 0 ? "PushButton8" : "PushButton7");
    }
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Tessaline_PDF_Export.pdf"))).size() > 0);
    QVERIFY(QFileInfo(m_platform->defaultPrinterFile).size() > 0);
    QCOMPARE(m_platform->takeMessages(), QStringList());
    closeWindow();
}

QTEST_MAIN(TestLongSession)
#include "test_long_session.moc"
