/*
 * Prints a question list as text lines on the printer chosen in the print dialog: a heading, the
 * topic, then one numbered row per entry. Rows 1 to 40 go on the first page below the topic, and
 * rows 41 to 85 on a second page starting near its top. An empty list, a cancelled dialog or a
 * printer that refuses jobs stops before anything is drawn.
 */
#include "gui/printing/QuestionSheet.h"

#include "core/card/QuestionList.h"
#include "gui/platform/Platform.h"
#include "gui/printing/PageSetup.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr qreal kLeft = 25;
constexpr qreal kHeadingY = 25;
constexpr qreal kTopicY = 55;
constexpr qreal kFirstPageRowY = 80;  // row k at 80 + 15k
constexpr qreal kSecondPageRowY = 25; // row k at 25 + 15(k - 40)
constexpr qreal kRowStep = 15;

const QString kGap = QStringLiteral("      "); // six spaces between number, question and answer

} // namespace

QString QuestionSheet::rowText(int number, const QString& question, const QString& answer)
{
    // For example rowText(3, "Q", "A") gives "3", six spaces, "Q", six spaces, "A".
    return QString::number(number) + kGap + question + kGap + answer;
}

void QuestionSheet::print(const QuestionList& list, const QString& topic, QWidget* parent)
{
    Platform& platform = Platform::instance();
    const qint64 count = list.count();
    if (count == 0) {
        platform.showMessage(
            parent, QCoreApplication::translate("QuestionSheet",
                                                "There is currently no data to send to the printer."));
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    PageSetup::takeDefaultPaper(printer);
    printer.setDocName(QStringLiteral("Tessaline questions"));
    if (!platform.runPrintDialog(nullptr, printer))
        return;
    if (!PageSetup::printerTakesJobs(printer, parent))
        return;
    // Only shown after the printer is accepted, so a cancelled dialog never shows it; the list is
    // still printed, cut to its first MaxRows entries.
    if (count > MaxRows) {
        platform.showMessage(parent, QCoreApplication::translate(
                                         "QuestionSheet",
                                         "Tessaline will only print the first 85 entries. Please contact "
                                         "the maker of Tessaline if you need to print longer lists."));
    }

    QPainter painter;
    // A painter that cannot start means nothing was printed, so the message names where the job
    // was going.
    if (!PageSetup::begin(painter, &printer)) {
        platform.showMessage(
            parent, QCoreApplication::translate("QuestionSheet", "The question list could not be sent to %1.")
                        .arg(PageSetup::destination(printer)));
        return;
    }
    painter.drawText(QPointF(kLeft, kHeadingY),
                     QCoreApplication::translate("QuestionSheet", "Questions from Tessaline"));
    painter.drawText(QPointF(kLeft, kTopicY),
                     QCoreApplication::translate("QuestionSheet", "Topic : %1").arg(topic));
    const int rows = int(std::min<qint64>(count, MaxRows));
    // k counts rows from 1, and entry k - 1 of the list fills row k.
    for (int k = 1; k <= rows; ++k) {
        // The page is turned once, just before row 41, so at most two pages are printed.
        if (k == FirstPageRows + 1)
            printer.newPage();
        // Row 40 lands at 80 + 600 = 680 on the first page; row 41 restarts at 25 + 15 = 40 on the
        // second.
        const qreal y = k <= FirstPageRows ? kFirstPageRowY + kRowStep * k
                                           : kSecondPageRowY + kRowStep * (k - FirstPageRows);
        const QuestionEntry& entry = list.entryAt(k - 1);
        painter.drawText(QPointF(kLeft, y), rowText(k, entry.question, entry.answer));
    }
    painter.end();
}
