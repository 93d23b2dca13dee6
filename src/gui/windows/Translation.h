#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The program's texts in the user's language, with Qt's own texts (the standard buttons of message
// boxes and dialogs) in the same language. English is the program's own language: no translation
// is loaded for it, nor for the C and POSIX locales.
class Translation
{
public:
    Translation();
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // The folder of the program's translations (tessaline_de.qm, ...): share/tessaline/translations
    // beside the program, in the build folder as installed, as the card picture is found.
    static QString folder();

    // The languages the user asks for, first choice first: QLocale::system()'s (LANGUAGE, else
    // LC_ALL, LC_MESSAGES or LANG). None when the messages' locale is C or POSIX, where gettext
    // reads no LANGUAGE either.
    static QStringList systemLanguages();

    // Loads the translation of the first of `languages` (as QLocale::uiLanguages names them) that
    // the program has, with Qt's own for it, and installs both on the application; it stops at
    // the first English one. Numbers (%L1) then follow the language of the texts. Returns whether
    // one was installed.
    bool install(const QStringList& languages, const QString& folder = Translation::folder());
    // Takes the installed translation off the application again.
    void remove();

    // The language installed, as its file names it ("de", "pt_BR"), or empty for English.
    QString language() const { return m_language; }

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language;
};
