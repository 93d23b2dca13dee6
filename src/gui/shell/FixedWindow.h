#pragma once

#include <QSize>
#include <QString>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRect;
class QWidget;

// Sets a window up as every window of the program is: named, titled, with close and minimise
// buttons only, the application's menu bar, and a content area of a fixed size that the user
// cannot change. Returns the content area, on which the window places its controls.
QWidget* setUpFixedWindow(QMainWindow* window, const QString& name, const QString& title,
                          const QSize& content);

// The controls placed on such a window, each named and at its place in content coordinates.
// Labels take no part in the keyboard or the mouse; buttons are pressed by Return only when they
// are the window's default button.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
QLineEdit* makeField(QWidget* parent, const char* name, const QRect& geometry);
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);

// Whether a key press is Return or Enter without modifiers: what presses a window's default button,
// as in a dialog.
bool pressesDefaultButton(const QKeyEvent* event);
