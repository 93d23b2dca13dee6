#include "gui/windows/Window1.h"

#include "core/card/CardGeometry.h"
#include "core/card/CardGrid.h"
#include "core/card/Dealing.h"
#include "core/card/NumberText.h"
#include "core/card/QuestionList.h"
#include "core/game/DeckCode.h"
#include "core/game/GameNight.h"
#include "core/model/Session.h"
#include "gui/card/CardCanvas.h"
#include "gui/card/CardLabel.h"
#include "gui/card/CardLook.h"
#include "gui/card/QuestionListView.h"
#include "gui/documents/DocumentCommands.h"
#include "gui/documents/SpreadsheetCommands.h"
#include "gui/game/CallWindow.h"
#include "gui/game/CheckWindow.h"
#include "gui/game/PhonesWindow.h"
#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"
#include "gui/page/WindowPage.h"
#include "gui/platform/Platform.h"
#include "gui/printing/CardBatch.h"
#include "gui/printing/CardPrint.h"
#include "gui/printing/QuestionSheet.h"
#include "gui/shell/FixedWindow.h"
#include "gui/shell/MenuBar1.h"
#include "gui/shell/TextFieldLimit.h"
#include "gui/windows/Author.h"
#include "gui/windows/DisclosureTriangle.h"
#include "gui/windows/Tessaline.h"
#include "gui/windows/editwindow.h"
#include "play/PlayServer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <utility>

namespace {

constexpr QPoint kGroupOrigin(794, 465);

// The Winning Pattern submenu's items and the patterns they choose.
constexpr std::pair<MenuCommand, WinningPattern> kPatternCommands[] = {
    {MenuCommand::PatternLine, WinningPattern::Line},
    {MenuCommand::PatternTwoLines, WinningPattern::TwoLines},
    {MenuCommand::PatternCorners, WinningPattern::Corners},
    {MenuCommand::PatternX, WinningPattern::BothDiagonals},
    {MenuCommand::PatternFull, WinningPattern::FullCard},
};

constexpr int kTitleLimit = 27;

// The centre option's check box as laid out; it grows to the right for a longer caption.
constexpr QRect kCentreOptionRect(973, 403, 136, 20);
// The smallest its caption is drawn, should the window's edge leave too little room.
constexpr int kSmallestCaptionPixels = 6;

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// Shows a window in front, brought back if minimised rather than left out of sight.
void bringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

Window1::Window1(QWidget* parent)
    : QMainWindow(parent)
    , m_session(new Session(this))
    , m_questions(&m_session->questions())
    , m_card(&m_session->card())
    , m_randomSourceFactory([] { return std::make_unique<SystemRandomSource>(); })
    , m_game(new GameNight(m_session->questions(), this))
{
    m_content = setUpFixedWindow(this, QStringLiteral("Window1"),
                                 tr("Tessaline %1").arg(QString::fromLatin1(Tessaline::Version)),
                                 QSize(ContentWidth, ContentHeight));

    buildControls();
    buildTabOrder();
    bindSession();
    m_session->setLayout(PrintLayout::load());
    showLayout();
    connect(m_session, &Session::layoutChanged, this, &Window1::showLayout);
    answerMenuCommand(MenuCommand::FileOpen, [this] { FileOpen(); });
    answerMenuCommand(MenuCommand::FileSave2, [this] { SaveSaveAs(); });
    answerMenuCommand(MenuCommand::FileSave, [this] { SaveAs(); });
    answerMenuCommand(MenuCommand::EditSelectAll, [this] { EditSelectAll(); });
    answerMenuCommand(MenuCommand::FileImport, [this] { FileImport(); });
    answerMenuCommand(MenuCommand::FileExport, [this] { FileExport(); });
    answerMenuCommand(MenuCommand::FileSavePictures, [this] { FileSavePictures(); });
    answerMenuCommand(MenuCommand::EditCopyCard, [this] { EditCopyCard(); });
    // Paste into a text field stays the field's; with the list focused, it takes rows.
    answerMenuCommand(
        MenuCommand::EditPaste, [this] { EditPaste(); }, [this] { return ListBox1->hasFocus(); });
    answerMenuCommand(MenuCommand::EditAbout, [] { Author::showAbout(); });
    answerMenuCommand(MenuCommand::GameNumberCards, [this] { GameNumberCards(); });
    answerMenuCommand(MenuCommand::GameCall, [this] { GameCall(); });
    answerMenuCommand(MenuCommand::GameCheck, [this] { GameCheck(); });
    answerMenuCommand(MenuCommand::GamePhones, [this] { GamePhones(); });
    answerMenuCommand(MenuCommand::LayoutOne, [this] { LayoutPerSheet(PrintLayout::PerSheet::One); });
    answerMenuCommand(MenuCommand::LayoutTwo, [this] { LayoutPerSheet(PrintLayout::PerSheet::Two); });
    answerMenuCommand(MenuCommand::LayoutFour, [this] { LayoutPerSheet(PrintLayout::PerSheet::Four); });
    answerMenuCommand(MenuCommand::LayoutLarge, [this] { LayoutPerSheet(PrintLayout::PerSheet::Large); });
    answerMenuCommand(MenuCommand::LayoutCutMarks, [this] { LayoutCutMarks(); });
    answerMenuCommand(MenuCommand::LayoutLetter, [this] { LayoutPaper(PrintLayout::Paper::Letter); });
    answerMenuCommand(MenuCommand::LayoutA4, [this] { LayoutPaper(PrintLayout::Paper::A4); });
    answerMenuCommand(MenuCommand::LayoutFreeSpace, [this] { LayoutFreeSpace(); });
    for (const auto& [command, pattern] : kPatternCommands)
        answerMenuCommand(command, [this, pattern = pattern] { m_game->setPattern(pattern); });
    MenuBar1::instance().item(MenuCommand::GameNumberCards)->setChecked(m_game->numberBatchCards());
    showPattern();
    connect(m_game, &GameNight::patternChanged, this, &Window1::showPattern);
    connect(m_game, &GameNight::saveFailed, this, &Window1::showGameNotSaved);
    // The Game and Layout items are this window's from every window, and Quit closes it.
    MenuBar1::instance().setMainWindow(this);
    StaticText26_Open();
    Open();
}

Window1::~Window1()
{
    delete m_entryWindow;
    delete m_callWindow;
    delete m_checkWindow;
    delete m_phonesWindow;
    // The server reads the game and the list as it tells the phones the game has ended.
    delete m_play;
}

void Window1::buildCardView()
{
    Canvas1 = new CardCanvas(m_content);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(QRect(CardGeometry::CanvasOrigin, CardGeometry::CanvasSize));

    StaticText26 = new CardLabel(Canvas1);
    StaticText26->setObjectName(QStringLiteral("StaticText26"));
    StaticText26->setGeometry(CardGeometry::onCanvas(CardGeometry::TitleRect));
    StaticText26->setFont(CardLook::titleFont());
    setTextColour(StaticText26, CardLook::textColour());

    for (int k = 1; k <= CardGrid::CellCount; ++k) {
        const QByteArray name = "StaticText" + QByteArray::number(k);
        auto* cell = new CardLabel(Canvas1);
        cell->setObjectName(QLatin1String(name));
        cell->setGeometry(CardGeometry::onCanvas(CardGeometry::cellRect(k)));
        cell->setText(m_card->cell(k));
        setTextColour(cell, CardLook::textColour());
        m_cells[size_t(k - 1)] = cell;
    }
}

void Window1::buildControls()
{
    buildCardView();

    ListBox1 = new QuestionListView(m_content);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(794, 10, 315, 316);
    ListBox1->setModel(m_questions);

    PushButton1 = makeButton(m_content, "PushButton1", tr("Add Questions"), {794, 337, 109, 20});
    PushButton6 = makeButton(m_content, "PushButton6", tr("Delete"), {940, 337, 71, 20});
    PushButton5 = makeButton(m_content, "PushButton5", tr("Reset"), {1038, 337, 61, 20});

    StaticText27 = makeLabel(m_content, "StaticText27", tr("Title:"), {794, 371, 45, 20});
    QFont bold = StaticText27->font();
    bold.setBold(true);
    StaticText27->setFont(bold);
    EditField1 = makeField(m_content, "EditField1", {842, 370, 198, 22});
    // A title read from a document may be longer than can be typed; it is shown whole.
    TextFieldLimit::install(EditField1, kTitleLimit);
    TextFieldLimit::setTextWhole(EditField1, m_session->title(), kTitleLimit);
    StaticText27->setBuddy(EditField1);
    // A count too wide for the label is drawn smaller rather than cut.
    auto* count = new CardLabel(m_content);
    count->setObjectName(QStringLiteral("StaticText31"));
    count->setGeometry(1061, 371, 25, 20);
    count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    count->setText(QStringLiteral("0"));
    StaticText31 = count;

    PushButton2 = makeButton(m_content, "PushButton2", tr("<-Bingo Card"), {794, 403, 126, 20});
    CheckBox1 = makeCheckBox(m_content, "CheckBox1", tr("Offer %1").arg(Session::defaultCentreText()),
                             kCentreOptionRect);
    PushButton3 = makeButton(m_content, "PushButton3", tr("Print Card..."), {794, 433, 114, 20});
    PushButton4 = makeButton(m_content, "PushButton4", tr("Print List..."), {973, 433, 105, 20});

    GroupBox1 = new QGroupBox(tr("Print Random Cards to Default Printer"), m_content);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(794, 465, 335, 56);
    const auto inGroup = [](int left, int top, int width, int height) {
        return QRect(QPoint(left, top) - kGroupOrigin, QSize(width, height));
    };
    StaticText32 = makeLabel(GroupBox1, "StaticText32", tr("Number of Cards:"), inGroup(804, 491, 113, 20));
    EditField4 = makeField(GroupBox1, "EditField4", inGroup(929, 490, 41, 22));
    StaticText32->setBuddy(EditField4);
    PushButton7 = makeButton(GroupBox1, "PushButton7", tr("Print"), inGroup(982, 490, 56, 20));
    PushButton8 = makeButton(GroupBox1, "PushButton8", tr("Save PDF"), inGroup(1042, 490, 76, 20));
    PushButton8->setToolTip(tr("Save PDF to Desktop"));

    // The triangle lies over the canvas's corner, so it is made after the canvas to be on top.
    DisclosureTriangle1 = new DisclosureTriangle(m_content);
    DisclosureTriangle1->setObjectName(QStringLiteral("DisclosureTriangle1"));
    DisclosureTriangle1->setGeometry(4, 507, 18, 18);

    StaticText28 = makeLabel(m_content, "StaticText28", tr("Current File:"), {11, 530, 96, 20});
    EditField2 = makeField(m_content, "EditField2", {119, 529, 506, 22});
    EditField2->setReadOnly(true);
    StaticText28->setBuddy(EditField2);
    StaticText29 = makeLabel(m_content, "StaticText29", tr("Questions:"), {637, 530, 86, 20});
    EditField3 = makeField(m_content, "EditField3", {714, 529, 80, 22});
    EditField3->setReadOnly(true);
    StaticText29->setBuddy(EditField3);
    CheckBox2 = makeCheckBox(m_content, "CheckBox2", tr("Document Loaded"), {830, 530, 181, 20});
    CheckBox2->setEnabled(false);
    setStatusRowVisible(false);

    connect(PushButton1, &QPushButton::clicked, this, &Window1::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &Window1::PushButton2_Action);
    connect(PushButton5, &QPushButton::clicked, this, &Window1::PushButton5_Action);
    connect(PushButton6, &QPushButton::clicked, this, &Window1::PushButton6_Action);
    connect(ListBox1, &QuestionListView::listDoubleClicked, this, &Window1::ListBox1_DoubleClick);
    connect(PushButton3, &QPushButton::clicked, this, &Window1::PushButton3_Action);
    connect(PushButton4, &QPushButton::clicked, this, &Window1::PushButton4_Action);
    connect(PushButton7, &QPushButton::clicked, this, &Window1::PushButton7_Action);
    connect(PushButton8, &QPushButton::clicked, this, &Window1::PushButton8_Action);
    connect(DisclosureTriangle1, &DisclosureTriangle::clicked, this, &Window1::DisclosureTriangle1_Action);
    connect(EditField1, &QLineEdit::cursorPositionChanged, this, &Window1::EditField1_SelChange);
    connect(EditField1, &QLineEdit::selectionChanged, this, &Window1::EditField1_SelChange);
    // A keystroke that leaves the insertion point where it was (Delete) still changes the text.
    // The field announces such an edit before its textChanged: the session takes the text first.
    connect(EditField1, &QLineEdit::textEdited, m_session, &Session::setTitle);
    connect(EditField1, &QLineEdit::textEdited, this, &Window1::EditField1_SelChange);
    EditField1->installEventFilter(this);
}

void Window1::buildTabOrder()
{
    // Keyboard order of the controls that take the focus; labels, the canvas and the triangle
    // take none. The batch group comes last, its own controls in their order.
    const std::array<QWidget*, 15> order = {EditField1,  ListBox1,    PushButton1, PushButton2, CheckBox1,
                                            PushButton3, PushButton4, PushButton5, CheckBox2,   EditField2,
                                            PushButton6, EditField3,  EditField4,  PushButton7, PushButton8};
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Window1::bindSession()
{
    // What the user types goes to the session as it is typed.
    connect(EditField1, &QLineEdit::textChanged, m_session, &Session::setTitle);
    connect(CheckBox1, &QCheckBox::toggled, m_session, &Session::setCentreOption);
    connect(EditField4, &QLineEdit::textChanged, m_session, &Session::setBatchCountText);

    // A title set by the program reaches the title label at the next keystroke, loss of focus or
    // deal, not through the field's own change signals.
    connect(m_session, &Session::titleChanged, this, [this](const QString& title) {
        if (EditField1->text() == title)
            return;
        const QSignalBlocker blocker(EditField1);
        TextFieldLimit::setTextWhole(EditField1, title, kTitleLimit);
    });
    connect(m_session, &Session::shownTitleChanged, StaticText26, &QLabel::setText);
    connect(m_session, &Session::centreOptionChanged, CheckBox1, &QCheckBox::setChecked);
    // A batch counts the field down card by card: each count is drawn at once.
    connect(m_session, &Session::batchCountTextChanged, this, [this](const QString& text) {
        if (EditField4->text() == text)
            return;
        EditField4->setText(text);
        EditField4->repaint();
    });
    connect(m_session, &Session::shownEntryCountChanged, this, [this](qint64 count) {
        StaticText31->setText(NumberText::fromCount(count));
        StaticText31->repaint();
    });
    connect(m_session, &Session::documentChanged, this, &Window1::showDocumentState);
    connect(m_card, &CardGrid::cellChanged, this,
            [this](int cell, const QString& text) { m_cells[size_t(cell - 1)]->setText(text); });
}

void Window1::showDocumentState()
{
    EditField2->setText(m_session->documentPath());
    CheckBox2->setChecked(m_session->documentLoaded());
    const std::optional<qint64> count = m_session->runningCount();
    EditField3->setText(count ? NumberText::fromCount(*count) : QString());
}

void Window1::showPattern()
{
    for (const auto& [command, pattern] : kPatternCommands)
        MenuBar1::instance().item(command)->setChecked(pattern == m_game->pattern());
}

void Window1::showLayout()
{
    const PrintLayout& layout = m_session->layout();
    const MenuBar1& menus = MenuBar1::instance();
    menus.item(MenuCommand::LayoutOne)->setChecked(layout.perSheet == PrintLayout::PerSheet::One);
    menus.item(MenuCommand::LayoutTwo)->setChecked(layout.perSheet == PrintLayout::PerSheet::Two);
    menus.item(MenuCommand::LayoutFour)->setChecked(layout.perSheet == PrintLayout::PerSheet::Four);
    menus.item(MenuCommand::LayoutLarge)->setChecked(layout.perSheet == PrintLayout::PerSheet::Large);
    menus.item(MenuCommand::LayoutCutMarks)->setChecked(layout.cutMarks);
    menus.item(MenuCommand::LayoutLetter)->setChecked(layout.pdfPaper == PrintLayout::Paper::Letter);
    menus.item(MenuCommand::LayoutA4)->setChecked(layout.pdfPaper == PrintLayout::Paper::A4);

    // The caption shows whole: the box keeps its left edge and grows to the right as far as the
    // window's edge; a caption wider still is drawn smaller.
    if (m_checkWindow)
        m_checkWindow->setCentreText(m_session->centreText());
    const QString caption = tr("Offer %1").arg(m_session->centreText());
    CheckBox1->setFont(QFont());
    CheckBox1->setText(caption);
    const int room = ContentWidth - kCentreOptionRect.left();
    // The caption's width in a font, measured as the check box measures it.
    const auto textWidth = [&caption](const QFont& font) {
        return QFontMetrics(font).size(Qt::TextShowMnemonic, caption).width();
    };
    QFont font = CheckBox1->font();
    int needed = CheckBox1->sizeHint().width();
    // The box's indicator and spacing, besides the text.
    const int chrome = needed - textWidth(font);
    for (int pixels = QFontInfo(font).pixelSize() - 1; needed > room && pixels >= kSmallestCaptionPixels;
         --pixels) {
        font.setPixelSize(pixels);
        needed = chrome + textWidth(font);
    }
    if (font != CheckBox1->font())
        CheckBox1->setFont(font);
    const int width = std::clamp(needed, kCentreOptionRect.width(), room);
    CheckBox1->setGeometry(QRect(kCentreOptionRect.topLeft(), QSize(width, kCentreOptionRect.height())));
}

void Window1::changeLayout(const PrintLayout& layout)
{
    // Only what changed is written: another copy of the program may have set the rest.
    layout.saveChangesFrom(m_session->layout());
    m_session->setLayout(layout);
}

bool Window1::statusRowShown() const
{
    return DisclosureTriangle1->isOpen();
}

void Window1::setRandomSourceFactory(RandomSourceFactory factory)
{
    m_randomSourceFactory = std::move(factory);
}

void Window1::randomize()
{
    const std::unique_ptr<RandomSource> source = m_randomSourceFactory();
    if (m_session->dealWarnsOfShortList())
        Platform::instance().showMessage(
            this, tr("You have fewer than 25 questions. There will be some duplicates on the Bingo card."));
    if (!m_session->deal(*source))
        Platform::instance().showMessage(
            this, tr("You must have at least one question entered to generate a bingo card."));
}

editwindow* Window1::entryWindow() const
{
    return m_entryWindow;
}

editwindow* Window1::openEntryWindow()
{
    if (!m_entryWindow) {
        m_entryWindow = new editwindow(*m_session);
        // A document opened from the entry window closes it and brings this window to the front.
        connect(m_entryWindow, &editwindow::documentOpened, this, [this] {
            m_entryWindow->close();
            activateWindow();
        });
    }
    return m_entryWindow;
}

editwindow* Window1::showEntryWindow()
{
    openEntryWindow();
    bringToFront(m_entryWindow);
    return m_entryWindow;
}

void Window1::FileOpen()
{
    showOpenedDocument(DocumentCommands::open(*m_session, this));
}

bool Window1::openDocument(const QString& path)
{
    const bool opened = DocumentCommands::openPath(*m_session, path, this);
    showOpenedDocument(opened);
    return opened;
}

void Window1::showOpenedDocument(bool opened)
{
    // The entry window goes once a document is accepted.
    if (opened && m_entryWindow)
        m_entryWindow->close();
    m_session->showTitle();
    update();
    showEntryCount();
}

bool Window1::SaveSaveAs()
{
    return DocumentCommands::save(*m_session, this,
                                  DocumentCommands::mainWindowSaveRequest(m_session->title()));
}

bool Window1::SaveAs()
{
    return DocumentCommands::saveAs(*m_session, this,
                                    DocumentCommands::mainWindowSaveRequest(m_session->title()));
}

bool Window1::CancelClose()
{
    if (m_questions->count() == 0) {
        QCoreApplication::quit();
        return false;
    }
    const auto choice = Platform::instance().askSaveBeforeClosing(
        this, tr("Do you want to save changes to this document before closing?"),
        tr("If you don't save, your changes will be lost. "));
    switch (choice) {
    case Platform::CloseChoice::Save:
        // The window closes only once the list is safely written.
        return !SaveSaveAs();
    case Platform::CloseChoice::DontSave:
        return false;
    case Platform::CloseChoice::Cancel:
        return true;
    }
    return false;
}

void Window1::closeEvent(QCloseEvent* event)
{
    if (m_runningBatch) {
        // The batch runs inside one of this window's handlers, which must not find the window
        // gone: stop the batch, and close once it has unwound.
        m_runningBatch->cancel();
        m_closeAfterBatch = true;
        event->ignore();
        return;
    }
    if (CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window: the other windows go with it.
    if (m_entryWindow)
        m_entryWindow->close();
    if (m_callWindow)
        m_callWindow->close();
    if (m_checkWindow)
        m_checkWindow->close();
    Author::closeIfOpen();
    QCoreApplication::quit();
}

void Window1::EditSelectAll()
{
    // Selecting each row in turn in a list of one selected row leaves the last one selected.
    if (m_questions->rowCount() > 0)
        ListBox1->selectRow(m_questions->rowCount() - 1);
}

void Window1::showEntryCount()
{
    m_session->showEntryCount();
}

void Window1::PushButton1_Action()
{
    showEntryWindow();
}

void Window1::ListBox1_DoubleClick()
{
    // The list holds one selected row at most; were there several, the topmost would win.
    const QModelIndexList selected = ListBox1->selectionModel()->selectedRows();
    for (auto it = selected.crbegin(); it != selected.crend(); ++it)
        openEntryWindow()->loadEntry(it->row());
    showEntryWindow();
}

void Window1::PushButton6_Action()
{
    const QModelIndexList selected = ListBox1->selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        m_questions->remove(selected.constFirst().row());
        m_session->addToRunningCount(-1);
        m_session->setShownEntryCount(m_session->shownEntryCount() - 1);
    }
    if (m_questions->count() == 0)
        m_session->forgetDocument();
}

void Window1::PushButton5_Action()
{
    m_session->reset();
}

void Window1::Open()
{
    EditField1->setFocus(Qt::OtherFocusReason);
    EditField1->selectAll();
}

void Window1::Activate()
{
    showEntryCount();
}

void Window1::PushButton2_Action()
{
    randomize();
    m_session->showTitle();
}

void Window1::EditField1_SelChange()
{
    m_session->showTitle();
    StaticText26->repaint();
}

void Window1::EditField1_LostFocus()
{
    m_session->showTitle();
}

void Window1::StaticText26_Open()
{
    m_session->showTitle();
}

void Window1::DisclosureTriangle1_Action()
{
    const bool open = DisclosureTriangle1->isOpen();
    const int height = m_content->height() + (open ? StatusRowHeight : -StatusRowHeight);
    m_content->setFixedSize(ContentWidth, height);
    setStatusRowVisible(open);
}

void Window1::setStatusRowVisible(bool visible)
{
    // The row lies below the closed window's content; hiding it as well keeps Tab out of it.
    for (QWidget* widget : {static_cast<QWidget*>(StaticText28), static_cast<QWidget*>(EditField2),
                            static_cast<QWidget*>(StaticText29), static_cast<QWidget*>(EditField3),
                            static_cast<QWidget*>(CheckBox2)})
        widget->setVisible(visible);
}

void Window1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditField1 && event->type() == QEvent::FocusOut)
        EditField1_LostFocus();
    return QMainWindow::eventFilter(watched, event);
}

void Window1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Window1::PushButton3_Action()
{
    // Cell 1 reads "Entry 1" until the first deal.
    if (m_card->cell(1).compare(CardGrid::initialText(1), Qt::CaseInsensitive) == 0) {
        Platform::instance().showMessage(this, tr("You have not yet generated a card."));
        return;
    }
    CardPrint::print(windowPage(), CardPage::fromSession(*m_session), this);
}

void Window1::PushButton4_Action()
{
    QuestionSheet::print(*m_questions, m_session->title(), this);
}

void Window1::PushButton7_Action()
{
    runBatch(&CardBatch::toPrinter);
}

void Window1::PushButton8_Action()
{
    runBatch(&CardBatch::toPdf);
}

void Window1::runBatch(void (CardBatch::*command)(qint64 entryCount))
{
    if (m_runningBatch)
        return;
    // The batch deals its cards as pages; the session's card, and so the labels, take the last
    // one once, when the batch is over.
    CardBatch batch(this, windowPage(), *m_session, m_randomSourceFactory, m_game->numberBatchCards());
    batch.setDealObserver(m_dealObserver);
    m_runningBatch = &batch;
    (batch.*command)(m_questions->count());
    m_runningBatch = nullptr;
    if (!batch.deckCode().isEmpty())
        m_game->setLastDeck(batch.deckCode(), batch.deckCards());
    if (m_closeAfterBatch) {
        // Closed the usual way, question included, once this handler has returned.
        m_closeAfterBatch = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void Window1::setDealObserver(DealObserver observer)
{
    m_dealObserver = std::move(observer);
}

namespace {

// One line of a control's text, centred down `box` as labels and fields centre theirs, starting at
// `left`; nothing outside the box shows.
WindowPage::Text lineOf(const QWidget* control, const QString& text, QPalette::ColorRole role,
                        const QRect& box, int left)
{
    const QFontMetrics metrics(control->font());
    const int top = box.top() + (box.height() - metrics.height() + 1) / 2;
    return {text, control->font(), control->palette().color(role), QPointF(left, top + metrics.ascent()),
            QRectF(box)};
}

// A field's or a check box's frame: its edge, and its ground inside.
void addFrame(WindowPage& page, const QRect& rect, const QPalette& palette)
{
    page.boxes << WindowPage::Box{QRectF(rect), palette.color(QPalette::Window).darker(140)}
               << WindowPage::Box{QRectF(rect.adjusted(1, 1, -1, -1)), palette.color(QPalette::Base)};
}

} // namespace

WindowPage Window1::windowPage() const
{
    WindowPage page;
    page.size = QSizeF(m_content->size());
    page.background = m_content->palette().color(QPalette::Window);
    page.cardCorner = QPointF(Canvas1->pos());
    if (!statusRowShown())
        return page;
    for (const QLabel* caption : {StaticText28, StaticText29})
        page.texts << lineOf(caption, caption->text(), QPalette::WindowText, caption->geometry(),
                             caption->x());
    for (const QLineEdit* field : {EditField2, EditField3}) {
        addFrame(page, field->geometry(), field->palette());
        // The field's line lies inside its edge and a margin of two; a text wider than that shows its
        // end, where the field leaves the insertion point.
        constexpr int kInset = 3;
        const QRect line = field->geometry().adjusted(kInset, 0, -kInset, 0);
        const int width = field->fontMetrics().horizontalAdvance(field->text());
        page.texts << lineOf(field, field->text(), QPalette::Text, line,
                             width > line.width() ? line.right() + 1 - width : line.left());
    }
    QStyleOptionButton option;
    option.initFrom(CheckBox2);
    const QRect box = CheckBox2->geometry();
    const QRect indicator =
        style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, CheckBox2).translated(box.topLeft());
    addFrame(page, indicator, CheckBox2->palette());
    if (CheckBox2->isChecked())
        page.boxes << WindowPage::Box{QRectF(indicator.adjusted(3, 3, -3, -3)),
                                      CheckBox2->palette().color(QPalette::WindowText)};
    page.texts << lineOf(CheckBox2, CheckBox2->text(), QPalette::WindowText, box,
                         indicator.right() + 1 + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    return page;
}

CallWindow* Window1::callWindow() const
{
    return m_callWindow;
}

CheckWindow* Window1::checkWindow() const
{
    return m_checkWindow;
}

void Window1::GameNumberCards()
{
    m_game->setNumberBatchCards(MenuBar1::instance().item(MenuCommand::GameNumberCards)->isChecked());
}

void Window1::LayoutPerSheet(PrintLayout::PerSheet perSheet)
{
    PrintLayout layout = m_session->layout();
    layout.perSheet = perSheet;
    changeLayout(layout);
}

void Window1::LayoutCutMarks()
{
    PrintLayout layout = m_session->layout();
    layout.cutMarks = MenuBar1::instance().item(MenuCommand::LayoutCutMarks)->isChecked();
    changeLayout(layout);
}

void Window1::LayoutPaper(PrintLayout::Paper paper)
{
    PrintLayout layout = m_session->layout();
    layout.pdfPaper = paper;
    changeLayout(layout);
}

void Window1::LayoutFreeSpace()
{
    const std::optional<QString> typed = Platform::instance().askFreeSpaceText(
        this, m_session->layout().freeSpaceText, PrintLayout::FreeSpaceLimit);
    if (!typed)
        return;
    PrintLayout layout = m_session->layout();
    // Kept as typed, but for control characters a pasted text may bring; blanks alone are no text.
    layout.freeSpaceText = PrintLayout::freeSpaceTextOf(*typed);
    changeLayout(layout);
}

void Window1::EditCopyCard()
{
    QGuiApplication::clipboard()->setImage(CardDrawing().picture(CardPage::fromSession(*m_session)));
}

void Window1::FileSavePictures()
{
    runBatch(&CardBatch::toPictures);
}

void Window1::GameCall()
{
    if (!m_callWindow) {
        // Another copy of the program that runs the game may have ended since this one started.
        if (!m_game->takeGame() &&
            !Platform::instance().confirm(
                QApplication::activeWindow(),
                tr("Another copy of Tessaline is running the game. You can look at the game here as it "
                   "was when this copy started, but not call."),
                tr("Look Only")))
            return;
        m_callWindow = new CallWindow(*m_game, *m_questions);
        showPhonesOnCaller();
    }
    bringToFront(m_callWindow);
}

void Window1::showGameNotSaved(const QString& path, const QString& reason)
{
    Platform::instance().showMessage(
        QApplication::activeWindow(),
        tr("Tessaline could not save the game in \u201c%1\u201d: %2. The game goes on, and is saved "
           "as soon as the file can be written again.")
            .arg(QDir::toNativeSeparators(path), reason));
}

void Window1::GameCheck()
{
    if (!m_checkWindow) {
        m_checkWindow = new CheckWindow(*m_game, *m_questions);
        m_checkWindow->setCentreText(m_session->centreText());
        m_checkWindow->setTitle(m_session->shownTitle());
        connect(m_session, &Session::shownTitleChanged, m_checkWindow, &CheckWindow::setTitle);
    }
    bringToFront(m_checkWindow);
}

void Window1::GamePhones()
{
    if (!m_play) {
        m_play = new PlayServer(*m_questions, *m_game, this);
        // Phones take the cards after those of the last numbered batch, so that none shares a line
        // with a card printed; without one, a deck of their own.
        if (const std::optional<GameNight::DealtDeck> last = m_game->lastDeck()) {
            if (const std::optional<DeckCode> code = DeckCode::parse(last->code))
                m_play->setDeck(*code, last->cards + 1);
        }
        showPlayCards();
        connect(m_session, &Session::shownTitleChanged, this, &Window1::showPlayCards);
        connect(m_session, &Session::layoutChanged, this, &Window1::showPlayCards);
        connect(m_session, &Session::centreOptionChanged, this, &Window1::showPlayCards);
        connect(m_game, &GameNight::newGameStarted, m_play, &PlayServer::newGame);
        connect(m_play, &PlayServer::claimMade, this, [this](qint64, const QString& text) {
            if (m_callWindow)
                m_callWindow->showClaim(text);
        });
        showPhonesOnCaller();
    }
    if (!m_phonesWindow) {
        m_phonesWindow = new PhonesWindow(*m_play);
        connect(m_phonesWindow, &PhonesWindow::servingChanged, this, &Window1::showPhonesOnCaller);
    }
    bringToFront(m_phonesWindow);
}

void Window1::showPlayCards()
{
    if (m_play)
        m_play->setCardSettings(
            {m_session->shownTitle(), m_session->centreText(), m_session->centreOption()});
}

void Window1::showPhonesOnCaller()
{
    if (!m_callWindow || !m_play)
        return;
    connect(m_callWindow, &CallWindow::answerShownChanged, m_play, &PlayServer::setAnswerShown,
            Qt::UniqueConnection);
    if (m_play->isRunning())
        m_callWindow->setJoinCode(m_play->joinUrl().toString(), m_play->shortAddress());
    else
        m_callWindow->setJoinCode(QString(), QString());
}

PhonesWindow* Window1::phonesWindow() const
{
    return m_phonesWindow;
}

void Window1::FileImport()
{
    SpreadsheetCommands::importFile(*m_session, this);
}

void Window1::FileExport()
{
    SpreadsheetCommands::exportFile(*m_session, this);
}

void Window1::EditPaste()
{
    SpreadsheetCommands::pasteRows(*m_session, this);
}
