#include "gui/platform/FreeSpaceDialog.h"

#include "gui/shell/TextFieldLimit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FreeSpaceDialog::FreeSpaceDialog(const QString& current, int limit, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FreeSpaceDialog"));
    setWindowTitle(tr("Free Space Text"));
    setModal(true);

    auto* prompt = new QLabel(tr("The centre cell's text (empty for the program's name):"), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("FreeSpaceField"));
    TextFieldLimit::install(m_field, limit);
    TextFieldLimit::setTextWhole(m_field, current, limit);
    m_field->selectAll();
    prompt->setBuddy(m_field);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_field);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

QString FreeSpaceDialog::text() const
{
    return m_field->text();
}
