#include "core/game/SavedGame.h"

#include "core/card/QuestionEntry.h"
#include "core/documents/ChosenFile.h"
#include "core/documents/ReplacingFile.h"
#include "core/game/CallerGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>
#include <vector>

namespace {

constexpr char kFirstLine[] = "Tessaline caller game 1";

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

// Walks the file's complete lines; a last line without its line feed is not one.
class Lines
{
public:
    explicit Lines(const QByteArray& data)
        : m_data(data)
    {}

    bool next(QByteArrayView& line)
    {
        const qsizetype end = m_data.indexOf('\n', m_at);
        if (end < 0)
            return false;
        line = QByteArrayView(m_data).sliced(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }

private:
    const QByteArray& m_data;
    qsizetype m_at = 0;
};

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
    return file.open() && file.device().write(text) == text.size() && file.commit();
}

bool SavedGame::saveProgress(const CallerGame& game) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return false;
    const QByteArray line = progressLine(game);
    return file.write(line) == line.size() && file.flush();
}

bool SavedGame::load(CallerGame& game) const
{
    const auto refuse = [&game] {
        game.clear();
        return false;
    };
    // Only a regular file is read, as any file is: whatever else sits there is not a game.
    QByteArray data;
    ChosenFile file(m_path);
    if (!file.open() || !file.readAll(&data))
        return refuse();

    Lines lines(data);
    QByteArrayView line;
    qint64 total = 0;
    if (!lines.next(line) || line != kFirstLine || !lines.next(line) || !readCount(line, total))
        return refuse();
    // Two lines an entry: a count the file cannot hold is not believed.
    if (total > data.size() / 2)
        return refuse();
    std::vector<QuestionEntry> order;
    order.reserve(size_t(total));
    for (qint64 i = 0; i < total; ++i) {
        QuestionEntry entry;
        QByteArrayView answer;
        if (!lines.next(line) || !lines.next(answer) || !unescape(line, entry.question) ||
            !unescape(answer, entry.answer))
            return refuse();
        order.push_back(std::move(entry));
    }
    qint64 called = -1;
    qint64 position = -1;
    while (lines.next(line)) {
        const qsizetype space = line.lastIndexOf(' ');
        if (!line.startsWith("@ ") || space < 2 || !readCount(line.sliced(2, space - 2), called) ||
            !readCount(line.sliced(space + 1), position))
            return refuse();
    }
    if (called < 0)
        return refuse();
    return game.restore(std::move(order), called, position);
}

void SavedGame::remove() const
{
    QFile::remove(m_path);
}
