#include "core/game/GameNight.h"

#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"

#include <QSettings>

namespace {

const QString kNumberBatchCards = QStringLiteral("Game/NumberBatchCards");

} // namespace

GameNight::GameNight(const QuestionList& list, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_randomSourceFactory([] { return std::make_unique<SystemRandomSource>(); })
{
    QSettings settings;
    m_numberBatchCards = settings.value(kNumberBatchCards, false).toBool();
    m_caller.load(settings);
    connect(&m_caller, &CallerGame::orderChanged, this, [this] { m_orderUnsaved = true; });
    connect(&m_caller, &CallerGame::changed, this, &GameNight::save);
}

void GameNight::setRandomSourceFactory(RandomSourceFactory factory)
{
    m_randomSourceFactory = std::move(factory);
}

bool GameNight::followList()
{
    if (m_list.count() == 0)
        return true;
    const std::unique_ptr<RandomSource> source = m_randomSourceFactory();
    if (m_caller.total() == 0) {
        m_caller.start(m_list, *source);
        return true;
    }
    if (m_caller.follow(m_list, *source))
        return true;
    emit callsDropped();
    return false;
}

void GameNight::newGame()
{
    const std::unique_ptr<RandomSource> source = m_randomSourceFactory();
    m_caller.start(m_list, *source);
}

void GameNight::setNumberBatchCards(bool on)
{
    if (on == m_numberBatchCards)
        return;
    m_numberBatchCards = on;
    QSettings settings;
    settings.setValue(kNumberBatchCards, on);
}

void GameNight::save()
{
    QSettings settings;
    if (m_orderUnsaved)
        m_caller.save(settings);
    else
        m_caller.saveProgress(settings);
    m_orderUnsaved = false;
}
