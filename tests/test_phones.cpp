/*
 * Tests the game served to phones by driving the main window's menus and buttons and acting as a
 * phone over HTTP. Each test opens the Phones window and clicks Start. It then sends JSON requests
 * through the ask helper to endpoints resolved against the join link. It checks both the HTTP
 * answers and what the Phones and caller windows show. Requests are waited for synchronously, but
 * widget changes caused by a request are checked with QTRY macros, which keep processing events
 * until the update arrives or the timeout passes.
 */
#include "core/card/QuestionList.h"
#include "core/game/GameNight.h"
#include "gui/game/CallWindow.h"
#include "gui/game/PhonesWindow.h"
#include "gui/windows/Window1.h"
#include "play/PlayServer.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// One request to the served game and its answer, waited for.
struct Answer
{
    // Stays 0 when the reply carries no HTTP status, for example when the connection was refused
    // or the five-second wait ran out.
    int status = 0;
    // An empty object whenever the reply body is not a JSON object, so callers reading missing
    // keys get undefined values rather than a crash.
    QJsonObject body;
};

// Sends any HTTP method with a JSON content type and blocks for at most five seconds; the player
// token goes in X-Player-Token only when one is given, so join and the bare link request are sent
// without it.
Answer ask(QNetworkAccessManager& network, const QUrl& url, const QByteArray& method, const QByteArray& body,
           const QByteArray& token = QByteArray())
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("X-Player-Token", token);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    // The spy is connected before the finished check, so a reply that finishes after the check is
    // still caught, while one already finished skips the five-second wait.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(5000);
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = QJsonDocument::fromJson(reply->readAll()).object();
    // Deferred deletion, since the reply belongs to the caller of sendCustomRequest and is no
    // longer needed once read.
    reply->deleteLater();
    return answer;
}

} // namespace

// The Phones window and what the other windows show of the game served to phones: the server
// started and stopped from it, the players it lists, the join code and the claims on the caller,
// the caller's Show Answer reaching the phones, and the cards following the last numbered batch.
class TestPhones : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheLinkAndStopEndsIt();
    void playersClaimsAndTheCaller();
    void answerReachesPhonesOnlyOnceShown();
    void phonesFollowTheLastNumberedBatch();
    void newGameClearsMarksAndClosingEnds();

private:
    PhonesWindow* openPhones();
    // Endpoint URLs such as join, state, claim and mark are made by resolving a relative name
    // against this link, so they follow its path.
    QUrl joinUrl() const { return m_window->playServer()->joinUrl(); }
    // Joins as `name`; the token and the card.
    std::pair<QByteArray, qint64> join(const QString& name);

    // One manager serves every request a test makes as a phone.
    QNetworkAccessManager m_network;
    // Used as the platform's desktop in the numbered batch test; the directory and what is written
    // into it go away with the fixture.
    QTemporaryDir m_desktop;
};

void TestPhones::init()
{
    // Cleared so settings left by an earlier test cannot change this one.
    QSettings().clear();
    makePlatform();
    makeWindow(Shown::Active);
    // Thirty known pairs, "Question 1"/"Answer 1" to "Question 30"/"Answer 30", so tests can
    // compare what the phones get against the session's text.
    for (int i = 1; i <= 30; ++i)
        m_window->session().questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
}

void TestPhones::cleanup()
{
    closeWindow();
}

PhonesWindow* TestPhones::openPhones()
{
    // May return null if the menu item did not open the window; the first test checks for that.
    chooseMenuItem("GamePhones");
    return m_window->phonesWindow();
}

// The card number arrives as a JSON number, read as a double and truncated to qint64; a failed
// join gives an empty token and card 0.
std::pair<QByteArray, qint64> TestPhones::join(const QString& name)
{
    const QJsonObject body{{QStringLiteral("name"), name}};
    const Answer joined = ask(m_network, joinUrl().resolved(QUrl(QStringLiteral("join"))), "POST",
                              QJsonDocument(body).toJson(QJsonDocument::Compact));
    return {joined.body.value(QStringLiteral("token")).toString().toUtf8(),
            qint64(joined.body.value(QStringLiteral("card")).toDouble())};
}

void TestPhones::startShowsTheLinkAndStopEndsIt()
{
    PhonesWindow* phones = openPhones();
    QVERIFY(phones);
    auto* start = child<QPushButton>(phones, "startButton");
    auto* stop = child<QPushButton>(phones, "stopButton");
    auto* link = child<QLineEdit>(phones, "linkField");
    QVERIFY(start->isEnabled());
    QVERIFY(!stop->isEnabled());
    QVERIFY(link->text().isEmpty());
    QVERIFY(!m_window->playServer()->isRunning());

    // Start runs the server before the click returns, so the link field and the running flag can
    // be checked at once.
    start->click();
    QVERIFY(m_window->playServer()->isRunning());
    const QUrl url(link->text());
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QVERIFY2(url.path().startsWith(QStringLiteral("/j/")), qPrintable(link->text()));
    QVERIFY(link->isReadOnly());
    QVERIFY(!child<QLabel>(phones, "codeLabel")->pixmap().isNull());
    QCOMPARE(child<QLabel>(phones, "playerCountLabel")->text(), QStringLiteral("0 players"));
    QVERIFY(!start->isEnabled());
    // The join link itself answers a plain GET, as a phone's browser would use it.
    QCOMPARE(ask(m_network, url, "GET", QByteArray()).status, 200);

    stop->click();
    QVERIFY(!m_window->playServer()->isRunning());
    QVERIFY(link->text().isEmpty());
    QVERIFY(child<QLabel>(phones, "codeLabel")->pixmap().isNull());
    // Once stopped, nothing listens on the old host and port, so the connection attempt fails
    // within the second.
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(!socket.waitForConnected(1000));
}

void TestPhones::playersClaimsAndTheCaller()
{
    chooseMenuItem("GameCall");
    CallWindow* caller = m_window->callWindow();
    QVERIFY(caller);
    auto* code = child<QLabel>(caller, "joinCode");
    // Before the server starts, the caller has no join code label, or a hidden one.
    QVERIFY(!code || code->isHidden());

    PhonesWindow* phones = openPhones();
    child<QPushButton>(phones, "startButton")->click();
    code = child<QLabel>(caller, "joinCode");
    QVERIFY(code);
    QVERIFY(!code->isHidden());
    QVERIFY(!code->pixmap().isNull());
    // The caller must be the active window for the J key to reach it; each J toggles the join
    // code.
    caller->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(caller));
    QTest::keyClick(caller, Qt::Key_J);
    QVERIFY(code->isHidden());
    QTest::keyClick(caller, Qt::Key_J);
    QVERIFY(!code->isHidden());

    // Markup in the name checks that the list shows it as plain text.
    const auto [token, card] = join(QStringLiteral("<b>Ana</b>"));
    QVERIFY(!token.isEmpty());
    QVERIFY(card >= 1);
    auto* list = child<QTreeWidget>(phones, "playerList");
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    // A name is shown as it was typed, never as markup.
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("<b>Ana</b>"));
    QCOMPARE(list->topLevelItem(0)->text(1), QString::number(card));
    QCOMPARE(child<QLabel>(phones, "playerCountLabel")->text(), QStringLiteral("1 player"));

    // A claim shows on the caller at once, with its verdict; accepted, it is marked so.
    QCOMPARE(ask(m_network, joinUrl().resolved(QUrl(QStringLiteral("claim"))), "POST", "{}", token).status,
             200);
    auto* claim = child<QLabel>(caller, "claimLabel");
    QTRY_VERIFY(!claim->isHidden());
    QCOMPARE(claim->textFormat(), Qt::PlainText);
    QVERIFY2(claim->text().startsWith(QStringLiteral("<b>Ana</b>, card %1: ").arg(card)),
             qPrintable(claim->text()));
    // Selecting the row is what enables Accept and Remove.
    list->topLevelItem(0)->setSelected(true);
    auto* accept = child<QPushButton>(phones, "acceptButton");
    QVERIFY(accept->isEnabled());
    accept->click();
    QTRY_VERIFY(list->topLevelItem(0)->text(3).endsWith(QStringLiteral("(accepted)")));

    // A removed player's token stops working at once.
    list->topLevelItem(0)->setSelected(true);
    child<QPushButton>(phones, "removeButton")->click();
    // The 403 is checked before the list shrinks, which shows the token is refused as soon as
    // Remove is clicked.
    QCOMPARE(
        ask(m_network, joinUrl().resolved(QUrl(QStringLiteral("state"))), "GET", QByteArray(), token).status,
        403);
    QTRY_COMPARE(list->topLevelItemCount(), 0);

    child<QPushButton>(phones, "stopButton")->click();
    // Stopping the server hides the caller's join code again.
    QVERIFY(code->isHidden());
}

void TestPhones::answerReachesPhonesOnlyOnceShown()
{
    chooseMenuItem("GameCall");
    CallWindow* caller = m_window->callWindow();
    PhonesWindow* phones = openPhones();
    child<QPushButton>(phones, "startButton")->click();
    const auto [token, card] = join(QStringLiteral("Ben"));
    Q_UNUSED(card);
    // Next calls a question; its answer is read from the game night's caller for the checks below.
    child<QPushButton>(caller, "nextButton")->click();
    const QString answer = m_window->gameNight().caller().current().answer;
    const QUrl state = joinUrl().resolved(QUrl(QStringLiteral("state")));
    const Answer before = ask(m_network, state, "GET", QByteArray(), token);
    QCOMPARE(before.status, 200);
    QCOMPARE(before.body.value(QStringLiteral("question")).toString(),
             m_window->gameNight().caller().current().question);
    // The player's own card may hold the answer; nothing else the phone gets does.
    QJsonObject rest = before.body;
    rest.remove(QStringLiteral("cells"));
    QVERIFY(!QJsonDocument(rest).toJson().contains(
        QJsonDocument(QJsonArray{answer}).toJson(QJsonDocument::Compact).mid(1).chopped(1)));
    QVERIFY(!before.body.value(QStringLiteral("answers")).toArray().contains(answer));

    // After Show Answer, the same state request lists the answer.
    child<QPushButton>(caller, "showAnswerButton")->click();
    const Answer after = ask(m_network, state, "GET", QByteArray(), token);
    QVERIFY(after.body.value(QStringLiteral("answers")).toArray().contains(answer));
}

void TestPhones::phonesFollowTheLastNumberedBatch()
{
    // A numbered batch of 3 cards, then phones: their first card is the deck's fourth.
    m_platform->desktop = m_desktop.path();
    m_window->gameNight().setNumberBatchCards(true);
    m_window->session().setBatchCountText(QStringLiteral("3"));
    // With numbering on and a batch count of 3, this control deals the batch.
    clickControl("PushButton8");
    // Drains the messages the platform collected while dealing, so they do not carry over into
    // later checks.
    m_platform->takeMessages();
    const std::optional<GameNight::DealtDeck> deck = m_window->gameNight().lastDeck();
    QVERIFY(deck);
    QCOMPARE(deck->cards, qint64(3));

    PhonesWindow* phones = openPhones();
    child<QPushButton>(phones, "startButton")->click();
    const auto [token, card] = join(QStringLiteral("Cy"));
    // Cards 1 to 3 went to the batch, so the first phone gets 4.
    QCOMPARE(card, qint64(4));
    const Answer state =
        ask(m_network, joinUrl().resolved(QUrl(QStringLiteral("state"))), "GET", QByteArray(), token);
    // The phone plays against the same deck that was dealt for the batch.
    QCOMPARE(state.body.value(QStringLiteral("deck")).toString(), deck->code);
}

void TestPhones::newGameClearsMarksAndClosingEnds()
{
    chooseMenuItem("GameCall");
    CallWindow* caller = m_window->callWindow();
    PhonesWindow* phones = openPhones();
    child<QPushButton>(phones, "startButton")->click();
    const auto [token, card] = join(QStringLiteral("Di"));
    Q_UNUSED(card);
    child<QPushButton>(caller, "nextButton")->click();
    const QUrl mark = joinUrl().resolved(QUrl(QStringLiteral("mark")));
    // Cell 7 is counted from 1, while the marks array is zero-based, so its mark sits at index 6.
    const Answer marked = ask(m_network, mark, "POST", R"({"cell":7,"marked":true})", token);
    QCOMPARE(marked.status, 200);
    QVERIFY(marked.body.value(QStringLiteral("marks")).toArray().at(6).toBool());

    // The caller's New Game clears every phone's marks; the card stays.
    m_platform->answerConfirm(true);
    child<QPushButton>(caller, "newGameButton")->click();
    m_platform->takeAsked();
    const Answer after =
        ask(m_network, joinUrl().resolved(QUrl(QStringLiteral("state"))), "GET", QByteArray(), token);
    QCOMPARE(after.status, 200);
    // The cells are compared whole to show the player kept the same card.
    QCOMPARE(after.body.value(QStringLiteral("cells")), marked.body.value(QStringLiteral("cells")));
    for (const QJsonValue value : after.body.value(QStringLiteral("marks")).toArray())
        QVERIFY(!value.toBool());

    // Closing the Phones window ends the game as Stop does.
    const QUrl url = joinUrl();
    phones->close();
    QVERIFY(!m_window->playServer()->isRunning());
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(!socket.waitForConnected(1000));
}

QTEST_MAIN(TestPhones)
#include "test_phones.moc"
