// The game served to phones, spoken to as phones and as hostile clients would: through Qt's network
// access manager and raw sockets, on loopback.
#include "core/card/QuestionList.h"
#include "core/game/Deck.h"
#include "core/game/GameNight.h"
#include "core/model/Session.h"
#include "play/PlayAddresses.h"
#include "play/PlayListener.h"
#include "play/PlayServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

// Number of question entries that initTestCase builds. theStreamFollowsTheGame also expects a
// call's "total" field to equal it.
constexpr int kEntries = 30;

// Builds the answer text that initTestCase gives entry n, so a test can name an entry's answer
// without looking it up in the list.
QString answerOf(int n)
{
    return QStringLiteral("Answer %1").arg(n);
}

// A body that is not a JSON object, including an empty or cut-short one, gives an empty object
// through the null document. A failed reply therefore compares as empty rather than failing to
// parse.
QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Reads a JSON array of strings, such as "cells" or "answers". A missing or non-array value gives
// an empty list, and a non-string item becomes an empty string.
QStringList stringsOf(const QJsonValue& value)
{
    QStringList strings;
    for (const QJsonValue& item : value.toArray())
        strings.append(item.toString());
    return strings;
}

// Gives the marks in cell order, index 0 for cell 1. A state without "marks" gives an empty list,
// which never equals the 25-entry lists the tests compare against.
QList<bool> marksOf(const QJsonObject& state)
{
    QList<bool> marks;
    for (const QJsonValue& item : state.value(QStringLiteral("marks")).toArray())
        marks.append(item.toBool());
    return marks;
}

// A response as read off a raw socket: the status line's code, the headers as written, the body.
struct RawResponse
{
    // The three-digit code from the status line. It stays 0 when no whole response arrived,
    // including on timeout or close.
    int status = 0;
    // Holds the status line and headers up to and including the last header's CRLF. This lets
    // hasHeader find any header, the first and the last too, between two CRLFs.
    QByteArray head;
    QByteArray body;
    // Set only by readResponse, when the socket closed with nothing left to read before a whole
    // response parsed.
    bool closed = false;

    // Matches a whole header line exactly as written: name, colon, space and value. A header with
    // other case or spacing, or one that only starts with the text, does not match.
    bool hasHeader(const QByteArray& line) const { return head.contains("\r\n" + line + "\r\n"); }
};

// Splits what came in on a socket into a response, once there is a whole one.
bool parseResponse(const QByteArray& data, RawResponse& response)
{
    // Headers end at the first empty line. Until it arrives nothing is parsed, and false tells the
    // caller to read more.
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    response.head = data.left(headEnd + 2);
    // The status code sits at a fixed offset, right after the nine bytes "HTTP/1.1 ". For example,
    // "HTTP/1.1 413 Payload..." gives 413.
    response.status = data.mid(9, 3).toInt();
    qsizetype length = 0;
    // Content-Length is matched case-insensitively, and trimmed drops the '\r' left by splitting
    // on '\n'. A response without the header counts as having an empty body.
    for (const QByteArray& line : response.head.split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // A body still short of its declared length returns false so the caller keeps reading. For
    // example, with the blank line at index 100 and length 20, the body runs from 104 and needs at
    // least 124 bytes.
    if (data.size() < headEnd + 4 + length)
        return false;
    // Bytes past the body stay in data. parseResponse never removes anything itself; readResponse
    // drops the consumed part so a pipelined response can follow.
    response.body = data.mid(headEnd + 4, length);
    return true;
}

// A push stream as a phone's page holds it: the events as they come, each with its state.
class EventStream
{
public:
    // The request is written right after connectToHost, without waiting for the connection.
    // Reading happens only through readyRead, so events arrive only while the test spins the event
    // loop, as the QTRY_ macros and QSignalSpy waits do.
    EventStream(quint16 port, const QByteArray& path)
    {
        // The handler is connected before the connection starts, so no bytes arriving early are
        // missed.
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { read(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.write("GET " + path + " HTTP/1.1\r\nHost: phone\r\nAccept: text/event-stream\r\n\r\n");
    }

    struct Event
    {
        QByteArray type; // empty for a plain message
        QByteArray data;
        // Parses the event's data as JSON. The server's events carry a player's game state this
        // way, and non-JSON data gives an empty object.
        QJsonObject state() const { return objectOf(data); }
    };

    // Writes raw bytes on the stream's connection, so a test can send something where the server
    // expects nothing more from the phone.
    void write(const QByteArray& data) { m_socket.write(data); }
    // 0 until the response head has arrived; afterwards it is the code from its status line.
    int status() const { return m_status; }
    const QList<Event>& events() const { return m_events; }
    // Turns false once the server's close has been seen in the event loop, so tests poll it with
    // QTRY_VERIFY.
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Everything the server sent on the stream, headers included.
    const QByteArray& received() const { return m_received; }
    // Gives an empty object before any event, so a test can poll lastState inside QTRY_ without
    // checking the count first.
    QJsonObject lastState() const { return m_events.isEmpty() ? QJsonObject() : m_events.last().state(); }

private:
    // Bytes are appended to both buffers. The head is stripped from m_pending once, then whole
    // events are cut off its front, and a partial event waits there for its end.
    void read()
    {
        const QByteArray data = m_socket.readAll();
        m_received += data;
        m_pending += data;
        // The head is parsed only on the first reply. Anything later that looked like a second
        // response would be read as event lines and would show only in received().
        if (m_status == 0) {
            const qsizetype headEnd = m_pending.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            // Takes the status code at offset 9, as parseResponse does.
            m_status = m_pending.mid(9, 3).toInt();
            m_pending.remove(0, headEnd + 4);
        }
        qsizetype end;
        // An event ends at the first "\n\n". Inside it, an "event: " line names the type, and each
        // "data: " line's text is appended, several data lines joining with no separator.
        while ((end = m_pending.indexOf("\n\n")) >= 0) {
            Event event;
            for (const QByteArray& line : m_pending.left(end).split('\n')) {
                if (line.startsWith("event: "))
                    event.type = line.mid(7);
                else if (line.startsWith("data: "))
                    event.data += line.mid(6);
            }
            // Drops the event together with the two newline bytes that ended it.
            m_pending.remove(0, end + 2);
            // A block with no data line, for example one made of comment lines only, is not kept.
            // events() therefore counts only events that carry a state.
            if (!event.data.isEmpty())
                m_events.append(event);
        }
    }

    QTcpSocket m_socket;
    // Every byte the server sent on this connection, head included, kept for whole-text searches
    // by the tests.
    QByteArray m_received;
    // Bytes not yet cut into events; holds a partial event between reads.
    QByteArray m_pending;
    int m_status = 0;
    // Events with data, in the order received; tests wait on their count.
    QList<Event> m_events;
};

// Whether anything listens on the port, as the system's tables say: IPv4 and IPv6, state LISTEN.
// Each entry's local address, as the table writes it (hex, in the machine's byte order).
QStringList listeningAddresses(quint16 port)
{
    QStringList found;
    // Reads both Linux socket tables. A table that cannot be opened is skipped, so on a system
    // without them the result is empty.
    for (const QString& table : {QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The first line of each table is its column heading.
        for (const QByteArray& line : lines.mid(1)) {
            // simplified collapses the leading and repeated spaces. Field 1 is then the local
            // "address:port" in hex, and field 3 is the socket state in hex.
            const QList<QByteArray> fields = line.simplified().split(' ');
            // "0A" is the state the comment above calls LISTEN. Short lines, such as the empty one
            // after the last newline, and sockets in other states are skipped.
            if (fields.size() < 4 || fields[3] != "0A")
                continue;
            const QList<QByteArray> local = fields[1].split(':');
            // The port is hex as well; for example "1F90" is 8080. The address is kept as its hex
            // text for addressOfTableEntry to turn into an address.
            if (local.size() == 2 && local[1].toUShort(nullptr, 16) == port)
                found.append(QString::fromLatin1(local[0]));
        }
    }
    return found;
}

// A table's hex address as an address: IPv4 as one 32-bit word, IPv6 as four, each in the
// machine's byte order (little-endian here).
QHostAddress addressOfTableEntry(const QString& hex)
{
    // Eight hex digits give four bytes for IPv4, and thirty-two give sixteen for IPv6.
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    for (qsizetype word = 0; word + 4 <= bytes.size(); word += 4)
        std::reverse(bytes.begin() + word, bytes.begin() + word + 4);
    // IPv4 is built most significant byte first into the host-order value QHostAddress takes. The
    // quint8 casts keep bytes above 127 from sign-extending into the higher bits.
    if (bytes.size() == 4)
        return QHostAddress(quint32(quint8(bytes[0])) << 24 | quint32(quint8(bytes[1])) << 16 |
                            quint32(quint8(bytes[2])) << 8 | quint32(quint8(bytes[3])));
    // Any other length is copied as IPv6. The copy expects exactly the sixteen bytes that the IPv6
    // table's entries have.
    Q_IPV6ADDR address;
    std::copy(bytes.cbegin(), bytes.cend(), address.c);
    return QHostAddress(address);
}

// Waits for more bytes on a client socket while the server, in this same thread, goes on serving.
QByteArray readMore(QTcpSocket& socket, int timeoutMs = 100)
{
    // Waits only when nothing is buffered. QSignalSpy::wait spins the event loop, and that is what
    // lets the server, living in this thread, accept, read and answer meanwhile.
    if (socket.bytesAvailable() == 0) {
        QSignalSpy ready(&socket, &QTcpSocket::readyRead);
        ready.wait(timeoutMs);
    }
    // Returns whatever arrived, possibly nothing after the timeout. Callers loop until they have
    // what they need.
    return socket.readAll();
}

// Reads one response off a client socket.
RawResponse readResponse(QTcpSocket& socket, QByteArray& data, int timeoutMs = 5000)
{
    // data outlives this call on one socket. Bytes of a later response read early stay in it and
    // are parsed by the next call.
    RawResponse response;
    QElapsedTimer clock;
    clock.start();
    // Keeps reading until a whole response parses or the time runs out. A timeout returns a
    // response with status 0, which no test's expected status matches.
    while (!parseResponse(data, response) && !clock.hasExpired(timeoutMs)) {
        // A closed socket with nothing left to read ends the wait at once and is marked closed,
        // rather than waiting out the timeout.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) {
            response.closed = true;
            break;
        }
        data += readMore(socket);
    }
    // Drops the response just read. The head kept two of the blank line's four bytes, so
    // head.size() + 2 reaches the body; for example, a 100-byte head and a 20-byte body drop 122
    // bytes. qMin keeps the removal within data.
    data.remove(0, qMin(data.size(), response.head.size() + 2 + response.body.size()));
    return response;
}

// True when a loopback connection to the port is accepted within two seconds. The socket closes
// again when it leaves scope.
bool connects(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(2000);
}

// Listens on a loopback port the system chooses, then closes it when the probe is destroyed. The
// port is free only at that moment, not reserved.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

// Qt Test case for the phone server. init gives each test a fresh game, a started server on
// loopback and a network manager, and cleanup destroys them, so no test sees another's players,
// marks or port.
class TestPlayServer : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test: builds the question list every test's game is made from.
    void initTestCase();
    // Runs before each test, and cleanup after each.
    void init();
    void cleanup();

    void cardsAreThePrintedCards_data();
    void cardsAreThePrintedCards();
    void marksAreEachPlayersOwnAndSurviveAReload();
    void claimsAreJudged_data();
    void claimsAreJudged();
    void theStreamFollowsTheGame();
    void newGameClearsMarksAndClaimsButNotCards();
    void theAnswerOnScreenIsSentOnlyAfterShowAnswer();
    void thePageIsServed_data();
    void thePageIsServed();

    void hostileRequests_data();
    void hostileRequests();
    void namesAreKeptAsText_data();
    void namesAreKeptAsText();
    void anotherPlayersTokenReachesOnlyTheirOwnCard();
    void aRemovedPlayerIsShutOut();
    void aBodyTooLargeForTheParserIsRefused();
    void aThousandConnectionsAtOnce();
    void aSlowClientIsCutOffButStreamsStay();
    void aFloodFromOnePeerGets429();

    void nothingListensUnlessStarted();
    void listensOnPrivateAndLoopbackAddressesOnly();
    void privateAddresses_data();
    void privateAddresses();

private:
    // A player as the join reply names them. An empty token and card 0 mean the join was refused
    // or its reply could not be read.
    struct Joined
    {
        // Sent back in the X-Player-Token header for ordinary requests, and as the t query
        // parameter for the stream.
        QByteArray token;
        qint64 card = 0;
    };
    // A reply read through the network access manager, with its body and headers kept for the
    // tests' checks.
    struct Response
    {
        // 0 when there was no HTTP reply at all, for example when the reply did not finish within
        // send's wait.
        int status = 0;
        QByteArray body;
        QJsonObject state() const { return objectOf(body); }
        QList<QNetworkReply::RawHeaderPair> headers;
    };

    // route is resolved against the join URL, so relative routes land in the key folder. The body
    // is marked as JSON only when it is not empty.
    Response send(const QByteArray& verb, const QString& route, const QByteArray& body = {},
                  const QByteArray& token = {});
    Joined join(const QString& name);
    QJsonObject stateOf(const Joined& player);
    // Writes one request as raw bytes on a new connection, for requests the network manager would
    // change or refuse to send as written.
    RawResponse raw(const QByteArray& request, int timeoutMs = 5000);
    // The join URL's path, i.e. the key folder. Routes are appended to it directly, and
    // hostileRequests slices the key out of it, so both rely on it being "/j/", the key and a
    // final slash.
    QByteArray keyPath() const { return m_server->joinUrl().path().toUtf8(); }
    // The running server's port, read from its join URL.
    quint16 port() const { return quint16(m_server->joinUrl().port()); }
    // Sets the game to these answers called, in this order, the last one on screen; the other
    // entries follow in the list's order.
    void callFirst(const QStringList& answers);
    // Computes a printed card's 25 cell texts through Deck::cardRows, from the deck code, the list
    // size and the centre option, for comparison with what a phone is given.
    QStringList cellsOfCard(const DeckCode& code, qint64 card, bool centre, const QString& centreText) const;

    QuestionList m_list;
    // Recreated for every test by init and reset by cleanup.
    std::unique_ptr<GameNight> m_night;
    std::unique_ptr<PlayServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_net;
    // Every body the server sent through send(), for searches.
    QList<QByteArray> m_sent;
};

void TestPlayServer::initTestCase()
{
    std::vector<QuestionEntry> entries;
    for (int n = 1; n <= kEntries; ++n)
        entries.push_back({QStringLiteral("Question %1").arg(n), answerOf(n)});
    m_list.setEntries(std::move(entries));
}

void TestPlayServer::init()
{
    // Builds a new game night on the shared list for each test. It is set to the single-line
    // pattern and a new game before any server sees it.
    m_night = std::make_unique<GameNight>(m_list);
    QVERIFY(m_night->holdsGame());
    m_night->setPattern(WinningPattern::Line);
    m_night->newGame();
    m_server = std::make_unique<PlayServer>(m_list, *m_night);
    // Keeps each test's server on loopback only. listensOnPrivateAndLoopbackAddressesOnly builds
    // its own server without this to see the addresses it picks.
    m_server->setLoopbackOnly(true);
    // Card settings as cardsAreThePrintedCards uses them: title, free-space text, centre option.
    // Here the title is "Bingo", the text is empty and the centre option is off.
    m_server->setCardSettings({QStringLiteral("Bingo"), QString(), false});
    // start() without a port, so tests read the port back from joinUrl(). On failure the server's
    // errorString is printed as the reason.
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_net = std::make_unique<QNetworkAccessManager>();
    // Each test's search of sent bodies starts empty.
    m_sent.clear();
}

void TestPlayServer::cleanup()
{
    // Torn down in the reverse order of init: the manager first, so no reply outlives the server,
    // and the game last, since the server was built on it.
    m_net.reset();
    m_server.reset();
    m_night.reset();
}

TestPlayServer::Response TestPlayServer::send(const QByteArray& verb, const QString& route,
                                              const QByteArray& body, const QByteArray& token)
{
    // An empty route resolves to the join URL itself, which serves the page. A route such as
    // "state" replaces nothing but the folder's last empty segment.
    QNetworkRequest request(m_server->joinUrl().resolved(QUrl(route)));
    if (!token.isEmpty())
        request.setRawHeader("X-Player-Token", token);
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // sendCustomRequest sends any verb with the body. The reply is owned here and deleted when
    // send returns.
    std::unique_ptr<QNetworkReply> reply(m_net->sendCustomRequest(request, verb, body));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // The spy exists before the check, so a reply finishing in between is not missed. A reply not
    // done after ten seconds is read as it stands, with status 0.
    if (!reply->isFinished())
        finished.wait(10000);
    Response response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply->readAll();
    response.headers = reply->rawHeaderPairs();
    // Every body is kept so that theAnswerOnScreenIsSentOnlyAfterShowAnswer can search all that
    // was sent.
    m_sent.append(response.body);
    return response;
}

TestPlayServer::Joined TestPlayServer::join(const QString& name)
{
    // Sends {"name": name} as JSON. A refused join has no "token" or "card" fields, which read as
    // an empty token and card 0.
    const Response response = send("POST", QStringLiteral("join"),
                                   QJsonDocument(QJsonObject{{QStringLiteral("name"), name}}).toJson());
    const QJsonObject answer = response.state();
    return {answer.value(QStringLiteral("token")).toString().toUtf8(),
            answer.value(QStringLiteral("card")).toInteger()};
}

QJsonObject TestPlayServer::stateOf(const Joined& player)
{
    const Response response = send("GET", QStringLiteral("state"), {}, player.token);
    // Only a 200 reply's body counts. Any other status gives an empty object, which never equals a
    // real state.
    return response.status == 200 ? response.state() : QJsonObject();
}

RawResponse TestPlayServer::raw(const QByteArray& request, int timeoutMs)
{
    // Opens a new connection for each request. A connection not made within the timeout gives a
    // default response with status 0.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port());
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write(request);
    QByteArray data;
    // Reads a single response. Anything sent after it is left unread and goes with the socket.
    const RawResponse response = readResponse(socket, data, timeoutMs);
    // Raw replies go into the search of sent bodies too.
    m_sent.append(response.body);
    return response;
}

void TestPlayServer::callFirst(const QStringList& answers)
{
    // Builds the whole call order: the entries of the named answers in the order given, then every
    // other entry in list order. An answer not in the list adds nothing.
    std::vector<QuestionEntry> order;
    for (const QString& answer : answers) {
        for (const QuestionEntry& entry : m_list.entries()) {
            if (entry.answer == answer)
                order.push_back(entry);
        }
    }
    for (const QuestionEntry& entry : m_list.entries()) {
        if (!answers.contains(entry.answer))
            order.push_back(entry);
    }
    // The number of entries called equals the number of answers, which puts the last named one on
    // screen. For example, {"Answer 3", "Answer 7"} restores at 2 with "Answer 7" current.
    const qint64 called = answers.size();
    // A QVERIFY in this helper records a failure and returns from it; the calling test goes on
    // running.
    QVERIFY(m_night->caller().restore(order, called, called));
}

QStringList TestPlayServer::cellsOfCard(const DeckCode& code, qint64 card, bool centre,
                                        const QString& centreText) const
{
    // The rows are list indexes for the card's 25 cells in cell order. Each becomes that entry's
    // answer.
    const FairBatch::Rows rows = Deck::cardRows(code, m_list.count(), centre, card);
    QStringList cells;
    for (qint64 row : rows)
        cells.append(m_list.entryAt(row).answer);
    // With the centre option, cell 13 (index 12) shows the centre text instead of an answer.
    if (centre)
        cells[12] = centreText;
    return cells;
}

void TestPlayServer::cardsAreThePrintedCards_data()
{
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QString>("freeSpaceText");
    QTest::addColumn<QString>("centreCell"); // what the centre of a printed card says

    // Without the centre option the free-space text is ignored, and every cell is an answer.
    QTest::newRow("no centre option") << false << QStringLiteral("FREE") << QString();
    QTest::newRow("centre option, its text") << true << QStringLiteral("FREE") << QStringLiteral("FREE");
    // Text of spaces only counts as blank, so the centre shows Session::defaultCentreText().
    QTest::newRow("centre option, blank text: the program's name")
        << true << QStringLiteral("   ") << Session::defaultCentreText();
}

void TestPlayServer::cardsAreThePrintedCards()
{
    QFETCH(bool, centre);
    QFETCH(QString, freeSpaceText);
    QFETCH(QString, centreCell);

    // setDeck's 7 makes the joins take cards from 7 upward, one each in join order: Ana gets 7,
    // Ben gets 8.
    const DeckCode code = Deck::newCode(m_list, centre);
    m_server->setCardSettings({QStringLiteral("Quiz Night"), freeSpaceText, centre});
    m_server->setDeck(code, 7);
    const Joined ana = join(QStringLiteral("Ana"));
    const Joined ben = join(QStringLiteral("Ben"));
    QCOMPARE(ana.card, 7);
    QCOMPARE(ben.card, 8);

    for (const Joined& player : {ana, ben}) {
        const QJsonObject state = stateOf(player);
        QCOMPARE(state.value(QStringLiteral("card")).toInteger(), player.card);
        QCOMPARE(stringsOf(state.value(QStringLiteral("cells"))),
                 cellsOfCard(code, player.card, centre, centreCell));
        QCOMPARE(state.value(QStringLiteral("centreFree")).toBool(), centre);
        QCOMPARE(state.value(QStringLiteral("deck")).toString(), code.text());
        // The number line joins card and deck with a middle dot, U+00B7, for example "Card 7 ·
        // Deck " followed by the code text.
        QCOMPARE(state.value(QStringLiteral("numberLine")).toString(),
                 QStringLiteral("Card %1 \u00b7 Deck %2").arg(player.card).arg(code.text()));
        QCOMPARE(state.value(QStringLiteral("title")).toString(), QStringLiteral("Quiz Night"));
    }
    // Two cards of one deck must differ in their cells.
    QVERIFY(stateOf(ana).value(QStringLiteral("cells")) != stateOf(ben).value(QStringLiteral("cells")));
}

void TestPlayServer::marksAreEachPlayersOwnAndSurviveAReload()
{
    const Joined ana = join(QStringLiteral("Ana"));
    const Joined ben = join(QStringLiteral("Ben"));
    QVERIFY(ana.card != ben.card);

    // Marks cells 1, 13 and 25 (the first, the centre and the last), then unmarks 13. Cells are
    // numbered 1 to 25 in requests, while marks are indexed 0 to 24.
    for (int cell : {1, 13, 25})
        QCOMPARE(send("POST", QStringLiteral("mark"),
                      QStringLiteral(R"({"cell":%1,"marked":true})").arg(cell).toUtf8(), ana.token)
                     .status,
                 200);
    const Response unmarked =
        send("POST", QStringLiteral("mark"), R"({"cell":13,"marked":false})", ana.token);
    QCOMPARE(unmarked.status, 200);
    // Expected marks: indexes 0 and 24 set, 12 cleared again.
    QList<bool> expected(25, false);
    expected[0] = expected[24] = true;
    QCOMPARE(marksOf(unmarked.state()), expected);

    // The page loaded again asks for the state with its token: the marks are the server's.
    QCOMPARE(marksOf(stateOf(ana)), expected);
    // Ben's card shows none of Ana's marks, and his name comes back as given.
    QCOMPARE(marksOf(stateOf(ben)), QList<bool>(25, false));
    QCOMPARE(stateOf(ben).value(QStringLiteral("name")).toString(), QStringLiteral("Ben"));
}

void TestPlayServer::claimsAreJudged_data()
{
    QTest::addColumn<WinningPattern>("pattern");
    QTest::addColumn<QList<int>>("called"); // cells whose answers are called, in this order
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<bool>("bingo");
    QTest::addColumn<QString>("verdict"); // after "Ana, card 1: "

    // The corners of a 5 by 5 card whose cells are numbered row by row.
    const QList<int> corners{1, 5, 21, 25};
    QTest::newRow("four corners called and marked")
        << WinningPattern::Corners << corners << corners << true << QStringLiteral("Bingo, four corners");
    QTest::newRow("four corners, one not marked")
        << WinningPattern::Corners << corners << QList<int>{1, 5, 21} << false
        << QStringLiteral("not yet, 1 more for four corners");
    // A marked cell whose answer was not called counts against the claim, and the verdict names
    // how many such cells there are.
    QTest::newRow("four corners marked, one not called")
        << WinningPattern::Corners << QList<int>{1, 5, 21} << corners << false
        << QStringLiteral("not yet, 1 more for four corners; 1 cell marked that was not called");
    // Cells 6 to 10 form row 2. Cell 2 is called last, so it is on screen with its answer not yet
    // shown.
    QTest::newRow("a row under any line")
        << WinningPattern::Line << QList<int>{6, 7, 8, 9, 10, 2} << QList<int>{6, 7, 8, 9, 10} << true
        << QStringLiteral("Bingo, row 2");
    // Cells 3 and 4 are marked but never called. The verdict counts 4 more for row 2 and column 1:
    // column 1 is cells 1, 6, 11, 16 and 21, and 6 is already in row 2.
    QTest::newRow("a row is not two lines")
        << WinningPattern::TwoLines << QList<int>{6, 7, 8, 9, 10} << QList<int>{6, 7, 8, 9, 10, 3, 4} << false
        << QStringLiteral(
               "not yet, 4 more for two lines (row 2 and column 1); 2 cells marked that were not called");
}

void TestPlayServer::claimsAreJudged()
{
    QFETCH(WinningPattern, pattern);
    QFETCH(QList<int>, called);
    QFETCH(QList<int>, marked);
    QFETCH(bool, bingo);
    QFETCH(QString, verdict);

    // The pattern is set on the game after the test's init. The verdict text shows the server
    // judging by it.
    m_night->setPattern(pattern);
    const Joined ana = join(QStringLiteral("Ana"));
    // Ana's own cells pick the answers to call, so the data rows can name called cells by number.
    const QStringList cells = stringsOf(stateOf(ana).value(QStringLiteral("cells")));
    QStringList answers;
    // Cell numbers are 1-based, so cells[cell - 1] is that cell's answer.
    for (int cell : called)
        answers.append(cells[cell - 1]);
    callFirst(answers);
    // The mark replies are not checked here; the verdict shows their effect.
    for (int cell : marked)
        send("POST", QStringLiteral("mark"),
             QStringLiteral(R"({"cell":%1,"marked":true})").arg(cell).toUtf8(), ana.token);

    // The spy exists before the claim. Its signal carries the card number and the full verdict
    // text.
    QSignalSpy claims(m_server.get(), &PlayServer::claimMade);
    const Response claimed = send("POST", QStringLiteral("claim"), {}, ana.token);
    QCOMPARE(claimed.status, 200);
    const QString text = QStringLiteral("Ana, card %1: ").arg(ana.card) + verdict;
    QCOMPARE(claims.count(), 1);
    QCOMPARE(claims.at(0).at(0).toLongLong(), ana.card);
    QCOMPARE(claims.at(0).at(1).toString(), text);
    // Until the host accepts it, the phone only knows its claim is waiting.
    QCOMPARE(claimed.state().value(QStringLiteral("claim")).toObject(),
             QJsonObject({{QStringLiteral("accepted"), false}}));
    // value(0) gives a default player when the list is empty, so a missing player fails the
    // comparison instead of crashing.
    QCOMPARE(m_server->players().value(0).claim, text);
    QVERIFY(!m_server->players().value(0).claimAccepted);

    // Accepts the claim by card number.
    m_server->acceptClaim(ana.card);
    QVERIFY(m_server->players().value(0).claimAccepted);
    const QJsonObject accepted{
        {QStringLiteral("accepted"), true}, {QStringLiteral("bingo"), bingo}, {QStringLiteral("text"), text}};
    if (!called.isEmpty()) {
        // The verdict counted the call on screen, whose answer is not out yet: it would tell the
        // phone whether that answer is on its card. It waits for Show Answer.
        QCOMPARE(stateOf(ana).value(QStringLiteral("claim")).toObject(),
                 QJsonObject({{QStringLiteral("accepted"), false}}));
        // Showing the answer releases the held verdict, so the next state carries it in full.
        m_server->setAnswerShown(true);
    }
    // The accepted claim carries the bingo flag and the same text the signal carried.
    QCOMPARE(stateOf(ana).value(QStringLiteral("claim")).toObject(), accepted);
}

void TestPlayServer::theStreamFollowsTheGame()
{
    const Joined ana = join(QStringLiteral("Ana"));
    // The spy is set before the stream opens, so the change in connection is caught.
    QSignalSpy changed(m_server.get(), &PlayServer::playersChanged);
    // The stream takes its token in the t query parameter, not in a header.
    EventStream stream(port(), keyPath() + "events?t=" + ana.token);
    // The first event is the state as the stream opens, at position 0 before any call.
    QTRY_COMPARE(stream.events().size(), 1);
    QCOMPARE(stream.status(), 200);
    QVERIFY(stream.received().contains("\r\nContent-Type: text/event-stream\r\n"));
    QCOMPARE(stream.lastState().value(QStringLiteral("position")).toInt(), 0);
    // The player shows as connected while a stream is open. QTRY waits for the server to record
    // it.
    QTRY_VERIFY(m_server->players().value(0).connected);
    QVERIFY(!changed.isEmpty());

    // A request sent on the stream is no request: the stream carries events alone.
    stream.write("GET " + keyPath() + "state HTTP/1.1\r\nHost: phone\r\nX-Player-Token: " + ana.token +
                 "\r\n\r\n");

    // A call: one event, with the question and without its answer.
    CallerGame& caller = m_night->caller();
    // Each change below is expected to add one event, so the counts go from 2 to 6, one per step.
    QVERIFY(caller.next());
    QTRY_COMPARE(stream.events().size(), 2);
    QJsonObject state = stream.lastState();
    QCOMPARE(state.value(QStringLiteral("position")).toInt(), 1);
    QCOMPARE(state.value(QStringLiteral("total")).toInt(), kEntries);
    QCOMPARE(state.value(QStringLiteral("question")).toString(), caller.current().question);
    // The answers list is empty while the call's answer is hidden.
    QCOMPARE(stringsOf(state.value(QStringLiteral("answers"))), QStringList());
    // Only one response head appears among all the bytes received, so the request written on the
    // stream got no response of its own.
    QCOMPARE(stream.received().count("HTTP/1.1 "), 1);

    // Show Answer adds the current answer to the list, and a new event follows.
    m_server->setAnswerShown(true);
    QTRY_COMPARE(stream.events().size(), 3);
    QCOMPARE(stringsOf(stream.lastState().value(QStringLiteral("answers"))),
             QStringList{caller.current().answer});

    // A pattern change on the game reaches the stream as "corners".
    m_night->setPattern(WinningPattern::Corners);
    QTRY_COMPARE(stream.events().size(), 4);
    QCOMPARE(stream.lastState().value(QStringLiteral("pattern")).toString(), QStringLiteral("corners"));

    // The player's own mark, from another of their pages, reaches this one too.
    send("POST", QStringLiteral("mark"), R"({"cell":2,"marked":true})", ana.token);
    QTRY_COMPARE(stream.events().size(), 5);
    QVERIFY(marksOf(stream.lastState()).at(1));

    // newGame on the server clears the marks and sends a new state.
    m_server->newGame();
    QTRY_COMPARE(stream.events().size(), 6);
    QCOMPARE(marksOf(stream.lastState()), QList<bool>(25, false));

    // stop sends a last event of type "ended" whose state says ended, then closes the stream, and
    // the player is marked not connected.
    m_server->stop();
    QTRY_VERIFY(!stream.isOpen());
    QCOMPARE(stream.events().last().type, QByteArray("ended"));
    QVERIFY(stream.lastState().value(QStringLiteral("ended")).toBool());
    QVERIFY(!m_server->players().value(0).connected);
}

void TestPlayServer::newGameClearsMarksAndClaimsButNotCards()
{
    const Joined ana = join(QStringLiteral("Ana"));
    const QJsonValue cells = stateOf(ana).value(QStringLiteral("cells"));
    send("POST", QStringLiteral("mark"), R"({"cell":4,"marked":true})", ana.token);
    send("POST", QStringLiteral("claim"), {}, ana.token);
    QVERIFY(!m_server->players().value(0).claim.isEmpty());

    // Restarts the game first, then the server. Ana's card and its cells stay, while marks and the
    // claim go.
    m_night->newGame();
    m_server->newGame();
    const QJsonObject state = stateOf(ana);
    QCOMPARE(marksOf(state), QList<bool>(25, false));
    // After the reset, the state's claim field is null.
    QVERIFY(state.value(QStringLiteral("claim")).isNull());
    QCOMPARE(state.value(QStringLiteral("cells")), cells);
    QCOMPARE(state.value(QStringLiteral("card")).toInteger(), ana.card);
    QVERIFY(m_server->players().value(0).claim.isEmpty());
}

void TestPlayServer::theAnswerOnScreenIsSentOnlyAfterShowAnswer()
{
    // Two phones, one of them streaming; each call is followed by everything a phone may ask, and
    // every byte the server sent is searched for the answer until the host shows it. The answers
    // are looked for as JSON strings, quoted, so that "Answer 1" is not found in "Answer 12"; a
    // phone's own card holds answers by nature and is left out of the search.
    const Joined ana = join(QStringLiteral("Ana"));
    const Joined ben = join(QStringLiteral("Ben"));
    EventStream stream(port(), keyPath() + "events?t=" + ana.token);
    QTRY_COMPARE(stream.events().size(), 1);
    // Ana's cells as first given. Every later state on the stream must carry the same cells.
    const QJsonValue anasCells = stream.lastState().value(QStringLiteral("cells"));

    // Cuts the first "cells":[...] array from a text, up to the first ']'. No answer here holds a
    // ']', so that bracket ends the array.
    const auto withoutCards = [](QByteArray text) {
        const qsizetype cells = text.indexOf("\"cells\":[");
        if (cells >= 0)
            text.remove(cells, text.indexOf(']', cells) - cells + 1);
        return text;
    };
    // Gathers all bodies from send and raw plus every stream event, with cards removed, one per
    // line.
    const auto everythingSent = [&] {
        QByteArray all;
        for (const QByteArray& body : std::as_const(m_sent))
            all += withoutCards(body) + '\n';
        for (const EventStream::Event& event : stream.events())
            all += withoutCards(event.data) + '\n';
        return all;
    };

    CallerGame& caller = m_night->caller();
    // Six calls. Each hides the answer, waits for the stream to reach the call, then makes every
    // kind of request a phone may make before searching.
    for (int call = 1; call <= 6; ++call) {
        QVERIFY(caller.next());
        // Hides the answer of the new call.
        m_server->setAnswerShown(false);
        // Quoted as a JSON string so that "Answer 1" is not found inside "Answer 12".
        const QByteArray answer = '"' + caller.current().answer.toUtf8() + '"';
        QTRY_COMPARE(stream.lastState().value(QStringLiteral("position")).toInt(), call);
        stateOf(ana);
        stateOf(ben);
        // Ben marks cell n on call n. His claim and its acceptance bring a verdict that could
        // count the call on screen.
        send("POST", QStringLiteral("mark"),
             QStringLiteral(R"({"cell":%1,"marked":true})").arg(call).toUtf8(), ben.token);
        send("POST", QStringLiteral("claim"), {}, ben.token);
        m_server->acceptClaim(ben.card);
        // The page and its script are fetched too, with no token.
        send("GET", QString(), {}, {});
        send("GET", QStringLiteral("play.js"), {}, {});
        QCOMPARE(stream.lastState().value(QStringLiteral("cells")), anasCells);
        // The answer must not appear anywhere in what was sent so far.
        QVERIFY2(!everythingSent().contains(answer), answer.constData());

        // Back and Next again before Show Answer: still hidden.
        if (call > 1) {
            // Back then Next returns to the same call with the answer still hidden.
            QVERIFY(caller.back());
            QVERIFY(caller.next());
            stateOf(ben);
            QVERIFY2(!everythingSent().contains(answer), answer.constData());
        }

        // After Show Answer, both the stream and Ben's state list it. Ben's answers number one per
        // call so far, for example 3 after the third.
        m_server->setAnswerShown(true);
        QTRY_VERIFY(
            stringsOf(stream.lastState().value(QStringLiteral("answers"))).contains(caller.current().answer));
        QVERIFY(stringsOf(stateOf(ben).value(QStringLiteral("answers"))).contains(caller.current().answer));
        QCOMPARE(stringsOf(stateOf(ben).value(QStringLiteral("answers"))).size(), call);
        // Within the rate a peer may keep up: this one peer plays the part of both phones.
        QTest::qWait(600);
    }

    // A new game hides the latest answer again, even when its first call is the entry last shown.
    const QString last = caller.current().answer;
    // Starts a new order with the last shown answer called first: position 1, and its answer is
    // hidden again.
    callFirst({last});
    QCOMPARE(stringsOf(stateOf(ben).value(QStringLiteral("answers"))), QStringList());
    // Shown, then restored again with the same entry: hidden once more at position 1. The restore
    // undoes the showing even though the entry on screen is the same.
    m_server->setAnswerShown(true);
    QCOMPARE(stringsOf(stateOf(ben).value(QStringLiteral("answers"))), QStringList{last});
    callFirst({last});
    const QJsonObject state = stateOf(ben);
    QCOMPARE(stringsOf(state.value(QStringLiteral("answers"))), QStringList());
    QCOMPARE(state.value(QStringLiteral("position")).toInt(), 1);
}

void TestPlayServer::thePageIsServed_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("type");

    QTest::newRow("the page") << QString() << QStringLiteral("index.html")
                              << QByteArray("text/html; charset=utf-8");
    QTest::newRow("its script") << QStringLiteral("play.js") << QStringLiteral("play.js")
                                << QByteArray("text/javascript; charset=utf-8");
    QTest::newRow("its style") << QStringLiteral("play.css") << QStringLiteral("play.css")
                               << QByteArray("text/css; charset=utf-8");
}

void TestPlayServer::thePageIsServed()
{
    QFETCH(QString, route);
    QFETCH(QString, file);
    QFETCH(QByteArray, type);

    // The page's files as built into the program; a build without one answers 404 for it.
    QFile resource(QStringLiteral(":/play/") + file);
    // Whether this build holds the resource decides the expected status and body.
    const bool built = resource.open(QIODevice::ReadOnly);
    const Response response = send("GET", route);
    QCOMPARE(response.status, built ? 200 : 404);
    QCOMPARE(response.body, built ? resource.readAll() : QByteArray());
    // The content type is checked only when the file is served.
    if (built)
        QVERIFY(response.headers.contains({"Content-Type", type}));
    // Every reply, a 404 too, must carry these four headers exactly.
    for (const auto& header : {QNetworkReply::RawHeaderPair{"Content-Security-Policy", "default-src 'self'"},
                               {"X-Content-Type-Options", "nosniff"},
                               {"Cache-Control", "no-store"},
                               {"Referrer-Policy", "no-referrer"}})
        QVERIFY2(response.headers.contains(header), header.first.constData());
}

void TestPlayServer::hostileRequests_data()
{
    QTest::addColumn<QByteArray>("request"); // {key}, {ana}, {ben}, {gone} stand for the key and tokens
    QTest::addColumn<int>("status");

    // A GET with an optional token header, ended by the blank line.
    const auto get = [](const QByteArray& path, const QByteArray& token = {}) {
        return "GET " + path + " HTTP/1.1\r\nHost: phone\r\n" +
               (token.isEmpty() ? QByteArray() : "X-Player-Token: " + token + "\r\n") + "\r\n";
    };
    // A POST with a JSON content type and a Content-Length that exactly matches the body.
    const auto post = [](const QByteArray& path, const QByteArray& body, const QByteArray& token = {}) {
        return "POST " + path + " HTTP/1.1\r\nHost: phone\r\nContent-Type: application/json\r\n" +
               (token.isEmpty() ? QByteArray() : "X-Player-Token: " + token + "\r\n") +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };

    // A path outside the key folder answers 403: an empty key, the root, or a file beside the
    // folder.
    QTest::newRow("no key") << get("/j//state", "{ana}") << 403;
    QTest::newRow("no key, the root") << get("/") << 403;
    QTest::newRow("no key, another folder") << get("/index.html") << 403;
    QTest::newRow("a wrong key") << get("/j/AAAAAAAAAAAAAAAA/state", "{ana}") << 403;
    // {key-short} is the key without its last character, and "{key}A" adds one. Both are wrong by
    // a single character.
    QTest::newRow("the key cut short") << get("/j/{key-short}/state", "{ana}") << 403;
    QTest::newRow("the key and more") << get("/j/{key}A/state", "{ana}") << 403;
    QTest::newRow("a wrong key, joining") << post("/j/AAAAAAAAAAAAAAAA/join", R"({"name":"Eve"})") << 403;
    // Inside the key folder, every player route needs the token of a current player.
    QTest::newRow("the state without a token") << get("/j/{key}/state") << 403;
    QTest::newRow("the state with a made-up token") << get("/j/{key}/state", "AAAAAAAAAAAAAAAAAAAAAA") << 403;
    QTest::newRow("a mark with a made-up token")
        << post("/j/{key}/mark", R"({"cell":1,"marked":true})", "AAAAAAAAAAAAAAAAAAAAAA") << 403;
    QTest::newRow("a claim without a token") << post("/j/{key}/claim", "{}") << 403;
    QTest::newRow("the stream with a made-up token")
        << get("/j/{key}/events?t=AAAAAAAAAAAAAAAAAAAAAA") << 403;
    // The stream takes its token only from t, so a header token is refused there.
    QTest::newRow("the stream with the token as a header") << get("/j/{key}/events", "{ana}") << 403;
    // {gone} is the token of a player removed before the request.
    QTest::newRow("a removed player's state") << get("/j/{key}/state", "{gone}") << 403;
    QTest::newRow("a removed player's mark")
        << post("/j/{key}/mark", R"({"cell":1,"marked":true})", "{gone}") << 403;
    QTest::newRow("a removed player's stream") << get("/j/{key}/events?t={gone}") << 403;

    // Bodies a byte over the limit, well-formed otherwise.
    const auto padded = [](const QByteArray& start) {
        // The body is MaxBodyBytes + 1 bytes: the start, x's, and the two closing bytes "\"}". For
        // example, were the limit 100, the 9-byte join start gets 90 x's, 101 bytes in all.
        return start + QByteArray(PlayServer::MaxBodyBytes + 1 - start.size() - 2, 'x') + "\"}";
    };
    QTest::newRow("a join body too large") << post("/j/{key}/join", padded(R"({"name":")")) << 413;
    QTest::newRow("a mark body too large")
        << post("/j/{key}/mark", padded(R"({"cell":1,"marked":true,"x":")"), "{ana}") << 413;

    // Bodies that are malformed, cut short, of the wrong shape or missing answer 400.
    QTest::newRow("a join that is not JSON") << post("/j/{key}/join", "name=Eve") << 400;
    QTest::newRow("a join that is cut short") << post("/j/{key}/join", R"({"name":"Eve")") << 400;
    QTest::newRow("a join that is a list") << post("/j/{key}/join", R"(["Eve"])") << 400;
    QTest::newRow("a join without a body") << post("/j/{key}/join", "") << 400;
    QTest::newRow("a mark that is not JSON") << post("/j/{key}/mark", "cell=1", "{ana}") << 400;
    // Cells must be whole JSON numbers from 1 to 25. 0, 26, -1, 2.5 and the string "3" are
    // refused, as is a marked value that is not a boolean.
    QTest::newRow("a mark of cell 0") << post("/j/{key}/mark", R"({"cell":0,"marked":true})", "{ana}") << 400;
    QTest::newRow("a mark of cell 26")
        << post("/j/{key}/mark", R"({"cell":26,"marked":true})", "{ana}") << 400;
    QTest::newRow("a mark of cell -1")
        << post("/j/{key}/mark", R"({"cell":-1,"marked":true})", "{ana}") << 400;
    QTest::newRow("a mark of cell 2.5")
        << post("/j/{key}/mark", R"({"cell":2.5,"marked":true})", "{ana}") << 400;
    QTest::newRow("a mark of cell \"3\"")
        << post("/j/{key}/mark", R"({"cell":"3","marked":true})", "{ana}") << 400;
    QTest::newRow("a mark that is not true or false")
        << post("/j/{key}/mark", R"({"cell":3,"marked":"yes"})", "{ana}") << 400;
    QTest::newRow("a mark without its cell") << post("/j/{key}/mark", R"({"marked":true})", "{ana}") << 400;
    QTest::newRow("a claim that is not JSON") << post("/j/{key}/claim", "bingo!", "{ana}") << 400;

    // Dot segments, plain or percent-encoded in either case, an encoded slash, and paths below a
    // route answer 404, even when they would resolve back into the key folder.
    QTest::newRow("a path up and out") << get("/j/{key}/../../etc/passwd") << 404;
    QTest::newRow("a path up and back") << get("/j/{key}/../{key}/state", "{ana}") << 404;
    QTest::newRow("a path up, encoded") << get("/j/{key}/%2e%2e/%2e%2e/etc/passwd") << 404;
    QTest::newRow("a path up, encoded in capitals") << get("/j/{key}/%2E%2E/{key}/state", "{ana}") << 404;
    QTest::newRow("a slash encoded") << get("/j/{key}/..%2fplay.js") << 404;
    QTest::newRow("a file of the resources not served") << get("/j/{key}/../index.html") << 404;
    QTest::newRow("a folder below the page") << get("/j/{key}/state/x", "{ana}") << 404;
    // "/j/{key}" without its final slash is not the page.
    QTest::newRow("the key without its slash") << get("/j/{key}") << 404;
    QTest::newRow("an unknown route") << get("/j/{key}/players", "{ana}") << 404;
    // A known route used with the wrong verb answers 405.
    QTest::newRow("the state posted") << post("/j/{key}/state", "{}", "{ana}") << 405;
    QTest::newRow("a mark as a GET") << get("/j/{key}/mark", "{ana}") << 405;
    QTest::newRow("a join as a GET") << get("/j/{key}/join") << 405;
    QTest::newRow("the page deleted")
        << QByteArray("DELETE /j/{key}/ HTTP/1.1\r\nHost: phone\r\n\r\n") << 405;
}

void TestPlayServer::hostileRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);

    // Three players, two with one mark each, one removed, and a call made, so there is state that
    // a bad request could change.
    const Joined ana = join(QStringLiteral("Ana"));
    const Joined ben = join(QStringLiteral("Ben"));
    const Joined gone = join(QStringLiteral("Gone"));
    send("POST", QStringLiteral("mark"), R"({"cell":7,"marked":true})", ana.token);
    send("POST", QStringLiteral("mark"), R"({"cell":9,"marked":true})", ben.token);
    m_server->removePlayer(gone.card);
    QVERIFY(m_night->caller().next());
    const QJsonObject anaBefore = stateOf(ana);
    const QJsonObject benBefore = stateOf(ben);
    const qsizetype playersBefore = m_server->players().size();

    // keyPath() is "/j/", the key and "/". mid(3) drops the front part and chopped(1) the final
    // slash, leaving the key alone.
    const QByteArray key = keyPath().mid(3).chopped(1);
    request.replace("{key-short}", key.chopped(1));
    request.replace("{key}", key);
    request.replace("{ana}", ana.token);
    request.replace("{ben}", ben.token);
    request.replace("{gone}", gone.token);
    QSignalSpy claims(m_server.get(), &PlayServer::claimMade);
    // Sent raw so that no client normalizes the path or adds headers before the server sees it.
    const RawResponse response = raw(request);
    QCOMPARE(response.status, status);
    // A refusal has no body.
    QVERIFY2(response.body.isEmpty(), response.body.constData());
    // Every refusal carries the same security headers, matched as whole header lines.
    for (const QByteArray& header :
         {QByteArray("Content-Security-Policy: default-src 'self'"),
          QByteArray("X-Content-Type-Options: nosniff"), QByteArray("Cache-Control: no-store"),
          QByteArray("Referrer-Policy: no-referrer")})
        QVERIFY2(response.hasHeader(header), header.constData());

    // Nothing changed: both players' states, the player count, and no claim was signalled.
    QCOMPARE(stateOf(ana), anaBefore);
    QCOMPARE(stateOf(ben), benBefore);
    QCOMPARE(m_server->players().size(), playersBefore);
    QVERIFY(claims.isEmpty());
}

void TestPlayServer::namesAreKeptAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    // "<script>f()</script>" is exactly 20 characters, so it is taken as plain text.
    QTest::newRow("a script") << QStringLiteral("<script>f()</script>") << true;
    QTest::newRow("markup and entities") << QStringLiteral("<b>A</b> &amp; \"B\"") << true;
    // Refused for its length alone: "<img src=x onerror=f>" is 21 characters, while the svg name
    // below is 16.
    QTest::newRow("an image that runs script") << QStringLiteral("<img src=x onerror=f>") << false;
    QTest::newRow("a picture that runs script") << QStringLiteral("<svg onload=f()>") << true;
    QTest::newRow("empty") << QString() << true;
    // 20 characters is the longest name taken, and 21 is refused.
    QTest::newRow("20 characters") << QStringLiteral("Abcdefghijklmnopqrst") << true;
    QTest::newRow("21 characters") << QStringLiteral("Abcdefghijklmnopqrstu") << false;
    // Each group is four code points in seven UTF-16 units, and there are twenty groups. The test
    // expects it taken, so each group counts as one character.
    QTest::newRow("20 characters of many code points")
        << QString(QStringLiteral("\U0001F469\U0001F3FD\u200D\U0001F680")).repeated(20) << true;
    // Control characters are refused: line break, NUL and escape.
    QTest::newRow("a line break") << QStringLiteral("Ana\nBen") << false;
    QTest::newRow("a NUL") << QString(QStringLiteral("Ana") + QChar(0)) << false;
    QTest::newRow("an escape") << QStringLiteral("Ana\u001b[31m") << false;
}

void TestPlayServer::namesAreKeptAsText()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);

    const Response joined = send("POST", QStringLiteral("join"),
                                 QJsonDocument(QJsonObject{{QStringLiteral("name"), name}}).toJson());
    // A refused name adds no player.
    QCOMPARE(joined.status, taken ? 200 : 400);
    QCOMPARE(m_server->players().size(), taken ? 1 : 0);
    if (!taken)
        return;
    // The name is kept exactly as given, with no escaping or trimming.
    QCOMPARE(m_server->players().value(0).name, name);
    const Response state = send("GET", QStringLiteral("state"), {},
                                joined.state().value(QStringLiteral("token")).toString().toUtf8());
    // Text in JSON, never a page: the browser is told not to guess otherwise.
    QCOMPARE(state.state().value(QStringLiteral("name")).toString(), name);
    // Served as JSON, with nosniff, so a browser does not treat the name as markup.
    QVERIFY(state.headers.contains({"Content-Type", "application/json"}));
    QVERIFY(state.headers.contains({"X-Content-Type-Options", "nosniff"}));
}

void TestPlayServer::anotherPlayersTokenReachesOnlyTheirOwnCard()
{
    const Joined ana = join(QStringLiteral("Ana"));
    const Joined ben = join(QStringLiteral("Ben"));
    const QJsonObject anaBefore = stateOf(ana);

    // Ben's token, whatever the body names, reads and changes Ben's card alone.
    const Response read = send("GET", QStringLiteral("state?card=%1").arg(ana.card), {}, ben.token);
    QCOMPARE(read.state().value(QStringLiteral("card")).toInteger(), ben.card);
    QVERIFY(read.state().value(QStringLiteral("cells")) != anaBefore.value(QStringLiteral("cells")));
    // Nothing of Ana appears in Ben's reply, not even her name.
    QVERIFY(!read.body.contains("Ana"));
    // A "card" field in the mark body is ignored too. Cell 5 (index 4) is marked on Ben's card.
    const Response marked =
        send("POST", QStringLiteral("mark"),
             QStringLiteral(R"({"cell":5,"marked":true,"card":%1})").arg(ana.card).toUtf8(), ben.token);
    QCOMPARE(marked.state().value(QStringLiteral("card")).toInteger(), ben.card);
    QVERIFY(marksOf(marked.state()).at(4));
    QCOMPARE(stateOf(ana), anaBefore);

    // Nor does Ben's stream carry Ana's state.
    EventStream stream(port(), keyPath() + "events?t=" + ben.token);
    QTRY_COMPARE(stream.events().size(), 1);
    QVERIFY(!stream.received().contains("Ana"));
}

void TestPlayServer::aRemovedPlayerIsShutOut()
{
    const Joined ana = join(QStringLiteral("Ana"));
    const Joined ben = join(QStringLiteral("Ben"));
    // Both streams are open, each with its first event.
    EventStream anas(port(), keyPath() + "events?t=" + ana.token);
    EventStream bens(port(), keyPath() + "events?t=" + ben.token);
    QTRY_VERIFY(anas.events().size() == 1 && bens.events().size() == 1);

    // Removing a player closes their stream, and their token is refused with 403 afterwards.
    m_server->removePlayer(ana.card);
    QTRY_VERIFY(!anas.isOpen());
    QCOMPARE(send("GET", QStringLiteral("state"), {}, ana.token).status, 403);
    QCOMPARE(m_server->players().size(), 1);
    QCOMPARE(m_server->players().value(0).card, ben.card);
    // The others play on.
    QVERIFY(m_night->caller().next());
    QTRY_COMPARE(bens.events().size(), 2);
    QVERIFY(bens.isOpen());
    // A card number is never dealt twice.
    QVERIFY(join(QStringLiteral("Cy")).card > ben.card);
}

void TestPlayServer::aBodyTooLargeForTheParserIsRefused()
{
    // Far beyond any body taken: refused as it arrives, the connection closed, nothing kept.
    const Joined ana = join(QStringLiteral("Ana"));
    const QJsonObject before = stateOf(ana);
    // 64 KiB is sent under a declared length of 100,000,000. The 413 comes back although the body
    // is far from whole.
    const QByteArray body(64 * 1024, 'x');
    const RawResponse response =
        raw("POST " + keyPath() + "join HTTP/1.1\r\nHost: phone\r\nContent-Length: 100000000\r\n\r\n" + body);
    QCOMPARE(response.status, 413);
    // The oversized join added no player, and Ana's state is unchanged.
    QCOMPARE(m_server->players().size(), 1);
    QCOMPARE(stateOf(ana), before);

    // Nor may a push stream take in more than a request's bytes: a phone sends nothing there.
    QTcpSocket stream;
    // A raw stream. Once its head has come back, a large request written on it closes the
    // connection.
    stream.connectToHost(QHostAddress::LocalHost, port());
    stream.write("GET " + keyPath() + "events?t=" + ana.token + " HTTP/1.1\r\nHost: phone\r\n\r\n");
    // Waits for the stream's head before writing anything more.
    QTRY_VERIFY(stream.bytesAvailable() > 0);
    QTRY_VERIFY(m_server->players().value(0).connected);
    stream.write("POST " + keyPath() + "mark HTTP/1.1\r\nHost: phone\r\nContent-Length: 100000000\r\n\r\n" +
                 body);
    QTRY_COMPARE(stream.state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(!m_server->players().value(0).connected);
    QCOMPARE(stateOf(ana), before);
}

void TestPlayServer::aThousandConnectionsAtOnce()
{
    const Joined ana = join(QStringLiteral("Ana"));
    // The vector owns the sockets, and clearing it closes them all.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    int settled = 0;
    // All 1000 connections start together. Each is counted once, when it connects or fails.
    for (int i = 0; i < 1000; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        connect(socket.get(), &QTcpSocket::connected, this, [&settled] { ++settled; });
        connect(socket.get(), &QTcpSocket::errorOccurred, this, [&settled] { ++settled; });
        socket->connectToHost(QHostAddress::LocalHost, port());
        sockets.push_back(std::move(socket));
    }
    // Allows up to 30 seconds for every connection to connect or fail.
    QTRY_VERIFY_WITH_TIMEOUT(settled >= 1000, 30000);
    // Those beyond the server's limit are closed by it at once.
    const auto closed = [&sockets] {
        return std::count_if(sockets.cbegin(), sockets.cend(), [](const auto& socket) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        });
    };
    // At least 1000 minus PlayListener::MaxConnections must end closed. For example, were the
    // limit 100, at least 900.
    QTRY_VERIFY_WITH_TIMEOUT(closed() >= 1000 - PlayListener::MaxConnections, 30000);
    sockets.clear();
    // After the crowd is gone, an ordinary request is served.
    const Response state = send("GET", QStringLiteral("state"), {}, ana.token);
    QCOMPARE(state.status, 200);
    QCOMPARE(state.state().value(QStringLiteral("name")).toString(), QStringLiteral("Ana"));
}

void TestPlayServer::aSlowClientIsCutOffButStreamsStay()
{
    const Joined ana = join(QStringLiteral("Ana"));
    EventStream stream(port(), keyPath() + "events?t=" + ana.token);
    QTRY_COMPARE(stream.events().size(), 1);
    // A kept-alive connection that asked once and then waits is idle, not slow.
    QTcpSocket idle;
    // A connection that asks once and is answered, then stays open.
    idle.connectToHost(QHostAddress::LocalHost, port());
    idle.write("GET " + keyPath() + "state HTTP/1.1\r\nHost: phone\r\nX-Player-Token: " + ana.token +
               "\r\n\r\n");
    // Its response has come. The connection must still be open at the end.
    QTRY_VERIFY(idle.bytesAvailable() > 0);

    // One byte a second of a request that would be whole after a minute.
    const QByteArray request =
        "GET " + keyPath() + "state HTTP/1.1\r\nHost: phone\r\nX-Player-Token: " + ana.token + "\r\n\r\n";
    // A connection that sends its request one byte at a time.
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port());
    // Connected before the timing starts, so the clock measures only the trickle.
    QVERIFY(slow.waitForConnected(2000));
    QElapsedTimer clock;
    clock.start();
    qsizetype sent = 0;
    // One byte each second for up to 20 seconds. The loop ends as soon as the server closes the
    // connection.
    while (slow.state() == QAbstractSocket::ConnectedState && !clock.hasExpired(20000)) {
        slow.write(request.mid(sent++, 1));
        QTest::qWait(1000);
    }
    QCOMPARE(slow.state(), QAbstractSocket::UnconnectedState);
    // Cut off within 12.5 seconds of the first byte, with nothing sent back.
    QVERIFY2(clock.elapsed() <= 12500, QByteArray::number(clock.elapsed()).constData());
    QCOMPARE(slow.readAll(), QByteArray());

    // The stream and the idle connection both survive, and a call still reaches the stream.
    QVERIFY(stream.isOpen());
    QVERIFY(idle.state() == QAbstractSocket::ConnectedState);
    QVERIFY(m_night->caller().next());
    QTRY_COMPARE(stream.events().size(), 2);
}

void TestPlayServer::aFloodFromOnePeerGets429()
{
    const Joined ana = join(QStringLiteral("Ana"));
    const QJsonObject before = stateOf(ana);

    // Requests one after another on one connection, as fast as they are answered.
    QTcpSocket flood;
    flood.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(flood.waitForConnected(2000));
    // The same mark again and again. Each request waits for its response before the next is
    // written.
    const QByteArray mark = R"({"cell":3,"marked":true})";
    const QByteArray request = "POST " + keyPath() +
                               "mark HTTP/1.1\r\nHost: phone\r\nX-Player-Token: " + ana.token +
                               "\r\nContent-Length: " + QByteArray::number(mark.size()) + "\r\n\r\n" + mark;
    QList<int> statuses;
    QByteArray data;
    QElapsedTimer flooding;
    flooding.start();
    // 100 requests, each answered 200 or 429. A 429 has no body.
    for (int i = 0; i < 100; ++i) {
        flood.write(request);
        const RawResponse response = readResponse(flood, data);
        statuses.append(response.status);
        QVERIFY(response.body.isEmpty() || response.status == 200);
    }
    // A burst of 40, then 20 a second.
    const qint64 allowed = 40 + 20 * (flooding.elapsed() + 999) / 1000;
    // Every response parsed; none timed out.
    QCOMPARE(statuses.count(200) + statuses.count(429), 100);
    QVERIFY2(statuses.count(200) <= allowed, QByteArray::number(statuses.count(200)).constData());
    QVERIFY(statuses.count(429) >= 1);
    // The first 30 requests all pass, within the burst.
    QCOMPARE(statuses.mid(0, 30), QList<int>(30, 200));

    // Another phone is served meanwhile, and the flooding one again once it slows down.
    QTcpSocket other;
    QVERIFY(other.bind(QHostAddress(QStringLiteral("127.0.0.2"))));
    other.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(other.waitForConnected(2000));
    other.write("GET " + keyPath() + "state HTTP/1.1\r\nHost: phone\r\nX-Player-Token: " + ana.token +
                "\r\n\r\n");
    data.clear();
    QCOMPARE(readResponse(other, data).status, 200);
    // A second's pause lets the flooding peer's allowance grow back.
    QTest::qWait(1000);
    QCOMPARE(send("GET", QStringLiteral("state"), {}, ana.token).status, 200);
    // Ana's marks are as before plus cell 3 (index 2). The repeated marks change nothing more.
    QList<bool> marks = marksOf(before);
    marks[2] = true;
    QCOMPARE(marksOf(stateOf(ana)), marks);
}

void TestPlayServer::nothingListensUnlessStarted()
{
    // A port free at this moment, so the test can check it before start and after stop.
    const quint16 chosen = freePort();
    PlayServer server(m_list, *m_night);
    server.setLoopbackOnly(true);
    QVERIFY(!server.isRunning());
    // Before start there is no connection and the join URL is empty.
    QVERIFY(!connects(chosen));
    QVERIFY(server.joinUrl().isEmpty());

    QVERIFY2(server.start(chosen), qPrintable(server.errorString()));
    QVERIFY(server.isRunning());
    QCOMPARE(server.joinUrl().port(), chosen);
    QCOMPARE(server.shortAddress(), QStringLiteral("127.0.0.1:%1").arg(chosen));
    QVERIFY(connects(chosen));
    // Exactly one listening entry for the port across both tables.
    QCOMPARE(listeningAddresses(chosen).size(), 1);

    // After stop, nothing listens and nothing connects.
    server.stop();
    QVERIFY(!server.isRunning());
    QVERIFY(!connects(chosen));
    QVERIFY(listeningAddresses(chosen).isEmpty());

    // A port another program holds: an error, and nothing left listening.
    QTcpServer holder;
    // The holder listens on a port the system chooses, and start on that port must fail.
    QVERIFY(holder.listen(QHostAddress::LocalHost));
    QVERIFY(!server.start(holder.serverPort()));
    QVERIFY(!server.errorString().isEmpty());
    QVERIFY(!server.isRunning());
    holder.close();
    // Once the holder closes, nothing listens there: the failed start left no listener.
    QVERIFY(listeningAddresses(holder.serverPort()).isEmpty());

    {
        // Destroying a running server stops it.
        PlayServer ending(m_list, *m_night);
        ending.setLoopbackOnly(true);
        QVERIFY(ending.start(chosen));
        QVERIFY(connects(chosen));
    }
    QVERIFY(!connects(chosen));
}

void TestPlayServer::listensOnPrivateAndLoopbackAddressesOnly()
{
    PlayServer server(m_list, *m_night);
    // Without setLoopbackOnly, the server picks its own addresses.
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    const quint16 chosen = quint16(server.joinUrl().port());
    const QStringList entries = listeningAddresses(chosen);
    QVERIFY(!entries.isEmpty());
    bool loopback = false;
    // Each listening entry must be a specific address, never "any", and either loopback or
    // private. Loopback must be among them.
    for (const QString& entry : entries) {
        const QHostAddress address = addressOfTableEntry(entry);
        QVERIFY2(address != QHostAddress::AnyIPv4 && address != QHostAddress::AnyIPv6, qPrintable(entry));
        QVERIFY2(address.isLoopback() || PlayAddresses::isPrivate(address), qPrintable(address.toString()));
        loopback = loopback || address == QHostAddress(QHostAddress::LocalHost);
    }
    QVERIFY(loopback);

    // The address phones are given is one served, private unless there is none.
    const QHostAddress joinHost(server.joinUrl().host());
    // The server serves loopback only exactly when there is no private address, and then the join
    // URL is loopback; otherwise the join URL is private.
    QCOMPARE(server.onLoopbackOnly(), PlayAddresses::privateAddresses().isEmpty());
    QCOMPARE(server.onLoopbackOnly(), joinHost.isLoopback());
    QVERIFY(server.onLoopbackOnly() || PlayAddresses::isPrivate(joinHost));
    QNetworkAccessManager net;
    QNetworkRequest request(server.joinUrl().resolved(QUrl(QStringLiteral("join"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(net.post(request, QByteArrayLiteral(R"({"name":"Ana"})")));
    // A join through the given URL succeeds.
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
}

void TestPlayServer::privateAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isPrivate");

    QTest::newRow("10/8") << QStringLiteral("10.20.30.40") << true;
    QTest::newRow("172.16/12, first") << QStringLiteral("172.16.0.1") << true;
    // The last host of 172.16/12; the range ends at 172.31.255.255.
    QTest::newRow("172.16/12, last") << QStringLiteral("172.31.255.254") << true;
    QTest::newRow("just past 172.16/12") << QStringLiteral("172.32.0.1") << false;
    QTest::newRow("192.168/16") << QStringLiteral("192.168.1.23") << true;
    // Outside the three private IPv4 ranges, so it is not counted private.
    QTest::newRow("a documentation address") << QStringLiteral("192.0.2.2") << false;
    QTest::newRow("public IPv4") << QStringLiteral("8.8.8.8") << false;
    // IPv4 link-local is not counted private, while IPv6 link-local below is.
    QTest::newRow("IPv4 link-local") << QStringLiteral("169.254.1.1") << false;
    QTest::newRow("IPv4 loopback") << QStringLiteral("127.0.0.1") << false;
    QTest::newRow("IPv4 any") << QStringLiteral("0.0.0.0") << false;
    QTest::newRow("IPv6 unique local, fd") << QStringLiteral("fd00::2") << true;
    QTest::newRow("IPv6 unique local, fc") << QStringLiteral("fc12::1") << true;
    QTest::newRow("IPv6 link-local") << QStringLiteral("fe80::1") << true;
    QTest::newRow("IPv6 public") << QStringLiteral("2001:db8::1") << false;
    QTest::newRow("IPv6 any") << QStringLiteral("::") << false;
    QTest::newRow("IPv6 loopback") << QStringLiteral("::1") << false;
    // An IPv4-mapped address is not counted private, even with a private IPv4 address inside.
    QTest::newRow("a private IPv4 address written as IPv6") << QStringLiteral("::ffff:10.0.0.1") << false;
}

void TestPlayServer::privateAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, isPrivate);
    // QHostAddress parses the text, and PlayAddresses::isPrivate decides on the result.
    QCOMPARE(PlayAddresses::isPrivate(QHostAddress(address)), isPrivate);
}

QTEST_GUILESS_MAIN(TestPlayServer)
#include "test_play_server.moc"
