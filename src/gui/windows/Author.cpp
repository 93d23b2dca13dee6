/*
 * Builds and keeps the single About window. showAbout creates it on first demand, and again after
 * it has closed: WA_DeleteOnClose deletes it on close, and the QPointer g_about then reads null.
 * Its three labels share one styling helper. The button opens the project's web page through
 * Platform, and the window answers File ▸ Close.
 */
#include "gui/windows/Author.h"

#include "gui/platform/Platform.h"
#include "gui/shell/FixedWindow.h"
#include "gui/shell/MenuBar1.h"
#include "gui/windows/Tessaline.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Null whenever no About window exists, because QPointer clears itself when the window it points
// to is destroyed.
QPointer<Author> g_about;

// Sizes are in points, and one window point is one pixel.
QLabel* makeStyledLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                        int points, bool italic, const QColor& colour)
{
    QLabel* label = makeLabel(parent, name, text, geometry);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // The point size is set as a pixel size, so 24 gives a font 24 pixels tall.
    font.setPixelSize(points);
    font.setItalic(italic);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

Author* Author::showAbout()
{
    if (!g_about)
        g_about = new Author;
    g_about->show();
    g_about->raise();
    g_about->activateWindow();
    return g_about;
}

Author* Author::current()
{
    return g_about;
}

void Author::closeIfOpen()
{
    if (g_about)
        g_about->close();
}

QUrl Author::webAddress()
{
    return QUrl(QStringLiteral("https://www.example.org/tessaline/"));
}

Author::Author()
    : QMainWindow(nullptr)
{
    QWidget* content = setUpFixedWindow(this, QStringLiteral("Author"), tr("About Tessaline"),
                                        QSize(ContentWidth, ContentHeight));
    // Deleting on close is what lets g_about fall back to null, so the next showAbout builds a
    // fresh window.
    setAttribute(Qt::WA_DeleteOnClose);

    // With a left edge of -16 and a width of 351, the label ends at the content's right edge
    // (335), and its centred text sits at 159.5, a little left of the window's middle.
    StaticText2 = makeStyledLabel(content, "StaticText2",
                                  tr("Tessaline %1").arg(QString::fromLatin1(Tessaline::Version)),
                                  {-16, 5, 351, 30}, 24, true, QColor(18, 3, 2));
    Author111 = makeStyledLabel(content, "Author111", tr("by the Tessaline developers"), {-16, 47, 351, 23},
                                16, true, QColor(30, 4, 3));
    StaticText1 = makeStyledLabel(content, "StaticText1", tr("Questions and ideas are welcome"),
                                  {-8, 72, 336, 36}, 16, false, QColor(25, 4, 2));

    BevelButton1 = makeButton(content, "BevelButton1", tr("Visit the Software Index Page for Updates"),
                              {7, 104, 313, 49});
    // The button is reached by mouse only and never takes the keyboard focus.
    BevelButton1->setFocusPolicy(Qt::NoFocus);
    QFont font = BevelButton1->font();
    font.setPixelSize(12);
    BevelButton1->setFont(font);
    QPalette palette = BevelButton1->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    BevelButton1->setPalette(palette);
    connect(BevelButton1, &QPushButton::clicked, this, &Author::BevelButton1_Action);
    // File ▸ Close, chosen while this window is in front, closes it; WA_DeleteOnClose then
    // destroys it.
    answerMenuCommand(MenuCommand::FileClose, [this] { close(); });
}

void Author::BevelButton1_Action()
{
    Platform::instance().openWebAddress(webAddress());
}
