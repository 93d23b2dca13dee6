// Feeds arbitrary bytes to the question CSV reader and checks what it makes of them: it never
// crashes or hangs, never makes more rows than the data has lines, keeps every field on one line,
// and whatever it accepts writes back to a file that reads the same.

#include "core/documents/QuestionCsv.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "CSV reader check failed: %s\n", what);
        std::abort();
    }
}

// At least the number of physical lines, whatever the encoding: a line break's code unit always
// holds a 0x0A or 0x0D byte.
qint64 lineBound(const QByteArray& bytes)
{
    return bytes.count('\n') + bytes.count('\r') + 1;
}

bool holdsControls(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Failure = QuestionCsv::ReadResult::Failure;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QuestionCsv::ReadResult result = QuestionCsv::read(bytes);
    const qint64 entries = qint64(result.entries.size());

    check(result.ok() == (entries > 0), "entries on a failure, or none without one");
    check(result.separator == u',' || result.separator == u';' || result.separator == u'\t',
          "a separator other than comma, semicolon or tab");
    check((result.failure == Failure::UnterminatedQuote) == (result.failureLine > 0),
          "a failure line without an unterminated quote, or none with one");
    check(result.failureLine <= lineBound(bytes), "a failure line past the end of the data");
    check(result.noAnswer >= 0 && result.noQuestion >= 0 && result.tooLong >= 0, "a negative count");
    check(result.tooLong <= entries, "more long rows than rows");
    check(entries + result.noAnswer + result.noQuestion + (result.headerSkipped ? 1 : 0) <= lineBound(bytes),
          "more rows than the data has lines");

    bool controls = false;
    for (const QuestionEntry& entry : result.entries) {
        for (const QString* text : {&entry.question, &entry.answer}) {
            check(!text->isEmpty(), "an empty field kept");
            check(!text->contains(u'\n') && !text->contains(u'\r'), "a line break inside a field");
            check(!text->contains(QChar(u'\0')), "a NUL inside a field");
            controls = controls || holdsControls(*text);
        }
    }

    if (result.ok()) {
        const QuestionCsv::ReadResult again = QuestionCsv::read(QuestionCsv::write(result.entries));
        // Control characters the source had room for may be too many for the shorter file written:
        // refusing it then is the reader's rule, not a fault of the writer.
        if (controls && again.failure == Failure::Binary)
            return 0;
        check(again.ok(), "the written file does not read");
        check(again.separator == u',', "the written file reads with another separator");
        check(again.headerSkipped, "the written header is not taken for one");
        check(again.noAnswer == 0 && again.noQuestion == 0, "rows of the written file skipped");
        check(again.tooLong == result.tooLong, "the long rows differ on the way back");
        check(again.entries == result.entries, "the entries changed on the way back");
    }
    return 0;
}
