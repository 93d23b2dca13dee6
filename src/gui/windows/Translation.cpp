#include "gui/windows/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kProgramFile = QStringLiteral("tessaline");

// Whether a language name ("en-GB", "C", "de_DE.UTF-8") asks for the program's own texts.
bool isEnglish(const QString& language)
{
    const QString code = language.section(QLatin1Char('.'), 0, 0)
                             .section(QLatin1Char('-'), 0, 0)
                             .section(QLatin1Char('_'), 0, 0);
    return code.isEmpty() || code == QLatin1String("en") || code == QLatin1String("C") ||
           code == QLatin1String("POSIX");
}

// Numbers in the texts (%L1) follow the language of the texts: the system's own formats where it
// speaks that language, else the texts' language's own (in the country it is most spoken in), so that an
// English text never carries the digits of a language it was not translated into. The C and POSIX locales
// keep their plain digits.
void formatNumbersFor(const QString& language)
{
    const QLocale system = QLocale::system();
    const QLocale::Language texts = language.isEmpty() ? QLocale::English : QLocale(language).language();
    if (system.language() == QLocale::C || system.language() == texts)
        QLocale::setDefault(system);
    else
        QLocale::setDefault(QLocale(texts));
}

} // namespace

Translation::Translation() = default;

Translation::~Translation()
{
    remove();
}

QString Translation::folder()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        appDir.filePath(QStringLiteral("../share/tessaline/translations")),
        appDir.filePath(QStringLiteral("translations")),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return QDir::cleanPath(candidates.constFirst());
}

QStringList Translation::systemLanguages()
{
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    const QByteArray name = messages.split('.').constFirst();
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return {};
    return QLocale::system().uiLanguages();
}

bool Translation::install(const QStringList& languages, const QString& folder)
{
    remove();
    for (const QString& language : languages) {
        if (isEnglish(language))
            break;
        const QLocale locale(language);
        auto program = std::make_unique<QTranslator>();
        if (!program->load(locale, kProgramFile, QStringLiteral("_"), folder))
            continue;
        m_program = std::move(program);
        m_language = QFileInfo(m_program->filePath()).completeBaseName().mid(kProgramFile.size() + 1);
        QCoreApplication::installTranslator(m_program.get());
        // Qt's own texts, when it has them for the language.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            m_qt = std::move(qt);
            QCoreApplication::installTranslator(m_qt.get());
        }
        formatNumbersFor(m_language);
        return true;
    }
    formatNumbersFor(QString());
    return false;
}

void Translation::remove()
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    m_qt.reset();
    m_program.reset();
    m_language.clear();
    QLocale::setDefault(QLocale::system());
}
