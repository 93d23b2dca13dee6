// The program as a user starts it in a language: the application object reads the language from
// the environment (LANG, LC_MESSAGES, LANGUAGE) and installs its translation, and Qt's own, before
// any window exists. CTest runs this test in several environments; EXPECTED says which language
// each must show: "de" for German, "en" for the program's own English.

#include "core/model/Session.h"
#include "gui/platform/FreeSpaceDialog.h"
#include "gui/printing/CardBatch.h"
#include "gui/windows/Tessaline.h"
#include "support/WindowFixture.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

bool german()
{
    return qEnvironmentVariable("EXPECTED") == QLatin1String("de");
}

// The English text, or the German one where the test runs in German.
QString expected(const char* english, const char* inGerman)
{
    return QString::fromUtf8(german() ? inGerman : english);
}

} // namespace

class TestStartupLanguage : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageFollowsTheEnvironment();
    void windowTexts_data();
    void windowTexts();
    void messagesFollowTheLanguage();
    void standardButtonsAreQtsOwn_data();
    void standardButtonsAreQtsOwn();
    void deckNumberLine();
    void numbersFollowTheTexts();
};

void TestStartupLanguage::init()
{
    makeWindow(Shown::Active);
}

void TestStartupLanguage::cleanup()
{
    closeWindow();
}

void TestStartupLanguage::languageFollowsTheEnvironment()
{
    const auto* app = qobject_cast<Tessaline*>(QCoreApplication::instance());
    QVERIFY(app);
    QCOMPARE(app->language(), german() ? QStringLiteral("de") : QString());
}

void TestStartupLanguage::windowTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("File menu") << "FileMenu" << expected("&File", "&Datei");
    QTest::newRow("Edit menu") << "EditMenu" << expected("&Edit", "&Bearbeiten");
    QTest::newRow("Game menu") << "GameMenu" << expected("&Game", "&Spiel");
    QTest::newRow("Winning Pattern submenu") << "GamePattern" << expected("Winning Pattern", "Gewinnmuster");
    QTest::newRow("Open item") << "FileOpen" << expected("Open...", "Öffnen...");
    QTest::newRow("Quit item") << "FileQuit" << expected("&Quit", "&Beenden");
    QTest::newRow("Cut item") << "EditCut" << expected("Cu&t", "Aus&schneiden");
    QTest::newRow("deal button") << "PushButton2" << expected("<-Bingo Card", "<-Bingokarte");
    QTest::newRow("delete button") << "PushButton6" << expected("Delete", "Löschen");
    QTest::newRow("print button") << "PushButton3" << expected("Print Card...", "Karte drucken...");
    QTest::newRow("title label") << "StaticText27" << expected("Title:", "Titel:");
    QTest::newRow("batch group") << "GroupBox1"
                                 << expected("Print Random Cards to Default Printer",
                                             "Zufällige Karten auf dem Standarddrucker drucken");
}

void TestStartupLanguage::windowTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    const QByteArray name = control.toLatin1();
    if (const auto* menu = child<QMenu>(m_window.get(), name.constData())) {
        QCOMPARE(menu->title(), text);
    } else if (const QAction* item = MenuBar1::instance().item(control)) {
        QCOMPARE(item->text(), text);
    } else {
        const QWidget* widget = child(m_window.get(), name.constData());
        QVERIFY2(widget, name.constData());
        QCOMPARE(captionOf(widget), text);
    }
}

void TestStartupLanguage::messagesFollowTheLanguage()
{
    // A card dealt from an empty list is refused with a message.
    clickControl("PushButton2");
    const QStringList messages = m_platform->takeMessages();
    QVERIFY2(messages.contains(
                 expected("You must have at least one question entered to generate a bingo card.",
                          "Sie müssen mindestens eine Frage eingeben, um eine Bingokarte zu erstellen.")),
             qPrintable(messages.join(QLatin1Char('\n'))));
}

void TestStartupLanguage::standardButtonsAreQtsOwn_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("message box") << "message box";
    QTest::newRow("Free Space Text") << "free space";
}

void TestStartupLanguage::standardButtonsAreQtsOwn()
{
    QFETCH(QString, dialog);
    QString cancel;
    if (dialog == QLatin1String("message box")) {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        cancel = box.button(QMessageBox::Cancel)->text();
    } else {
        FreeSpaceDialog freeSpace(QString(), 20);
        const auto* buttons = freeSpace.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    }
    // Some platform themes give the button an accelerator.
    QCOMPARE(cancel.remove(QLatin1Char('&')), expected("Cancel", "Abbrechen"));
}

void TestStartupLanguage::deckNumberLine()
{
    QCOMPARE(
        CardBatch::pageLineText(3, 30, QStringLiteral("K7QM-2XAB-9DHR")),
        expected("Card 3 of 30 \u00b7 Deck K7QM-2XAB-9DHR", "Karte 3 von 30 \u00b7 Deck K7QM-2XAB-9DHR"));
}

void TestStartupLanguage::numbersFollowTheTexts()
{
    // Numbers in the texts are written as the texts' language writes them, whatever the system's
    // language: no Arabic-Indic digits in an English text where Arabic has no translation.
    const QString number = QStringLiteral("%L1").arg(1234567);
    if (german())
        QCOMPARE(number, QStringLiteral("1.234.567"));
    else
        QVERIFY2(number == QLatin1String("1,234,567") || number == QLatin1String("1234567"),
                 qPrintable(number));
}

int main(int argc, char** argv)
{
    // The program's own application object, which installs the translation as it starts.
    Tessaline app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartupLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup_language.moc"
