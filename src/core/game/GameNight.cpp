#include "core/game/GameNight.h"

#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"

#include <QSettings>

namespace {

const QString kNumberBatchCards = QStringLiteral("Game/NumberBatchCards");
const QString kWinningPattern = QStringLiteral("Game/WinningPattern");
// Where versions before the game's own file kept it.
const QString kSettingsGame = QStringLiteral("CallerGame");

} // namespace

GameNight::GameNight(const QuestionList& list, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_randomSourceFactory([] { return std::make_unique<SystemRandomSource>(); })
{
    QSettings settings;
    m_numberBatchCards = settings.value(kNumberBatchCards, false).toBool();
    m_pattern =
        WinningPatterns::fromKey(settings.value(kWinningPattern).toString()).value_or(WinningPattern::Line);
    if (m_saved.exists()) {
        m_saved.load(m_caller);
    } else if (settings.childGroups().contains(kSettingsGame)) {
        // A game an earlier version kept in the settings moves to its own file.
        if (m_caller.load(settings))
            m_saved.save(m_caller);
        settings.remove(kSettingsGame);
    }
    connect(&m_caller, &CallerGame::orderChanged, this, [this] {
        m_orderUnsaved = true;
        if (!m_following)
            m_inLineWith.reset();
    });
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
    if (m_inLineWith == m_list.revision() && m_caller.total() > 0)
        return true;
    const std::unique_ptr<RandomSource> source = m_randomSourceFactory();
    m_following = true;
    QStringList dropped;
    if (m_caller.total() == 0)
        m_caller.start(m_list, *source);
    else
        dropped = m_caller.follow(m_list, *source);
    m_following = false;
    m_inLineWith = m_list.revision();
    if (dropped.isEmpty())
        return true;
    emit callsDropped(dropped);
    return false;
}

void GameNight::newGame()
{
    const std::unique_ptr<RandomSource> source = m_randomSourceFactory();
    m_following = true;
    m_caller.start(m_list, *source);
    m_following = false;
    m_inLineWith = m_list.revision();
}

void GameNight::setNumberBatchCards(bool on)
{
    if (on == m_numberBatchCards)
        return;
    m_numberBatchCards = on;
    QSettings settings;
    settings.setValue(kNumberBatchCards, on);
}

void GameNight::setPattern(WinningPattern pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    QSettings settings;
    settings.setValue(kWinningPattern, WinningPatterns::key(pattern));
    emit patternChanged(pattern);
}

void GameNight::save()
{
    // A progress line that cannot be added leaves the file one call behind; writing it whole next
    // time puts that right.
    if (m_orderUnsaved || !m_saved.saveProgress(m_caller))
        m_orderUnsaved = !m_saved.save(m_caller);
}
