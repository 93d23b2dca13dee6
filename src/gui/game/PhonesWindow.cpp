/*
 * Lets the host serve the game to phones and manage who has joined. Start and Stop drive the
 * PlayServer. showServing then copies its running state into the buttons, the read-only join link,
 * its QR code and the status text, and refreshes the player table. The table is rebuilt in full
 * from the server's list on every player or claim signal, and the selection is kept by card
 * number. The selected row decides whether Accept Verdict and Remove Player are enabled. Closing
 * the window stops serving.
 */
#include "gui/game/PhonesWindow.h"

#include "gui/game/QrCode.h"
#include "gui/shell/FixedWindow.h"
#include "play/PlayServer.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kCodeSide = 200;

} // namespace

PhonesWindow::PhonesWindow(PlayServer& server, QWidget* parent)
    : QMainWindow(parent)
    , m_server(server)
{
    QWidget* content = setUpFixedWindow(this, QStringLiteral("PhonesWindow"), tr("Phones"),
                                        QSize(ContentWidth, ContentHeight));
    m_startButton = makeButton(content, "startButton", tr("Start"), {12, 12, 90, 24});
    m_stopButton = makeButton(content, "stopButton", tr("Stop"), {108, 12, 90, 24});
    m_statusLabel = makeLabel(content, "statusLabel", QString(), {210, 8, 338, 44});
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_linkCaption = makeLabel(content, "linkCaption", tr("Join link:"), {12, 62, 70, 20});
    m_linkField = makeField(content, "linkField", {86, 60, 462, 24});
    m_linkField->setReadOnly(true);
    m_linkCaption->setBuddy(m_linkField);
    m_codeLabel = makeLabel(content, "codeLabel", QString(), {12, 96, kCodeSide, kCodeSide});
    m_codeLabel->setAlignment(Qt::AlignCenter);
    m_codeLabel->setAccessibleName(tr("QR code of the join link"));
    m_playerCountLabel = makeLabel(content, "playerCountLabel", QString(), {224, 96, 324, 20});

    m_playerList = new QTreeWidget(content);
    m_playerList->setObjectName(QStringLiteral("playerList"));
    m_playerList->setGeometry(224, 120, 324, 226);
    m_playerList->setRootIsDecorated(false);
    m_playerList->setHeaderLabels({tr("Name"), tr("Card"), tr("Connected"), tr("Claim")});
    m_playerList->header()->setStretchLastSection(true);
    m_playerList->setColumnWidth(0, 110);
    m_playerList->setColumnWidth(1, 44);
    m_playerList->setColumnWidth(2, 76);
    m_playerList->setAccessibleName(tr("Players"));

    m_acceptButton = makeButton(content, "acceptButton", tr("Accept Verdict"), {224, 354, 150, 24});
    m_removeButton = makeButton(content, "removeButton", tr("Remove Player"), {380, 354, 168, 24});

    connect(m_startButton, &QPushButton::clicked, this, &PhonesWindow::startServing);
    connect(m_stopButton, &QPushButton::clicked, this, &PhonesWindow::stopServing);
    connect(m_acceptButton, &QPushButton::clicked, this, &PhonesWindow::acceptVerdict);
    connect(m_removeButton, &QPushButton::clicked, this, &PhonesWindow::removePlayer);
    connect(m_playerList, &QTreeWidget::itemSelectionChanged, this, &PhonesWindow::showPlayers);
    connect(&m_server, &PlayServer::playersChanged, this, &PhonesWindow::showPlayers);
    connect(&m_server, &PlayServer::claimMade, this, &PhonesWindow::showPlayers);
    answerMenuCommand(MenuCommand::FileClose, [this] { FileClose(); });
    // The window may open with the server already running, so its state is read rather than
    // assumed.
    showServing();
}

void PhonesWindow::startServing()
{
    // A running server is left as it is, and no servingChanged is emitted.
    if (m_server.isRunning())
        return;
    const bool started = m_server.start();
    // Shown before the error text, so that the failure message replaces the idle status line.
    // servingChanged is emitted either way.
    showServing();
    if (!started)
        m_statusLabel->setText(tr("The game could not be served: %1").arg(m_server.errorString()));
    emit servingChanged();
}

void PhonesWindow::stopServing()
{
    if (!m_server.isRunning())
        return;
    m_server.stop();
    showServing();
    emit servingChanged();
}

void PhonesWindow::showServing()
{
    const bool running = m_server.isRunning();
    m_startButton->setEnabled(!running);
    m_stopButton->setEnabled(running);
    m_linkField->setText(running ? m_server.joinUrl().toString() : QString());
    m_linkField->setEnabled(running);
    // The code is drawn from the link field's text, so it encodes exactly the link shown,
    // kCodeSide pixels square. When the server is stopped, both are empty.
    m_codeLabel->setPixmap(running ? QPixmap::fromImage(QrCode::scaled(m_linkField->text(), kCodeSide))
                                   : QPixmap());
    if (running) {
        m_statusLabel->setText(
            m_server.onLoopbackOnly()
                ? tr("This computer is on no private network: only a browser on this computer can join.")
                : tr("Players join by scanning the code, or by opening the link, on this network."));
    } else {
        m_statusLabel->setText(tr("Start serves the game to phones on this computer's network."));
    }
    showPlayers();
}

void PhonesWindow::showPlayers()
{
    // Read before clear(), which drops the selection. It is restored below by matching card
    // numbers, since every item is made anew.
    const qint64 selected = selectedCard();
    const QList<PlayerInfo> players = m_server.players();
    m_playerCountLabel->setText(players.size() == 1 ? tr("1 player") : tr("%1 players").arg(players.size()));
    // Blocked so that clearing and reselecting fire no itemSelectionChanged, which is connected to
    // this very method.
    m_playerList->blockSignals(true);
    m_playerList->clear();
    for (const PlayerInfo& player : players) {
        auto* item = new QTreeWidgetItem(m_playerList);
        // Names are shown as text, whatever they hold.
        item->setText(0, player.name.isEmpty() ? tr("(no name)") : player.name);
        item->setText(1, QString::number(player.card));
        item->setText(2, player.connected ? tr("Yes") : tr("No"));
        item->setText(3, player.claim.isEmpty()
                             ? QString()
                             : (player.claimAccepted ? tr("%1 (accepted)").arg(player.claim) : player.claim));
        // The card number is kept on the row, so selectedCard can find the player whatever the
        // text columns show.
        item->setData(0, Qt::UserRole, player.card);
        if (player.card == selected)
            item->setSelected(true);
    }
    m_playerList->blockSignals(false);
    // Read again: if the selected player is gone, no row is selected and both buttons turn off.
    const qint64 card = selectedCard();
    const auto chosen = std::find_if(players.cbegin(), players.cend(),
                                     [card](const PlayerInfo& player) { return player.card == card; });
    // Accept needs a selected player with a claim not yet accepted. Remove needs only a selected
    // player.
    m_acceptButton->setEnabled(chosen != players.cend() && !chosen->claim.isEmpty() &&
                               !chosen->claimAccepted);
    m_removeButton->setEnabled(chosen != players.cend());
}

qint64 PhonesWindow::selectedCard() const
{
    const QList<QTreeWidgetItem*> items = m_playerList->selectedItems();
    // 0 stands for no selection, and acceptVerdict and removePlayer then skip the server call.
    // With several rows selected, the first one counts.
    return items.isEmpty() ? 0 : items.constFirst()->data(0, Qt::UserRole).toLongLong();
}

void PhonesWindow::acceptVerdict()
{
    if (const qint64 card = selectedCard())
        m_server.acceptClaim(card);
    // Refreshed here as well, whether or not the server signals the change.
    showPlayers();
}

void PhonesWindow::removePlayer()
{
    if (const qint64 card = selectedCard())
        m_server.removePlayer(card);
    showPlayers();
}

void PhonesWindow::closeEvent(QCloseEvent* event)
{
    // The server stops with the window. When it is not running, stopServing returns at once and
    // emits nothing.
    stopServing();
    QMainWindow::closeEvent(event);
}

void PhonesWindow::FileClose()
{
    close();
}
