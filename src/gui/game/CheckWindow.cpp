#include "gui/game/CheckWindow.h"

#include "core/card/QuestionList.h"
#include "core/game/GameNight.h"
#include "gui/windows/MenuBar1.h"

CheckWindow::CheckWindow(GameNight& game, const QuestionList& list, QWidget* parent)
    : QMainWindow(parent)
    , m_game(game)
    , m_list(list)
{
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(tr("Check Card"));
    MenuBar1::instance().attachTo(this);
}
