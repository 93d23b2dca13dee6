// The program's translations: in every language the build makes, each window's captions fit their
// controls and no menu gives one accelerator letter to two items; the .ts files keep the English
// texts' placeholders and accelerators; a document reads the same whatever language saved it.

#include "core/card/CardGeometry.h"
#include "core/documents/QuestionCsv.h"
#include "core/game/GameNight.h"
#include "core/model/Session.h"
#include "gui/game/CallWindow.h"
#include "gui/game/CheckWindow.h"
#include "gui/platform/FreeSpaceDialog.h"
#include "gui/platform/ImportPreviewDialog.h"
#include "gui/windows/Author.h"
#include "gui/windows/Translation.h"
#include "gui/windows/editwindow.h"
#include "support/CardWindow.h"
#include "support/PdfReader.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

namespace {

// The languages the build translates ("de,es,...").
QStringList languages()
{
    // TESSALINE_LANGUAGES is a comma-separated string fixed at build time. Each code in it becomes
    // one row in the data-driven tests below.
    return QString::fromLatin1(TESSALINE_LANGUAGES).split(QLatin1Char(','));
}

// The width a push button needs for its caption whole: the caption, the style's margin and frame,
// and the default button's frame. (Its sizeHint() is no less than 80 pixels in Fusion for any
// caption, more than many of the program's buttons are wide even in English.)
int buttonNeeds(const QPushButton* button)
{
    // The option takes the button's state, font and palette, so the style's metrics are the ones
    // it uses to draw this button.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle* style = button->style();
    // TextShowMnemonic leaves the '&' of an accelerator out of the width. The style's button
    // margin is added, and the frame width twice, once for each side.
    int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                 style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // A default or auto-default button can get the default-indicator frame drawn around it, one on
    // each side, so the width it needs includes that frame.
    if (button->autoDefault() || button->isDefault())
        needed += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
    return needed;
}

// Every control of `window` whose caption does not fit: "language, control: "text" needs N of M
// pixels". Word-wrapped labels take the lines they need and are not measured.
QStringList misfitsIn(const QWidget* window, const QString& language)
{
    // One line per control whose caption is wider than the control. An empty list means every
    // caption fits.
    QStringList misfits;
    // Shared by every kind of control below. It reports only when the needed width exceeds the
    // available one, naming the language, the window's and the control's object names, the text
    // and both widths.
    const auto report = [&](const QWidget* control, const QString& text, int needed, int available) {
        if (needed > available)
            misfits << QStringLiteral("%1, %2/%3: \"%4\" needs %5 pixels, has %6")
                           .arg(language, window->objectName(), control->objectName(), text)
                           .arg(needed)
                           .arg(available);
    };
    // Buttons without a caption have nothing to fit and are skipped.
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->text().isEmpty())
            report(button, button->text(), buttonNeeds(button), button->width());
    }
    // A check box's sizeHint covers its indicator and spacing as well as the text, so it is
    // compared with the width the layout gave the box.
    for (const QCheckBox* box : window->findChildren<QCheckBox*>())
        report(box, box->text(), box->sizeHint().width(), box->width());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Rich-text labels are skipped because measuring their text would count the markup as if
        // it were drawn.
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        // The margin is counted on both sides. The indent is clamped at 0 because QLabel's default
        // indent is negative, meaning automatic.
        const int needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width() +
                           2 * label->margin() + qMax(label->indent(), 0);
        // The contents rectangle leaves out the label's frame, so the text is compared with the
        // room inside it.
        report(label, label->text(), needed, label->contentsRect().width());
    }
    // A group box's minimum size hint takes in its title, so a title too long for the box shows up
    // here.
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        report(group, group->title(), group->minimumSizeHint().width(), group->width());
    return misfits;
}

// The accelerator letter of a caption ("Cu&t": t), or none; "&&" is an ampersand.
QChar acceleratorOf(const QString& caption)
{
    // The loop stops one short of the end so caption[i + 1] always exists. A lone trailing '&'
    // therefore yields no accelerator.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        // Both characters of "&&" are skipped. "A&&B" has no accelerator; "&&&x" skips the pair
        // and then returns x.
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // The letter is lowered so "&File" and "Sa&ve" are not told apart from "&file" and "Sa&Ve"
        // when letters are compared.
        return caption[i + 1].toLower();
    }
    // A null QChar means "no accelerator", which callers check with isNull().
    return {};
}

// Two entries of one menu (or of the menu bar) with the same accelerator letter.
QStringList acceleratorClashesIn(const QMenuBar* bar, const QString& language)
{
    // The bar's own actions, its top-level menus, form one group. findChildren then adds every
    // QMenu beneath the bar, submenus included, each as its own group under its object name.
    QList<QPair<QString, QList<QAction*>>> menus{{QStringLiteral("menu bar"), bar->actions()}};
    for (const QMenu* menu : bar->findChildren<QMenu*>())
        menus.append({menu->objectName(), menu->actions()});
    QStringList clashes;
    for (const auto& [name, actions] : menus) {
        // Captions are grouped per letter. The ordered map keeps the report in letter order from
        // run to run.
        std::map<QChar, QStringList> byLetter;
        for (const QAction* action : actions) {
            const QChar letter = acceleratorOf(action->text());
            // Items without an accelerator, separators among them, are left out and cannot clash.
            if (!letter.isNull())
                byLetter[letter] << action->text();
        }
        for (const auto& [letter, captions] : byLetter) {
            // A letter counts only when two or more items share it, e.g. "de, FileMenu: 'o' in
            // &Öffnen..., Sch&ließen" style lines.
            if (captions.size() > 1)
                clashes << QStringLiteral("%1, %2: '%3' in %4")
                               .arg(language, name, QString(letter), captions.join(QStringLiteral(", ")));
        }
    }
    return clashes;
}

// The messages of a .ts file: source and translation, with whether it is finished.
struct TsMessage
{
    // The text of the latest <name> element read before this message.
    QString context;
    QString source;
    QString translation;
    // False only when the translation element carries type="unfinished".
    bool finished = true;
};

// Reads the .ts file as a stream. A file that cannot be opened, or XML with any error, gives an
// empty list, and the callers fail on that.
QList<TsMessage> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    // Carries the latest context name into every message that follows it, so each message gets the
    // context it sits in.
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Each <message> starts a fresh record with the current context and empty texts.
            // Finished is true until its translation says otherwise.
            message = TsMessage{context, {}, {}, true};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The type attribute is read before readElementText, since reading the text moves the
            // reader past the element's start.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type != QLatin1String("unfinished");
            message.translation = xml.readElementText();
            // Entries the sources no longer have are kept for the translator, never shown.
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                messages.append(message);
        }
    }
    // On a parse error the partial list is dropped, so a broken file can never pass for a short
    // one.
    return xml.hasError() ? QList<TsMessage>() : messages;
}

// The placeholders of a text, sorted: "%1", "%L2".
QStringList placeholdersOf(const QString& text)
{
    // Static, so the pattern is compiled once. It matches '%', an optional 'L' and digits: "%1",
    // "%L2", "%10".
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder its placeholders. "Card %1 of %2" and "%2: Karte %1" both
    // give ["%1", "%2"], while a dropped or doubled placeholder still differs.
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageIsFound_data();
    void languageIsFound();
    void englishNeedsNoTranslation_data();
    void englishNeedsNoTranslation();
    void textsFit_data();
    void textsFit();
    void translationsKeepPlaceholdersAndAccelerators_data();
    void translationsKeepPlaceholdersAndAccelerators();
    void germanIsComplete();
    void documentReadsTheSameInEveryLanguage_data();
    void documentReadsTheSameInEveryLanguage();
    void deckPrintedInOneLanguageChecksInAnother();

private:
    // Adds the single "language" column. With English, a first row "en" carries an empty language,
    // meaning no translation is installed.
    void addLanguageRows(bool withEnglish);
    // The windows and dialogs of the program, made and shown in the language installed.
    void openEveryWindow(QList<QWidget*>& windows);

    // Installed by each test as it needs. cleanup removes it, so every test starts with the source
    // English texts.
    Translation m_translation;
    // Owns the dialogs that openEveryWindow makes outside the main window, keeping them alive
    // until cleanup.
    std::vector<std::unique_ptr<QWidget>> m_dialogs;
};

void TestTranslations::init()
{}

void TestTranslations::cleanup()
{
    // The extra dialogs, the about window and the main window are closed before the translation is
    // removed, so nothing made in one language outlives its row.
    m_dialogs.clear();
    Author::closeIfOpen();
    if (m_window)
        closeWindow();
    m_translation.remove();
}

void TestTranslations::addLanguageRows(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("en") << QString();
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::languageIsFound_data()
{
    addLanguageRows(false);
}

void TestTranslations::languageIsFound()
{
    // The .qm files are looked up in Translation::folder(), which the failure message prints.
    QFETCH(QString, language);
    // The .qm file is built beside the card picture, and found from the program's folder.
    QVERIFY2(QFileInfo::exists(Translation::folder() + QStringLiteral("/tessaline_%1.qm").arg(language)),
             qPrintable(Translation::folder()));
    // Asked as a system names it, region and all, after a language the program lacks.
    const QString asked = language.contains(QLatin1Char('_')) ? QString(language).replace(u'_', u'-')
                                                              : language + QStringLiteral("-CH");
    // "sv-SE" comes first and must be passed over. language() then reports the code of the file
    // that was found, e.g. "de" for "de-CH".
    QVERIFY(m_translation.install({QStringLiteral("sv-SE"), asked}));
    QCOMPARE(m_translation.language(), language);
}

void TestTranslations::englishNeedsNoTranslation_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("C") << QStringList{QStringLiteral("C")};
    QTest::newRow("POSIX") << QStringList{QStringLiteral("POSIX")};
    QTest::newRow("en-US") << QStringList{QStringLiteral("en-US")};
    QTest::newRow("English before German") << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")};
    QTest::newRow("nothing asked") << QStringList();
}

void TestTranslations::englishNeedsNoTranslation()
{
    QFETCH(QStringList, asked);
    // For C, POSIX, English or an empty list, install returns false and leaves language() empty.
    // "English before German" shows that the first acceptable entry wins, even with German offered
    // after it.
    QVERIFY(!m_translation.install(asked));
    QCOMPARE(m_translation.language(), QString());
    makeWindow();
    QCOMPARE(MenuBar1::instance().item(QStringLiteral("FileOpen"))->text(), QStringLiteral("Open..."));
    QCOMPARE(child<QPushButton>(m_window.get(), "PushButton6")->text(), QStringLiteral("Delete"));
}

void TestTranslations::openEveryWindow(QList<QWidget*>& windows)
{
    // Every window is appended to `windows` as it is made. Seven in all, which textsFit checks.
    makeWindow(Shown::Active);
    CardWindow::fill(*m_window, 30);
    windows << m_window.get();
    // The status row, hidden at first, shows as the triangle opens it.
    clickControl("DisclosureTriangle1");
    // The entry window is taken from the main window after this click.
    clickControl("PushButton1");
    windows << m_window->entryWindow();
    windows << Author::showAbout();
    chooseMenuItem("GameCall");
    windows << m_window->callWindow();
    chooseMenuItem("GameCheck");
    windows << m_window->checkWindow();

    auto freeSpace = std::make_unique<FreeSpaceDialog>(QString(), 20);
    // Preview rows with a full pair, a missing answer, a missing question and a 600-character
    // question, so the dialog is laid out with its awkward cases.
    const QuestionCsv::ReadResult rows =
        QuestionCsv::previewText(QStringLiteral("q1,a1\nq2,\n,a3\n%1,a4\n").arg(QString(600, u'x')), QChar(),
                                 ImportPreviewDialog::ShownRows);
    auto preview = std::make_unique<ImportPreviewDialog>(QStringLiteral("\u201cquestions.csv\u201d"), rows);
    windows << freeSpace.get() << preview.get();
    // Ownership moves to m_dialogs so the dialogs outlive this method; `windows` only holds raw
    // pointers.
    m_dialogs.push_back(std::move(freeSpace));
    m_dialogs.push_back(std::move(preview));
    for (QWidget* window : windows) {
        window->show();
        // Waiting until each window is exposed means the layouts have given the controls their
        // real widths before they are measured.
        QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(window->objectName()));
    }
}

void TestTranslations::textsFit_data()
{
    addLanguageRows(true);
}

void TestTranslations::textsFit()
{
    QFETCH(QString, language);
    // The "en" row installs nothing, so the windows keep their source texts.
    if (!language.isEmpty())
        QVERIFY(m_translation.install({language}));
    QList<QWidget*> windows;
    openEveryWindow(windows);
    // A QVERIFY failing inside openEveryWindow returns only from that method, so the test has to
    // stop here itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(windows.size(), 7);
    QStringList misfits;
    QStringList clashes;
    for (const QWidget* window : windows) {
        QVERIFY(window);
        // An empty language is reported as "en" so the lines say which row failed.
        misfits << misfitsIn(window, language.isEmpty() ? QStringLiteral("en") : language);
        // Only main windows have a menu bar to check for clashing accelerators.
        if (const auto* main = qobject_cast<const QMainWindow*>(window))
            clashes << acceleratorClashesIn(main->menuBar(), language);
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void TestTranslations::translationsKeepPlaceholdersAndAccelerators_data()
{
    addLanguageRows(false);
}

void TestTranslations::translationsKeepPlaceholdersAndAccelerators()
{
    QFETCH(QString, language);
    // TESSALINE_TS_DIR is a build-time string literal, joined to the file name by the
    // preprocessor.
    const QList<TsMessage> messages =
        readTs(QStringLiteral(TESSALINE_TS_DIR "/tessaline_%1.ts").arg(language));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const TsMessage& message : messages) {
        // An empty translation shows the English text.
        if (message.translation.isEmpty())
            continue;
        // The sorted lists must be equal, so each placeholder appears as often in the translation
        // as in the source, in any order.
        if (placeholdersOf(message.translation) != placeholdersOf(message.source))
            faults << QStringLiteral("%1 \"%2\": placeholders of \"%3\"")
                          .arg(message.context, message.source, message.translation);
        // Only whether each side has an accelerator is compared, since a translation picks its own
        // letter.
        if (acceleratorOf(message.source).isNull() != acceleratorOf(message.translation).isNull())
            faults << QStringLiteral("%1 \"%2\": accelerator of \"%3\"")
                          .arg(message.context, message.source, message.translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::germanIsComplete()
{
    const QList<TsMessage> messages = readTs(QStringLiteral(TESSALINE_TS_DIR "/tessaline_de.ts"));
    QVERIFY(!messages.isEmpty());
    QStringList open;
    for (const TsMessage& message : messages) {
        // German counts as complete only when every message shown has a translation that is
        // neither empty nor marked unfinished.
        if (!message.finished || message.translation.isEmpty())
            open << message.context + QStringLiteral(": ") + message.source;
    }
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
}

void TestTranslations::documentReadsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("openedIn");
    // German is saved and opened in English, English is saved and opened in German, and every
    // other language's file is opened in German.
    QTest::newRow("German to English") << "de" << QString();
    QTest::newRow("English to German") << QString() << "de";
    for (const QString& language : languages()) {
        if (language != QLatin1String("de"))
            QTest::newRow(qPrintable(QStringLiteral("%1 to German").arg(language))) << language << "de";
    }
}

void TestTranslations::documentReadsTheSameInEveryLanguage()
{
    QFETCH(QString, savedIn);
    QFETCH(QString, openedIn);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QList<QuestionEntry> entries = {
        {QStringLiteral("Hauptstadt von Frankreich?"), QStringLiteral("Paris")},
        {QStringLiteral("7 \u00d7 6"), QStringLiteral("42")},
        {QStringLiteral("Caf\u00e9 au lait?"), QStringLiteral("Oui")}};
    // Saves the same title and questions through the menu in a fresh window, with the platform
    // answering the save dialog with `path`. It then closes the window and removes the translation
    // so the next step starts clean.
    const auto save = [&](const QString& language, const QString& path) {
        m_translation.install({language});
        makeWindow(Shown::Active);
        m_window->session().setTitle(QStringLiteral("Quiz"));
        for (const QuestionEntry& entry : entries)
            m_window->session().questions().append(entry);
        m_platform->answerSaveDialog(path);
        chooseMenuItem("FileSave");
        // Exactly one dialog, the save dialog, may be shown; a second would be an unexpected
        // prompt.
        QCOMPARE(m_platform->takeDialogs().size(), 1);
        closeWindow();
        m_translation.remove();
    };
    const QString english = folder.filePath(QStringLiteral("english.txt"));
    const QString translated = folder.filePath(QStringLiteral("translated.txt"));
    // The untranslated file is written first as the reference every translated file must equal.
    save(QString(), english);
    save(savedIn, translated);
    // A failed QCOMPARE inside the lambda returns only from the lambda, so the test stops here
    // instead.
    if (QTest::currentTestFailed())
        return;
    QFile a(english);
    QFile b(translated);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The format is the same in every language: the very same bytes.
    const QByteArray bytes = b.readAll();
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes, a.readAll());

    // The translated file is opened in another language to show that reading does not depend on it
    // either.
    m_translation.install({openedIn});
    makeWindow(Shown::Active);
    m_platform->answerOpenDialog(translated);
    chooseMenuItem("FileOpen");
    QCOMPARE(m_platform->takeDialogs().size(), 1);
    // No message may appear while opening, so the file is read without a warning or error.
    QCOMPARE(m_platform->takeMessages(), QStringList());
    QCOMPARE(m_window->session().title(), QStringLiteral("Quiz"));
    // count() is compared as qint64, so the expected size is cast to match.
    QCOMPARE(m_window->session().questions().count(), qint64(entries.size()));
    for (int row = 0; row < entries.size(); ++row)
        QCOMPARE(m_window->session().questions().entryAt(row), entries[row]);
}

void TestTranslations::deckPrintedInOneLanguageChecksInAnother()
{
    // A numbered deck printed in French, checked in German with the same code: the code and the
    // cards do not depend on the language.
    QString why;
    // The PDF is read with external tools. Without them the test is skipped with the reason they
    // give.
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
    QTemporaryDir desktop;
    QVERIFY(desktop.isValid());
    // Stored settings from earlier runs are cleared so they cannot change how the batch prints.
    QSettings().clear();
    QVERIFY(m_translation.install({QStringLiteral("fr")}));
    // A platform of its own is made so its desktop folder, where the PDF export is written, can be
    // set before the window exists.
    makePlatform();
    m_platform->desktop = desktop.path();
    makeWindow(Shown::Active);
    CardWindow::fill(*m_window, 30, true);
    chooseMenuItem("GameNumberCards");
    QVERIFY(m_window->gameNight().numberBatchCards());
    // A batch of two cards, printed by the click below onto two pages.
    m_window->session().setBatchCountText(QStringLiteral("2"));
    QTest::mouseClick(child(m_window.get(), "PushButton8"), Qt::LeftButton);
    QCOMPARE(m_platform->takeMessages(), QStringList());
    const PdfReader pdf(QDir(desktop.path()).filePath(QStringLiteral("Tessaline_PDF_Export.pdf")));
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 2);
    // "Carton 2 sur 2 · Série CODE" above the second card.
    const QString line = pdf.textIn(1, QRectF(0, 0, 792, 25));
    const QString start = QStringLiteral("Carton 2 sur 2 \u00b7 S\u00e9rie ");
    QVERIFY2(line.startsWith(start), qPrintable(line));
    // The deck code is whatever follows the French prefix, to be typed into the checker later.
    const QString code = line.mid(start.size());
    QStringList printed;
    for (int k = 1; k <= 25; ++k)
        printed << pdf.textIn(1, QRectF(CardGeometry::cellRect(k)).translated(15, 25));

    // French is removed before German is installed, so only German is active in the checker.
    m_translation.remove();
    QVERIFY(m_translation.install({QStringLiteral("de")}));
    chooseMenuItem("GameCheck");
    CheckWindow* checker = m_window->checkWindow();
    QVERIFY(checker);
    QTest::keyClicks(child<QLineEdit>(checker, "deckField"), code);
    QTest::keyClicks(child<QLineEdit>(checker, "cardField"), QStringLiteral("2"));
    QTest::mouseClick(child(checker, "checkButton"), Qt::LeftButton);
    // An empty message label means the checker found the card for this code and number.
    QCOMPARE(child<QLabel>(checker, "messageLabel")->text(), QString());
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(child<QLabel>(checker, qPrintable(QStringLiteral("cell%1").arg(k)))->text(),
                 printed.at(k - 1));
    // The checker speaks German about the same card.
    QVERIFY2(child<QLabel>(checker, "cardShownLabel")->text().contains(code),
             qPrintable(child<QLabel>(checker, "cardShownLabel")->text()));
    // The label shows the code but not the English wording, so it was written in German.
    QVERIFY(child<QLabel>(checker, "cardShownLabel")->text() !=
            QStringLiteral("Card 2 of deck %1").arg(code));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
