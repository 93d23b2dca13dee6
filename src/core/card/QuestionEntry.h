#pragma once

#include <QString>

// One row of the question list: the question is printed on the list sheet, the answer is what a
// deal puts on the card.
struct QuestionEntry
{
    QString question;
    QString answer;

    friend bool operator==(const QuestionEntry& a, const QuestionEntry& b)
    {
        return a.question == b.question && a.answer == b.answer;
    }
    friend bool operator!=(const QuestionEntry& a, const QuestionEntry& b) { return !(a == b); }
};
