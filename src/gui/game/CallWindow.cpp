#include "gui/game/CallWindow.h"

#include "core/card/QuestionList.h"
#include "core/game/GameNight.h"
#include "core/game/WinningPattern.h"
#include "gui/game/CalledBoard.h"
#include "gui/game/CalledList.h"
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
        setLabelText(StaticText6, tr("Winning pattern: %1").arg(WinningPatterns::title(m_game.pattern())));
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
        setLabelText(StaticText4, tr("Another copy of Tessaline is running this game: this window only shows "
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

    StaticText4 = makeTextLabel(content, "StaticText4", tr("Notice"));
    StaticText4->hide();

    StaticText2 = makeTextLabel(content, "StaticText2", tr("Position"));
    StaticText6 = makeTextLabel(content, "StaticText6", tr("Winning pattern"));

    StaticText1 = new FittingLabel(content, 2);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAccessibleDescription(tr("Question"));

    StaticText3 = new FittingLabel(content, 2);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setAccessibleDescription(tr("Answer"));
    QFont answerType = StaticText3->font();
    answerType.setBold(true);
    StaticText3->setFont(answerType);
    // The question keeps its place and size whether the answer shows or not.
    QSizePolicy answerPolicy = StaticText3->sizePolicy();
    answerPolicy.setRetainSizeWhenHidden(true);
    StaticText3->setSizePolicy(answerPolicy);
    StaticText3->hide();

    PushButton2 =
        makeGameButton(content, "PushButton2", tr("Back"), tr("Shows the question before (Left arrow)"));
    PushButton1 = makeGameButton(content, "PushButton1", tr("Next"),
                                 tr("Calls the next question (Space or Right arrow)"));
    PushButton3 = makeGameButton(content, "PushButton3", tr("Show Answer"), tr("Shows the answer (A)"));
    PushButton4 = makeGameButton(content, "PushButton4", tr("New Game"),
                                 tr("Starts again in a new order, with nothing called"));
    PushButton5 = makeGameButton(content, "PushButton5", tr("Full Screen"),
                                 tr("Shows the window on the whole screen, and back (F11)"));
    PushButton5->setCheckable(true);
    m_readAloudButton = makeGameButton(content, "ReadAloudButton", tr("Read Aloud"), QString());
    m_readAloudButton->setCheckable(true);
    connect(m_readAloudButton, &QPushButton::toggled, this, &CallWindow::readAloudToggled);
    connect(PushButton1, &QPushButton::clicked, this, &CallWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &CallWindow::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &CallWindow::PushButton3_Action);
    connect(PushButton4, &QPushButton::clicked, this, &CallWindow::PushButton4_Action);
    connect(PushButton5, &QPushButton::clicked, this, &CallWindow::PushButton5_Action);

    StaticText5 = makeTextLabel(content, "StaticText5", QString());
    StaticText5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelText(StaticText5, tr("Called"));
    m_calledList = new CalledList(m_game.caller(), this);
    ListBox1 = new QListView(content);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(tr("Called"));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setModel(m_calledList);
    StaticText5->setBuddy(ListBox1);
    Board1 = new CalledBoard(content);
    Board1->setObjectName(QStringLiteral("Board1"));
    Board1->setAccessibleName(tr("Board"));

    // The calling buttons, and under them those of the game and the window.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PushButton2);
    buttons->addWidget(PushButton1);
    buttons->addWidget(PushButton3);
    buttons->addStretch();
    auto* gameButtons = new QHBoxLayout;
    gameButtons->addWidget(m_readAloudButton);
    gameButtons->addStretch();
    gameButtons->addWidget(PushButton4);
    gameButtons->addWidget(PushButton5);

    auto* shown = new QVBoxLayout;
    shown->addWidget(StaticText4);
    shown->addWidget(StaticText2);
    shown->addWidget(StaticText6);
    shown->addWidget(StaticText1, 3);
    shown->addWidget(StaticText3, 1);
    shown->addLayout(buttons);
    shown->addLayout(gameButtons);

    auto* called = new QVBoxLayout;
    called->addWidget(StaticText5);
    called->addWidget(ListBox1, 1);
    called->addWidget(Board1, 1);

    // On the whole screen, one line of the keys under everything, faded after a few seconds; its
    // room stays, so that nothing moves when it fades.
    m_keyHint = new QLabel(content);
    m_keyHint->setObjectName(QStringLiteral("KeyHint"));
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
    Board1->installEventFilter(this);
    StaticText3->installEventFilter(this);

    // Tab goes through the buttons as they stand, then to the called list or the board, whichever
    // shows.
    QWidget::setTabOrder(PushButton2, PushButton1);
    QWidget::setTabOrder(PushButton1, PushButton3);
    QWidget::setTabOrder(PushButton3, m_readAloudButton);
    QWidget::setTabOrder(m_readAloudButton, PushButton4);
    QWidget::setTabOrder(PushButton4, PushButton5);
    QWidget::setTabOrder(PushButton5, ListBox1);
    QWidget::setTabOrder(ListBox1, Board1);
}

void CallWindow::buildShortcuts()
{
    const auto addKey = [this](Qt::Key key, void (CallWindow::*action)()) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    addKey(Qt::Key_Space, &CallWindow::pressSpace);
    addKey(Qt::Key_Right, &CallWindow::PushButton1_Action);
    addKey(Qt::Key_Left, &CallWindow::PushButton2_Action);
    addKey(Qt::Key_A, &CallWindow::PushButton3_Action);
    addKey(Qt::Key_Escape, &CallWindow::pressEscape);
    addKey(Qt::Key_F11, &CallWindow::PushButton5_Action);
    addKey(Qt::Key_R, &CallWindow::pressR);
}

void CallWindow::pressSpace()
{
    // Space presses the button the user tabbed to; anywhere else it calls the next question.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->hasFocus()) {
        focused->click();
        return;
    }
    PushButton1_Action();
}

void CallWindow::pressEscape()
{
    if (isFullScreen())
        PushButton5_Action();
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
    if (event->type() == QEvent::WindowStateChange && PushButton5) {
        // On the whole screen the window shows the game alone.
        const bool whole = isFullScreen();
        if (QWidget* bar = menuWidget())
            bar->setVisible(!whole);
        PushButton5->setChecked(whole);
        setForTheRoom(whole);
    }
}

void CallWindow::setForTheRoom(bool room)
{
    if (room == m_forTheRoom)
        return;
    m_forTheRoom = room;
    // The keys stand for the buttons: the buttons give the room their space.
    for (QPushButton* button :
         {PushButton1, PushButton2, PushButton3, m_readAloudButton, PushButton4, PushButton5})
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
        fitting(StaticText1)->setLargest(0);
        Board1->setMinimumWidth(0);
        Board1->setMaximumWidth(QWIDGETSIZE_MAX);
        Board1->setMinimumSize(120, 80);
    }
    fitTypes();
}

QString CallWindow::keyHintText() const
{
    QStringList keys{tr("Space or \u2192: next"), tr("\u2190: back"), tr("A: answer")};
    // Read Aloud's state too: on the whole screen its button does not show.
    if (m_speaker && m_speaker->hasVoice())
        keys << (m_readAloudButton->isChecked() ? tr("R: read aloud (on)") : tr("R: read aloud (off)"));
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
    if (watched == Board1 && event->type() == QEvent::Resize)
        fitTypes();
    if (watched == StaticText3 && event->type() == QEvent::Resize)
        limitQuestion();
    return QMainWindow::eventFilter(watched, event);
}

void CallWindow::fitTypes()
{
    const int height = centralWidget()->height();
    // The position and the notice grow with the window, more slowly than the question; the
    // pattern as the position.
    int pixels = std::clamp(height / 28, 14, 40);
    if (m_forTheRoom && Board1->isVisible()) {
        // The board's type stops where it reads from the back of the hall, so that the answer
        // stays the largest text; the board keeps the width that type needs, the question the rest.
        Board1->setForTheRoom(true, std::max(CalledBoard::SmallestPixels, height / 24));
        const int widest = centralWidget()->width() * 2 / 3;
        const int needed = Board1->narrowestWidth(Board1->height(), widest);
        if (Board1->minimumWidth() != needed || Board1->maximumWidth() != needed)
            Board1->setFixedWidth(needed);
        // The position and the pattern at half the board's type at least.
        const int board = Board1->fitFor(Board1->size()).font.pixelSize();
        pixels = std::max(pixels, (board + 1) / 2);
    } else {
        Board1->setForTheRoom(m_forTheRoom);
    }
    for (QLabel* label : {StaticText2, StaticText6, StaticText4}) {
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
    StaticText5->setVisible(!wide);
    ListBox1->setVisible(!wide);
    Board1->setVisible(wide);
}

void CallWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    arrangeFor(event->size());
    fitTypes();
}

void CallWindow::limitQuestion()
{
    // On the whole screen the answer, once shown, is the largest text: the question stays below
    // the type its answer takes, shown or not yet, so that it does not shrink at Show Answer.
    const CallerGame& caller = m_game.caller();
    const bool asked = m_list.count() > 0 && caller.total() > 0 && caller.position() > 0;
    if (!m_forTheRoom || !asked) {
        fitting(StaticText1)->setLargest(0);
        return;
    }
    const int answer = FittingLabel::fittedPixels(StaticText3->font(), StaticText3->contentsRect(),
                                                  int(StaticText3->alignment()), caller.current().answer,
                                                  fitting(StaticText3)->lines());
    fitting(StaticText1)->setLargest(std::max(SmallestPixels, answer - 1));
}

void CallWindow::followList()
{
    m_game.followList();
    // An emptied list leaves the game as it was, but there is nothing to call any more.
    showGame();
}

void CallWindow::setNoticeShown(bool shown)
{
    StaticText4->setVisible(shown);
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
    setLabelText(StaticText4, gone + QLatin1Char(' ') + rest);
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
    }

    if (!playable) {
        fitting(StaticText1)->setFittedText(tr("There are no questions to call."));
        setLabelText(StaticText2, QString());
    } else if (position == 0) {
        fitting(StaticText1)->setFittedText(tr("Press Next to call the first question."));
        setLabelText(StaticText2, caller.total() == 1 ? tr("1 question to call")
                                                      : tr("%1 questions to call").arg(caller.total()));
    } else {
        fitting(StaticText1)->setFittedText(caller.current().question);
        setLabelText(StaticText2, tr("Question %1 of %2").arg(position).arg(caller.total()));
    }
    const bool answerShown = position > 0 && m_answerShown;
    fitting(StaticText3)->setFittedText(answerShown ? caller.current().answer : QString());
    StaticText3->setVisible(answerShown);

    // A copy of the program that does not hold the game only shows it.
    const bool calling = m_game.holdsGame();
    PushButton1->setEnabled(calling && playable && position < caller.total());
    PushButton2->setEnabled(calling && position > 1);
    PushButton3->setEnabled(position > 0 && !m_answerShown);
    PushButton4->setEnabled(calling && playable);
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
        Board1->setAnswers({});
        m_boardRevision.reset();
        m_calledRows.clearCalls();
        m_calledList->reset(0);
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
            Board1->setAnswers(answers);
            m_calledRows.setList(entries);
            m_boardRevision = m_list.revision();
            m_orderChanged = true;
        }
        const std::vector<QuestionEntry>& order = caller.order();
        if (m_orderChanged) {
            m_calledRows.clearCalls();
            for (qint64 call = 0; call < shown; ++call)
                m_calledRows.push(order[size_t(call)]);
            Board1->setCalls(m_calledRows.rows());
            m_calledList->reset(shown);
            m_orderChanged = false;
        } else {
            // The usual step: a call more or less.
            while (m_calledRows.count() > shown) {
                const bool onBoard = m_calledRows.rows().back() >= 0;
                m_calledRows.pop();
                if (onBoard)
                    Board1->takeBackCall();
            }
            while (m_calledRows.count() < shown)
                Board1->addCall(m_calledRows.push(order[size_t(m_calledRows.count())]));
            m_calledList->show(shown);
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
    Board1->setAccessibleDescription(shown == 0 ? tr("Nothing called yet")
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

void CallWindow::PushButton1_Action()
{
    if (!PushButton1->isEnabled())
        return;
    setNoticeShown(false);
    m_game.caller().next();
}

void CallWindow::PushButton2_Action()
{
    if (!PushButton2->isEnabled())
        return;
    setNoticeShown(false);
    m_game.caller().back();
}

void CallWindow::PushButton3_Action()
{
    if (!PushButton3->isEnabled())
        return;
    m_answerShown = true;
    const CallerGame& caller = m_game.caller();
    if (caller.position() == caller.calledCount())
        m_revealed = caller.current();
    showGame();
}

void CallWindow::PushButton5_Action()
{
    if (isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    else
        setWindowState(windowState() | Qt::WindowFullScreen);
    // A click checked the button already: it says what the window did, not what was asked.
    PushButton5->setChecked(isFullScreen());
}

void CallWindow::PushButton4_Action()
{
    if (!PushButton4->isEnabled())
        return;
    if (m_game.caller().calledCount() > 0 &&
        !Platform::instance().confirm(
            this, tr("Start a new game? The questions called so far will be forgotten."), tr("New Game")))
        return;
    setNoticeShown(false);
    m_game.newGame();
}
