#include "core/documents/QuestionCsv.h"

namespace QuestionCsv {

ReadResult read(const QByteArray& bytes)
{
    Q_UNUSED(bytes);
    ReadResult result;
    result.failure = ReadResult::Failure::NoRows;
    return result;
}

ReadResult readText(const QString& text, QChar separator)
{
    Q_UNUSED(text);
    ReadResult result;
    result.separator = separator;
    result.failure = ReadResult::Failure::NoRows;
    return result;
}

QByteArray write(const std::vector<QuestionEntry>& entries)
{
    Q_UNUSED(entries);
    return {};
}

} // namespace QuestionCsv
