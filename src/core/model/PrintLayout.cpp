/*
 * Loads the print layout from the user's settings under the "Layout" group and writes it back
 * there. load gives each value a default when nothing is kept. save writes every value, while
 * saveChangesFrom writes only those that differ from an earlier layout, so that a setting left
 * alone is not written again. The free-space text goes through freeSpaceTextOf on the way in, as
 * typed text does.
 */
#include "core/model/PrintLayout.h"

#include "core/card/TypedText.h"

#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("Layout");
const QString kPerSheet = QStringLiteral("cardsPerSheet");
const QString kCutMarks = QStringLiteral("cutMarks");
const QString kPaper = QStringLiteral("pdfPaper");
const QString kFreeSpace = QStringLiteral("freeSpaceText");

} // namespace

PrintLayout PrintLayout::load()
{
    PrintLayout layout;
    QSettings settings;
    settings.beginGroup(kGroup);
    // With nothing kept the count reads as 1. Any number but 2, 4 and the value of Large also
    // gives One.
    switch (settings.value(kPerSheet, 1).toInt()) {
    case 2:
        layout.perSheet = PerSheet::Two;
        break;
    case 4:
        layout.perSheet = PerSheet::Four;
        break;
    case int(PerSheet::Large):
        layout.perSheet = PerSheet::Large;
        break;
    default:
        layout.perSheet = PerSheet::One;
        break;
    }
    layout.cutMarks = settings.value(kCutMarks, true).toBool();
    // Only the exact text "A4" gives A4; anything else, or nothing kept, gives Letter.
    layout.pdfPaper = settings.value(kPaper).toString() == QLatin1String("A4") ? Paper::A4 : Paper::Letter;
    // A hand-edited setting is taken as the field would take it.
    layout.freeSpaceText = freeSpaceTextOf(settings.value(kFreeSpace).toString());
    return layout;
}

namespace {

QString paperKey(PrintLayout::Paper paper)
{
    return paper == PrintLayout::Paper::A4 ? QStringLiteral("A4") : QStringLiteral("Letter");
}

// With `before` null every value is written. Otherwise only the values that differ from it are
// written.
void write(const PrintLayout& layout, const PrintLayout* before)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    if (!before || before->perSheet != layout.perSheet)
        settings.setValue(kPerSheet, int(layout.perSheet));
    if (!before || before->cutMarks != layout.cutMarks)
        settings.setValue(kCutMarks, layout.cutMarks);
    if (!before || before->pdfPaper != layout.pdfPaper)
        settings.setValue(kPaper, paperKey(layout.pdfPaper));
    if (!before || before->freeSpaceText != layout.freeSpaceText)
        settings.setValue(kFreeSpace, layout.freeSpaceText);
}

} // namespace

QString PrintLayout::freeSpaceTextOf(const QString& typed)
{
    // Control characters are dropped first, then the text is cut to FreeSpaceLimit characters.
    // Text of only spaces becomes empty, so "   " gives an empty string, while " Free " keeps its
    // spaces.
    const QString text = TypedText::firstCharacters(TypedText::withoutControls(typed), FreeSpaceLimit);
    return text.trimmed().isEmpty() ? QString() : text;
}

void PrintLayout::save() const
{
    write(*this, nullptr);
}

void PrintLayout::saveChangesFrom(const PrintLayout& before) const
{
    write(*this, &before);
}
