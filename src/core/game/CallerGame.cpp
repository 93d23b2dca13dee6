#include "core/game/CallerGame.h"

#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"

#include <QHash>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace {

const QString kGroup = QStringLiteral("CallerGame");

// Fisher-Yates over [first, end).
template<typename T>
void shuffle(std::vector<T>& items, size_t first, RandomSource& source)
{
    for (size_t i = items.size(); i > first + 1; --i) {
        const size_t j = size_t(source.next(qint64(first), qint64(i - 1)));
        std::swap(items[i - 1], items[j]);
    }
}

// Puts the entries from `joining` on, in a random order, at random places among those in
// [first, joining), which keep their order among themselves.
void mixIn(std::vector<QuestionEntry>& entries, size_t first, size_t joining, RandomSource& source)
{
    // Which places of [first, end) the joining entries take: as many marks as there are of them,
    // shuffled over the places.
    std::vector<char> joins(entries.size() - first, 0);
    std::fill(joins.begin() + std::ptrdiff_t(joining - first), joins.end(), 1);
    shuffle(joins, 0, source);
    shuffle(entries, joining, source);
    std::vector<QuestionEntry> mixed;
    mixed.reserve(joins.size());
    size_t staying = first;
    size_t joined = joining;
    for (const char join : joins)
        mixed.push_back(std::move(entries[join ? joined++ : staying++]));
    std::move(mixed.begin(), mixed.end(), entries.begin() + std::ptrdiff_t(first));
}

// An entry's identity: its two texts.
QString keyOf(const QuestionEntry& entry)
{
    return entry.question + QChar(0xffff) + entry.answer;
}

} // namespace

CallerGame::CallerGame(QObject* parent)
    : QObject(parent)
{}

void CallerGame::start(const QuestionList& list, RandomSource& source)
{
    m_order = list.entries();
    shuffle(m_order, 0, source);
    m_called = 0;
    m_position = 0;
    emit orderChanged();
    emit changed();
}

bool CallerGame::follow(const QuestionList& list, RandomSource& source)
{
    // How many of each entry the list holds now.
    QHash<QString, qint64> inList;
    for (const QuestionEntry& entry : list.entries())
        ++inList[keyOf(entry)];

    // Every called entry must still be there.
    for (qint64 i = 0; i < m_called; ++i) {
        auto it = inList.find(keyOf(m_order[size_t(i)]));
        if (it == inList.end() || it.value() == 0) {
            start(list, source);
            return false;
        }
        --it.value();
    }
    // The rest keeps its order as far as the list still holds it; what is new joins at random.
    std::vector<QuestionEntry> order(m_order.begin(), m_order.begin() + m_called);
    bool changedOrder = false;
    for (size_t i = size_t(m_called); i < m_order.size(); ++i) {
        auto it = inList.find(keyOf(m_order[i]));
        if (it == inList.end() || it.value() == 0) {
            changedOrder = true;
            continue;
        }
        --it.value();
        order.push_back(m_order[i]);
    }
    // What the list holds beyond them is new.
    const size_t kept = order.size();
    for (const QuestionEntry& entry : list.entries()) {
        auto it = inList.find(keyOf(entry));
        if (it.value() > 0) {
            --it.value();
            order.push_back(entry);
        }
    }
    if (order.size() > kept) {
        changedOrder = true;
        mixIn(order, size_t(m_called), kept, source);
    }
    if (changedOrder) {
        m_order = std::move(order);
        emit orderChanged();
        emit changed();
    }
    return true;
}

qint64 CallerGame::total() const
{
    return qint64(m_order.size());
}

qint64 CallerGame::calledCount() const
{
    return m_called;
}

qint64 CallerGame::position() const
{
    return m_position;
}

const QuestionEntry& CallerGame::current() const
{
    Q_ASSERT(m_position > 0);
    return m_order[size_t(m_position - 1)];
}

bool CallerGame::next()
{
    if (m_position >= total())
        return false;
    ++m_position;
    if (m_position > m_called)
        m_called = m_position;
    emit changed();
    return true;
}

bool CallerGame::back()
{
    if (m_position <= 1)
        return false;
    --m_position;
    emit changed();
    return true;
}

QStringList CallerGame::calledAnswers() const
{
    QStringList answers;
    answers.reserve(m_called);
    for (qint64 i = m_called - 1; i >= 0; --i)
        answers << m_order[size_t(i)].answer;
    return answers;
}

bool CallerGame::isCalled(const QString& answer) const
{
    for (qint64 i = 0; i < m_called; ++i) {
        if (m_order[size_t(i)].answer == answer)
            return true;
    }
    return false;
}

void CallerGame::saveProgress(QSettings& settings) const
{
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("called"), m_called);
    settings.setValue(QStringLiteral("position"), m_position);
    settings.endGroup();
}

void CallerGame::save(QSettings& settings) const
{
    saveProgress(settings);
    settings.beginGroup(kGroup);
    QStringList questions;
    QStringList answers;
    questions.reserve(qsizetype(m_order.size()));
    answers.reserve(qsizetype(m_order.size()));
    for (const QuestionEntry& entry : m_order) {
        questions << entry.question;
        answers << entry.answer;
    }
    settings.setValue(QStringLiteral("questions"), questions);
    settings.setValue(QStringLiteral("answers"), answers);
    settings.endGroup();
}

bool CallerGame::load(QSettings& settings)
{
    settings.beginGroup(kGroup);
    const QStringList questions = settings.value(QStringLiteral("questions")).toStringList();
    const QStringList answers = settings.value(QStringLiteral("answers")).toStringList();
    bool calledRead = false;
    bool positionRead = false;
    const qint64 called = settings.value(QStringLiteral("called")).toLongLong(&calledRead);
    const qint64 position = settings.value(QStringLiteral("position")).toLongLong(&positionRead);
    settings.endGroup();
    const qint64 total = questions.size();
    if (!calledRead || !positionRead || answers.size() != total || called < 0 || called > total ||
        position < 0 || position > called || (position == 0 && called > 0)) {
        m_order.clear();
        m_called = 0;
        m_position = 0;
        emit orderChanged();
        emit changed();
        return false;
    }
    m_order.clear();
    m_order.reserve(size_t(total));
    for (qsizetype i = 0; i < total; ++i)
        m_order.push_back(QuestionEntry{questions[i], answers[i]});
    m_called = called;
    m_position = position;
    emit orderChanged();
    emit changed();
    return true;
}
