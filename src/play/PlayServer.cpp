/*
 * Serves a bingo game to phones on the local network over HTTP and keeps each player's card,
 * marks, claim and push streams. start binds one listener per address on a shared port, makes a
 * new key and reads the page files; every request then passes through handle, which checks the
 * peer's rate, the key and the body size before routing to the page, join, state, mark, claim or
 * the event stream. Host actions and caller or pattern signals call pushSoon, which gathers them
 * so a zero-delay timer sends one event per affected player. Each player's JSON is the shared
 * gameState plus their own fields from stateOf, and both hold back the latest call's answer until
 * the host shows it.
 */
#include "play/PlayServer.h"

#include "core/card/Dealing.h"
#include "core/card/NumberText.h"
#include "core/card/QuestionList.h"
#include "core/card/TypedText.h"
#include "core/game/CardVerdict.h"
#include "core/game/Deck.h"
#include "core/game/GameNight.h"
#include "core/model/Session.h"
#include "play/PlayAddresses.h"
#include "play/PlayHttpServer.h"
#include "play/PlayListener.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace {

using Status = QHttpServerResponder::StatusCode;
using Method = QHttpServerRequest::Method;

// A peer may make 20 requests a second, with bursts of 40: a page load and a game's taps are far
// below it.
constexpr double kRequestsPerSecond = 20;
constexpr double kRequestBurst = 40;
// Push streams a player may hold at once (a phone with the page open twice); the oldest goes.
constexpr int kStreamsPerPlayer = 4;
// A push stream whose phone stopped reading is closed before it holds more than this.
constexpr qint64 kMaxUnsent = 1024 * 1024;
// A comment line on every stream now and then keeps the phones' networks from dropping it as idle.
constexpr int kKeepAliveMs = 25000;

// A page's files: the names served under the key and their types.
struct PageFile
{
    const char* name;
    const char* type;
};
// handle looks routes up in this list, with an empty route standing for index.html, and start
// reads each file from the resources' play folder.
constexpr PageFile kPageFiles[] = {
    {"index.html", "text/html; charset=utf-8"},
    {"play.js", "text/javascript; charset=utf-8"},
    {"play.css", "text/css; charset=utf-8"},
};

// Draws `bytes` bytes from the system generator and returns them URL-safe base64 without padding,
// so the result can sit in a path or query unescaped: 12 bytes make 16 characters and 16 bytes
// make 22.
QByteArray randomText(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator* source = QRandomGenerator::system();
    for (char& byte : data)
        byte = char(source->bounded(256));
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The 32-byte raw digest; a player's token is kept only in this form.
QByteArray hashOf(const QByteArray& token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

// Compares the whole of both, whatever their first difference, so that the time taken tells
// nothing of how much of a guessed key was right.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // Only the comparison of contents is uniform; a length difference returns at once.
    if (a.size() != b.size())
        return false;
    // Each XOR is zero only where the bytes match, and OR-ing them leaves a nonzero result if any
    // pair differed: "ab" against "ac" leaves 0x01.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The name the page reads in the state's "pattern" field; Line falls through to the final return.
QString patternName(WinningPattern pattern)
{
    switch (pattern) {
    case WinningPattern::Line:
        break;
    case WinningPattern::TwoLines:
        return QStringLiteral("twoLines");
    case WinningPattern::Corners:
        return QStringLiteral("corners");
    case WinningPattern::BothDiagonals:
        return QStringLiteral("diagonals");
    case WinningPattern::FullCard:
        return QStringLiteral("full");
    }
    return QStringLiteral("line");
}

// Every response: no script or style from elsewhere, no guessing of types, nothing kept by the
// browser or told to another site.
void reply(QHttpServerResponder& responder, Status status, const QByteArray& body = {},
           const QByteArray& type = {})
{
    // Content-Length is always written, so an error reply is a status with a zero-length body.
    responder.writeStatusLine(status);
    if (!type.isEmpty())
        responder.writeHeader("Content-Type", type);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("Content-Security-Policy", "default-src 'self'");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    responder.writeBody(body);
}

// Empty for a parse error or for JSON whose top level is not an object, such as an array or a
// number.
std::optional<QJsonObject> jsonObjectOf(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

PlayServer::PlayServer(const QuestionList& list, GameNight& game, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_game(game)
    , m_rate(kRequestsPerSecond, kRequestBurst)
{
    // A single-shot timer with no delay fires once the event loop regains control, so several
    // pushSoon calls in one host action become a single push.
    m_pushTimer.setSingleShot(true);
    m_pushTimer.setInterval(0);
    connect(&m_pushTimer, &QTimer::timeout, this, &PlayServer::push);
    // Every 25 seconds each open stream gets ":\n\n", a Server-Sent Events comment line the
    // browser ignores, and the rate limiter's forgetIdle is called.
    m_keepAlive.setInterval(kKeepAliveMs);
    connect(&m_keepAlive, &QTimer::timeout, this, [this] {
        for (const auto& player : m_players) {
            for (const QPointer<QTcpSocket>& stream : player->streams) {
                if (stream)
                    stream->write(":\n\n");
            }
        }
        m_rate.forgetIdle();
    });
    // A new order makes the latest call a different one, so a reveal recorded for the old order
    // must not carry over.
    connect(&m_game.caller(), &CallerGame::orderChanged, this, [this] { m_revealedCalls = 0; });
    connect(&m_game.caller(), &CallerGame::changed, this, [this] { pushSoon(); });
    connect(&m_game, &GameNight::patternChanged, this, [this] { pushSoon(); });
}

PlayServer::~PlayServer()
{
    // Phones still connected are sent the ended event before the server goes.
    stop();
}

bool PlayServer::start(quint16 port)
{
    // Stopping first means each start begins from nothing, with a new key and no players.
    stop();
    m_error.clear();
    // With loopback-only set the private list stays empty, and an empty list also marks the run as
    // loopback-only.
    const QList<QHostAddress> privateOnes =
        m_loopbackOnly ? QList<QHostAddress>{} : PlayAddresses::privateAddresses();
    m_onLoopbackOnly = privateOnes.isEmpty();
    const QHostAddress joinAddress = PlayAddresses::joinAddress(privateOnes);
    // The address phones are given first: with port 0 it picks the port the others share.
    QList<QHostAddress> addresses{joinAddress};
    // The join address may also be one of the private ones or IPv4 loopback, so duplicates are
    // skipped to avoid binding the same address twice.
    for (const QHostAddress& address :
         privateOnes + QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}) {
        if (!addresses.contains(address))
            addresses.append(address);
    }
    if (!m_loopbackOnly)
        addresses.append(QHostAddress(QHostAddress::LocalHostIPv6));

    // Every request the HTTP server receives is passed to handle.
    m_http = std::make_unique<PlayHttpServer>(
        [this](const QHttpServerRequest& request, QHttpServerResponder& responder) {
            handle(request, responder);
        });
    // A free port of one address may be taken on another: a few ports are tried.
    const int attempts = port == 0 ? 10 : 1;
    bool listening = false;
    // With port 0 each attempt asks anew for a free port; with a fixed port a single attempt is
    // made.
    for (int attempt = 0; attempt < attempts && !listening; ++attempt)
        listening = listenOn(addresses, port);
    // On failure nothing is left listening, and m_error holds the failing listener's message.
    if (!listening) {
        m_http.reset();
        m_listeners.clear();
        return false;
    }

    // A new key and an empty player list mean links and tokens from an earlier start stop working.
    m_key = randomText(12);
    m_players.clear();
    m_nextCard = m_firstCard;
    m_files.clear();
    // A file missing from the resources is left out of m_files, and a request for it gets 404.
    for (const PageFile& file : kPageFiles) {
        QFile resource(QStringLiteral(":/play/") + QLatin1String(file.name));
        if (resource.open(QIODevice::ReadOnly))
            m_files.insert(QLatin1String(file.name), resource.readAll());
    }
    m_joinUrl = QUrl();
    m_joinUrl.setScheme(QStringLiteral("http"));
    m_joinUrl.setHost(joinAddress.toString());
    // The first listener is the join address's, since listenOn fails whenever the first address
    // cannot be bound, and every other listener shares its port.
    m_joinUrl.setPort(m_listeners.first()->serverPort());
    m_joinUrl.setPath(QStringLiteral("/j/%1/").arg(QLatin1String(m_key)));
    m_keepAlive.start();
    emit playersChanged();
    return true;
}

// Binds one listener per address, all on the same port; true when every essential address is
// bound.
bool PlayServer::listenOn(const QList<QHostAddress>& addresses, quint16 port)
{
    // Listeners from an earlier failed attempt are removed before trying again.
    for (PlayListener* listener : std::as_const(m_listeners))
        delete listener;
    m_listeners.clear();
    // Starts as the requested port and becomes the first listener's real port, so with port 0 the
    // system picks 51234, say, and every later address is asked for 51234; if that port is taken
    // on another address the attempt fails and start tries a fresh port.
    quint16 chosen = port;
    for (const QHostAddress& address : addresses) {
        auto* listener = new PlayListener(m_http.get());
        if (!listener->listen(address, chosen)) {
            // The address phones are given and IPv4 loopback must be served, and a port taken
            // elsewhere is tried again; another address the system will not take (a link-local
            // one still being checked, ::1 on a system without IPv6) is left out.
            const bool essential = m_listeners.isEmpty() ||
                                   address == QHostAddress(QHostAddress::LocalHost) ||
                                   listener->serverError() == QAbstractSocket::AddressInUseError;
            // Kept even when the address is skipped, then cleared once every essential address is
            // bound.
            m_error = listener->errorString();
            delete listener;
            if (!essential)
                continue;
            for (PlayListener* made : std::as_const(m_listeners))
                delete made;
            m_listeners.clear();
            return false;
        }
        chosen = listener->serverPort();
        // Requests arriving on this listener now reach the HTTP server.
        m_http->bind(listener);
        m_listeners.append(listener);
    }
    m_error.clear();
    return true;
}

// Does nothing when not running; otherwise each player's streams get one last event with "ended"
// true before everything closes.
void PlayServer::stop()
{
    if (!m_http)
        return;
    // Built once and shared by every player's ended event.
    const QJsonObject game = gameState(true);
    for (const auto& player : m_players) {
        const QByteArray ended = "event: ended\ndata: " + stateOf(*player, game) + "\n\n";
        // The player's list is emptied and the streams taken from it, so that nothing else touches
        // these sockets through the list.
        const QList<QPointer<QTcpSocket>> streams = std::exchange(player->streams, {});
        for (const QPointer<QTcpSocket>& stream : streams) {
            if (!stream)
                continue;
            // Off the listener, which goes now, so that the last event is sent before it closes;
            // a phone that no longer reads is cut off after a while.
            stream->setParent(this);
            stream->write(ended);
            stream->disconnectFromHost();
            // The abort timer is owned by the stream, so it goes with a stream that closed on its
            // own.
            QTimer::singleShot(2000, stream.data(), &QTcpSocket::abort);
        }
    }
    // Destroying the HTTP server takes its listener children with it, so the list is only cleared.
    m_http.reset();
    m_listeners.clear();
    m_keepAlive.stop();
    m_pushTimer.stop();
    // Pending pushes are dropped, since pushSoon does nothing while stopped and push would find no
    // streams.
    m_pushAll = false;
    m_pushCards.clear();
    emit playersChanged();
}

QUrl PlayServer::joinUrl() const
{
    return isRunning() ? m_joinUrl : QUrl();
}

QString PlayServer::shortAddress() const
{
    if (!isRunning())
        return {};
    // Host and port only, without scheme or path.
    return m_joinUrl.authority();
}

// Renumbers the players in join order from firstCard and deals their cards from the given deck.
void PlayServer::setDeck(const DeckCode& code, qint64 firstCard)
{
    m_deck = code;
    // A deck given by the host is kept when the centre option changes; only the server's own is
    // replaced.
    m_ownDeck = false;
    // A first card below 1 is taken as 1: 0 or -3 both become 1.
    m_firstCard = std::max<qint64>(1, firstCard);
    m_nextCard = m_firstCard;
    // With firstCard 10 and three players, they take 10, 11 and 12, and the next to join takes 13.
    for (const auto& player : m_players)
        player->card = m_nextCard++;
    // Players whose cells did not change keep their marks and claim.
    redeal();
    emit playersChanged();
}

void PlayServer::setCardSettings(const PlayCardSettings& settings)
{
    // The server's own deck is dealt with the centre option; another option is another deck.
    if (m_ownDeck && settings.centreOption != m_settings.centreOption)
        m_deck.reset();
    m_settings = settings;
    redeal();
    emit playersChanged();
}

void PlayServer::setAnswerShown(bool shown)
{
    const CallerGame& caller = m_game.caller();
    // Hiding is ignored, as is a request when no call was made (position 0) or when the host has
    // stepped back to an earlier call, whose position is below the call count.
    if (!shown || caller.position() == 0 || caller.position() != caller.calledCount())
        return; // an earlier call's answer went out when the next call was made
    // gameState and stateOf compare this count with the current one, so the reveal lasts only
    // until the next call.
    m_revealedCalls = caller.calledCount();
    pushSoon();
}

// Cells and card numbers stay; only marks and claims are cleared, and every phone is sent its
// state.
void PlayServer::newGame()
{
    for (const auto& player : m_players) {
        player->marks.fill(false);
        player->claim.reset();
    }
    pushSoon();
    emit playersChanged();
}

QList<PlayerInfo> PlayServer::players() const
{
    QList<PlayerInfo> infos;
    for (const auto& player : m_players) {
        PlayerInfo info;
        info.card = player->card;
        info.name = player->name;
        // A player counts as connected while any of their streams is connected.
        info.connected = std::any_of(player->streams.cbegin(), player->streams.cend(),
                                     [](const QPointer<QTcpSocket>& stream) {
                                         return stream && stream->state() == QAbstractSocket::ConnectedState;
                                     });
        if (player->claim) {
            info.claim = player->claim->text;
            info.claimAccepted = player->claim->accepted;
        }
        infos.append(info);
    }
    return infos;
}

// Closes the player's streams and forgets them; their card number is not handed out again, since
// m_nextCard is left as it is.
void PlayServer::removePlayer(qint64 card)
{
    const auto found = std::find_if(m_players.begin(), m_players.end(),
                                    [card](const auto& player) { return player->card == card; });
    if (found == m_players.end())
        return;
    dropStreams(**found);
    m_players.erase(found);
    emit playersChanged();
}

void PlayServer::acceptClaim(qint64 card)
{
    // Does nothing for an unknown card or a player with no claim.
    Player* player = playerByCard(card);
    if (!player || !player->claim)
        return;
    player->claim->accepted = true;
    // Only this player's streams are sent the change.
    pushSoon(player);
    emit playersChanged();
}

// Checks the rate, the key and the body size, in that order, before any route is looked at.
void PlayServer::handle(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    QTcpSocket* socket = responder.socket();
    if (PlayListener* listener = PlayListener::of(socket); listener && !listener->requestArrived(socket))
        return; // answered where it outgrew its limit, or sent on a push stream
    // The rate is charged per remote address before the key is checked, so requests with wrong
    // keys count too.
    if (!m_rate.take(request.remoteAddress()))
        return reply(responder, Status::TooManyRequests);

    // The key first: nothing else is looked at for a request without it.
    const QString path = request.url().path(QUrl::FullyDecoded);
    const QString prefix = QStringLiteral("/j/");
    const qsizetype keyEnd = path.indexOf(QLatin1Char('/'), prefix.size());
    const QString key = path.startsWith(prefix) ? path.mid(prefix.size(), keyEnd - prefix.size()) : QString();
    if (!sameBytes(key.toUtf8(), m_key))
        return reply(responder, Status::Forbidden);
    if (keyEnd < 0)
        return reply(responder, Status::NotFound);
    // The size cap is applied only after the key check.
    if (request.body().size() > MaxBodyBytes)
        return reply(responder, Status::PayloadTooLarge);

    const QString route = path.mid(keyEnd + 1);
    const Method method = request.method();
    // "/j/<key>/" has an empty route, which serves index.html.
    const QString file = route.isEmpty() ? QStringLiteral("index.html") : route;
    for (const PageFile& page : kPageFiles) {
        if (file != QLatin1String(page.name))
            continue;
        if (method != Method::Get)
            return reply(responder, Status::MethodNotAllowed);
        if (!m_files.contains(file))
            return reply(responder, Status::NotFound);
        return reply(responder, Status::Ok, m_files.value(file), page.type);
    }
    if (route == QLatin1String("join")) {
        if (method != Method::Post)
            return reply(responder, Status::MethodNotAllowed);
        return join(request, responder);
    }

    const bool isStream = route == QLatin1String("events");
    const bool posted = route == QLatin1String("mark") || route == QLatin1String("claim");
    if (!isStream && !posted && route != QLatin1String("state"))
        return reply(responder, Status::NotFound);
    // mark and claim take POST; state and events take GET.
    if (method != (posted ? Method::Post : Method::Get))
        return reply(responder, Status::MethodNotAllowed);
    // The stream takes the token from the t query item; every other route takes it from the
    // X-Player-Token header.
    const QByteArray token =
        isStream ? request.query().queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded).toUtf8()
                 : request.value("x-player-token");
    Player* player = playerByToken(token);
    if (!player)
        return reply(responder, Status::Forbidden);
    if (isStream)
        return openStream(*player, responder);
    if (route == QLatin1String("mark"))
        return mark(*player, request, responder);
    if (route == QLatin1String("claim"))
        return claim(*player, responder, request.body());
    sendState(*player, responder);
}

// Adds a player from a JSON object whose optional "name" must be a string; the reply holds the new
// token and card number.
void PlayServer::join(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    const std::optional<QJsonObject> body = jsonObjectOf(request.body());
    const QJsonValue nameValue = body ? body->value(QStringLiteral("name")) : QJsonValue();
    // A missing name is allowed and becomes an empty string; a name of another type, or a body
    // that is not an object, gets 400.
    if (!body || !(nameValue.isString() || nameValue.isUndefined()))
        return reply(responder, Status::BadRequest);
    const QString name = nameValue.toString();
    // A name with control characters, or more than 20 characters, is refused rather than trimmed.
    if (TypedText::withoutControls(name) != name || TypedText::characterCount(name) > MaxNameCharacters)
        return reply(responder, Status::BadRequest);
    // 503 when there are no questions to deal, MaxPlayers are already in, or the next card would
    // pass Deck::MaxCheckedCard.
    if (m_list.count() == 0 || qsizetype(m_players.size()) >= MaxPlayers || m_nextCard > Deck::MaxCheckedCard)
        return reply(responder, Status::ServiceUnavailable);

    // The token is sent once in this reply; only its hash is stored.
    const QByteArray token = randomText(16);
    auto player = std::make_unique<Player>();
    player->card = m_nextCard++;
    player->name = name;
    player->tokenHash = hashOf(token);
    // The first join may create the server's own deck here.
    player->cells = cellsOf(player->card);
    const QJsonObject answer{{QStringLiteral("token"), QString::fromLatin1(token)},
                             {QStringLiteral("card"), player->card}};
    m_players.push_back(std::move(player));
    reply(responder, Status::Ok, QJsonDocument(answer).toJson(QJsonDocument::Compact), "application/json");
    emit playersChanged();
}

void PlayServer::mark(Player& player, const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    const std::optional<QJsonObject> body = jsonObjectOf(request.body());
    const QJsonValue cell = body ? body->value(QStringLiteral("cell")) : QJsonValue();
    const QJsonValue marked = body ? body->value(QStringLiteral("marked")) : QJsonValue();
    // "cell" must be a whole number from 1 to 25: 3.5 and 0 are refused, and 25 sets index 24.
    const double number = cell.toDouble(0);
    if (!cell.isDouble() || !marked.isBool() || number != std::floor(number) || number < 1 || number > 25)
        return reply(responder, Status::BadRequest);
    // Any cell may be marked, called or not; verdictOf counts wrong marks when a claim is made.
    player.marks[size_t(number - 1)] = marked.toBool();
    sendState(player, responder);
    // The page that sent the mark gets its state in the reply; the push reaches the player's other
    // pages.
    pushSoon(&player); // the player's other pages
}

void PlayServer::claim(Player& player, QHttpServerResponder& responder, const QByteArray& body)
{
    // An empty body, or any JSON object, is accepted; the object's content is not read.
    if (!body.trimmed().isEmpty() && !jsonObjectOf(body))
        return reply(responder, Status::BadRequest);
    // A new claim replaces any earlier one and starts unaccepted, waiting for the host.
    player.claim = verdictOf(player);
    sendState(player, responder);
    pushSoon(&player);
    emit claimMade(player.card, player.claim->text);
    emit playersChanged();
}

void PlayServer::openStream(Player& player, QHttpServerResponder& responder)
{
    QTcpSocket* socket = responder.socket();
    // Streams already destroyed are pruned before counting.
    player.streams.removeIf([](const QPointer<QTcpSocket>& stream) { return !stream; });
    // With four streams open, a fifth aborts the oldest before it is added.
    while (player.streams.size() >= kStreamsPerPlayer)
        player.streams.takeFirst()->abort();

    // No length: the stream lasts until the server stops or the phone goes.
    responder.writeStatusLine(Status::Ok);
    responder.writeHeader("Content-Type", "text/event-stream");
    responder.writeHeader("Content-Security-Policy", "default-src 'self'");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    // "retry: 3000" asks the browser to wait 3 seconds before reconnecting, and the first event is
    // the player's current state.
    responder.writeBody("retry: 3000\n\ndata: " + stateOf(player, gameState(false)) + "\n\n");
    if (PlayListener* listener = PlayListener::of(socket))
        listener->makeStream(socket);
    player.streams.append(socket);

    // The card is captured rather than the Player, which removePlayer may delete before the socket
    // disconnects.
    const qint64 card = player.card;
    connect(socket, &QTcpSocket::disconnected, this, [this, card] {
        if (Player* owner = playerByCard(card))
            owner->streams.removeIf([](const QPointer<QTcpSocket>& stream) {
                return !stream || stream->state() != QAbstractSocket::ConnectedState;
            });
        emit playersChanged();
    });
    emit playersChanged();
}

void PlayServer::sendState(const Player& player, QHttpServerResponder& responder)
{
    reply(responder, Status::Ok, stateOf(player, gameState(false)), "application/json");
}

// Hashes the token once and compares it with every player's stored hash; an empty token matches no
// one.
PlayServer::Player* PlayServer::playerByToken(const QByteArray& token)
{
    if (token.isEmpty())
        return nullptr;
    const QByteArray hash = hashOf(token);
    for (const auto& player : m_players) {
        if (sameBytes(player->tokenHash, hash))
            return player.get();
    }
    return nullptr;
}

PlayServer::Player* PlayServer::playerByCard(qint64 card)
{
    for (const auto& player : m_players) {
        if (player->card == card)
            return player.get();
    }
    return nullptr;
}

// Creates the server's own deck if there is none, then replays the deal up to the card.
PlayServer::Cells PlayServer::cellsOf(qint64 card)
{
    const qint64 count = m_list.count();
    const bool centre = m_settings.centreOption;
    if (!m_deck) {
        m_deck = Deck::newCode(m_list, centre);
        m_ownDeck = true;
    }
    // The replay is rebuilt whenever the deck, the question count or the centre option differs
    // from the one it was made for.
    if (!m_replay || !m_replay->isFor(*m_deck, count, centre))
        m_replay.emplace(*m_deck, count, centre);
    // Cards are dealt in sequence: card 7 needs seven deals the first time, and cards up to the
    // highest dealt are then read without dealing again.
    while (m_replay->dealt() < card)
        m_replay->dealNext();
    const FairBatch::Rows rows = m_replay->rows(card);
    // The centre as a printed card has it: the free-space text, or the program's name for none.
    const bool blank = m_settings.freeSpaceText.trimmed().isEmpty();
    const QString centreText = blank ? Session::defaultCentreText() : m_settings.freeSpaceText;
    return Dealing::cardTexts(m_list, rows, centre ? std::optional<QString>(centreText) : std::nullopt);
}

// Does nothing without questions, since no card can be dealt.
void PlayServer::redeal()
{
    if (m_list.count() == 0)
        return;
    for (const auto& player : m_players) {
        const Cells cells = cellsOf(player->card);
        if (cells == player->cells)
            continue;
        // Marks of another card mean nothing on this one.
        player->cells = cells;
        player->marks.fill(false);
        player->claim.reset();
    }
    pushSoon();
}

PlayServer::Claim PlayServer::verdictOf(const Player& player) const
{
    // A mark counts where its answer was called; the free centre counts marked or not.
    CardVerdict::Cells counted{};
    int wrong = 0;
    for (size_t i = 0; i < counted.size(); ++i) {
        // Index 12 is the middle of the 5 by 5 grid (row 2, column 2, counting from 0).
        if (m_settings.centreOption && i == 12) {
            counted[i] = true;
        } else if (player.marks[i]) {
            counted[i] = m_game.caller().isCalled(player.cells[i]);
            // A mark whose answer was not called counts as missing and adds to wrong: three marks,
            // one uncalled, give wrong 1 and the "1 cell" note.
            wrong += counted[i] ? 0 : 1;
        }
    }
    const CardVerdict verdict = CardVerdict::of(counted, m_game.pattern());
    const QString card = NumberText::fromCount(player.card);
    const QString who = player.name.isEmpty()
                            ? QCoreApplication::translate("PlayServer", "Card %1").arg(card)
                            : QCoreApplication::translate("PlayServer", "%1, card %2").arg(player.name, card);
    Claim claim;
    claim.bingo = verdict.won;
    // Lets stateOf hold the verdict back while the call it was judged at has an answer not yet
    // shown.
    claim.calls = m_game.caller().calledCount();
    // Texts filled in one step, so that a name holding "%1" stays as typed.
    claim.text = verdict.won
                     ? QCoreApplication::translate("PlayServer", "%1: Bingo, %2").arg(who, verdict.goalText())
                     : QCoreApplication::translate("PlayServer", "%1: not yet, %2 more for %3")
                           .arg(who, QString::number(verdict.missing), verdict.goalText());
    if (wrong == 1)
        claim.text += QCoreApplication::translate("PlayServer", "; 1 cell marked that was not called");
    else if (wrong > 1)
        claim.text +=
            QCoreApplication::translate("PlayServer", "; %1 cells marked that were not called").arg(wrong);
    return claim;
}

// The state every player shares; ended is true only for the last event stop sends.
QJsonObject PlayServer::gameState(bool ended) const
{
    const CallerGame& caller = m_game.caller();
    // Every call's answer in the order called; the latest's once the host has shown it.
    QStringList called = caller.calledAnswers();
    // After the reversal the latest call's answer is last; with five calls and m_revealedCalls 5
    // all five go out, and after the next call it is 5 against 6, so the sixth is dropped.
    std::reverse(called.begin(), called.end());
    if (!called.isEmpty() && (m_revealedCalls == 0 || m_revealedCalls != caller.calledCount()))
        called.removeLast();
    return QJsonObject{
        {QStringLiteral("title"), m_settings.title},
        {QStringLiteral("centreFree"), m_settings.centreOption},
        {QStringLiteral("pattern"), patternName(m_game.pattern())},
        {QStringLiteral("position"), caller.position()},
        {QStringLiteral("total"), caller.total()},
        {QStringLiteral("question"), caller.position() > 0 ? caller.current().question : QString()},
        {QStringLiteral("answers"), QJsonArray::fromStringList(called)},
        {QStringLiteral("ended"), ended},
    };
}

QByteArray PlayServer::stateOf(const Player& player, const QJsonObject& game) const
{
    QJsonObject state = game;
    // Empty until a deck exists, which the first deal makes.
    const QString deck = m_deck ? m_deck->text() : QString();
    state.insert(QStringLiteral("name"), player.name);
    state.insert(QStringLiteral("card"), player.card);
    state.insert(QStringLiteral("deck"), deck);
    state.insert(QStringLiteral("numberLine"),
                 QCoreApplication::translate("PlayServer", "Card %1 \u00b7 Deck %2")
                     .arg(NumberText::fromCount(player.card), deck));
    QJsonArray cells;
    QJsonArray marks;
    for (size_t i = 0; i < player.cells.size(); ++i) {
        cells.append(player.cells[i]);
        marks.append(player.marks[i]);
    }
    state.insert(QStringLiteral("cells"), cells);
    state.insert(QStringLiteral("marks"), marks);
    QJsonValue claim = QJsonValue::Null;
    const qint64 calls = m_game.caller().calledCount();
    // The latest answer is out when no call was made or the host showed it at the current call
    // count.
    const bool latestOut = calls == 0 || m_revealedCalls == calls;
    // An accepted claim judged at 5 calls is shown after a sixth, hidden call, since 5 < 6; one
    // judged at 6 waits until the sixth answer is shown, and meanwhile the page gets only
    // "accepted": false, as any unaccepted claim does.
    if (player.claim && player.claim->accepted && (latestOut || player.claim->calls < calls)) {
        claim = QJsonObject{{QStringLiteral("accepted"), true},
                            {QStringLiteral("bingo"), player.claim->bingo},
                            {QStringLiteral("text"), player.claim->text}};
    } else if (player.claim) {
        claim = QJsonObject{{QStringLiteral("accepted"), false}};
    }
    // Null when the player has made no claim.
    state.insert(QStringLiteral("claim"), claim);
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

// Nothing is queued while stopped; a player adds their card, no player means everyone, and a card
// queued twice is harmless.
void PlayServer::pushSoon(Player* player)
{
    if (!isRunning())
        return;
    if (player)
        m_pushCards.append(player->card);
    else
        m_pushAll = true;
    // Changes that come together (a call and the order it changed, a pattern chosen with it) go
    // out as one event, after the host's action has returned.
    m_pushTimer.start();
}

void PlayServer::push()
{
    // The shared state is built once for all players in the push.
    const QJsonObject game = gameState(false);
    for (const auto& player : m_players) {
        // Players with no streams, or not queued when only some were, are skipped.
        if (player->streams.isEmpty() || (!m_pushAll && !m_pushCards.contains(player->card)))
            continue;
        const QByteArray event = "data: " + stateOf(*player, game) + "\n\n";
        // A copy: closing a stream takes it off the player's list.
        const QList<QPointer<QTcpSocket>> streams = player->streams;
        for (const QPointer<QTcpSocket>& stream : streams) {
            if (!stream)
                continue;
            // A stream with more than 1 MiB still unsent is closed instead of being sent more.
            if (stream->bytesToWrite() > kMaxUnsent)
                stream->abort();
            else
                stream->write(event);
        }
    }
    // Reset only after the loop, so every queued player was considered.
    m_pushAll = false;
    m_pushCards.clear();
}

// Closes all the player's streams; the list is emptied before any abort, so a handler reached
// during the abort finds it already empty.
void PlayServer::dropStreams(Player& player)
{
    const QList<QPointer<QTcpSocket>> streams = player.streams;
    player.streams.clear();
    for (const QPointer<QTcpSocket>& stream : streams) {
        if (stream)
            stream->abort();
    }
}
