#include "gui/platform/ImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString rowCount(qint64 count)
{
    return count == 1 ? ImportPreviewDialog::tr("1 row") : ImportPreviewDialog::tr("%L1 rows").arg(count);
}

QLabel* makeText(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const QString& source, const QuestionCsv::ReadResult& rows,
                                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(tr("Import Questions"));

    const qint64 count = rows.rows();
    const QString summaryText =
        tr("%1 will be added to the end of the list from %2.").arg(rowCount(count), source);
    QStringList reasons;
    if (rows.noAnswer > 0)
        reasons << tr("%1 with no answer").arg(rowCount(rows.noAnswer));
    if (rows.noQuestion > 0)
        reasons << tr("%1 with no question").arg(rowCount(rows.noQuestion));
    const qint64 skippedCount = rows.noAnswer + rows.noQuestion;
    const QString skippedText =
        skippedCount == 0
            ? QString()
            : tr("%1 skipped: %2.").arg(rowCount(skippedCount), reasons.join(QStringLiteral(", ")));
    const QString noteText =
        rows.tooLong == 0
            ? QString()
            : tr("Note: %1 longer than the entry window allows. They are added as they are, as documents "
                 "keep them.")
                  .arg(rows.tooLong == 1 ? tr("1 row is") : tr("%L1 rows are").arg(rows.tooLong));

    m_summary = makeText(this, "Summary", summaryText);
    m_skipped = makeText(this, "Skipped", skippedText);
    m_note = makeText(this, "Note", noteText);

    const int shown = int(std::min<qint64>({count, qint64(rows.entries.size()), qint64(ShownRows)}));
    m_table = new QTableWidget(shown, 2, this);
    m_table->setObjectName(QStringLiteral("Rows"));
    m_table->setAccessibleName(tr("First rows"));
    m_table->setHorizontalHeaderLabels({tr("Question"), tr("Answer")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the table for the buttons; the arrow keys move within it.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int row = 0; row < shown; ++row) {
        const QuestionEntry& entry = rows.entries[size_t(row)];
        m_table->setItem(row, 0, new QTableWidgetItem(entry.question));
        m_table->setItem(row, 1, new QTableWidgetItem(entry.answer));
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* import = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("Import"));
    import->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_skipped);
    layout->addWidget(m_note);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(620, 460);
}

QString ImportPreviewDialog::summary() const
{
    return m_summary->text();
}

QString ImportPreviewDialog::skipped() const
{
    return m_skipped->text();
}

QString ImportPreviewDialog::note() const
{
    return m_note->text();
}
