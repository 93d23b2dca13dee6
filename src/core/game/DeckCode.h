#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QuestionList;

// The short code of a numbered deck, as printed on its pages: "K7QM-2XAB". Eight characters from
// an alphabet with no two look-alikes (no I, L, O or U), grouped by a hyphen. The first seven hold
// the deck's seed and a check of the list it was dealt from (its answers in list order, and the
// centre option); the last is a check character over the seven, so that most typing mistakes are
// caught before any card is dealt.
class DeckCode
{
public:
    static constexpr int SeedBits = 23;
    static constexpr int ListCheckBits = 12;
    static constexpr quint32 SeedLimit = 1u << SeedBits;

    DeckCode(quint32 seed, quint32 listCheck);

    quint32 seed() const { return m_seed; }
    quint32 listCheck() const { return m_listCheck; }

    // The code as shown: eight characters, a hyphen after the fourth.
    QString text() const;
    // Reads a code as a user types it: letter case, spaces and hyphens do not matter, and O, I and L
    // read as 0, 1 and 1. Nothing when it is not a code: a wrong length, a character outside the
    // alphabet or a check character that does not match.
    static std::optional<DeckCode> parse(const QString& typed);

    // The check of a list and centre option that a code carries.
    static quint32 listCheckOf(const QuestionList& list, bool centreOption);

    bool operator==(const DeckCode& other) const
    {
        return m_seed == other.m_seed && m_listCheck == other.m_listCheck;
    }

private:
    quint32 m_seed;
    quint32 m_listCheck;
};
