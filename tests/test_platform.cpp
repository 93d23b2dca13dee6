/*
 * Tests QtPlatform, the real platform layer, by answering its modal dialogs from a ModalAnswerer
 * callback and by inspecting the progress dialog it creates. The message and save-before-closing
 * boxes are checked for text, icon and buttons. Folder and default-printer lookups run against the
 * environment, with CUPS_SERVER pointed at a socket path that does not exist. startProgress is
 * checked for when its dialog appears: by elapsed time rather than by count, with totals beyond
 * int range scaled, and with Cancel working. The free space text dialog is checked for what it
 * offers, how it limits length, and what it returns.
 */
#include "gui/platform/QtPlatform.h"
#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

namespace {

// Returns the first top-level progress dialog, or null, so tests can see whether startProgress
// made one and whether it went away with the progress object.
QProgressDialog* progressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget))
            return dialog;
    }
    return nullptr;
}

} // namespace

// The real platform layer, driven through its dialogs.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageShowsTextWithOneButton();
    void closeQuestion_data();
    void closeQuestion();
    void folders();
    void noDefaultPrinterWithoutAPrintServer();
    void quickCommandShowsNoProgress();
    void slowCommandShowsProgressWithCancel();
    void hugeTotalsAreScaled();
    void progressShowsByTimeWhateverTheCount_data();
    void progressShowsByTimeWhateverTheCount();
    void freeSpaceText_data();
    void freeSpaceText();
};

// Runs once, before any test asks for printers, so every printer lookup in the run sees the
// missing server.
void TestPlatform::initTestCase()
{
    // A print server that is not there: no printers, no default printer.
    qputenv("CUPS_SERVER",
            QFile::encodeName(QDir::temp().filePath(QStringLiteral("no-such-cups/cups.sock"))));
}

void TestPlatform::messageShowsTextWithOneButton()
{
    QtPlatform platform;
    QString text;
    int buttons = -1;
    // The callback runs while the box is modal, and clicking its first button closes it so
    // showMessage returns.
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        buttons = int(box->buttons().size());
        box->buttons().constFirst()->click();
    });
    platform.showMessage(nullptr, QStringLiteral("You have not yet generated a card."));
    QVERIFY(answerer.seen());
    QCOMPARE(text, QStringLiteral("You have not yet generated a card."));
    QCOMPARE(buttons, 1);
}

// The cancel row finds its button by reject role rather than by caption; the escape row closes the
// box with the key.
void TestPlatform::closeQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("save") << QStringLiteral("Save") << int(Platform::CloseChoice::Save);
    QTest::newRow("don't save") << QStringLiteral("Don't Save") << int(Platform::CloseChoice::DontSave);
    QTest::newRow("cancel") << QStringLiteral("cancel") << int(Platform::CloseChoice::Cancel);
    QTest::newRow("escape") << QStringLiteral("escape") << int(Platform::CloseChoice::Cancel);
}

void TestPlatform::closeQuestion()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    QtPlatform platform;
    QStringList captions;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        icon = box->icon();
        informative = box->informativeText();
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        // Escape goes to the box itself, which answers it through its escape button.
        if (button == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            const bool isCancel = box->buttonRole(b) == QMessageBox::RejectRole;
            if ((button == QLatin1String("cancel") && isCancel) || b->text() == button) {
                b->click();
                return;
            }
        }
        // QFAIL returns only from the callback; the failure is still recorded for the test.
        QFAIL("button not found");
    });
    const auto result = platform.askSaveBeforeClosing(
        nullptr, QStringLiteral("Do you want to save changes to this document before closing?"),
        QStringLiteral("If you don't save, your changes will be lost. "));
    QVERIFY(answerer.seen());
    QCOMPARE(int(result), choice);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(informative, QStringLiteral("If you don't save, your changes will be lost. "));
    // Exactly three buttons: two checked by caption, and the third found by role in the cancel
    // row.
    QCOMPARE(captions.size(), 3);
    QVERIFY(captions.contains(QStringLiteral("Save")));
    QVERIFY(captions.contains(QStringLiteral("Don't Save")));
}

void TestPlatform::folders()
{
    QtPlatform platform;
    QVERIFY(!platform.desktopFolder().isEmpty());
    QVERIFY(QFileInfo(platform.documentsFolder()).isDir());
}

void TestPlatform::noDefaultPrinterWithoutAPrintServer()
{
    QtPlatform platform;
    QVERIFY(platform.defaultPrinterName().isEmpty());
    QPrinter printer;
    const QString before = printer.printerName();
    // With no default printer, useDefaultPrinter reports failure and leaves the printer's name
    // unchanged.
    QVERIFY(!platform.useDefaultPrinter(printer));
    QCOMPARE(printer.printerName(), before);
}

void TestPlatform::quickCommandShowsNoProgress()
{
    QtPlatform platform;
    {
        // All three steps finish at once, so the dialog exists but is never shown; leaving the
        // block destroys the progress object and the dialog with it.
        const auto progress = platform.startProgress(nullptr, QStringLiteral("Working: %1 of %2 done"), 3);
        for (qint64 done = 1; done <= 3; ++done) {
            progress->setDone(done);
            QVERIFY(!progress->cancelled());
        }
        QVERIFY(progressDialog());
        QVERIFY(!progressDialog()->isVisible());
    }
    QVERIFY(!progressDialog());
}

void TestPlatform::slowCommandShowsProgressWithCancel()
{
    QtPlatform platform;
    const auto progress = platform.startProgress(nullptr, QStringLiteral("Working: %1 of %2 done"), 10);
    // Sleeping past a second before the first setDone makes that call bring up the dialog.
    QThread::msleep(1100); // the first step took more than a second
    progress->setDone(1);
    QProgressDialog* dialog = progressDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->labelText(), QStringLiteral("Working: 1 of 10 done"));
    // A total of 10 fits the dialog's int range, so value and maximum are the raw counts.
    QCOMPARE(dialog->value(), 1);
    QCOMPARE(dialog->maximum(), 10);
    progress->setDone(2);
    QVERIFY(!progress->cancelled());
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    QVERIFY(progress->cancelled());
}

void TestPlatform::hugeTotalsAreScaled()
{
    QtPlatform platform;
    // 10,000,000,000 exceeds the int range the dialog uses (2,147,483,647), so its range is scaled
    // down. The label still shows the real numbers, and half done still gives a value of half the
    // maximum.
    const auto progress = platform.startProgress(nullptr, QStringLiteral("%1 of %2"), 10000000000LL);
    progress->setDone(5000000000LL);
    QProgressDialog* dialog = progressDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->labelText(), QStringLiteral("5000000000 of 10000000000"));
    QCOMPARE(dialog->value() * 2, dialog->maximum());
}

void TestPlatform::progressShowsByTimeWhateverTheCount_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("stride"); // steps done per call
    // With stride 1, a trillion never nears its total in five seconds; the stride-0 row leaves
    // done at 0, so only time can bring the dialog up.
    QTest::newRow("a trillion steps") << qint64(1000000000000LL) << qint64(1);
    QTest::newRow("a million steps") << qint64(1000000) << qint64(1);
    QTest::newRow("ten steps, the first one slow") << qint64(10) << qint64(0);
}

void TestPlatform::progressShowsByTimeWhateverTheCount()
{
    // However little the count moves, the dialog comes up after half a second and its Cancel
    // works; until then the program's events (timers, painting, close requests) go on.
    QFETCH(qint64, total);
    QFETCH(qint64, stride);
    QtPlatform platform;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto progress = platform.startProgress(&window, QStringLiteral("Working: %1 of %2 done"), total);
    QProgressDialog* dialog = progressDialog();
    QVERIFY(dialog);
    bool firedBeforeShown = false;
    // The test loop below never returns to the event loop itself, so this timer fires before the
    // dialog appears only if setDone processes events.
    QTimer::singleShot(100, &window, [&] { firedBeforeShown = !dialog->isVisible(); });
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    qint64 calls = 0;
    // Capped at five seconds so a dialog that never appears fails the test instead of hanging it.
    while (!dialog->isVisible() && clock.elapsed() < 5000) {
        done = std::min(done + stride, total);
        progress->setDone(done);
        ++calls;
    }
    const qint64 shownAfter = clock.elapsed();
    // Reports how long the dialog took and what one setDone call cost on average.
    qInfo("shown after %lld ms and %lld calls, %.0f ns a call", shownAfter, calls,
          double(clock.nsecsElapsed()) / double(calls));
    QVERIFY2(dialog->isVisible(), "no progress after 5 s");
    QVERIFY2(shownAfter >= 500, qPrintable(QStringLiteral("shown after %1 ms").arg(shownAfter)));
    QVERIFY(firedBeforeShown);
    // The dialog is modal and active once shown, so the rest of the program waits behind it.
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QCOMPARE(dialog->labelText(), QStringLiteral("Working: %1 of %2 done").arg(done).arg(total));
    QVERIFY(!progress->cancelled());

    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(progress->cancelled());
    // A command that goes on for a while after Cancel does not bring the dialog back.
    clock.restart();
    while (clock.elapsed() < 200)
        progress->setDone(done);
    QVERIFY(!dialog->isVisible());
    QVERIFY(progress->cancelled());
}

void TestPlatform::freeSpaceText_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("closedBy"); // "OK", "Cancel", "return" or "escape"
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted"); // put into the field after typing, as Paste would
    QTest::newRow("offered text kept") << "FREE" << QString() << "OK" << true << "FREE" << QString();
    QTest::newRow("typing replaces it") << "FREE"
                                        << "Star"
                                        << "OK" << true << "Star" << QString();
    // Twenty typed characters keep only the first 16, the limit passed to askFreeSpaceText below.
    QTest::newRow("at most 16 characters") << QString() << "ABCDEFGHIJKLMNOPQRST"
                                           << "OK" << true << "ABCDEFGHIJKLMNOP" << QString();
    // Leading, inner and trailing blanks are kept, and Return accepts like OK.
    QTest::newRow("blanks as typed") << QString() << "  a b  "
                                     << "return" << true << "  a b  " << QString();
    QTest::newRow("Cancel") << "FREE"
                            << "Star"
                            << "Cancel" << false << QString() << QString();
    QTest::newRow("Escape") << "FREE"
                            << "Star"
                            << "escape" << false << QString() << QString();
    // Pasted texts: characters counted as the user sees them, control characters left out.
    const QString emoji = QStringLiteral("\U0001F600");
    // Each emoji is two UTF-16 units, so 16 of them are 32 units; the limit counts them as 16
    // characters and drops the seventeenth.
    QTest::newRow("17 emoji pasted") << QString() << QString() << "OK" << true << emoji.repeated(16)
                                     << emoji.repeated(17);
    // A thumb with a skin tone is two code points and four UTF-16 units, shown as one character,
    // so all 16 fit.
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    QTest::newRow("emoji with skin tones pasted")
        << QString() << QString() << "OK" << true << thumb.repeated(16) << thumb.repeated(16);
    // The line break is dropped from "\nSPACE", so typed "FREE" becomes "FREESPACE".
    QTest::newRow("a line break pasted") << QString() << "FREE"
                                         << "OK" << true << "FREESPACE"
                                         << "\nSPACE";
    // The NUL and the tab are dropped from the pasted text, leaving "ABC".
    QTest::newRow("a NUL and a tab pasted") << QString() << QString() << "OK" << true << "ABC"
                                            << QStringLiteral("A") + QChar(0) + QStringLiteral("B\tC");
    QTest::newRow("a full field takes no more") << QString() << "ABCDEFGHIJKLMNOP"
                                                << "OK" << true << "ABCDEFGHIJKLMNOP"
                                                << "Q";
}

void TestPlatform::freeSpaceText()
{
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(QString, closedBy);
    QFETCH(bool, answered);
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    QtPlatform platform;
    QString title;
    QString offered;
    QString selected;
    QStringList buttons;
    ModalAnswerer answerer([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* field = modal->findChild<QLineEdit*>();
        auto* box = modal->findChild<QDialogButtonBox*>();
        QVERIFY(field && box);
        offered = field->text();
        selected = field->selectedText();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        QTest::keyClicks(field, typed);
        // insert puts text in at the cursor as Paste would, without going through key events.
        if (!pasted.isEmpty())
            field->insert(pasted);
        if (closedBy == QLatin1String("return") || closedBy == QLatin1String("escape")) {
            QTest::keyClick(field, closedBy == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == closedBy) {
                button->click();
                return;
            }
        }
        QFAIL("button not found");
    });
    const std::optional<QString> result = platform.askFreeSpaceText(nullptr, current, 16);
    QVERIFY(answerer.seen());
    QCOMPARE(title, QStringLiteral("Free Space Text"));
    // The text in use is offered, selected, so that typing replaces it.
    QCOMPARE(offered, current);
    QCOMPARE(selected, current);
    // Sorted so the button order, which can differ by platform style, does not matter.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "OK"}));
    QCOMPARE(result.has_value(), answered);
    if (answered)
        QCOMPARE(*result, text);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
