#pragma once

#include "gui/windows/Translation.h"
#include "gui/windows/Version.h"

#include <QApplication>

// The application object. It holds no state of its own but the translation of the program's texts
// into the user's language, installed before any window or menu exists.
class Tessaline : public QApplication
{
    Q_OBJECT

public:
    Tessaline(int& argc, char** argv);

    // The program's name and version as Qt keeps them (settings, --version); needs no application
    // object.
    static void nameApplication();

    static constexpr const char* Version = TESSALINE_VERSION;

    // The language the program speaks ("de", "pt_BR"), or empty for English.
    QString language() const { return m_translation.language(); }

private:
    Translation m_translation;
};
