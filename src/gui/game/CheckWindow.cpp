#include "gui/game/CheckWindow.h"

#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"
#include "core/game/CardVerdict.h"
#include "core/game/Deck.h"
#include "core/game/DeckCode.h"
#include "core/game/DeckReplay.h"
#include "core/game/GameNight.h"
#include "core/model/Session.h"
#include "gui/card/CardPicture.h"
#include "gui/game/CheckedCardView.h"
#include "gui/platform/Platform.h"
#include "gui/shell/FixedWindow.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Where the card and its verdict go, from the content's top-left corner to this far from its
// bottom-right; between the card and the verdict, kGap.
constexpr QPoint kCardOrigin(12, 108);
constexpr QSize kCardMargin(12, 12);
constexpr int kGap = 12;

// The verdict's type, in pixels: read from across the table, and larger as the window grows.
int verdictPixels(const QSize& content)
{
    return std::clamp(content.height() / 16, 28, 96);
}

// The largest type, up to `largest` pixels, at which `text` wrapped at word breaks fits `box`.
int fittingPixels(QFont type, const QSize& box, const QString& text, int largest, int flags)
{
    for (int pixels = largest; pixels > 8; --pixels) {
        type.setPixelSize(pixels);
        const QRect needed = QFontMetrics(type).boundingRect(QRect(QPoint(0, 0), box), flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return pixels;
    }
    return 8;
}

// A cell of the card as screen readers know it: its answer, and whether it is called. The card
// view draws it; the label only lies over its place and draws nothing.
class CellLabel final : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {}
};

void showCellState(QLabel* cell, int number, bool called)
{
    QFont font = cell->font();
    font.setBold(called);
    cell->setFont(font);
    cell->setAccessibleDescription(called ? CheckWindow::tr("Cell %1, called").arg(number)
                                          : CheckWindow::tr("Cell %1").arg(number));
}

// Dealing more cards than this again shows a progress with Cancel (the real one shows itself
// only once the work has taken half a second); fewer take a few milliseconds at most.
constexpr qint64 kCardsWithoutProgress = 1000;

// The card the fields name, with the centre option its deck was dealt with.
struct TypedCard
{
    DeckCode code;
    qint64 number = 0;
    bool centreOption = false;
};

// The card the fields name, if the code is a deck of the list as it is now; or, in `problem`, why
// there is none.
std::optional<TypedCard> readTypedCard(const QuestionList& list, const QString& typedCode,
                                       const QString& typedNumber, QString& problem)
{
    if (list.count() == 0) {
        problem = CheckWindow::tr("The question list is empty. Open the list the deck was dealt from, "
                                  "then check again.");
        return std::nullopt;
    }

    const QString codeText = typedCode.trimmed();
    if (codeText.isEmpty()) {
        problem = CheckWindow::tr("Type the deck code printed on the card, for example K7QM-2XAB-9DHR.");
        return std::nullopt;
    }
    const std::optional<DeckCode> code = DeckCode::parse(codeText);
    if (!code) {
        problem = CheckWindow::tr("\"%1\" is not a deck code. Type the code printed on the card, for "
                                  "example K7QM-2XAB-9DHR.")
                      .arg(codeText);
        return std::nullopt;
    }

    // The deck's size is not known here: any number from 1 up names a card, up to the last one
    // the program deals again.
    const QString numberText = typedNumber.trimmed();
    if (numberText.isEmpty()) {
        problem = CheckWindow::tr("Type the card's number, as printed on the card.");
        return std::nullopt;
    }
    bool isNumber = false;
    const qint64 number = numberText.toLongLong(&isNumber);
    const bool allDigits = std::all_of(numberText.begin(), numberText.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if ((isNumber && number > Deck::MaxCheckedCard) || (!isNumber && allDigits)) {
        problem =
            CheckWindow::tr("Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.")
                .arg(numberText)
                .arg(Deck::MaxCheckedCard);
        return std::nullopt;
    }
    if (!isNumber || number < 1) {
        problem = CheckWindow::tr("\"%1\" is not a card number. Type the number printed on the card: "
                                  "cards are numbered from 1.")
                      .arg(numberText);
        return std::nullopt;
    }

    // The code carries a check of the answers in list order, and says how the deck was dealt.
    const std::optional<bool> centreOption = code->centreOptionFor(list);
    if (!centreOption) {
        problem = CheckWindow::tr("Deck %1 was not dealt from this question list, or the list has changed "
                                  "since it was dealt.")
                      .arg(code->text());
        return std::nullopt;
    }
    return TypedCard{*code, number, *centreOption};
}

} // namespace

CheckWindow::CheckWindow(GameNight& game, const QuestionList& list, QWidget* parent)
    : QMainWindow(parent)
    , m_game(game)
    , m_list(list)
    , m_centreText(Session::defaultCentreText())
{
    QWidget* content = setUpFixedWindow(this, QStringLiteral("CheckWindow"), tr("Check Card"),
                                        QSize(ContentWidth, ContentHeight));

    m_deckCaption = makeLabel(content, "deckCaption", tr("Deck:"), {12, 14, 44, 20});
    m_deckField = makeField(content, "deckField", {58, 13, 130, 22});
    m_deckCaption->setBuddy(m_deckField);
    m_cardCaption = makeLabel(content, "cardCaption", tr("Card:"), {206, 14, 40, 20});
    m_cardField = makeField(content, "cardField", {248, 13, 90, 22});
    m_cardCaption->setBuddy(m_cardField);
    m_checkButton = makeButton(content, "checkButton", tr("Check"), {356, 13, 80, 22});
    m_checkButton->setDefault(true);

    m_messageLabel = makeLabel(content, "messageLabel", QString(), {12, 44, 536, 36});
    m_messageLabel->setWordWrap(true);
    // What the user typed is shown as typed, never as markup; so are the answers.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setAccessibleDescription(tr("Message"));
    QPalette warning = m_messageLabel->palette();
    warning.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_messageLabel->setPalette(warning);

    m_cardShownLabel = makeLabel(content, "cardShownLabel", QString(), {12, 84, 536, 20});
    m_cardShownLabel->setTextFormat(Qt::PlainText);
    m_cardShownLabel->setAccessibleDescription(tr("Card shown"));

    m_cardView = new CheckedCardView(content);
    m_cardView->setObjectName(QStringLiteral("cardView"));
    for (int k = 1; k <= CardGrid::CellCount; ++k) {
        auto* cell = new CellLabel(m_cardView);
        cell->setObjectName(QStringLiteral("cell%1").arg(k));
        cell->setTextFormat(Qt::PlainText);
        cell->setTextInteractionFlags(Qt::NoTextInteraction);
        showCellState(cell, k, false);
        m_cells[size_t(k - 1)] = cell;
    }

    // The verdict, in large type beside the card, or under it while the window is too narrow
    // for that.
    m_verdictLabel = makeLabel(content, "verdictLabel", QString(), {12, ContentHeight - 36, 536, 24});
    m_verdictLabel->setAccessibleDescription(tr("Result"));
    m_verdictLabel->setTextFormat(Qt::PlainText);
    m_verdictLabel->setWordWrap(true);
    QFont bold = m_verdictLabel->font();
    bold.setBold(true);
    m_verdictLabel->setFont(bold);

    // In the empty window, where the card will show: what to type.
    m_typingHint =
        makeLabel(content, "typingHint",
                  tr("Type the deck code and the card number printed on the card, then press Check."),
                  {12, 108, 536, 24});
    m_typingHint->setAlignment(Qt::AlignCenter);
    m_typingHint->setAccessibleDescription(tr("Hint"));

    QWidget::setTabOrder(m_deckField, m_cardField);
    QWidget::setTabOrder(m_cardField, m_checkButton);

    connect(m_checkButton, &QPushButton::clicked, this, &CheckWindow::checkCard);
    // The marks follow the calls while the window is open: a card on the table is watched.
    connect(&m_game.caller(), &CallerGame::changed, this, &CheckWindow::showCalls);
    // A card on the table is judged again at once when the winning pattern changes.
    connect(&m_game, &GameNight::patternChanged, this, &CheckWindow::showCalls);
    // The cards dealt again are kept for the next check of the same deck, as long as the list
    // stays as it is.
    connect(&m_list, &QuestionList::entriesChanged, this, &CheckWindow::listChanged);
    answerMenuCommand(MenuCommand::FileClose, [this] { FileClose(); });

    // The card grows with the window: it can be made as large as the screen.
    m_content = content;
    content->setMinimumSize(ContentWidth, ContentHeight);
    content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    content->installEventFilter(this);
    layOut();
}

bool CheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        layOut();
    return QMainWindow::eventFilter(watched, event);
}

void CheckWindow::layOut()
{
    const QSize size = m_content->size();
    const int width = size.width() - 2 * kCardOrigin.x();
    m_messageLabel->resize(width, m_messageLabel->height());
    m_cardShownLabel->resize(width, m_cardShownLabel->height());

    // The card and the verdict share the room under the fields: the verdict beside the card where
    // that leaves the card larger than the verdict under it would, else under it.
    const QRect room(kCardOrigin, size - QSize(kCardOrigin.x() + kCardMargin.width(),
                                               kCardOrigin.y() + kCardMargin.height()));
    const int pixels = verdictPixels(size);
    const QSizeF box = CardDrawing::cardSize();
    const int besideWidth = std::max(200, pixels * 6);
    // Two lines of the verdict under the card.
    const int underHeight = pixels * 3 + kGap;
    const qreal besideScale =
        std::min((room.width() - besideWidth - kGap) / box.width(), room.height() / box.height());
    const qreal underScale =
        std::min(room.width() / box.width(), (room.height() - underHeight) / box.height());
    QRect verdict;
    if (besideScale > underScale) {
        const QRect card(room.topLeft(), QSize(room.width() - besideWidth - kGap, room.height()));
        m_cardView->setGeometry(card);
        const QRectF drawn = m_cardView->place().mapRect(QRectF(QPointF(0, 0), CardDrawing::cardSize()));
        verdict =
            QRect(card.left() + int(std::ceil(drawn.right())) + kGap, card.top() + int(drawn.top()),
                  room.right() - card.left() - int(std::ceil(drawn.right())) - kGap, int(drawn.height()));
        m_verdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        const QRect card(room.topLeft(), QSize(room.width(), room.height() - underHeight));
        m_cardView->setGeometry(card);
        const QRectF drawn = m_cardView->place().mapRect(QRectF(QPointF(0, 0), CardDrawing::cardSize()));
        verdict =
            QRect(card.left() + int(drawn.left()), card.top() + int(std::ceil(drawn.bottom())) + kGap,
                  int(drawn.width()), room.bottom() - card.top() - int(std::ceil(drawn.bottom())) - kGap);
        m_verdictLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    m_verdictLabel->setGeometry(verdict);
    fitVerdict();
    for (int k = 1; k <= CardGrid::CellCount; ++k)
        m_cells[size_t(k - 1)]->setGeometry(m_cardView->cellRect(k).toAlignedRect());

    // The hint on one line across the card's place, as large as the line allows up to twice the
    // window's type.
    const QRect card = m_cardView->geometry();
    QFont hintType = m_typingHint->font();
    const int largest = 2 * QFontInfo(font()).pixelSize();
    hintType.setPixelSize(fittingPixels(hintType, QSize(card.width() - 8, largest * 2), m_typingHint->text(),
                                        largest, int(Qt::AlignCenter)));
    m_typingHint->setFont(hintType);
    m_typingHint->setGeometry(card.left(), card.top() + card.height() / 3, card.width(),
                              QFontMetrics(hintType).height() + 8);
}

void CheckWindow::fitVerdict()
{
    QFont type = m_verdictLabel->font();
    type.setPixelSize(fittingPixels(type, m_verdictLabel->contentsRect().size(), m_verdictLabel->text(),
                                    verdictPixels(m_content->size()),
                                    int(m_verdictLabel->alignment()) | Qt::TextWordWrap));
    if (type != m_verdictLabel->font())
        m_verdictLabel->setFont(type);
}

CheckWindow::~CheckWindow() = default;

void CheckWindow::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter press the default button, and Escape closes the window, as in a dialog.
    if (pressesDefaultButton(event)) {
        m_checkButton->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        FileClose();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CheckWindow::checkCard()
{
    QString problem;
    const std::optional<TypedCard> card =
        readTypedCard(m_list, m_deckField->text(), m_cardField->text(), problem);
    if (!card) {
        // The card shown stays as it was: the message says why nothing else changed.
        m_messageLabel->setText(problem);
        return;
    }
    if (!m_replay || !m_replay->isFor(card->code, m_list.count(), card->centreOption))
        m_replay = std::make_unique<DeckReplay>(card->code, m_list.count(), card->centreOption);
    if (!dealTo(card->number))
        return;
    // An eight-character code's check misses about one changed list in 2,000.
    m_messageLabel->setText(card->code.isShort()
                                ? tr("This deck has an older, eight-character code, which checks the list "
                                     "less well: if the list has changed since the deck was printed, this "
                                     "may not be the printed card.")
                                : QString());

    // The calls count as the list now stands: calls of entries gone from it are thrown away.
    m_game.followList();
    m_cardShown = true;
    m_centreOption = card->centreOption;
    const FairBatch::Rows rows = m_replay->rows(card->number);
    m_texts = Dealing::cardTexts(m_list, rows,
                                 m_centreOption ? std::optional<QString>(m_centreText) : std::nullopt);
    for (int k = 0; k < CardGrid::CellCount; ++k)
        m_cells[size_t(k)]->setText(m_texts[size_t(k)]);
    m_cardShownLabel->setText(tr("Card %1 of deck %2").arg(card->number).arg(card->code.text()));
    m_cardNumber = card->number;
    m_cardCode = card->code.text();
    m_typingHint->hide();
    showPage();
    showCalls();
}

void CheckWindow::setCentreText(const QString& text)
{
    m_centreText = text;
    if (!m_cardShown || !m_centreOption)
        return;
    m_texts[CardGrid::CentreCell - 1] = text;
    m_cells[CardGrid::CentreCell - 1]->setText(text);
    showPage();
}

void CheckWindow::setTitle(const QString& title)
{
    m_title = title;
    if (m_cardShown)
        showPage();
}

void CheckWindow::showPage()
{
    CardPage page;
    page.title = m_title;
    for (int k = 0; k < CardGrid::CellCount; ++k)
        page.cells[size_t(k)] = m_texts[size_t(k)];
    page.centreFixed = m_centreOption;
    page.picture = CardPicture::sharpPixmap();
    // The count of the deck is not in its code: the line names the card and the deck.
    page.numberLine = tr("Card %1 \u00b7 Deck %2").arg(m_cardNumber).arg(m_cardCode);
    m_cardView->showCard(page);
}

bool CheckWindow::dealTo(qint64 card)
{
    if (card - m_replay->dealt() <= kCardsWithoutProgress) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        while (m_replay->dealt() < card)
            m_replay->dealNext();
        QGuiApplication::restoreOverrideCursor();
        return true;
    }

    // Card k is dealt again after the k - 1 before it: far into a deck, on some list sizes, that
    // takes seconds. The cards dealt stay with the replay, Cancel or not.
    m_listChanged = false;
    m_dealing = true;
    {
        std::unique_ptr<Platform::Progress> progress =
            Platform::instance().startProgress(this, tr("Dealing the deck again: card %1 of %2"), card);
        progress->setDone(m_replay->dealt());
        // The progress lets the other windows work: the list may change, or this window close.
        while (m_replay->dealt() < card && !m_listChanged && isVisible() && !progress->cancelled()) {
            m_replay->dealNext();
            progress->setDone(m_replay->dealt());
        }
    }
    m_dealing = false;
    if (m_listChanged) {
        m_replay.reset();
        m_messageLabel->setText(tr("The question list changed while the card was being dealt. Check again."));
        return false;
    }
    if (m_replay->dealt() < card) {
        m_messageLabel->setText(tr("Checking stopped: card %1 was not dealt.").arg(card));
        return false;
    }
    return true;
}

void CheckWindow::listChanged()
{
    if (m_dealing)
        m_listChanged = true;
    else
        m_replay.reset();
}

void CheckWindow::showCalls()
{
    if (!m_cardShown)
        return;
    const CallerGame& caller = m_game.caller();
    std::array<bool, CardGrid::CellCount> marked{};
    for (int k = 1; k <= CardGrid::CellCount; ++k) {
        // The free centre is everyone's from the start.
        const bool called =
            (m_centreOption && k == CardGrid::CentreCell) || caller.isCalled(m_texts[size_t(k - 1)]);
        marked[size_t(k - 1)] = called;
        showCellState(m_cells[size_t(k - 1)], k, called);
    }
    const CardVerdict verdict = CardVerdict::of(marked, m_game.pattern());
    // The cells that win are outlined; those still to come of a pattern not yet won are not.
    m_cardView->showMarks(marked, verdict.bingo() ? verdict.cells : std::array<bool, CardGrid::CellCount>{});
    if (caller.calledCount() == 0)
        m_verdictLabel->setText(tr("Nothing has been called yet."));
    else
        m_verdictLabel->setText(verdict.text());
    fitVerdict();
}

void CheckWindow::FileClose()
{
    close();
}
