/*
 * Sets up the program's fixed-size windows and makes the named controls placed on them. The window
 * gets its title-bar buttons, the shared menu bar and a content widget of fixed size, which
 * decides the window's size. Each control is then made as a child of that content at its given
 * geometry. A window's key handler can call pressesDefaultButton to treat Return or Enter as a
 * press of its default button.
 */
#include "gui/shell/FixedWindow.h"

#include "gui/shell/MenuBar1.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

QWidget* setUpFixedWindow(QMainWindow* window, const QString& name, const QString& title,
                          const QSize& content)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    // CustomizeWindowHint drops Qt's default title-bar buttons, so only the ones listed here show,
    // and there is no maximise button.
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

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Otherwise a button that takes the focus could act as the default and answer Return.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeField(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(geometry);
    return field;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

bool pressesDefaultButton(const QKeyEvent* event)
{
    // KeypadModifier is masked off so that the keypad's Enter counts, while Return with Shift or
    // Ctrl does not.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
