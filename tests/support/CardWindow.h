#pragma once

#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"
#include "gui/page/CardPage.h"
#include "gui/windows/Window1.h"
#include "support/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>

#include <memory>

// Helpers for tests that print the main window's card.
namespace CardWindow {

// Appends entries "Question N" / answer, N from 1; answers are "Answer N", or "AnswerNN" (one word)
// with oneWordAnswers.
inline void fill(Window1& window, int count, bool oneWordAnswers = false)
{
    const qint64 first = window.session().questions().count() + 1;
    for (qint64 i = first; i < first + count; ++i) {
        const QString answer = oneWordAnswers ? QStringLiteral("Answer%1").arg(i, 2, 10, QLatin1Char('0'))
                                              : QStringLiteral("Answer %1").arg(i);
        window.session().questions().append({QStringLiteral("Question %1").arg(i), answer});
    }
}

// The 25 cell texts the window shows, cell 1 first.
inline QStringList cells(const Window1& window)
{
    QStringList texts;
    for (int k = 1; k <= 25; ++k)
        texts << child<QLabel>(&window, QByteArray("StaticText" + QByteArray::number(k)).constData())->text();
    return texts;
}

// The 25 cell texts of the session's card, cell 1 first: during a batch, the card just dealt,
// which the labels show only once the batch is over.
inline QStringList sessionCells(const Window1& window)
{
    QStringList texts;
    for (int k = 1; k <= 25; ++k)
        texts << window.session().card().cell(k);
    return texts;
}

inline QStringList initialCells()
{
    QStringList texts;
    for (int k = 1; k <= 25; ++k)
        texts << QStringLiteral("Entry %1").arg(k);
    return texts;
}

inline QString titleLabel(const Window1& window)
{
    return child<QLabel>(&window, "StaticText26")->text();
}

// Records every card the window deals (with the system's own random source) and what the batch
// count field read as each deal began: a deal of its own, or a batch's card.
class DealRecorder
{
public:
    explicit DealRecorder(Window1& window)
        : m_window(window)
    {
        window.setRandomSourceFactory([this] {
            ++m_deals;
            m_labels << cells(m_window);
            m_countTexts << m_window.session().batchCountText();
            return std::make_unique<SystemRandomSource>();
        });
        window.setDealObserver([this](const CardPage& card) {
            m_batchCards << QStringList(card.cells.cbegin(), card.cells.cend());
        });
    }

    int deals() const { return m_deals; }
    QStringList countTexts() const { return m_countTexts; }
    // What the cell labels showed as each deal began.
    QList<QStringList> labels() const { return m_labels; }
    // The cards a batch dealt, in order; or, for deals of their own, the card shown.
    QList<QStringList> cards() const
    {
        if (!m_batchCards.isEmpty())
            return m_batchCards;
        return m_deals > 0 ? QList<QStringList>{sessionCells(m_window)} : QList<QStringList>();
    }

private:
    Window1& m_window;
    int m_deals = 0;
    QList<QStringList> m_labels;
    QStringList m_countTexts;
    QList<QStringList> m_batchCards;
};

} // namespace CardWindow
