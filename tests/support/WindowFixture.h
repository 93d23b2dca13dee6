#pragma once

#include "gui/shell/MenuBar1.h"
#include "gui/windows/Window1.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowHelpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMainWindow>
#include <QObject>
#include <QtTest>

#include <memory>

// The base of the tests that drive the main window: a scripted platform behind it, the window
// itself, and the ways a user reaches its commands. A test's init() calls makePlatform(), sets the
// platform up as it needs, then makeWindow(); its cleanup() calls closeWindow(), which fails the
// test if a scripted answer went unused or a dialog came unexpectedly.
class WindowFixture : public QObject
{
protected:
    void makePlatform() { m_platform = std::make_unique<ScriptedPlatform>(); }

    enum class Shown { No, Active };
    void makeWindow(Shown shown = Shown::No)
    {
        if (!m_platform)
            makePlatform();
        m_window = std::make_unique<Window1>();
        if (shown == Shown::Active) {
            m_window->show();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        }
    }

    void closeWindow()
    {
        const QStringList leftovers = m_platform ? m_platform->leftovers() : QStringList();
        m_window.reset();
        m_platform.reset();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral("; "))));
    }

    // Clicks the main window's control of that name.
    void clickControl(const char* name) const
    {
        QWidget* control = child(m_window.get(), name);
        QVERIFY2(control, name);
        QTest::mouseClick(control, Qt::LeftButton);
    }

    // Chooses the menu item of that name with `front` as the window in front; the item must be on.
    static void chooseMenuItem(QMainWindow* front, const char* name)
    {
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        // As when the menu opens.
        MenuBar1::instance().refresh();
        QAction* item = MenuBar1::instance().item(QLatin1String(name));
        QVERIFY2(item && item->isEnabled(), name);
        item->trigger();
    }
    void chooseMenuItem(const char* name) const { chooseMenuItem(m_window.get(), name); }

    // Double-clicks a row of the question list.
    void doubleClickListRow(int row) const
    {
        auto* list = child<QAbstractItemView>(m_window.get(), "ListBox1");
        list->scrollTo(list->model()->index(row, 0));
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QVERIFY(cell.isValid());
        // The first click selects the row, the second opens it, as a user's double-click does.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<Window1> m_window;
};
