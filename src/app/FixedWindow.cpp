/*
 * Sets up a main window with a restricted set of title-bar buttons, the shared menu bar and a
 * central widget of fixed size, and returns that widget for the caller to fill.
 */
#include "app/FixedWindow.h"

#include "app/MenuBar1.h"

#include <QLayout>
#include <QMainWindow>

QWidget* setUpFixedWindow(QMainWindow* window, const QString& name, const QString& title,
                          const QSize& content)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    // CustomizeWindowHint turns off the default decorations, so only the listed hints apply and no
    // maximise button is shown.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    MenuBar1::instance().attachTo(window);

    auto* area = new QWidget(window);
    area->setObjectName(name + QStringLiteral("Content"));
    area->setFixedSize(content);
    window->setCentralWidget(area);
    // The window always has exactly the size of its content.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return area;
}
