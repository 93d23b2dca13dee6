/*
 * Drives the window's print control through a scripted platform and checks what it asks and what
 * ends up in a PDF file. Each case starts from a fresh platform and window. The platform records
 * the dialogs and messages the window raises, and takeAsked hands them over in the order they
 * came. A print dialog is answered in advance: either cancelled, or sent to a file in the case's
 * temporary folder. PdfReader then reads that file back for its page count and size, the text
 * inside given rectangles and its embedded images.
 */
#include "gui/card/CardPicture.h"
#include "gui/windows/Window1.h"
#include "support/CardLayout.h"
#include "support/CardWindow.h"
#include "support/PdfReader.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CardWindow;

namespace {

// The exact message the window must show when asked to print before any card has been dealt.
const QString kNoCard = QStringLiteral("You have not yet generated a card.");

} // namespace

// "Print Card...": the window as shown, at the paper's corner of one landscape page.
class TestCardPrint : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusesUntilACardIsDealt_data();
    void refusesUntilACardIsDealt();
    void cancelLeavesTheWindowAsItWas();
    void printsTheWindowOnOneLandscapePage_data();
    void printsTheWindowOnOneLandscapePage();
    void aJobThatCannotStartIsReported();

private:
    // Created once for the whole run; each printing case writes its own file into it, so separate
    // data rows never overwrite one another.
    QTemporaryDir m_dir;
};

void TestCardPrint::initTestCase()
{
    QString why;
    // Without the PDF tools nothing printed can be read back, so the whole class is skipped and
    // the reason reported rather than failed.
    if (!PdfReader::toolsAvailable(&why))
        QSKIP(qPrintable(why));
    QVERIFY(m_dir.isValid());
}

void TestCardPrint::init()
{
    makePlatform();
    makeWindow();
}

void TestCardPrint::cleanup()
{
    closeWindow();
}

// The rows show that a first cell reading "Entry 1" in any letter case counts as no card dealt,
// while "Entry 10" and "Entry 1 " with a trailing blank count as a dealt card.
void TestCardPrint::refusesUntilACardIsDealt_data()
{
    QTest::addColumn<QString>("firstAnswer"); // empty: no card dealt yet
    QTest::addColumn<bool>("refused");
    QTest::newRow("no card dealt") << QString() << true;
    QTest::newRow("answer reads Entry 1") << QStringLiteral("Entry 1") << true;
    QTest::newRow("answer reads ENTRY 1") << QStringLiteral("ENTRY 1") << true;
    QTest::newRow("answer reads eNtRy 1") << QStringLiteral("eNtRy 1") << true;
    QTest::newRow("answer reads Entry 10") << QStringLiteral("Entry 10") << false;
    QTest::newRow("answer reads Entry 1 with a blank") << QStringLiteral("Entry 1 ") << false;
}

void TestCardPrint::refusesUntilACardIsDealt()
{
    QFETCH(QString, firstAnswer);
    QFETCH(bool, refused);
    // With one entry and a batch of one, every cell holds that entry's answer, so the first cell
    // reads exactly the row's text.
    if (!firstAnswer.isEmpty()) {
        // A one-entry list fills every cell with that entry's answer.
        m_window->session().questions().append({QStringLiteral("Q"), firstAnswer});
        m_window->session().setBatchCountText(QStringLiteral("1"));
        m_window->randomize();
        QCOMPARE(cells(*m_window).constFirst(), firstAnswer);
    }
    // When the print dialog is expected, it is answered in advance with a cancel, so the case ends
    // without a print job.
    if (!refused)
        m_platform->answerPrintDialog(false);
    clickControl("PushButton3");
    // Exactly one thing must have been asked: the refusal message, or the print dialog, never
    // both.
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 1);
    if (refused) {
        QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::Message);
        QCOMPARE(asked.constFirst().text, kNoCard);
    } else {
        QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::PrintDialog);
    }
    // The status row's toggle must still show after a refusal or a cancel.
    QVERIFY(!child(m_window.get(), "DisclosureTriangle1")->isHidden());
}

void TestCardPrint::cancelLeavesTheWindowAsItWas()
{
    // Thirty entries give enough answers to deal a full card.
    fill(*m_window, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // PushButton2 deals the card whose cells are kept below to compare against after the cancel.
    clickControl("PushButton2");
    const QStringList dealt = cells(*m_window);
    const QSize size = m_window->size();
    m_platform->answerPrintDialog(false);
    clickControl("PushButton3");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::PrintDialog);
    // A cancelled print must not re-deal, move or resize anything.
    QCOMPARE(cells(*m_window), dealt);
    QCOMPARE(m_window->size(), size);
    QVERIFY(child(m_window.get(), "DisclosureTriangle1")->isVisible());
}

void TestCardPrint::printsTheWindowOnOneLandscapePage_data()
{
    QTest::addColumn<bool>("statusRow");
    QTest::newRow("status row hidden") << false;
    QTest::newRow("status row shown") << true;
}

void TestCardPrint::printsTheWindowOnOneLandscapePage()
{
    QFETCH(bool, statusRow);
    fill(*m_window, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Clicking the disclosure triangle opens the status row, so the second data row prints it too.
    if (statusRow)
        clickControl("DisclosureTriangle1");
    clickControl("PushButton2");
    // The title printed is the label's, not the field's newer text.
    m_window->session().setTitle(QStringLiteral("Not Yet Shown"));
    const QStringList dealt = cells(*m_window);

    // A file name per data row, so the two rows never write over each other's output.
    const QString path = m_dir.filePath(QStringLiteral("card-%1.pdf").arg(statusRow));
    m_platform->answerPrintDialogToFile(path);
    clickControl("PushButton3");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().kind, ScriptedPlatform::Kind::PrintDialog);
    // The print dialog must be asked for a landscape page, and the PDF below confirms the page
    // came out wider than tall.
    QVERIFY(asked.constFirst().landscape);
    QVERIFY(child(m_window.get(), "DisclosureTriangle1")->isVisible());

    const PdfReader pdf(path);
    QVERIFY2(pdf.ok(), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    QVERIFY(pdf.pageSize(0).width() > pdf.pageSize(0).height());
    // The window's content lies at (0, 0) of the printable area, inside the printer's margins:
    // every label where the window shows it.
    const QPointF origin(ScriptedPlatform::fileMargins().left(), ScriptedPlatform::fileMargins().top());
    // Cells are numbered 1 to 25 row by row; cell k's printed text must match the k-1th dealt
    // answer at its on-screen place.
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(pdf.textIn(0, CardLayout::cellRect(k).translated(origin)), dealt.at(k - 1));
    QCOMPARE(pdf.textIn(0, CardLayout::titleRect().translated(origin)), QStringLiteral("Bingo"));
    // The card picture is embedded once, the sharp one at two pixels a point.
    QCOMPARE(pdf.imageObjects(), 1);
    // The image must appear once, and at the sharp pixmap's own pixel size, not as a scaled copy.
    QCOMPARE(pdf.imageObjects(CardPicture::sharpPixmap().size()), 1);
    const QSizeF shown = pdf.shownSize(CardPicture::sharpPixmap().size());
    // The card picture must be shown about 710 by 511 points on the page, within 2 points either
    // way.
    QVERIFY(qAbs(shown.width() - 710) < 2 && qAbs(shown.height() - 511) < 2);
    // The status row below the card is printed when it shows.
    QCOMPARE(!pdf.find(0, QStringLiteral("Current")).box.isEmpty(), statusRow);
    if (statusRow)
        QCOMPARE(pdf.textIn(0, QRectF(11, 530, 96, 20).translated(origin)), QStringLiteral("Current File:"));
}

void TestCardPrint::aJobThatCannotStartIsReported()
{
    fill(*m_window, 30);
    clickControl("PushButton2");
    // The folder "missing" does not exist in the temporary folder, so the file cannot be opened
    // and the painter fails to begin.
    const QString path = m_dir.filePath(QStringLiteral("missing/card.pdf"));
    m_platform->answerPrintDialogToFile(path);
    // The painter's warning is declared as expected, so it does not count as a failure.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    clickControl("PushButton3");
    const QList<ScriptedPlatform::Asked> asked = m_platform->takeAsked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).kind, ScriptedPlatform::Kind::PrintDialog);
    QCOMPARE(asked.at(1).kind, ScriptedPlatform::Kind::Message);
    // The path in the message is written with the platform's native separators.
    QCOMPARE(
        asked.at(1).text,
        QStringLiteral("The card could not be sent to the file \"%1\".").arg(QDir::toNativeSeparators(path)));
    QVERIFY(!child(m_window.get(), "DisclosureTriangle1")->isHidden());
}

QTEST_MAIN(TestCardPrint)
#include "test_card_print.moc"
