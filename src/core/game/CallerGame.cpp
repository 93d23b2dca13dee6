#include "core/game/CallerGame.h"

#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"

#include <QHashFunctions>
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

// How many of each entry (its two texts) a list holds, taken one by one. An open-addressed table
// that keeps each entry's hash, so that a probe compares texts only where the hashes agree: on a
// million entries, a QHash keyed by the texts joined copied every key and compared the texts of
// every entry it passed, and took seconds.
class EntryCounts
{
public:
    explicit EntryCounts(const std::vector<QuestionEntry>& entries)
    {
        size_t capacity = 16;
        while (capacity < entries.size() + entries.size() / 2)
            capacity <<= 1;
        m_slots.resize(capacity);
        m_mask = capacity - 1;
        for (const QuestionEntry& entry : entries) {
            Slot& slot = find(entry);
            slot.entry = &entry;
            ++slot.count;
        }
    }

    // Takes one of `entry`: false when there is none left.
    bool take(const QuestionEntry& entry)
    {
        Slot& slot = find(entry);
        if (slot.count == 0)
            return false;
        --slot.count;
        return true;
    }

private:
    struct Slot
    {
        const QuestionEntry* entry = nullptr;
        size_t hash = 0;
        qint64 count = 0;
    };

    // The entry's slot, or the empty one where it would go.
    Slot& find(const QuestionEntry& entry)
    {
        const size_t hash = qHashMulti(0, entry.question, entry.answer);
        for (size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            Slot& slot = m_slots[at];
            if (!slot.entry) {
                slot.hash = hash;
                return slot;
            }
            if (slot.hash == hash && *slot.entry == entry)
                return slot;
        }
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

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

QStringList CallerGame::follow(const QuestionList& list, RandomSource& source)
{
    // How many of each entry the list holds now.
    EntryCounts inList(list.entries());
    const auto take = [&inList](const QuestionEntry& entry) { return inList.take(entry); };

    // The calls whose entries are still there stand, in the order they were made.
    std::vector<QuestionEntry> order;
    order.reserve(size_t(std::max<qint64>(list.count(), m_called)));
    QStringList dropped;
    qint64 position = 0;
    for (qint64 i = 0; i < m_called; ++i) {
        const QuestionEntry& entry = m_order[size_t(i)];
        if (take(entry))
            order.push_back(entry);
        else
            dropped << entry.answer;
        if (i + 1 == m_position)
            position = qint64(order.size());
    }
    const qint64 called = qint64(order.size());
    if (position == 0 && called > 0 && m_position > 0)
        position = 1;
    bool changedOrder = !dropped.isEmpty();
    // The rest keeps its order as far as the list still holds it; what is new joins at random.
    for (size_t i = size_t(m_called); i < m_order.size(); ++i) {
        if (take(m_order[i]))
            order.push_back(m_order[i]);
        else
            changedOrder = true;
    }
    // What the list holds beyond them is new.
    const size_t kept = order.size();
    for (const QuestionEntry& entry : list.entries()) {
        if (take(entry))
            order.push_back(entry);
    }
    if (order.size() > kept) {
        changedOrder = true;
        mixIn(order, size_t(called), kept, source);
    }
    if (changedOrder) {
        m_order = std::move(order);
        m_called = called;
        m_position = position;
        emit orderChanged();
        emit changed();
    }
    return dropped;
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

void CallerGame::clear()
{
    m_order.clear();
    m_called = 0;
    m_position = 0;
    emit orderChanged();
    emit changed();
}

bool CallerGame::restore(std::vector<QuestionEntry> order, qint64 called, qint64 position)
{
    const qint64 total = qint64(order.size());
    if (called < 0 || called > total || position < 0 || position > called || (position == 0 && called > 0)) {
        clear();
        return false;
    }
    m_order = std::move(order);
    m_called = called;
    m_position = position;
    emit orderChanged();
    emit changed();
    return true;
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
    if (!calledRead || !positionRead || answers.size() != questions.size()) {
        clear();
        return false;
    }
    std::vector<QuestionEntry> order;
    order.reserve(size_t(questions.size()));
    for (qsizetype i = 0; i < questions.size(); ++i)
        order.push_back(QuestionEntry{questions[i], answers[i]});
    return restore(std::move(order), called, position);
}
