#pragma once

#include "gui/shell/MenuHandler.h"

#include <QMainWindow>
#include <QUrl>

class QLabel;
class QPushButton;

// The About window: the program's name and version, who makes it, and a button that opens the
// project's web page. There is one at a time.
class Author : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    static constexpr int ContentWidth = 335;
    static constexpr int ContentHeight = 173;

    // Shows the About window, creating it if it is not open, and brings it to the front.
    static Author* showAbout();
    // The open About window, or nullptr.
    static Author* current();
    static void closeIfOpen();

    static QUrl webAddress();

private slots:
    void BevelButton1_Action();

private:
    Author();

    QLabel* StaticText2 = nullptr;       // name and version
    QLabel* Author111 = nullptr;         // the author line
    QLabel* StaticText1 = nullptr;       // the contact line
    QPushButton* BevelButton1 = nullptr; // opens the project's web page
};
