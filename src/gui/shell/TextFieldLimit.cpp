#include "gui/shell/TextFieldLimit.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// The field's limit counts UTF-16 units, and QLineEdit cuts an insertion at the limit wherever it
// falls: inside a surrogate pair it would keep the first half alone. Such a half is dropped again,
// so a character that does not fit is refused whole and nothing broken is stored.
class WholeCharacters : public QValidator
{
public:
    explicit WholeCharacters(QObject* parent)
        : QValidator(parent)
    {}

    State validate(QString& text, int& cursor) const override
    {
        for (qsizetype i = 0; i < text.size();) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                i += 2;
            } else if (text.at(i).isSurrogate()) {
                text.remove(i, 1);
                if (i < cursor)
                    --cursor;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

} // namespace

namespace TextFieldLimit {

void install(QLineEdit* field, int typingLimit)
{
    field->setMaxLength(typingLimit);
    field->setValidator(new WholeCharacters(field));
    QObject::connect(field, &QLineEdit::textChanged, field, [field, typingLimit](const QString& text) {
        if (field->maxLength() > typingLimit)
            field->setMaxLength(std::max(typingLimit, int(text.size())));
    });
}

void setTextWhole(QLineEdit* field, const QString& text, int typingLimit)
{
    field->setMaxLength(std::max(typingLimit, int(text.size())));
    field->setText(text);
}

} // namespace TextFieldLimit
