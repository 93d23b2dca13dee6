/*
 * Lets a QLineEdit keep a text set whole beyond its typing limit. setTextWhole raises the maximum
 * length to fit that text, and the handler from install lowers it as the text shrinks. With limit
 * 10, a 15-character text cut to 12 leaves the maximum at 12.
 */
#include "app/TextFieldLimit.h"

#include <QLineEdit>

#include <algorithm>

namespace TextFieldLimit {

void install(QLineEdit* field, int typingLimit)
{
    field->setMaxLength(typingLimit);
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
