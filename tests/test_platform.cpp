#include "platform/QtPlatform.h"
#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The real platform layer, driven through its dialogs.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void messageShowsTextWithOneButton();
    void closeQuestion_data();
    void closeQuestion();
    void folders();
};

void TestPlatform::messageShowsTextWithOneButton()
{
    QtPlatform platform;
    QString text;
    int buttons = -1;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        buttons = int(box->buttons().size());
        box->buttons().constFirst()->click();
    });
    platform.showMessage(nullptr, QStringLiteral("You have not yet generated a card."));
    QVERIFY(answerer.seen());
    QCOMPARE(text, QStringLiteral("You have not yet generated a card."));
    QCOMPARE(buttons, 1);
}

void TestPlatform::closeQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("save") << QStringLiteral("Save") << int(Platform::CloseChoice::Save);
    QTest::newRow("don't save") << QStringLiteral("Don't Save") << int(Platform::CloseChoice::DontSave);
    QTest::newRow("cancel") << QStringLiteral("cancel") << int(Platform::CloseChoice::Cancel);
    QTest::newRow("escape") << QStringLiteral("escape") << int(Platform::CloseChoice::Cancel);
}

void TestPlatform::closeQuestion()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    QtPlatform platform;
    QStringList captions;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        icon = box->icon();
        informative = box->informativeText();
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        if (button == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            const bool isCancel = box->buttonRole(b) == QMessageBox::RejectRole;
            if ((button == QLatin1String("cancel") && isCancel) || b->text() == button) {
                b->click();
                return;
            }
        }
        QFAIL("button not found");
    });
    const auto result = platform.askSaveBeforeClosing(
        nullptr, QStringLiteral("Do you want to save changes to this document before closing?"),
        QStringLiteral("If you don't save, your changes will be lost. "));
    QVERIFY(answerer.seen());
    QCOMPARE(int(result), choice);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(informative, QStringLiteral("If you don't save, your changes will be lost. "));
    QCOMPARE(captions.size(), 3);
    QVERIFY(captions.contains(QStringLiteral("Save")));
    QVERIFY(captions.contains(QStringLiteral("Don't Save")));
}

void TestPlatform::folders()
{
    QtPlatform platform;
    QVERIFY(!platform.desktopFolder().isEmpty());
    QVERIFY(QFileInfo(platform.documentsFolder()).isDir());
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
