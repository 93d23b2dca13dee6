#pragma once

#include <QString>

// How cards go on paper: how many a sheet (or one card alone, as large as the sheet allows), whether cut
// marks show between them, the paper of the PDF export, and the text of the fixed centre cell. Kept in the
// settings between runs.
struct PrintLayout
{
    // One is a page of the window as it shows the card; Large is the card alone, centred on a white
    // sheet, as large as the sheet allows. The values are those kept in the settings: a version
    // that knows only 1, 2 and 4 reads any other as One.
    enum class PerSheet { One = 1, Two = 2, Four = 4, Large = 11 };
    enum class Paper { Letter, A4 };

    // The longest free-space text, in characters as the user sees them (an emoji is one).
    static constexpr int FreeSpaceLimit = 16;
    // The free-space text kept for what the user typed: without control characters, at most
    // FreeSpaceLimit characters, and empty (the program's name) for blanks alone.
    static QString freeSpaceTextOf(const QString& typed);

    PerSheet perSheet = PerSheet::One;
    bool cutMarks = true;
    Paper pdfPaper = Paper::Letter;
    // The centre cell's text while the centre option is on; empty for the program's name.
    QString freeSpaceText;

    int cardsPerSheet() const { return perSheet == PerSheet::Large ? 1 : int(perSheet); }

    // The layout kept in the settings; the defaults above where none is kept or a value is unknown.
    static PrintLayout load();
    // Writes every value to the settings.
    void save() const;
    // Writes only the values that differ from `before`, one key each, so that a value another
    // copy of the program set meanwhile stays as it set it.
    void saveChangesFrom(const PrintLayout& before) const;

    bool operator==(const PrintLayout& other) const
    {
        return perSheet == other.perSheet && cutMarks == other.cutMarks && pdfPaper == other.pdfPaper &&
               freeSpaceText == other.freeSpaceText;
    }
    bool operator!=(const PrintLayout& other) const { return !(*this == other); }
};
