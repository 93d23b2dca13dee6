/*
 * Carries out the platform's dialogs and system queries with Qt: message boxes, the
 * save-before-closing question, file choosers, the print dialog, the default printer, standard
 * folders and opening web addresses. Each dialog is built on the stack and run modally with exec,
 * so every call blocks until the user answers and the dialog is gone when it returns.
 */
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

void QtPlatform::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Platform::CloseChoice QtPlatform::askSaveBeforeClosing(QWidget* parent, const QString& text,
                                                       const QString& explanation)
{
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.setInformativeText(explanation);
    // Discard keeps its standard role but gets the caption "Don't Save"; Save is the default and
    // Cancel answers Escape.
    QPushButton* save = box.addButton(QMessageBox::Save);
    QPushButton* dontSave = box.addButton(QMessageBox::Discard);
    dontSave->setText(QObject::tr("Don't Save"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == cancel)
        return CloseChoice::Cancel;
    if (box.clickedButton() == dontSave)
        return CloseChoice::DontSave;
    if (box.clickedButton() == save)
        return CloseChoice::Save;
    // An answer that matches none of the three buttons counts as Don't Save.
    return CloseChoice::DontSave;
}

QString QtPlatform::chooseFileToOpen(QWidget* parent, const OpenRequest& request)
{
    // The folder is the dialog's starting place; a cancelled dialog gives an empty string.
    return QFileDialog::getOpenFileName(parent, request.title, request.folder);
}

QString QtPlatform::chooseFileToSave(QWidget* parent, const SaveRequest& request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An empty folder or prompt leaves the dialog's own default in place.
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    dialog.selectFile(request.suggestedName);
    // Cancelling, or accepting with nothing selected, gives an empty string; otherwise the first
    // selected path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtPlatform::runPrintDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString QtPlatform::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

QString QtPlatform::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString QtPlatform::documentsFolder()
{
    // Documents kept at the root of the first volume come first, then the user's own.
    const QString rootDocuments = QDir::rootPath() + QStringLiteral("Documents");
    // On a system whose root is "/", this looks for "/Documents".
    if (QFileInfo(rootDocuments).isDir())
        return rootDocuments;
    const QString userDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!userDocuments.isEmpty() && QFileInfo(userDocuments).isDir())
        return userDocuments;
    // With neither Documents folder present, the home folder is the last resort.
    return QDir::homePath();
}

bool QtPlatform::openWebAddress(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}
