#pragma once

#include "core/model/Session.h"
#include "gui/shell/MenuHandler.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class CallWindow;
class PhonesWindow;
class PlayServer;
class CardBatch;
class CardCanvas;
class CheckWindow;
class GameNight;
class editwindow;
class CardGrid;
class DisclosureTriangle;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QuestionList;
class QuestionListView;
class RandomSource;
struct CardPage;
struct WindowPage;

// The main window: the card view on the left, the question list and its commands on the right,
// the batch group below them and the status row behind the disclosure triangle. It owns the
// program's state, a Session, shows it and passes what the user does to it.
class Window1 : public QMainWindow, public MenuHandler
{
    Q_OBJECT

public:
    static constexpr int ContentWidth = 1135;
    static constexpr int ContentHeight = 528;
    static constexpr int StatusRowHeight = 30;

    explicit Window1(QWidget* parent = nullptr);
    ~Window1() override;

    // The program's state, which this window shows.
    Session& session() const { return *m_session; }
    bool statusRowShown() const;

    // Where the draws of every deal come from; the system's own source unless a test sets one.
    using RandomSourceFactory = std::function<std::unique_ptr<RandomSource>()>;
    void setRandomSourceFactory(RandomSourceFactory factory);
    // Told of each card a batch deals, as it is dealt, before the card is shown once the batch is
    // over; nothing unless set.
    using DealObserver = std::function<void(const CardPage&)>;
    void setDealObserver(DealObserver observer);

    // What the window shows around its card, for a one-card page: its background and, while it
    // shows, the status row.
    WindowPage windowPage() const;

    // Deals a new card: 25 answers picked from the list onto the cells.
    void randomize();

    // The entry window, when open.
    editwindow* entryWindow() const;
    // Opens the entry window in add mode, or brings the open one to the front as it is.
    editwindow* showEntryWindow();

    // Opens the question document at `path` as File > Open does once a file is chosen (the one
    // given on the command line); a file that cannot be read is reported the same way. True when
    // the document was accepted.
    bool openDocument(const QString& path);

    // Shows the number of rows in the entry count label at once.
    void showEntryCount();

    // The game night: the calls and the numbered-deck setting, kept between runs.
    GameNight& gameNight() const { return *m_game; }
    // The game windows, when open.
    CallWindow* callWindow() const;
    CheckWindow* checkWindow() const;
    PhonesWindow* phonesWindow() const;
    // The game served to phones; null until Game > Play on Phones... first opens.
    PlayServer* playServer() const { return m_play; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    // Document commands. The save commands return whether the document was written.
    void FileOpen();
    bool SaveSaveAs();
    bool SaveAs();
    // Asked before the window closes; true keeps the window open.
    bool CancelClose();
    // Selects the rows from the first to the last; the list keeps one selected, the last.
    void EditSelectAll();
    // Questions from and to spreadsheets.
    void FileImport();
    void FileExport();
    // With the list focused: rows pasted from a spreadsheet.
    void EditPaste();

    // Window events.
    void Open();
    void Activate();

    // Control events.
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton5_Action();
    void PushButton6_Action();
    void ListBox1_DoubleClick();
    void PushButton3_Action();
    void PushButton4_Action();
    void PushButton7_Action();
    void PushButton8_Action();
    void EditField1_SelChange();
    void EditField1_LostFocus();
    void StaticText26_Open();
    void DisclosureTriangle1_Action();

    // Game menu.
    void GameNumberCards();
    // The game could not be saved: said once, until a save succeeds again.
    void showGameNotSaved(const QString& path, const QString& reason);
    void GameCall();
    void GameCheck();
    void GamePhones();

    // Layout menu: the choices go to the session and the settings at once.
    void LayoutPerSheet(PrintLayout::PerSheet perSheet);
    void LayoutCutMarks();
    void LayoutPaper(PrintLayout::Paper paper);
    void LayoutFreeSpace();

    // The card on the clipboard as a picture; every card into picture files.
    void EditCopyCard();
    void FileSavePictures();

private:
    // After Open: the entry window closes when a document was accepted, and the title and the
    // entry count follow the session.
    void showOpenedDocument(bool opened);
    // What the phones' cards show, from the session. The caller and the phones, once both exist:
    // its Show Answer reaches the phones, and it shows the join code while they are served.
    void showPlayCards();
    void showPhonesOnCaller();
    // Checks the Winning Pattern item of the game's pattern.
    void showPattern();
    // Creates the entry window if it is not open, without showing it.
    editwindow* openEntryWindow();
    // Runs a batch from its button's handler. The batch lets events through while it runs: a
    // request to close the window meanwhile stops it, and the window goes on closing once the
    // batch is over.
    void runBatch(void (CardBatch::*command)(qint64 entryCount));

    void buildControls();
    void buildCardView();
    void buildTabOrder();
    void setStatusRowVisible(bool visible);

    // Shows the session's state in the controls, and keeps it following what the user types.
    void bindSession();
    void showDocumentState();
    // The layout's choices on the Layout menu's items, and the centre text in the centre option's
    // caption.
    void showLayout();
    // Gives the session the changed layout and keeps it for the next run.
    void changeLayout(const PrintLayout& layout);

    Session* m_session = nullptr;
    QuestionList* m_questions = nullptr; // the session's
    CardGrid* m_card = nullptr;          // the session's
    RandomSourceFactory m_randomSourceFactory;
    DealObserver m_dealObserver;
    QPointer<editwindow> m_entryWindow;
    GameNight* m_game = nullptr;
    QPointer<CallWindow> m_callWindow;
    QPointer<CheckWindow> m_checkWindow;
    QPointer<PhonesWindow> m_phonesWindow;
    PlayServer* m_play = nullptr;
    bool m_centred = false;
    CardBatch* m_runningBatch = nullptr; // the batch running inside a handler, if any
    bool m_closeAfterBatch = false;      // a close was asked for while it ran

    QWidget* m_content = nullptr;                      // central widget with the fixed content size
    CardCanvas* Canvas1 = nullptr;                     // the card picture with the cells over it
    QLabel* StaticText26 = nullptr;                    // title label above the cells, follows the title field
    std::array<QLabel*, 25> m_cells{};                 // StaticText1 .. StaticText25: the card's cells
    QuestionListView* ListBox1 = nullptr;              // the question list: question and answer columns
    QPushButton* PushButton1 = nullptr;                // "Add Questions": opens the entry window
    QPushButton* PushButton6 = nullptr;                // "Delete": removes the selected entry
    QPushButton* PushButton5 = nullptr;                // "Reset": empties the list for a new one
    QLabel* StaticText27 = nullptr;                    // "Title:" caption of the title field
    QLineEdit* EditField1 = nullptr;                   // the card title, at most 27 characters
    QLabel* StaticText31 = nullptr;                    // entry count beside the title field
    QPushButton* PushButton2 = nullptr;                // "<-Bingo Card": deals a new card
    QCheckBox* CheckBox1 = nullptr;                    // "Offer Tessaline": fixed text in the centre cell
    QPushButton* PushButton3 = nullptr;                // "Print Card...": prints the card on screen
    QPushButton* PushButton4 = nullptr;                // "Print List...": prints the question sheet
    QGroupBox* GroupBox1 = nullptr;                    // batches of random cards
    QLabel* StaticText32 = nullptr;                    // "Number of Cards:" caption
    QLineEdit* EditField4 = nullptr;                   // batch count: how many cards a batch makes
    QPushButton* PushButton7 = nullptr;                // "Print": a batch to the default printer
    QPushButton* PushButton8 = nullptr;                // "Save PDF": a batch into one PDF on the Desktop
    DisclosureTriangle* DisclosureTriangle1 = nullptr; // shows and hides the status row
    QLabel* StaticText28 = nullptr;                    // "Current File:" caption
    QLineEdit* EditField2 = nullptr;                   // path of the current document
    QLabel* StaticText29 = nullptr;                    // "Questions:" caption
    QLineEdit* EditField3 = nullptr;                   // running count of the entries
    QCheckBox* CheckBox2 = nullptr;                    // "Document Loaded": on while a document is current
};
