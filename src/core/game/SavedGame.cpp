#include "core/game/SavedGame.h"

#include "core/card/QuestionEntry.h"
#include "core/documents/ChosenFile.h"
#include "core/documents/ReplacingFile.h"
#include "core/game/CallerGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kFirstLine[] = "Tessaline caller game 1";
// The first lines are short; no entry the program keeps comes near the longest line read.
constexpr qsizetype kLongestHeader = 64;
constexpr qsizetype kLongestLine = qsizetype(4) << 20;

void appendEscaped(QByteArray& out, const QString& text)
{
    // The text grows as a QByteArray does, by half again: reserving just what each line needs
    // would copy the whole text again for every line.
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    out += '\n';
}

// A line of an entry read back; false when an escape is not one that is written.
bool unescape(QByteArrayView line, QString& text)
{
    if (!line.contains('\\')) {
        text = QString::fromUtf8(line);
        return true;
    }
    QByteArray bytes;
    bytes.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            bytes += line[i];
            continue;
        }
        if (++i == line.size())
            return false;
        switch (line[i]) {
        case '\\':
            bytes += '\\';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        default:
            return false;
        }
    }
    text = QString::fromUtf8(bytes);
    return true;
}

QByteArray progressLine(const CallerGame& game)
{
    return "@ " + QByteArray::number(game.calledCount()) + ' ' + QByteArray::number(game.position()) + '\n';
}

// A whole number written as the file writes it: digits only, no sign, no leading zero.
bool readCount(QByteArrayView text, qint64& value)
{
    if (text.isEmpty() || text.size() > 18 || (text.size() > 1 && text[0] == '0'))
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Hands the file's complete lines to `take` one at a time, the file read piece by piece, so that
// what is held at once is a piece and the line it is in. A last line without its line feed is not
// one. Stops when `take` returns false, or at a line longer than `longest`; false then, or when
// the file could not be read.
bool readLines(ChosenFile& file, qsizetype longest, const std::function<bool(QByteArrayView)>& take)
{
    QByteArray partial;
    bool taking = true;
    const bool read = file.readPieces([&](QByteArrayView piece) {
        qsizetype at = 0;
        while (taking) {
            const qsizetype end = piece.indexOf('\n', at);
            if (end < 0) {
                taking = partial.size() + piece.size() - at <= longest;
                if (taking)
                    partial.append(piece.sliced(at));
                break;
            }
            if (partial.size() + end - at > longest) {
                taking = false;
                break;
            }
            if (partial.isEmpty()) {
                taking = take(piece.sliced(at, end - at));
            } else {
                partial.append(piece.sliced(at, end - at));
                taking = take(partial);
                partial.clear();
            }
            at = end + 1;
        }
        return taking;
    });
    return read && taking;
}

// Whether the file holds at least `needed` complete lines, counted piece by piece. The count stops
// as soon as the bytes left could no longer make up the lines still missing, so a file that is far
// too short for the count its second line claims is refused after its first pieces.
bool hasLines(ChosenFile& file, qint64 needed)
{
    qint64 found = 0;
    qint64 left = file.size();
    bool possible = true;
    const bool read = file.readPieces([&](QByteArrayView piece) {
        found += std::count(piece.begin(), piece.end(), '\n');
        left -= piece.size();
        possible = found + std::max<qint64>(left, 0) >= needed;
        return possible && found < needed;
    });
    return read && possible && found >= needed;
}

} // namespace

SavedGame::SavedGame()
    : SavedGame(defaultPath())
{}

SavedGame::SavedGame(const QString& path)
    : m_path(path)
{}

QString SavedGame::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/caller-game.txt");
}

bool SavedGame::exists() const
{
    return QFileInfo::exists(m_path);
}

bool SavedGame::save(const CallerGame& game) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QByteArray text;
    text += kFirstLine;
    text += '\n';
    text += QByteArray::number(qint64(game.order().size()));
    text += '\n';
    for (const QuestionEntry& entry : game.order()) {
        appendEscaped(text, entry.question);
        appendEscaped(text, entry.answer);
    }
    text += progressLine(game);
    ReplacingFile file(m_path);
    if (file.open() && file.device().write(text) == text.size() && file.commit())
        return true;
    m_error = file.errorString();
    return false;
}

bool SavedGame::saveProgress(const CallerGame& game) const
{
    // Only the regular file the game was written as takes a line: a link or a pipe put in its place
    // is neither followed nor waited on, and the game is then written whole in its place.
    const int descriptor = ::open(QFile::encodeName(m_path).constData(),
                                  O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status;
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_error = qt_error_string(descriptor < 0 ? errno : EINVAL);
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        m_error = file.errorString();
        return false;
    }
    if (!cutUnfinishedLine(file) || !file.seek(file.size())) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray line = progressLine(game);
    if (file.write(line) != line.size() || !file.flush()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

bool SavedGame::cutUnfinishedLine(QFile& file)
{
    // A line cut short (the program stopped, or the disk was full, in the middle of adding it) is
    // cut off before anything is added: a line added after it would join it, and the game would no
    // longer read. Lines the file writes after its order are short, so the last piece holds the
    // line end before the cut one.
    constexpr qint64 kTail = 4096;
    const qint64 size = file.size();
    if (size == 0)
        return true;
    const qint64 from = std::max<qint64>(0, size - kTail);
    if (!file.seek(from))
        return false;
    const QByteArray tail = file.read(size - from);
    if (tail.size() != size - from)
        return false;
    if (tail.endsWith('\n'))
        return true;
    const qsizetype lineEnd = tail.lastIndexOf('\n');
    if (lineEnd < 0)
        return false;
    return file.resize(from + lineEnd + 1);
}

bool SavedGame::load(CallerGame& game) const
{
    const auto refuse = [&game] {
        game.clear();
        return false;
    };
    // Only a regular file is read, as any file is: whatever else sits there is not a game.
    ChosenFile file(m_path);
    if (!file.open())
        return refuse();

    // The first lines say what the file is and how many entries it holds.
    qint64 total = -1;
    int headerLines = 0;
    const bool headerRead = readLines(file, kLongestHeader, [&](QByteArrayView line) {
        if (++headerLines == 1)
            return line == kFirstLine;
        if (!readCount(line, total))
            total = -1;
        return false;
    });
    if (headerRead || total < 0)
        return refuse();
    // Two lines an entry and a progress line after them: a count the file cannot hold is not
    // believed, and nothing is set aside for it before the lines are there.
    if (total > (std::numeric_limits<qint64>::max() - 3) / 2 || !hasLines(file, 2 * total + 3))
        return refuse();

    // Room for a game of the common sizes at once; a larger one grows as its entries arrive.
    std::vector<QuestionEntry> order;
    order.reserve(size_t(std::min<qint64>(total, qint64(1) << 20)));
    qint64 lineNumber = 0;
    qint64 called = -1;
    qint64 position = -1;
    QuestionEntry entry;
    const bool read = readLines(file, kLongestLine, [&](QByteArrayView line) {
        const qint64 index = lineNumber++;
        if (index < 2)
            return true;
        const qint64 entryLine = index - 2;
        if (entryLine < 2 * total) {
            if (entryLine % 2 == 0)
                return unescape(line, entry.question);
            if (!unescape(line, entry.answer))
                return false;
            order.push_back(std::move(entry));
            entry = QuestionEntry();
            return true;
        }
        const qsizetype space = line.lastIndexOf(' ');
        return line.startsWith("@ ") && space >= 2 && readCount(line.sliced(2, space - 2), called) &&
               readCount(line.sliced(space + 1), position);
    });
    if (!read || qint64(order.size()) != total || called < 0)
        return refuse();
    return game.restore(std::move(order), called, position);
}

void SavedGame::remove() const
{
    QFile::remove(m_path);
}
