#include "gui/platform/FreeSpaceDialog.h"

#include "core/card/TypedText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace {

// Keeps the field to `limit` characters as the user sees them (an emoji with its modifiers is one,
// however many UTF-16 units it takes) and out of control characters, which a pasted text may bring
// and a one-line cell cannot show. A key typed into a full field is refused; a paste that would go
// beyond the limit keeps the characters that fit.
class CharacterLimit final : public QValidator
{
public:
    CharacterLimit(QLineEdit* field, int limit)
        : QValidator(field)
        , m_limit(limit)
    {}

    State validate(QString& text, int& cursor) const override
    {
        const int before = int(TypedText::withoutControls(text.left(cursor)).size());
        text = TypedText::withoutControls(text);
        cursor = before;
        if (TypedText::characterCount(text) > m_limit) {
            // The field holds the text being validated already: the one accepted last says
            // whether it was full.
            if (TypedText::characterCount(m_accepted) >= m_limit)
                return Invalid;
            text = TypedText::firstCharacters(text, m_limit);
            cursor = std::min(cursor, int(text.size()));
        }
        m_accepted = text;
        return Acceptable;
    }

private:
    int m_limit;
    mutable QString m_accepted;
};

} // namespace

FreeSpaceDialog::FreeSpaceDialog(const QString& current, int limit, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FreeSpaceDialog"));
    setWindowTitle(tr("Free Space Text"));
    setModal(true);

    auto* prompt = new QLabel(tr("The centre cell's text (empty for the program's name):"), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("FreeSpaceField"));
    m_field->setValidator(new CharacterLimit(m_field, limit));
    m_field->setText(current);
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
