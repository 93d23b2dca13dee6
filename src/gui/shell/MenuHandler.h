#pragma once

#include <functional>
#include <map>

// The commands of the application menu bar, one per item (separators are not commands). The menu
// bar's table in MenuBar1.cpp gives each its item name, caption, shortcut and who answers it.
enum class MenuCommand {
    FileOpen,
    FileClose,
    FileSave2, // Save
    FileSave,  // Save As...
    FileImport,
    FileExport,
    FileSavePictures,
    FileQuit,
    EditUndo,
    EditCut,
    EditCopy,
    EditPaste,
    EditClear, // Delete
    EditCopyCard,
    EditSelectAll,
    EditAbout,
    GameNumberCards, // checkable
    PatternLine,     // checkable, one of the Winning Pattern submenu's items
    PatternTwoLines,
    PatternCorners,
    PatternX,
    PatternFull,
    GameCall,
    GameCheck,
    GamePhones,
    LayoutOne, // checkable, one of LayoutOne, LayoutTwo, LayoutFour and LayoutLarge
    LayoutTwo,
    LayoutFour,
    LayoutLarge,
    LayoutCutMarks, // checkable
    LayoutLetter,   // checkable, one of LayoutLetter and LayoutA4
    LayoutA4,
    LayoutFreeSpace,
};

// A window that answers commands of the application menu bar while it is in front. It registers
// a handler per command it answers; the menu bar switches those items on, and only those, while
// the window is in front, and runs the handler when the item is chosen.
class MenuHandler
{
public:
    virtual ~MenuHandler() = default;

    // Whether the window answers the command now.
    bool answers(MenuCommand command) const
    {
        const auto it = m_menuCommands.find(command);
        return it != m_menuCommands.end() && (!it->second.isOn || it->second.isOn());
    }
    // Runs the window's handler for the command, if it has one.
    void answer(MenuCommand command) const
    {
        const auto it = m_menuCommands.find(command);
        if (it == m_menuCommands.end())
            return;
        // A copy: the handler may close the window that holds it.
        const std::function<void()> handler = it->second.handler;
        handler();
    }

protected:
    // isOn, when given, says when the window answers it (by default, whenever it is in front).
    void answerMenuCommand(MenuCommand command, std::function<void()> handler,
                           std::function<bool()> isOn = {})
    {
        m_menuCommands[command] = {std::move(handler), std::move(isOn)};
    }

private:
    struct Answer
    {
        std::function<void()> handler;
        std::function<bool()> isOn;
    };
    std::map<MenuCommand, Answer> m_menuCommands;
};
