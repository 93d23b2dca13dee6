#pragma once

#include "gui/windows/Version.h"

#include <QApplication>

// The application object. It holds no state of its own.
class Tessaline : public QApplication
{
    Q_OBJECT

public:
    Tessaline(int& argc, char** argv);

    // The program's name and version as Qt keeps them (settings, --version); needs no application
    // object.
    static void nameApplication();

    static constexpr const char* Version = TESSALINE_VERSION;
};
