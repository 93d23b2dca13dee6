// Feeds arbitrary bytes to the question document reader and checks what it makes of them: it
// never crashes or hangs, never makes more entries than the data has lines, and whatever it
// accepts writes back to a document that reads the same.

#include "core/documents/QuestionDocument.h"

#include <QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "document reader check failed: %s\n", what);
        std::abort();
    }
}

DocumentContents readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDocumentContents(buffer);
}

qint64 lineCount(const QByteArray& bytes)
{
    const qint64 breaks = bytes.count('\n');
    return breaks + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const DocumentContents contents = readBytes(bytes);
    const qint64 entries = qint64(contents.entries.size());

    check(!contents.readFailed, "reading from memory failed");
    check(entries <= std::max<qint64>(contents.count, 0), "more entries than the count line announces");
    if (entries > 0)
        check(2 + 2 * entries <= lineCount(bytes), "more entries than the data has lines");
    check(contents.accepted() || entries == 0, "entries read from a rejected document");
    check(contents.endedEarly || entries == std::max<qint64>(contents.count, 0) || !contents.accepted(),
          "fewer entries than announced without noticing the early end");

    if (entries > 0) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        check(WriteDocument(out, contents.title, contents.entries), "writing to memory failed");
        const DocumentContents again = readBytes(out.data());
        check(again.count == entries, "the written count differs");
        check(!again.endedEarly, "the written document ends early");
        check(again.title == contents.title, "the title changed on the way back");
        check(again.entries == contents.entries, "the entries changed on the way back");
    }
    return 0;
}
