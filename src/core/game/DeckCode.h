#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QuestionList;

// The code of a numbered deck, as printed on its pages: "K7QM-2XAB-9DHR". Twelve characters from
// an alphabet with no two look-alikes (no I, L, O or U), in groups of four. The first eleven hold
// the deck's seed, its centre option and a 32-bit check of the list it was dealt from (its answers
// in list order); the last is a check character over the eleven, so that any one character typed
// wrong, or two neighbours swapped, is caught before any card is dealt.
//
// Decks printed before carry a short code of eight characters, "K7QM-2XAB": a 23-bit seed and a
// 12-bit check of the list and the centre option together, then the check character. They are
// still read and dealt as then; their check misses about one changed list in 2,000.
class DeckCode
{
public:
    static constexpr int SeedBits = 22;
    static constexpr quint32 SeedLimit = 1u << SeedBits;
    static constexpr int Length = 12;

    static constexpr int ShortSeedBits = 23;
    static constexpr quint32 ShortSeedLimit = 1u << ShortSeedBits;
    static constexpr int ShortListCheckBits = 12;
    static constexpr int ShortLength = 8;

    // A code of today: seed below SeedLimit, the list's check (listCheckOf) and the centre option.
    DeckCode(quint32 seed, quint32 listCheck, bool centreOption);
    // A short code, as printed before: seed below ShortSeedLimit and a 12-bit check
    // (shortListCheckOf).
    static DeckCode shortCode(quint32 seed, quint32 listCheck);

    bool isShort() const { return m_short; }
    quint32 seed() const { return m_seed; }
    quint32 listCheck() const { return m_listCheck; }
    // The centre option the deck was dealt with; a short code does not say (false).
    bool centreOption() const { return m_centreOption; }

    // The code as shown: its characters in groups of four, joined by hyphens.
    QString text() const;
    // Reads a code as a user types it: letter case, spaces and hyphens do not matter, and O, I and L
    // read as 0, 1 and 1. Twelve characters make a code of today, eight a short one. Nothing when it
    // is not a code: another length, a character outside the alphabet or a check character that
    // does not match.
    static std::optional<DeckCode> parse(const QString& typed);

    // The check of a list that a code of today carries: its answers in list order, 32 bits.
    static quint32 listCheckOf(const QuestionList& list);
    // The check of a list and centre option that a short code carries, 12 bits.
    static quint32 shortListCheckOf(const QuestionList& list, bool centreOption);

    // The centre option the deck was dealt with, if the code's check matches the list; nothing
    // when the deck was not dealt from this list as it stands. A short code tries both options,
    // the centre option first.
    std::optional<bool> centreOptionFor(const QuestionList& list) const;

    bool operator==(const DeckCode& other) const
    {
        return m_short == other.m_short && m_seed == other.m_seed && m_listCheck == other.m_listCheck &&
               m_centreOption == other.m_centreOption;
    }

private:
    DeckCode(bool isShort, quint32 seed, quint32 listCheck, bool centreOption);

    bool m_short;
    quint32 m_seed;
    quint32 m_listCheck;
    bool m_centreOption;
};
