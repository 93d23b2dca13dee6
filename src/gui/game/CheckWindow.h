#pragma once

#include "core/card/CardGrid.h"
#include "gui/shell/MenuHandler.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

class CheckedCardView;
class DeckReplay;
class GameNight;
class QLabel;
class QLineEdit;
class QPushButton;
class QuestionList;

// "Check Card": deals a card of a numbered deck again from its code and number, draws it as it was
// printed, and shows which of its cells have been called and whether it has a bingo, in type to
// be read across the table. The empty window says what to type.
class CheckWindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    // The content's size at first, and its least: the card grows with the window.
    static constexpr int ContentWidth = 640;
    static constexpr int ContentHeight = 560;

    // game: whose calls are checked; list: the question list the deck was dealt from.
    CheckWindow(GameNight& game, const QuestionList& list, QWidget* parent = nullptr);
    ~CheckWindow() override;

    // The text a fixed centre cell shows: the free-space text the cards are printed with.
    void setCentreText(const QString& text);
    // The title the cards are printed with.
    void setTitle(const QString& title);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // "Check", Return and Enter: deals the card the fields name again and shows it with its calls.
    void checkCard();
    void FileClose();
    // Drops the cards kept from the last check, or stops the dealing under way.
    void listChanged();

private:
    // Marks the cells of the card shown that have been called, and says whether it has a bingo.
    void showCalls();
    // Draws the card shown as it was printed.
    void showPage();
    // Places the card, its verdict and the labels that follow the window's size.
    void layOut();
    // The verdict in the largest type its place holds, up to the window's verdict type.
    void fitVerdict();
    // Deals the replay on up to card `card`, with a progress when that is far; false, with a
    // message, when the user stopped it or the list changed meanwhile.
    bool dealTo(qint64 card);

    GameNight& m_game;
    const QuestionList& m_list;

    // The card shown, once one has been checked.
    bool m_cardShown = false;
    bool m_centreOption = false;
    QString m_centreText;
    QString m_title;
    qint64 m_cardNumber = 0;
    QString m_cardCode;
    QWidget* m_content = nullptr;
    std::array<QString, CardGrid::CellCount> m_texts;

    // The deck checked last, dealt as far as it has been asked for.
    std::unique_ptr<DeckReplay> m_replay;
    bool m_dealing = false;
    bool m_listChanged = false;

    CheckedCardView* m_cardView = nullptr;              // the card as printed, with the calls marked
    std::array<QLabel*, CardGrid::CellCount> m_cells{}; // cell1 .. cell25: the cells, for screen readers
    QLabel* m_deckCaption = nullptr;                    // "Deck:" caption
    QLineEdit* m_deckField = nullptr;                   // the deck code, as printed on the card
    QLabel* m_cardCaption = nullptr;                    // "Card:" caption
    QLineEdit* m_cardField = nullptr;                   // the card's number in its deck
    QPushButton* m_checkButton = nullptr;               // "Check": deals the card again and checks it
    QLabel* m_messageLabel = nullptr;   // why a check failed, or that a short code checks less well
    QLabel* m_cardShownLabel = nullptr; // which card the cells show
    QLabel* m_verdictLabel = nullptr;   // the verdict: bingo or how close, in large type beside the card
    QLabel* m_typingHint = nullptr;     // in the empty window, what to type from the card
};
