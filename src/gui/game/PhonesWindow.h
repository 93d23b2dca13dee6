#pragma once

#include "gui/shell/MenuHandler.h"

#include <QMainWindow>

class PlayServer;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Phones": the host starts and stops the game served to the players' phones on this computer's
// own network, and sees who joined. Started, it shows the join link whole (to select and copy),
// its QR code, the number of players and each player (name, card, connected or not, claim), with
// Accept Verdict for a claim and Remove Player. Nothing listens until Start, and nothing after
// Stop or once the window is closed.
class PhonesWindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    static constexpr int ContentWidth = 560;
    static constexpr int ContentHeight = 390;

    explicit PhonesWindow(PlayServer& server, QWidget* parent = nullptr);

signals:
    // The server started or stopped.
    void servingChanged();

protected:
    // Closing the window ends the game on every phone, as Stop does.
    void closeEvent(QCloseEvent* event) override;

private slots:
    // "Start": listens on this computer's private addresses, or says why it cannot.
    void startServing();
    // "Stop": every phone hears the game has ended; nothing listens any more.
    void stopServing();
    // "Accept Verdict": the selected player's page shows the verdict of their claim.
    void acceptVerdict();
    // "Remove Player": the selected player's card stops working at once.
    void removePlayer();
    void FileClose();

private:
    // Shows the server's state: the link, the code, the players.
    void showServing();
    void showPlayers();
    // The card number of the player selected in the list; 0 for none.
    qint64 selectedCard() const;

    PlayServer& m_server;

    QPushButton* m_startButton = nullptr;  // "Start": serves the game to phones
    QPushButton* m_stopButton = nullptr;   // "Stop": ends it on every phone
    QLabel* m_statusLabel = nullptr;       // what the server is doing, or why it cannot
    QLabel* m_linkCaption = nullptr;       // "Join link:"
    QLineEdit* m_linkField = nullptr;      // the join link, whole, to select and copy
    QLabel* m_codeLabel = nullptr;         // the join link's QR code
    QLabel* m_playerCountLabel = nullptr;  // "3 players"
    QTreeWidget* m_playerList = nullptr;   // name, card, connected, claim
    QPushButton* m_acceptButton = nullptr; // "Accept Verdict": sends the selected claim's verdict
    QPushButton* m_removeButton = nullptr; // "Remove Player": the selected player's card stops
};
