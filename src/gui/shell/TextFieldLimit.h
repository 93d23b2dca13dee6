#pragma once

class QLineEdit;
class QString;

// A text field limits what the user can type, but may have to show a longer text that came from
// elsewhere (a document). Such a text is shown whole: the field's limit grows to its length, and
// shrinks back as the text gets shorter, never below the typing limit. So nothing is cut when the
// text is shown, and nothing can be typed beyond what was shown. Limits count UTF-16 units, but never
// cut a character in half: one that does not fit whole is left out.
namespace TextFieldLimit {

// Sets the field's typing limit and keeps it in step with longer texts from then on.
void install(QLineEdit* field, int typingLimit);
// Shows the text whole, whatever its length.
void setTextWhole(QLineEdit* field, const QString& text, int typingLimit);

} // namespace TextFieldLimit
