#pragma once

#include <QString>

class MenuBar1;

// A window that answers items of the application menu bar while it is in front. Items are keyed
// by their names ("FileOpen", "EditSelectAll", ...).
class MenuHandler
{
public:
    virtual ~MenuHandler() = default;

    // Whether the window has a handler for the item; the menu bar switches such items on.
    virtual bool handlesMenuItem(const QString& name) const = 0;
    // Runs the window's handler for the item.
    virtual void menuItemChosen(const QString& name) = 0;
    // Switches on the items this window wants on whenever it is in front.
    virtual void EnableMenuItems(MenuBar1& menuBar) = 0;
};
