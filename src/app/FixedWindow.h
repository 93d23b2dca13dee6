#pragma once

#include <QSize>
#include <QString>

class QMainWindow;
class QWidget;

// Sets a window up as every window of the program is: named, titled, with close and minimise
// buttons only, the application's menu bar, and a content area of a fixed size that the user
// cannot change. Returns the content area, on which the window places its controls.
QWidget* setUpFixedWindow(QMainWindow* window, const QString& name, const QString& title,
                          const QSize& content);
