#pragma once

#include <QString>

class QuestionList;
class QWidget;

// "Print List...": the numbered questions with their answers under a heading, drawn as text lines,
// 40 entries on the first page and entries 41 to 85 on the second.
class QuestionSheet
{
public:
    static constexpr int FirstPageRows = 40;
    static constexpr int MaxRows = 85;

    // Prints the list under the given topic; messages go to parent.
    static void print(const QuestionList& list, const QString& topic, QWidget* parent);

    // The text of entry row `number` (counted from 1).
    static QString rowText(int number, const QString& question, const QString& answer);
};
