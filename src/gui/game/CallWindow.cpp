#include "gui/game/CallWindow.h"

#include "core/card/QuestionList.h"
#include "core/game/GameNight.h"
#include "core/game/WinningPattern.h"
#include "gui/game/CalledBoard.h"
#include "gui/game/CalledList.h"
#include "gui/game/QrCode.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Speaker.h"
#include "gui/shell/MenuBar1.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// Below this the type stops shrinking and a long text is cut off instead.
constexpr int SmallestPixels = 12;

// Sets a label's text, and its accessible name with it: screen readers read a label by its name.
void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

// A label whose text, wrapped at word breaks, takes the largest type that fits the label: the
// text grows and shrinks with the window. The layout gives it its room and its text never asks for
// more, so setting the type cannot resize it again.
class FittingLabel final : public QLabel
{
public:
    // lines: the type is never taller than a share of the label's height, so that at least this
    // many lines fit; a short text does not fill the window with one word.
    FittingLabel(QWidget* parent, int lines)
        : QLabel(parent)
        , m_lines(lines)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    bool hasHeightForWidth() const override { return false; }

    void setFittedText(const QString& text)
    {
        setLabelText(this, text);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }

public:
    // The type is never larger than this, in pixels (0: as large as the label allows).
    void setLargest(int pixels)
    {
        if (pixels == m_largest)
            return;
        m_largest = pixels;
        fit();
    }

    // The largest type, in pixels, at which `text` fits `room` wrapped at word breaks, no taller
    // than a share of the room for `lines` lines, nor than `largest` when set.
    static int fittedPixels(QFont type, const QRect& room, int flags, const QString& text, int lines,
                            int largest = 0)
    {
        const auto fits = [&](int pixels) {
            type.setPixelSize(pixels);
            const QRect needed = QFontMetrics(type).boundingRect(room, flags | Qt::TextWordWrap, text);
            return needed.width() <= room.width() && needed.height() <= room.height();
        };
        int low = SmallestPixels;
        int high = std::max(low, room.height() / lines);
        if (largest > 0)
            high = std::max(low, std::min(high, largest));
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    int lines() const { return m_lines; }

private:
    void fit()
    {
        QFont type = font();
        type.setPixelSize(fittedPixels(type, contentsRect(), int(alignment()), text(), m_lines, m_largest));
        if (type != font())
            setFont(type);
    }

    int m_lines;
    int m_largest = 0;
};

FittingLabel* fitting(QLabel* label)
{
    return static_cast<FittingLabel*>(label);
}

QLabel* makeTextLabel(QWidget* parent, const char* name, const QString& description)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleDescription(description);
    return label;
}

QPushButton* makeGameButton(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    // Tab reaches every button, and Return, Enter or Space presses the one that has the focus; a
    // click leaves the focus where it was, so that Space goes on calling the next question.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(true);
    return button;
}

} // namespace

CallWindow::CallWindow(GameNight& game, const QuestionList& list, QWidget* parent)
    : QMainWindow(parent)
    , m_game(game)
    , m_list(list)
{
    setObjectName(QStringLiteral("CallWindow"));
    setWindowTitle(tr("Call Questions"));
    // The game lives in the game night: the window can go and come back.
    setAttribute(Qt::WA_DeleteOnClose);
    MenuBar1::instance().attachTo(this);
    buildControls();
    buildShortcuts();
    answerMenuCommand(MenuCommand::FileClose, [this] { FileClose(); });
    m_speaker = Platform::instance().makeSpeaker(this);
    connect(m_speaker, &Speaker::voiceLost, this, &CallWindow::showVoice);
    showVoice();

    const CallerGame& caller = m_game.caller();
    connect(&caller, &CallerGame::orderChanged, this, [this] { m_orderChanged = true; });
    connect(&caller, &CallerGame::changed, this, &CallWindow::showGame);
    // Whoever followed the list first (another game window may have), the notice shows here.
    connect(&m_game, &GameNight::callsDropped, this, &CallWindow::showDroppedCalls);
    const auto showPattern = [this] {
        setLabelText(m_patternLabel, tr("Winning pattern: %1").arg(WinningPatterns::title(m_game.pattern())));
    };
    connect(&m_game, &GameNight::patternChanged, this, showPattern);
    showPattern();
    // Where the entries sit in the list means nothing to the game, but a move is followed all the
    // same: following a list that holds the same entries changes nothing.
    connect(&m_list, &QuestionList::entriesChanged, this, &CallWindow::followList);

    resize(960, 600);
    arrangeFor(size());
    followList();
    if (!m_game.holdsGame()) {
        setLabelText(m_noticeLabel,
                     tr("Another copy of Tessaline is running this game: this window only shows "
                        "it as it was when this copy started."));
        setNoticeShown(true);
    }
}

void CallWindow::buildControls()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("CallContent"));
    setCentralWidget(content);
    // The window itself holds the focus when it opens, and again after a click on its background,
    // so that Space calls the next question until the user tabs to a button.
    content->setFocusPolicy(Qt::ClickFocus);
    content->setFocus();
    setMinimumSize(480, 320);

    m_noticeLabel = makeTextLabel(content, "noticeLabel", tr("Notice"));
    m_noticeLabel->hide();
    m_claimLabel = makeTextLabel(content, "claimLabel", tr("Claim"));
    m_claimLabel->hide();
    m_joinCode = new QLabel(content);
    m_joinCode->setObjectName(QStringLiteral("joinCode"));
    m_joinCode->setAccessibleName(tr("Join code"));
    m_joinCode->setAlignment(Qt::AlignCenter);
    m_joinCode->hide();

    m_positionLabel = makeTextLabel(content, "positionLabel", tr("Position"));
    m_patternLabel = makeTextLabel(content, "patternLabel", tr("Winning pattern"));

    m_questionLabel = new FittingLabel(content, 2);
    m_questionLabel->setObjectName(QStringLiteral("questionLabel"));
    m_questionLabel->setAccessibleDescription(tr("Question"));

    m_answerLabel = new FittingLabel(content, 2);
    m_answerLabel->setObjectName(QStringLiteral("answerLabel"));
    m_answerLabel->setAccessibleDescription(tr("Answer"));
    QFont answerType = m_answerLabel->font();
    answerType.setBold(true);
    m_answerLabel->setFont(answerType);
    // The question keeps its place and size whether the answer shows or not.
    QSizePolicy answerPolicy = m_answerLabel->sizePolicy();
    answerPolicy.setRetainSizeWhenHidden(true);
    m_answerLabel->setSizePolicy(answerPolicy);
    m_answerLabel->hide();

    m_backButton =
        makeGameButton(content, "backButton", tr("Back"), tr("Shows the question before (Left arrow)"));
    m_nextButton = makeGameButton(content, "nextButton", tr("Next"),
                                  tr("Calls the next question (Space or Right arrow)"));
    m_showAnswerButton =
        makeGameButton(content, "showAnswerButton", tr("Show Answer"), tr("Shows the answer (A)"));
    m_newGameButton = makeGameButton(content, "newGameButton", tr("New Game"),
                                     tr("Starts again in a new order, with nothing called"));
    m_fullScreenButton = makeGameButton(content, "fullScreenButton", tr("Full Screen"),
                                        tr("Shows the window on the whole screen, and back (F11)"));
    m_fullScreenButton->setCheckable(true);
    m_readAloudButton = makeGameButton(content, "readAloudButton", tr("Read Aloud"), QString());
    m_readAloudButton->setCheckable(true);
    connect(m_readAloudButton, &QPushButton::toggled, this, &CallWindow::readAloudToggled);
    connect(m_nextButton, &QPushButton::clicked, this, &CallWindow::callNext);
    connect(m_backButton, &QPushButton::clicked, this, &CallWindow::goBack);
    connect(m_showAnswerButton, &QPushButton::clicked, this, &CallWindow::showAnswer);
    connect(m_newGameButton, &QPushButton::clicked, this, &CallWindow::startNewGame);
    connect(m_fullScreenButton, &QPushButton::clicked, this, &CallWindow::toggleFullScreen);

    m_calledCaption = makeTextLabel(content, "calledCaption", QString());
    m_calledCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelText(m_calledCaption, tr("Called"));
    m_calledModel = new CalledList(m_game.caller(), this);
    m_calledList = new QListView(content);
    m_calledList->setObjectName(QStringLiteral("calledList"));
    m_calledList->setAccessibleName(tr("Called"));
    m_calledList->setUniformItemSizes(true);
    m_calledList->setSelectionMode(QAbstractItemView::NoSelection);
    m_calledList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_calledList->setModel(m_calledModel);
    m_calledCaption->setBuddy(m_calledList);
    m_board = new CalledBoard(content);
    m_board->setObjectName(QStringLiteral("board"));
    m_board->setAccessibleName(tr("Board"));

    // The calling buttons, and under them those of the game and the window.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_nextButton);
    buttons->addWidget(m_showAnswerButton);
    buttons->addStretch();
    auto* gameButtons = new QHBoxLayout;
    gameButtons->addWidget(m_readAloudButton);
    gameButtons->addStretch();
    gameButtons->addWidget(m_newGameButton);
    gameButtons->addWidget(m_fullScreenButton);

    auto* shown = new QVBoxLayout;
    shown->addWidget(m_noticeLabel);
    shown->addWidget(m_claimLabel);
    shown->addWidget(m_positionLabel);
    shown->addWidget(m_patternLabel);
    shown->addWidget(m_questionLabel, 3);
    shown->addWidget(m_answerLabel, 1);
    shown->addWidget(m_joinCode, 0, Qt::AlignLeft | Qt::AlignBottom);
    shown->addLayout(buttons);
    shown->addLayout(gameButtons);

    auto* called = new QVBoxLayout;
    called->addWidget(m_calledCaption);
    called->addWidget(m_calledList, 1);
    called->addWidget(m_board, 1);

    // On the whole screen, one line of the keys under everything, faded after a few seconds; its
    // room stays, so that nothing moves when it fades.
    m_keyHint = new QLabel(content);
    m_keyHint->setObjectName(QStringLiteral("keyHint"));
    m_keyHint->setTextFormat(Qt::PlainText);
    m_keyHint->setAlignment(Qt::AlignCenter);
    m_keyHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_keyHint->setAccessibleDescription(tr("Keys"));
    m_keyHint->hide();
    m_keyHintOpacity = new QGraphicsOpacityEffect(m_keyHint);
    m_keyHint->setGraphicsEffect(m_keyHintOpacity);
    m_keyHintFade = new QPropertyAnimation(m_keyHintOpacity, "opacity", this);
    m_keyHintFade->setDuration(800);
    m_keyHintFade->setStartValue(1.0);
    m_keyHintFade->setEndValue(0.0);
    connect(m_keyHintFade, &QPropertyAnimation::finished, m_keyHint, &QWidget::hide);
    m_keyHintTimer = new QTimer(this);
    m_keyHintTimer->setSingleShot(true);
    m_keyHintTimer->setInterval(KeyHintMilliseconds);
    connect(m_keyHintTimer, &QTimer::timeout, m_keyHintFade, [this] { m_keyHintFade->start(); });

    m_columns = new QHBoxLayout;
    m_columns->addLayout(shown, 3);
    m_columns->addLayout(called, 1);
    auto* rows = new QVBoxLayout(content);
    rows->addLayout(m_columns, 1);
    rows->addWidget(m_keyHint);
    m_board->installEventFilter(this);
    m_answerLabel->installEventFilter(this);

    // Tab goes through the buttons as they stand, then to the called list or the board, whichever
    // shows.
    QWidget::setTabOrder(m_backButton, m_nextButton);
    QWidget::setTabOrder(m_nextButton, m_showAnswerButton);
    QWidget::setTabOrder(m_showAnswerButton, m_readAloudButton);
    QWidget::setTabOrder(m_readAloudButton, m_newGameButton);
    QWidget::setTabOrder(m_newGameButton, m_fullScreenButton);
    QWidget::setTabOrder(m_fullScreenButton, m_calledList);
    QWidget::setTabOrder(m_calledList, m_board);
}

void CallWindow::buildShortcuts()
{
    const auto addKey = [this](Qt::Key key, void (CallWindow::*action)()) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    addKey(Qt::Key_Space, &CallWindow::pressSpace);
    addKey(Qt::Key_Right, &CallWindow::callNext);
    addKey(Qt::Key_Left, &CallWindow::goBack);
    addKey(Qt::Key_A, &CallWindow::showAnswer);
    addKey(Qt::Key_Escape, &CallWindow::pressEscape);
    addKey(Qt::Key_F11, &CallWindow::toggleFullScreen);
    addKey(Qt::Key_R, &CallWindow::pressR);
    addKey(Qt::Key_J, &CallWindow::toggleJoinCode);
}

void CallWindow::pressSpace()
{
    // Space presses the button the user tabbed to; anywhere else it calls the next question.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->hasFocus()) {
        focused->click();
        return;
    }
    callNext();
}

void CallWindow::pressEscape()
{
    if (isFullScreen())
        toggleFullScreen();
    else
        FileClose();
}

void CallWindow::FileClose()
{
    close();
}

void CallWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_fullScreenButton) {
        // On the whole screen the window shows the game alone.
        const bool whole = isFullScreen();
        if (QWidget* bar = menuWidget())
            bar->setVisible(!whole);
        m_fullScreenButton->setChecked(whole);
        setForTheRoom(whole);
    }
}

void CallWindow::setForTheRoom(bool room)
{
    if (room == m_forTheRoom)
        return;
    m_forTheRoom = room;
    // The keys stand for the buttons: the buttons give the room their space.
    for (QPushButton* button : {m_nextButton, m_backButton, m_showAnswerButton, m_readAloudButton,
                                m_newGameButton, m_fullScreenButton})
        button->setVisible(!room);
    if (room)
        centralWidget()->setFocus();
    // Black on white whatever the desktop's colours: every text at 21:1, the board's at 7:1 or more.
    if (room) {
        QPalette white = palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            white.setColor(group, QPalette::Window, Qt::white);
            white.setColor(group, QPalette::WindowText, Qt::black);
            white.setColor(group, QPalette::Base, Qt::white);
            white.setColor(group, QPalette::Text, Qt::black);
        }
        setPalette(white);
    } else {
        setPalette(QPalette());
    }
    // On the whole screen the board and the question take the room to its edges.
    const int edge = room ? 4 : style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    centralWidget()->layout()->setContentsMargins(edge, edge, edge, edge);
    QSizePolicy hintPolicy = m_keyHint->sizePolicy();
    hintPolicy.setRetainSizeWhenHidden(room);
    m_keyHint->setSizePolicy(hintPolicy);
    // Any move of the mouse over the window brings the line of keys back.
    if (room)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    if (room) {
        showKeyHint();
    } else {
        m_keyHintTimer->stop();
        m_keyHintFade->stop();
        m_keyHint->hide();
        fitting(m_questionLabel)->setLargest(0);
        m_board->setMinimumWidth(0);
        m_board->setMaximumWidth(QWIDGETSIZE_MAX);
        m_board->setMinimumSize(120, 80);
    }
    fitTypes();
}

QString CallWindow::keyHintText() const
{
    QStringList keys{tr("Space or \u2192: next"), tr("\u2190: back"), tr("A: answer")};
    // Read Aloud's state too: on the whole screen its button does not show.
    if (m_speaker && m_speaker->hasVoice())
        keys << (m_readAloudButton->isChecked() ? tr("R: read aloud (on)") : tr("R: read aloud (off)"));
    if (!m_joinLink.isEmpty())
        keys << tr("J: join code");
    keys << tr("F11 or Esc: leave full screen");
    return keys.join(QStringLiteral("  \u00b7  "));
}

void CallWindow::showKeyHint()
{
    if (!m_forTheRoom)
        return;
    m_keyHintFade->stop();
    m_keyHintOpacity->setOpacity(1.0);
    m_keyHint->setText(keyHintText());
    fitKeyHint();
    m_keyHint->show();
    m_keyHintTimer->start();
}

void CallWindow::fitKeyHint()
{
    // One line across the screen, smaller where the screen is too narrow for it.
    const int largest = std::max(14, centralWidget()->height() / 36);
    QFont type = m_keyHint->font();
    type.setPixelSize(largest);
    const qreal wide = QFontMetricsF(type).horizontalAdvance(keyHintText());
    const qreal room = centralWidget()->width() - 32;
    type.setPixelSize(std::max(8, std::min(largest, int(largest * room / std::max(1.0, wide)))));
    if (type != m_keyHint->font())
        m_keyHint->setFont(type);
    m_keyHint->setFixedHeight(QFontMetrics(type).height() + 8);
}

bool CallWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_forTheRoom && event->type() == QEvent::MouseMove) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (watched == windowHandle() || (widget && widget->window() == this))
            showKeyHint();
    }
    if (watched == m_board && event->type() == QEvent::Resize)
        fitTypes();
    if (watched == m_answerLabel && event->type() == QEvent::Resize)
        limitQuestion();
    return QMainWindow::eventFilter(watched, event);
}

void CallWindow::fitTypes()
{
    const int height = centralWidget()->height();
    // The position and the notice grow with the window, more slowly than the question; the
    // pattern as the position.
    int pixels = std::clamp(height / 28, 14, 40);
    if (m_forTheRoom && m_board->isVisible()) {
        // The board's type stops where it reads from the back of the hall, so that the answer
        // stays the largest text; the board keeps the width that type needs, the question the rest.
        m_board->setForTheRoom(true, std::max(CalledBoard::SmallestPixels, height / 24));
        const int widest = centralWidget()->width() * 2 / 3;
        const int needed = m_board->narrowestWidth(m_board->height(), widest);
        if (m_board->minimumWidth() != needed || m_board->maximumWidth() != needed)
            m_board->setFixedWidth(needed);
        // The position and the pattern at half the board's type at least.
        const int board = m_board->fitFor(m_board->size()).font.pixelSize();
        pixels = std::max(pixels, (board + 1) / 2);
    } else {
        m_board->setForTheRoom(m_forTheRoom);
    }
    for (QLabel* label : {m_positionLabel, m_patternLabel, m_noticeLabel, m_claimLabel}) {
        QFont type = label->font();
        if (type.pixelSize() != pixels) {
            type.setPixelSize(pixels);
            label->setFont(type);
        }
    }
    if (m_forTheRoom)
        fitKeyHint();
    limitQuestion();
}

void CallWindow::arrangeFor(const QSize& size)
{
    const bool wide = size.width() > size.height();
    // The board needs the room: at 1280 by 720 every answer of a game of 75 reads from afar.
    m_columns->setStretch(0, wide ? 1 : 3);
    m_columns->setStretch(1, wide ? 2 : 1);
    m_calledCaption->setVisible(!wide);
    m_calledList->setVisible(!wide);
    m_board->setVisible(wide);
}

void CallWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    arrangeFor(event->size());
    fitTypes();
    placeJoinCode();
}

void CallWindow::setJoinCode(const QString& link, const QString& address)
{
    m_joinLink = link;
    m_joinAddress = address;
    placeJoinCode();
}

void CallWindow::showClaim(const QString& text)
{
    setLabelText(m_claimLabel, text);
    m_claimLabel->setVisible(!text.isEmpty());
}

void CallWindow::toggleJoinCode()
{
    m_joinCodeHidden = !m_joinCodeHidden;
    placeJoinCode();
}

void CallWindow::placeJoinCode()
{
    const bool shown = !m_joinLink.isEmpty() && !m_joinCodeHidden;
    m_joinCode->setVisible(shown);
    if (!shown)
        return;
    // A fifth of the window's smaller side, under the question: large enough to scan from the
    // middle of a room, small enough to leave the question its room.
    const QSize area = centralWidget()->size();
    const QImage code = QrCode::scaled(m_joinLink, std::max(96, std::min(area.width(), area.height()) / 5));
    QFont font = m_joinCode->font();
    font.setPixelSize(std::max(12, code.width() / 10));
    const QFontMetrics metrics(font);
    const int width = std::max(code.width(), metrics.horizontalAdvance(m_joinAddress) + 8);
    QImage picture(width, code.height() + metrics.height() + 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage((width - code.width()) / 2, 0, code);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, code.height(), width, metrics.height() + 4), Qt::AlignCenter, m_joinAddress);
    painter.end();
    m_joinCode->setPixmap(QPixmap::fromImage(picture));
    m_joinCode->setToolTip(m_joinAddress);
}

void CallWindow::limitQuestion()
{
    // On the whole screen the answer, once shown, is the largest text: the question stays below
    // the type its answer takes, shown or not yet, so that it does not shrink at Show Answer.
    const CallerGame& caller = m_game.caller();
    const bool asked = m_list.count() > 0 && caller.total() > 0 && caller.position() > 0;
    if (!m_forTheRoom || !asked) {
        fitting(m_questionLabel)->setLargest(0);
        return;
    }
    const int answer = FittingLabel::fittedPixels(m_answerLabel->font(), m_answerLabel->contentsRect(),
                                                  int(m_answerLabel->alignment()), caller.current().answer,
                                                  fitting(m_answerLabel)->lines());
    fitting(m_questionLabel)->setLargest(std::max(SmallestPixels, answer - 1));
}

void CallWindow::followList()
{
    m_game.followList();
    // An emptied list leaves the game as it was, but there is nothing to call any more.
    showGame();
}

void CallWindow::setNoticeShown(bool shown)
{
    m_noticeLabel->setVisible(shown);
}

void CallWindow::showDroppedCalls(const QStringList& answers)
{
    // A long list of answers would push the question off the window: the first few say enough.
    constexpr int Named = 5;
    QStringList named;
    for (const QString& answer : answers.mid(0, Named))
        named << QStringLiteral("\u201c%1\u201d").arg(answer);
    QString names = named.join(QStringLiteral(", "));
    if (answers.size() > Named)
        names += QStringLiteral(", \u2026");
    const QString gone =
        answers.size() == 1
            ? tr("%1 was called but is no longer in the question list, so it no longer counts as called.")
                  .arg(names)
            : tr("%1 called questions are no longer in the question list, so they no longer count as called: "
                 "%2.")
                  .arg(answers.size())
                  .arg(names);
    const QString rest = m_game.caller().calledCount() > 0 ? tr("The other calls stand.")
                                                           : tr("Nothing counts as called now.");
    setLabelText(m_noticeLabel, gone + QLatin1Char(' ') + rest);
    setNoticeShown(true);
}

void CallWindow::showGame()
{
    const CallerGame& caller = m_game.caller();
    // An empty list leaves the game waiting for its list: nothing of it can be called meanwhile.
    const bool playable = m_list.count() > 0 && caller.total() > 0;
    const qint64 position = playable ? caller.position() : 0;
    const bool moved = position != m_shownPosition;
    if (moved) {
        m_shownPosition = position;
        m_answerShown = false;
        showClaim(QString());
    }

    if (!playable) {
        fitting(m_questionLabel)->setFittedText(tr("There are no questions to call."));
        setLabelText(m_positionLabel, QString());
    } else if (position == 0) {
        fitting(m_questionLabel)->setFittedText(tr("Press Next to call the first question."));
        setLabelText(m_positionLabel, caller.total() == 1 ? tr("1 question to call")
                                                          : tr("%1 questions to call").arg(caller.total()));
    } else {
        fitting(m_questionLabel)->setFittedText(caller.current().question);
        setLabelText(m_positionLabel, tr("Question %1 of %2").arg(position).arg(caller.total()));
    }
    const bool answerShown = position > 0 && m_answerShown;
    fitting(m_answerLabel)->setFittedText(answerShown ? caller.current().answer : QString());
    m_answerLabel->setVisible(answerShown);

    // A copy of the program that does not hold the game only shows it.
    const bool calling = m_game.holdsGame();
    m_nextButton->setEnabled(calling && playable && position < caller.total());
    m_backButton->setEnabled(calling && position > 1);
    m_showAnswerButton->setEnabled(position > 0 && !m_answerShown);
    m_newGameButton->setEnabled(calling && playable);
    if (answerShown != m_answerShownSaid) {
        m_answerShownSaid = answerShown;
        emit answerShownChanged(answerShown);
    }
    showCalled(playable);
    limitQuestion();
    // Each new question is read as it shows; the voice reads on while the game goes on.
    if (moved && position > 0 && m_readAloudButton->isChecked())
        m_speaker->say(caller.current().question);
}

void CallWindow::showCalled(bool playable)
{
    const CallerGame& caller = m_game.caller();
    qint64 shown = 0;
    if (playable) {
        const qint64 position = caller.position();
        shown = caller.calledCount();
        // The answer shown last counts only while it is still among the calls (not after a new
        // game, nor once its entry left the list): only a changed order can lose it.
        if (m_revealed && m_orderChanged) {
            const auto calls = caller.order().begin();
            if (std::find(calls, calls + shown, *m_revealed) == calls + shown)
                m_revealed.reset();
        }
        // The question on screen, called last, keeps its answer to itself until it is shown.
        if (shown > 0 && position == shown && m_revealed != caller.current())
            --shown;
    }

    if (!playable) {
        m_board->setAnswers({});
        m_boardRevision.reset();
        m_calledRows.clearCalls();
        m_calledModel->reset(0);
        m_orderChanged = true;
    } else {
        // The board's tiles are the list's entries in its order; the same entry twice is two
        // tiles. They are taken again only when the list changed.
        if (m_boardRevision != m_list.revision()) {
            const std::vector<QuestionEntry>& entries = m_list.entries();
            QStringList answers;
            answers.reserve(qsizetype(entries.size()));
            for (const QuestionEntry& entry : entries)
                answers << entry.answer;
            m_board->setAnswers(answers);
            m_calledRows.setList(entries);
            m_boardRevision = m_list.revision();
            m_orderChanged = true;
        }
        const std::vector<QuestionEntry>& order = caller.order();
        if (m_orderChanged) {
            m_calledRows.clearCalls();
            for (qint64 call = 0; call < shown; ++call)
                m_calledRows.push(order[size_t(call)]);
            m_board->setCalls(m_calledRows.rows());
            m_calledModel->reset(shown);
            m_orderChanged = false;
        } else {
            // The usual step: a call more or less.
            while (m_calledRows.count() > shown) {
                const bool onBoard = m_calledRows.rows().back() >= 0;
                m_calledRows.pop();
                if (onBoard)
                    m_board->takeBackCall();
            }
            while (m_calledRows.count() < shown)
                m_board->addCall(m_calledRows.push(order[size_t(m_calledRows.count())]));
            m_calledModel->show(shown);
        }
    }
    describeCalls(shown);
}

void CallWindow::describeCalls(qint64 shown)
{
    // A screen reader reads the latest calls; the earlier ones are counted.
    constexpr qint64 Described = 20;
    QStringList latest;
    const std::vector<QuestionEntry>& order = m_game.caller().order();
    for (qint64 call = shown - 1; call >= std::max<qint64>(0, shown - Described); --call)
        latest << order[size_t(call)].answer;
    const QString calls = latest.join(QStringLiteral(", "));
    m_board->setAccessibleDescription(shown == 0 ? tr("Nothing called yet")
                                      : shown <= Described
                                          ? tr("Called, the latest first: %1").arg(calls)
                                          : tr("Called, the latest first: %1, and %2 more")
                                                .arg(calls, QLocale().toString(shown - Described)));
}

void CallWindow::showVoice()
{
    const bool voice = m_speaker->hasVoice();
    if (!voice)
        m_readAloudButton->setChecked(false);
    m_readAloudButton->setEnabled(voice);
    m_readAloudButton->setToolTip(voice ? tr("Reads each new question aloud (R)")
                                        : tr("Read Aloud is off: %1").arg(m_speaker->whyNoVoice()));
    if (m_keyHint->isVisible())
        m_keyHint->setText(keyHintText());
}

void CallWindow::readAloudToggled(bool on)
{
    const CallerGame& caller = m_game.caller();
    if (!on)
        m_speaker->stop();
    else if (m_list.count() > 0 && caller.total() > 0 && caller.position() > 0)
        m_speaker->say(caller.current().question);
}

void CallWindow::pressR()
{
    if (!m_readAloudButton->isEnabled())
        return;
    m_readAloudButton->toggle();
    // On the whole screen the line of keys comes back to say whether it is on.
    showKeyHint();
}

void CallWindow::callNext()
{
    if (!m_nextButton->isEnabled())
        return;
    setNoticeShown(false);
    m_game.caller().next();
}

void CallWindow::goBack()
{
    if (!m_backButton->isEnabled())
        return;
    setNoticeShown(false);
    m_game.caller().back();
}

void CallWindow::showAnswer()
{
    if (!m_showAnswerButton->isEnabled())
        return;
    m_answerShown = true;
    const CallerGame& caller = m_game.caller();
    if (caller.position() == caller.calledCount())
        m_revealed = caller.current();
    showGame();
}

void CallWindow::toggleFullScreen()
{
    if (isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    else
        setWindowState(windowState() | Qt::WindowFullScreen);
    // A click checked the button already: it says what the window did, not what was asked.
    m_fullScreenButton->setChecked(isFullScreen());
}

void CallWindow::startNewGame()
{
    if (!m_newGameButton->isEnabled())
        return;
    if (m_game.caller().calledCount() > 0 &&
        !Platform::instance().confirm(
            this, tr("Start a new game? The questions called so far will be forgotten."), tr("New Game")))
        return;
    setNoticeShown(false);
    m_game.newGame();
}
