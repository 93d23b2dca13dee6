#include "gui/windows/editwindow.h"

#include "core/card/NumberText.h"
#include "core/card/QuestionList.h"
#include "core/model/Session.h"
#include "gui/documents/DocumentCommands.h"
#include "gui/platform/Platform.h"
#include "gui/shell/FixedWindow.h"
#include "gui/shell/MenuBar1.h"
#include "gui/shell/TextFieldLimit.h"
#include "gui/windows/Author.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString editwindow::addCaption()
{
    return tr("Add->");
}

QString editwindow::editCaption()
{
    return tr("Edit->");
}

editwindow::editwindow(Session& session)
    : QMainWindow(nullptr)
    , m_session(session)
{
    QWidget* content = setUpFixedWindow(this, QStringLiteral("editwindow"), tr("Question Entry"),
                                        QSize(ContentWidth, ContentHeight));
    // Closing discards the texts and the mode: the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    StaticText1 = makeLabel(content, "StaticText1", tr("Question:"), {11, 26, 100, 20});
    EditField1 = makeField(content, "EditField1", {123, 26, 453, 22});
    StaticText1->setBuddy(EditField1);
    StaticText2 = makeLabel(content, "StaticText2", tr("Answer:"), {12, 80, 100, 20});
    EditField2 = makeField(content, "EditField2", {124, 79, 199, 22});
    StaticText2->setBuddy(EditField2);
    PushButton1 = makeButton(content, "PushButton1", addCaption(), {414, 58, 80, 20});
    PushButton1->setDefault(true);
    PushButton2 = makeButton(content, "PushButton2", tr("Open Existing..."), {389, 96, 140, 20});
    // The row field lies below the content area: it holds the mode's row and is never seen.
    StaticText3 = makeLabel(content, "StaticText3", tr("Row:"), {20, 144, 100, 20});
    StaticText3->setVisible(false);
    EditField3 = makeField(content, "EditField3", {125, 143, 80, 22});
    EditField3->setReadOnly(true);
    EditField3->setEnabled(false);
    StaticText3->setBuddy(EditField3);

    // Entries read from a document may be longer than what can be typed; they are shown whole.
    TextFieldLimit::install(EditField1, QuestionLimit);
    TextFieldLimit::install(EditField2, AnswerLimit);

    QWidget::setTabOrder(EditField1, EditField2);
    QWidget::setTabOrder(EditField2, PushButton1);
    QWidget::setTabOrder(PushButton1, PushButton2);
    QWidget::setTabOrder(PushButton2, EditField3);

    connect(PushButton1, &QPushButton::clicked, this, &editwindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &editwindow::PushButton2_Action);
    answerMenuCommand(MenuCommand::FileClose, [this] { FileClose(); });
    answerMenuCommand(MenuCommand::FileSave2, [this] { FileSave2(); });
    answerMenuCommand(MenuCommand::FileSave, [this] { FileSave(); });
    answerMenuCommand(MenuCommand::EditAbout, [] { Author::showAbout(); });
}

editwindow::~editwindow() = default;

bool editwindow::inEditMode() const
{
    return m_editing;
}

void editwindow::setEditMode(bool editing, qint64 row)
{
    m_editing = editing;
    PushButton1->setText(editing ? editCaption() : addCaption());
    if (editing)
        EditField3->setText(NumberText::fromCount(row));
    else
        EditField3->clear();
}

void editwindow::loadEntry(qint64 row)
{
    QuestionList& list = m_session.questions();
    Q_ASSERT(row >= 0 && row < list.count());
    const QuestionEntry entry = list.entryAt(row);
    TextFieldLimit::setTextWhole(EditField2, entry.answer, AnswerLimit);
    TextFieldLimit::setTextWhole(EditField1, entry.question, QuestionLimit);
    setEditMode(true, row);
    m_editedEntry = QPersistentModelIndex(list.index(int(row), QuestionList::QuestionColumn));
}

void editwindow::PushButton1_Action()
{
    QuestionList& list = m_session.questions();
    const QString question = EditField1->text();
    const QString answer = EditField2->text();
    const bool editing = inEditMode();

    if (question.isEmpty() || answer.isEmpty()) {
        Platform::instance().showMessage(this, tr("You must enter a question and an answer."));
    } else if (editing && !m_editedEntry.isValid()) {
        // The entry was deleted, or the list reset or replaced, after it was loaded. Nothing is
        // written; the texts stay in the fields and the next press adds them as a new entry.
        Platform::instance().showMessage(
            this, tr("The entry you were editing is no longer in the list. Your text is still "
                     "in the fields: press Add-> to add it as a new entry."));
    } else {
        if (!editing) {
            list.append({question, answer});
        } else {
            // The entry is found again where it is now, even if rows moved since it was loaded.
            list.replace(m_editedEntry.row(), {question, answer});
        }
        EditField2->clear();
        EditField1->clear();
        if (!editing)
            m_session.addToRunningCount(1);
        EditField1->setFocus(Qt::OtherFocusReason);
    }

    setEditMode(false);
    m_editedEntry = QPersistentModelIndex();
    m_session.showEntryCount();
}

void editwindow::PushButton2_Action()
{
    // An accepted document closes this window; the main window then comes to the front and
    // recounts its entries as it becomes active.
    if (DocumentCommands::open(m_session, this))
        emit documentOpened();
}

bool editwindow::FileSave2()
{
    return DocumentCommands::save(m_session, this,
                                  DocumentCommands::entryWindowSaveRequest(EditField1->text()));
}

bool editwindow::FileSave()
{
    return DocumentCommands::saveAs(m_session, this, DocumentCommands::entryWindowSaveRequest(QString()));
}

void editwindow::FileClose()
{
    close();
}

void editwindow::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter press the default button, as in a dialog.
    if (pressesDefaultButton(event)) {
        PushButton1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
