#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtTest>

// The text a control shows: a label's or button's text, a field's content, a group's title.
inline QString captionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

// A control's rectangle in the coordinates of its window's content area.
inline QRect geometryIn(const QWidget* widget, const QWidget* content)
{
    return QRect(widget->mapTo(content, QPoint(0, 0)), widget->size());
}

template<typename T = QWidget>
T* child(const QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// The widgets the focus visits as the user presses Tab, starting from the one that has the focus,
// until it comes back round (or, should it never, after `limit` presses).
inline QList<QWidget*> tabChain(int limit = 40)
{
    QList<QWidget*> chain;
    for (int press = 0; press < limit; ++press) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || chain.contains(focused))
            break;
        chain << focused;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return chain;
}

// Object names of widgets, for messages and comparisons.
inline QStringList namesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        names << widget->objectName();
    return names;
}
