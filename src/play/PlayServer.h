#pragma once

#include "core/game/DeckCode.h"
#include "core/game/DeckReplay.h"
#include "play/PeerRateLimit.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class GameNight;
class PlayHttpServer;
class QHostAddress;
class PlayListener;
class QHttpServerRequest;
class QHttpServerResponder;
class QJsonObject;
class QTcpSocket;
class QuestionList;

// What the phones' cards show besides their answers.
struct PlayCardSettings
{
    QString title;         // the card's title as printed
    QString freeSpaceText; // the centre cell's text when the centre option is on
    bool centreOption = false;
};

// A player as the host's window lists them.
struct PlayerInfo
{
    qint64 card = 0;        // the player's card number in the deck: their id for the host
    QString name;           // as typed, at most 20 characters (may be empty)
    bool connected = false; // a push connection is open now
    QString claim;          // the last claim's verdict text, empty when none
    bool claimAccepted = false;
};

// The game served to phones on the room's network: each phone joins with the key of the address the
// host shows, is dealt a card of the deck, marks it, follows the calls as they are made and claims
// a bingo, which the host judges. The host's game (calls, pattern) comes from GameNight; the
// answer of the call on screen reaches no phone before the host shows it.
//
// The protocol: under /j/<key>/, the page (index.html, play.js, play.css from the resources' play
// folder), POST join, GET state, POST mark, POST claim with the player's token in the
// X-Player-Token header, and GET events?t=<token>, a stream of Server-Sent Events carrying the
// player's state on every change. Every request is taken as hostile: the key is checked first,
// every size is capped, each peer's rate is limited, and an error is a status with an empty body.
class PlayServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxPlayers = 500;
    static constexpr int MaxBodyBytes = 4096;
    static constexpr int MaxNameCharacters = 20;

    PlayServer(const QuestionList& list, GameNight& game, QObject* parent = nullptr);
    ~PlayServer() override; // stops

    // Listens on the computer's private addresses and loopback, on `port` or, for 0, on a free port
    // that every address shares. False with errorString() when it cannot; nothing listens then.
    // Each start has a new key and no players: phones of an earlier start cannot come back.
    bool start(quint16 port = 0);
    // Every phone is told the game has ended; nothing listens after.
    void stop();
    bool isRunning() const { return m_http != nullptr; }
    // "http://192.168.1.23:8741/j/<key>/": a private address where there is one, else 127.0.0.1.
    QUrl joinUrl() const;
    // "192.168.1.23:8741"
    QString shortAddress() const;
    // The computer has no private address: serving 127.0.0.1 (and ::1) only.
    bool onLoopbackOnly() const { return m_onLoopbackOnly; }
    QString errorString() const { return m_error; }
    // Serves 127.0.0.1 alone from the next start, whatever addresses the computer has: for tests
    // and for trying the page on this computer.
    void setLoopbackOnly(bool on) { m_loopbackOnly = on; }

    // Phones take cards firstCard, firstCard+1, ... of this deck. Without it the server deals from
    // a deck of its own, card 1 first. Phones already in keep their order and take their numbers
    // afresh from firstCard; a card that changed loses its marks and claim.
    void setDeck(const DeckCode& code, qint64 firstCard);
    void setCardSettings(const PlayCardSettings& settings);
    // The caller's Show Answer for the call on screen. A Next or Back hides the answer again on its
    // own; an answer once shown stays in every phone's list of answers.
    void setAnswerShown(bool shown);
    // Clears every phone's marks and claims; cards stay.
    void newGame();
    QList<PlayerInfo> players() const;
    // The player's token stops working at once and their push streams close.
    void removePlayer(qint64 card);
    // The player's page then shows the verdict.
    void acceptClaim(qint64 card);

signals:
    void playersChanged();
    void claimMade(qint64 card, const QString& text); // e.g. "Ana, card 7: Bingo, four corners"

private:
    using Cells = std::array<QString, 25>;
    struct Claim
    {
        QString text;
        bool bingo = false;
        bool accepted = false;
        // The calls made when it was judged: a verdict that counted a call whose answer is not out
        // yet waits for it, or it would tell the phone whether that answer is on its card.
        qint64 calls = 0;
    };
    struct Player
    {
        qint64 card = 0;
        QString name;
        QByteArray tokenHash; // SHA-256 of the token: looked up without a timing clue to the token
        Cells cells;
        std::array<bool, 25> marks{};
        std::optional<Claim> claim;
        QList<QPointer<QTcpSocket>> streams;
    };

    bool listenOn(const QList<QHostAddress>& addresses, quint16 port);
    void handle(const QHttpServerRequest& request, QHttpServerResponder& responder);
    void join(const QHttpServerRequest& request, QHttpServerResponder& responder);
    void mark(Player& player, const QHttpServerRequest& request, QHttpServerResponder& responder);
    void claim(Player& player, QHttpServerResponder& responder, const QByteArray& body);
    void openStream(Player& player, QHttpServerResponder& responder);
    void sendState(const Player& player, QHttpServerResponder& responder);
    Player* playerByToken(const QByteArray& token);
    Player* playerByCard(qint64 card);

    // The deck's cells for a card number, as its printed card has them.
    Cells cellsOf(qint64 card);
    void redeal();
    Claim verdictOf(const Player& player) const;

    QJsonObject gameState(bool ended) const;
    QByteArray stateOf(const Player& player, const QJsonObject& game) const;
    void pushSoon(Player* player = nullptr);
    void push();
    void dropStreams(Player& player);

    const QuestionList& m_list;
    GameNight& m_game;
    std::unique_ptr<PlayHttpServer> m_http;
    QList<PlayListener*> m_listeners; // the HTTP server's children
    bool m_loopbackOnly = false;
    bool m_onLoopbackOnly = false;
    QUrl m_joinUrl;
    QString m_error;
    QByteArray m_key;
    QHash<QString, QByteArray> m_files; // the page's files by name, read at start

    PlayCardSettings m_settings;
    std::optional<DeckCode> m_deck;
    bool m_ownDeck = true;
    qint64 m_firstCard = 1;
    qint64 m_nextCard = 1;
    std::optional<DeckReplay> m_replay;
    std::vector<std::unique_ptr<Player>> m_players;

    // How many calls there were when the host last showed the latest call's answer; 0 for none.
    // The latest call's answer reaches the phones only while it is still the latest, in the same
    // order: a new game or entries joining or leaving hide it again.
    qint64 m_revealedCalls = 0;

    PeerRateLimit m_rate;
    QTimer m_pushTimer;
    QTimer m_keepAlive;
    bool m_pushAll = false;
    QList<qint64> m_pushCards;
};
