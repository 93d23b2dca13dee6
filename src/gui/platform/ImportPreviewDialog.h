#pragma once

#include "core/documents/QuestionCsv.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Import Questions": the first rows an import would add, as they will be added, how many rows
// that makes, how many are skipped and why, and a note on rows longer than the entry window
// allows. "Import" adds them, "Cancel" changes nothing.
class ImportPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    // How many of the rows the table shows.
    static constexpr int ShownRows = 20;

    // source: the file's name or the clipboard, as the summary names it.
    ImportPreviewDialog(const QString& source, const QuestionCsv::ReadResult& rows,
                        QWidget* parent = nullptr);

    // "1,234 rows will be added to the list from “questions.csv”."
    QString summary() const;
    // Why rows are skipped, or empty when none is.
    QString skipped() const;
    // The note on rows longer than the entry window allows, or empty when there are none.
    QString note() const;

private:
    QLabel* m_summary = nullptr;
    QLabel* m_skipped = nullptr;
    QLabel* m_note = nullptr;
    QTableWidget* m_table = nullptr;
};
