#pragma once

#include <QApplication>

// The application object. It holds no state of its own.
class Tessaline : public QApplication
{
    Q_OBJECT

public:
    Tessaline(int& argc, char** argv);

    static constexpr const char* Version = "1.1.3";
};
