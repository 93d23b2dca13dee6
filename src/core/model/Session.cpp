/*
 * Keeps the run's state and signals each change to the windows. What the card and labels show
 * moves only when told: showTitle copies the typed title, showEntryCount the list's size, and
 * showRows the answers of chosen rows. A deal chooses those rows through Dealing and notes whether
 * the centre cell is fixed, so that a later layout change can rewrite it.
 */
#include "core/model/Session.h"

#include "core/card/Dealing.h"
#include "core/card/NumberText.h"

Session::Session(QObject* parent)
    : QObject(parent)
{}

void Session::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void Session::showTitle()
{
    // Emitted every time: the label is redrawn at once on each keystroke, even an unchanged one.
    m_shownTitle = m_title;
    emit shownTitleChanged(m_shownTitle);
}

void Session::setCurrentDocument(const QString& nativePath)
{
    m_documentPath = nativePath;
    m_documentLoaded = true;
    emit documentChanged();
}

void Session::setRunningCount(qint64 count)
{
    m_runningCount = count;
    emit documentChanged();
}

void Session::addToRunningCount(qint64 delta)
{
    setRunningCount(m_runningCount.value_or(0) + delta);
}

void Session::forgetDocument()
{
    m_documentPath.clear();
    m_documentLoaded = false;
    m_runningCount.reset();
    emit documentChanged();
}

void Session::showEntryCount()
{
    setShownEntryCount(m_questions.count());
}

void Session::setShownEntryCount(qint64 count)
{
    m_shownEntryCount = count;
    emit shownEntryCountChanged(count);
}

void Session::setCentreOption(bool on)
{
    if (on == m_centreOption)
        return;
    m_centreOption = on;
    emit centreOptionChanged(on);
}

void Session::setBatchCountText(const QString& text)
{
    if (text == m_batchCountText)
        return;
    m_batchCountText = text;
    emit batchCountTextChanged(text);
}

qint64 Session::batchCount() const
{
    return NumberText::toCount(m_batchCountText);
}

bool Session::dealWarnsOfShortList() const
{
    // With 24 entries and a batch count of 0 a deal warns; with a batch count of 3 it does not.
    return m_questions.count() < 25 && batchCount() == 0;
}

bool Session::deal(RandomSource& source)
{
    const qint64 count = m_questions.count();
    if (count < 1)
        return false;
    showRows(Dealing::chooseRows(count, source));
    return true;
}

void Session::showRows(const std::array<qint64, CardGrid::CellCount>& rows)
{
    const std::array<QString, CardGrid::CellCount> cells = cellsOf(rows);
    // Cells are numbered from 1 and the array from 0, so cell k takes cells[k - 1].
    for (int k = 1; k <= CardGrid::CellCount; ++k)
        m_card.setCell(k, cells[size_t(k - 1)]);
    // This takes the option as it was at this deal, so turning the option off later leaves the
    // centre fixed until the next deal.
    m_centreFixed = m_centreOption;
}

std::array<QString, CardGrid::CellCount>
Session::cellsOf(const std::array<qint64, CardGrid::CellCount>& rows) const
{
    return Dealing::cardTexts(m_questions, rows,
                              m_centreOption ? std::optional<QString>(centreText()) : std::nullopt);
}

QString Session::centreText() const
{
    // Three spaces give the program's name, while a text with words keeps its spaces as typed,
    // untrimmed.
    return m_layout.freeSpaceText.trimmed().isEmpty() ? defaultCentreText() : m_layout.freeSpaceText;
}

void Session::setLayout(const PrintLayout& layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    // Any layout change rewrites a fixed centre, not only a new free-space text.
    if (m_centreFixed)
        m_card.setCell(CardGrid::CentreCell, centreText());
    emit layoutChanged();
}

void Session::reset()
{
    m_questions.clear();
    forgetDocument();
    setTitle(defaultTitle());
    setShownEntryCount(0);
}
