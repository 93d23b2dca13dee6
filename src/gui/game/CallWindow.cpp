#include "gui/game/CallWindow.h"

#include "core/card/QuestionList.h"
#include "core/game/GameNight.h"
#include "gui/windows/MenuBar1.h"

CallWindow::CallWindow(GameNight& game, const QuestionList& list, QWidget* parent)
    : QMainWindow(parent)
    , m_game(game)
    , m_list(list)
{
    setObjectName(QStringLiteral("CallWindow"));
    setWindowTitle(tr("Call Questions"));
    MenuBar1::instance().attachTo(this);
}
