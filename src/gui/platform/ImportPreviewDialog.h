#pragma once

#include "core/documents/QuestionCsv.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Import Questions": the first rows an import would add, as they will be added, how many rows
// that makes, how many are skipped and why, and a note on rows longer than the entry window
// allows. A check box says whether the first row holds headings; the counts and rows follow it at
// once. "Import" adds them (it is off while there is no row to add), "Cancel" changes nothing.
class ImportPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    // How many of the rows the table shows.
    static constexpr int ShownRows = 20;

    // source: the file's name or the clipboard, as the summary names it. The check box starts as
    // rows.headerSkipped says.
    ImportPreviewDialog(const QString& source, const QuestionCsv::ReadResult& rows,
                        QWidget* parent = nullptr);

    // Whether the check box says the first row holds headings.
    bool firstRowHeadings() const;

    // "1,234 rows will be added to the list from “questions.csv”."
    QString summary() const;
    // Why rows are skipped, or empty when none is.
    QString skipped() const;
    // The note on rows longer than the entry window allows, or empty when there are none.
    QString note() const;

private:
    // Shows the counts and the first rows of m_rows.
    void showRows();

    QString m_source;
    // The counts and first rows, as the check box takes the first row.
    QuestionCsv::ReadResult m_rows;
    QCheckBox* m_headings = nullptr;
    QPushButton* m_import = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_skipped = nullptr;
    QLabel* m_note = nullptr;
    QTableWidget* m_table = nullptr;
};
