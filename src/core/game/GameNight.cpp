#include "core/game/GameNight.h"

#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kNumberBatchCards = QStringLiteral("Game/NumberBatchCards");
const QString kLastDeck = QStringLiteral("Game/LastDeck");
const QString kLastDeckCards = QStringLiteral("Game/LastDeckCards");
const QString kWinningPattern = QStringLiteral("Game/WinningPattern");
// Where versions before the game's own file kept it.
const QString kSettingsGame = QStringLiteral("CallerGame");

} // namespace

GameNight::GameNight(const QuestionList& list, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_randomSourceFactory([] { return std::make_unique<SystemRandomSource>(); })
    , m_lock(m_saved.path() + QStringLiteral(".lock"))
{
    // The lock is held for as long as the program runs, so it is never stale while its holder
    // lives; a holder that died (killed, crashed) leaves a lock that the next copy takes over.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(QFileInfo(m_saved.path()).absolutePath());
    m_holdsGame = m_lock.tryLock(0);
    QSettings settings;
    m_numberBatchCards = settings.value(kNumberBatchCards, false).toBool();
    m_pattern =
        WinningPatterns::fromKey(settings.value(kWinningPattern).toString()).value_or(WinningPattern::Line);
    if (m_saved.exists()) {
        m_saved.load(m_caller);
    } else if (settings.childGroups().contains(kSettingsGame)) {
        // A game an earlier version kept in the settings moves to its own file, by the copy that
        // holds the game.
        if (m_caller.load(settings) && m_holdsGame)
            m_saved.save(m_caller);
        if (m_holdsGame)
            settings.remove(kSettingsGame);
    }
    connect(&m_caller, &CallerGame::orderChanged, this, [this] {
        m_orderUnsaved = true;
        if (!m_following)
            m_inLineWith.reset();
    });
    connect(&m_caller, &CallerGame::changed, this, &GameNight::save);
}

GameNight::~GameNight()
{
    if (m_holdsGame && m_saveFailing)
        m_saved.save(m_caller);
}

bool GameNight::takeGame()
{
    if (m_holdsGame)
        return true;
    if (!m_lock.tryLock(0))
        return false;
    m_holdsGame = true;
    // The copy that held the game may have called on since this one read it. Every window shows
    // the game read again (loading tells them, as any change does); nothing of it is written back.
    m_reading = true;
    m_saved.load(m_caller);
    m_reading = false;
    m_orderUnsaved = false;
    return true;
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
    emit newGameStarted();
}

std::optional<GameNight::DealtDeck> GameNight::lastDeck() const
{
    const QSettings settings;
    const QString code = settings.value(kLastDeck).toString();
    const qint64 cards = settings.value(kLastDeckCards).toLongLong();
    if (code.isEmpty() || cards < 1)
        return std::nullopt;
    return DealtDeck{code, cards};
}

void GameNight::setLastDeck(const QString& code, qint64 cards)
{
    QSettings settings;
    settings.setValue(kLastDeck, code);
    settings.setValue(kLastDeckCards, cards);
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
    if (!m_holdsGame || m_reading)
        return;
    const bool saved = tryToSave();
    if (!saved && !m_saveFailing)
        emit saveFailed(m_saved.path(), m_saved.errorString());
    m_saveFailing = !saved;
}

bool GameNight::tryToSave()
{
    // After a failure the file may lack calls: it is written whole until a write succeeds. A
    // progress line that cannot be added is put right the same way.
    if (!m_orderUnsaved && !m_saveFailing && m_saved.saveProgress(m_caller))
        return true;
    m_orderUnsaved = !m_saved.save(m_caller);
    return !m_orderUnsaved;
}
