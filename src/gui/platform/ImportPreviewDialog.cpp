/*
 * Shows the import preview from its own copy of the read result: the constructor builds the
 * labels, the check box, the table and the buttons, then fills them once through showRows.
 * Toggling the check box changes the copy itself, which retakes or gives back its first row, and
 * then showRows fills everything again from it. The accessors return what the labels show now.
 */
#include "gui/platform/ImportPreviewDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives "1 row" for exactly one and "%L1 rows" otherwise, so zero reads "0 rows" and 1234 reads
// "1,234 rows" in an English locale.
QString rowCount(qint64 count)
{
    return count == 1 ? ImportPreviewDialog::tr("1 row") : ImportPreviewDialog::tr("%L1 rows").arg(count);
}

QLabel* makeText(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Plain text, so a source name that looks like markup shows as it is written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
    // An empty text hides its label, so a zero count leaves no blank line in the dialog.
    label->setVisible(!text.isEmpty());
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const QString& source, const QuestionCsv::ReadResult& rows,
                                         QWidget* parent)
    : QDialog(parent)
    , m_source(source)
    , m_rows(rows)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(tr("Import Questions"));

    m_summary = makeText(this, "Summary");
    m_skipped = makeText(this, "Skipped");
    m_note = makeText(this, "Note");

    m_headings = new QCheckBox(tr("The first row holds headings"), this);
    m_headings->setObjectName(QStringLiteral("Headings"));
    // The copy has already taken its first row one way or the other; the box starts by showing
    // which.
    m_headings->setChecked(m_rows.headerSkipped);
    // With no first row to turn round (a list built by hand), there is nothing to choose.
    m_headings->setEnabled(m_rows.firstRow.kind != QuestionCsv::ReadResult::FirstRow::Kind::None);

    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("Rows"));
    m_table->setAccessibleName(tr("First rows"));
    m_table->setHorizontalHeaderLabels({tr("Question"), tr("Answer")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the table for the buttons; the arrow keys move within it.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("Import"));
    m_import->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The copy must take the first row before showRows reads its counts, or the dialog would show
    // the old ones.
    connect(m_headings, &QCheckBox::toggled, this, [this](bool headings) {
        m_rows.takeFirstRowAsHeadings(headings);
        showRows();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_skipped);
    layout->addWidget(m_note);
    layout->addWidget(m_headings);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    // Fills the labels, the table and the Import button before the dialog first shows.
    showRows();
    resize(620, 460);
}

void ImportPreviewDialog::showRows()
{
    const qint64 count = m_rows.rows();
    setText(m_summary, tr("%1 will be added to the end of the list from %2.").arg(rowCount(count), m_source));
    QStringList reasons;
    if (m_rows.noAnswer > 0)
        reasons << tr("%1 with no answer").arg(rowCount(m_rows.noAnswer));
    if (m_rows.noQuestion > 0)
        reasons << tr("%1 with no question").arg(rowCount(m_rows.noQuestion));
    // For example, 2 rows with no answer and 1 with no question read "3 rows skipped: 2 rows with
    // no answer, 1 row with no question."
    const qint64 skippedCount = m_rows.noAnswer + m_rows.noQuestion;
    setText(m_skipped,
            skippedCount == 0
                ? QString()
                : tr("%1 skipped: %2.").arg(rowCount(skippedCount), reasons.join(QStringLiteral(", "))));
    setText(m_note,
            m_rows.tooLong == 0
                ? QString()
                : tr("Note: %1 longer than the entry window allows. They are added as they are, as "
                     "documents keep them.")
                      .arg(m_rows.tooLong == 1 ? tr("1 row is") : tr("%L1 rows are").arg(m_rows.tooLong)));

    // The table shows the fewest of the rows to be added, the entries the copy holds, and
    // ShownRows; 1,234 rows with 50 entries held show 20.
    const int shown = int(std::min<qint64>({count, qint64(m_rows.entries.size()), qint64(ShownRows)}));
    // Clears the old rows first, so a shorter list after a toggle leaves nothing of the longer one
    // behind.
    m_table->clearContents();
    m_table->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const QuestionEntry& entry = m_rows.entries[size_t(row)];
        m_table->setItem(row, 0, new QTableWidgetItem(entry.question));
        m_table->setItem(row, 1, new QTableWidgetItem(entry.answer));
    }
    // With no row to add, Import stays off and only Cancel closes the dialog.
    m_import->setEnabled(count > 0);
}

bool ImportPreviewDialog::firstRowHeadings() const
{
    return m_headings->isChecked();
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
