#pragma once

#include <QString>

// How cards go on paper: how many a sheet, whether cut marks show between them, the paper of the
// PDF export, and the text of the fixed centre cell. Kept in the settings between runs.
struct PrintLayout
{
    enum class PerSheet { One = 1, Two = 2, Four = 4 };
    enum class Paper { Letter, A4 };

    // The longest free-space text, in characters, as an answer field takes.
    static constexpr int FreeSpaceLimit = 16;

    PerSheet perSheet = PerSheet::One;
    bool cutMarks = true;
    Paper pdfPaper = Paper::Letter;
    // The centre cell's text while the centre option is on; empty for the program's name.
    QString freeSpaceText;

    int cardsPerSheet() const { return int(perSheet); }

    // The layout kept in the settings; the defaults above where none is kept or a value is unknown.
    static PrintLayout load();
    void save() const;

    bool operator==(const PrintLayout& other) const
    {
        return perSheet == other.perSheet && cutMarks == other.cutMarks && pdfPaper == other.pdfPaper &&
               freeSpaceText == other.freeSpaceText;
    }
    bool operator!=(const PrintLayout& other) const { return !(*this == other); }
};
