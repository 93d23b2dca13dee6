#pragma once

#include "core/card/CardGrid.h"
#include "core/card/QuestionList.h"
#include "core/model/PrintLayout.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class RandomSource;

// The program's state for one run, without any widget: the question list, the card (its 25 cells
// and the title it shows), the title being typed, the current document, the deal settings and the
// batch count. The windows show it and pass what the user does to it; a widget's text is set from
// here and never read back as state.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject* parent = nullptr);

    static QString defaultTitle() { return QStringLiteral("Bingo"); }
    // The centre cell's text while the centre option is on, unless the layout gives one.
    static QString defaultCentreText() { return QStringLiteral("Tessaline"); }
    // The text the centre cell carries while the centre option is on: the layout's free-space
    // text, or the program's name when that is empty or blank.
    QString centreText() const;

    QuestionList& questions() { return m_questions; }
    const QuestionList& questions() const { return m_questions; }
    CardGrid& card() { return m_card; }
    const CardGrid& card() const { return m_card; }

    // The title as typed: the document's title, and what the title label shows once copied.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // The title the card shows; it follows the typed title only when told to.
    QString shownTitle() const { return m_shownTitle; }
    void showTitle();

    // The current document: its native path (empty when there is none), whether it is loaded,
    // and the running count of entries (none after a reset).
    QString documentPath() const { return m_documentPath; }
    bool documentLoaded() const { return m_documentLoaded; }
    std::optional<qint64> runningCount() const { return m_runningCount; }
    void setCurrentDocument(const QString& nativePath);
    void setRunningCount(qint64 count);
    // Adds to the running count; none counts as 0.
    void addToRunningCount(qint64 delta);
    // No document, no running count.
    void forgetDocument();

    // The number of entries the entry count shows, taken from the list when told to.
    qint64 shownEntryCount() const { return m_shownEntryCount; }
    void showEntryCount();
    void setShownEntryCount(qint64 count);

    bool centreOption() const { return m_centreOption; }
    void setCentreOption(bool on);
    // The batch count as typed; read as a number where it is used.
    QString batchCountText() const { return m_batchCountText; }
    void setBatchCountText(const QString& text);
    qint64 batchCount() const;

    // Whether a deal now would warn that answers repeat: fewer than 25 entries, outside a batch
    // (while a batch runs its count is above 0, so the warning is not given once per card).
    bool dealWarnsOfShortList() const;
    // Deals 25 answers from the list onto the card, the centre cell fixed when the option is on.
    // False, with the card unchanged, when the list is empty.
    bool deal(RandomSource& source);
    // Puts the answers of these list rows (cell 1 first) onto the card, the centre cell fixed when
    // the option is on: what a deal does once it has chosen its rows.
    void showRows(const std::array<qint64, CardGrid::CellCount>& rows);
    // The texts those rows put on the card, cell 1 first, without putting them there.
    std::array<QString, CardGrid::CellCount>
    cellsOf(const std::array<qint64, CardGrid::CellCount>& rows) const;
    // Whether the card's centre cell holds the centre text: the card was dealt with the centre
    // option on. Such a cell follows the free-space text when the layout changes it.
    bool centreFixed() const { return m_centreFixed; }

    // How cards go on paper, and the free-space text; not saved here (see PrintLayout::save). A
    // new free-space text goes into the card's centre cell at once when the centre is fixed.
    const PrintLayout& layout() const { return m_layout; }
    void setLayout(const PrintLayout& layout);

    // An empty list and title as at start: what Reset does.
    void reset();

signals:
    void titleChanged(const QString& title);
    void shownTitleChanged(const QString& title);
    void documentChanged();
    void shownEntryCountChanged(qint64 count);
    void centreOptionChanged(bool on);
    void batchCountTextChanged(const QString& text);
    void layoutChanged();

private:
    QuestionList m_questions;
    CardGrid m_card;
    QString m_title = defaultTitle();
    QString m_shownTitle;
    QString m_documentPath;
    bool m_documentLoaded = false;
    std::optional<qint64> m_runningCount;
    qint64 m_shownEntryCount = 0;
    bool m_centreOption = false;
    bool m_centreFixed = false;
    QString m_batchCountText;
    PrintLayout m_layout;
};
