#include "core/model/PrintLayout.h"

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
    switch (settings.value(kPerSheet, 1).toInt()) {
    case 2:
        layout.perSheet = PerSheet::Two;
        break;
    case 4:
        layout.perSheet = PerSheet::Four;
        break;
    default:
        layout.perSheet = PerSheet::One;
        break;
    }
    layout.cutMarks = settings.value(kCutMarks, true).toBool();
    layout.pdfPaper = settings.value(kPaper).toString() == QLatin1String("A4") ? Paper::A4 : Paper::Letter;
    // A hand-edited setting longer than the field takes is cut to what the field would take.
    layout.freeSpaceText = settings.value(kFreeSpace).toString().left(FreeSpaceLimit);
    return layout;
}

void PrintLayout::save() const
{
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(kPerSheet, cardsPerSheet());
    settings.setValue(kCutMarks, cutMarks);
    settings.setValue(kPaper, pdfPaper == Paper::A4 ? QStringLiteral("A4") : QStringLiteral("Letter"));
    settings.setValue(kFreeSpace, freeSpaceText);
}
