/*
 * Tests two file helpers. ChosenFile opens a user-named path only when it is a regular file within
 * a byte limit, reads it whole or piece by piece, and otherwise fails with a reason the user can
 * read. ReplacingFile writes a new regular file into a name's place without writing through a link
 * or into a pipe, device, socket or folder. The odd files come from the support helpers, and each
 * case's inputs come from its `_data` rows. contentsUnder snapshots a folder so a test can show
 * that nothing outside the target name changed.
 */
#include "core/documents/ChosenFile.h"
#include "core/documents/ReplacingFile.h"
#include "support/OddFiles.h"
#include "support/PipeReader.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

namespace {

// Every file under `folder`, by its path there, with what it holds; a link by where it points.
QMap<QString, QByteArray> contentsUnder(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // Hidden and system entries are listed so dotfiles and special files count, `.` and `..` are
    // left out, and subfolders are walked too.
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        QFile file(path);
        // Keys are paths relative to `folder`. The link test comes first because QFileInfo::isDir
        // follows links, so a link to a folder would otherwise record as "folder" and hide a
        // changed target. Anything that cannot be opened records a fixed marker instead of
        // failing.
        contents.insert(QDir(folder).relativeFilePath(path),
                        entry.isSymLink()                ? "-> " + QFile::encodeName(entry.symLinkTarget())
                        : entry.isDir()                  ? QByteArray("folder")
                        : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                         : QByteArray("<unreadable>"));
    }
    return contents;
}

} // namespace

// Files the user named: read only when they are regular files no larger than the limit
// (ChosenFile), and written only in place of a regular file or a link, never through one
// (ReplacingFile).
class TestChosenFile : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void readsARegularFileWhole_data();
    void readsARegularFileWhole();
    void stopsAFileThatGrowsPastTheLimit();
    void tellsTheSystemsReason();
    void replacingRefusesWhatIsNotARegularFile_data();
    void replacingRefusesWhatIsNotARegularFile();
    void replacingPutsANewFileInTheNamesPlace_data();
    void replacingPutsANewFileInTheNamesPlace();

private:
    // Shared scratch folder for the ChosenFile cases; QTemporaryDir removes it when the test
    // object goes.
    QTemporaryDir m_dir;
};

void TestChosenFile::refusesWhatIsNotARegularFile_data()
{
    // The text is the 1000-byte limit as error reasons spell it, which fits the reason text
    // checked in stopsAFileThatGrowsPastTheLimit; each row supplies the `kind` and `reason`
    // fetched below.
    addOddFileRows(QStringLiteral("1,000 bytes"));
}

void TestChosenFile::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // An empty path means the helper could not make this kind of file, which fails the case rather
    // than passing it.
    const QString path = makeOddFile(m_dir.path(), kind, 1000);
    QVERIFY(!path.isEmpty());
    // A pipe with no writer must not hold open(): nothing here ever opens its other end.
    QElapsedTimer timer;
    timer.start();
    ChosenFile file(path, 1000);
    QVERIFY(!file.open());
    QCOMPARE(file.errorString(), reason);
    // Prefilled so the check below shows that a refused readAll clears the output rather than
    // leaving old bytes in it.
    QByteArray bytes("left over");
    QVERIFY(!file.readAll(&bytes));
    QVERIFY(bytes.isEmpty());
    QVERIFY2(timer.elapsed() < 10000, "refusing took many seconds: something waited");
}

void TestChosenFile::readsARegularFileWhole_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    // An empty file must open and read as empty, and it yields no pieces: (0 + PieceSize − 1) /
    // PieceSize is 0.
    QTest::newRow("empty") << qint64(0) << qint64(1000);
    // A file of exactly the limit is accepted, so the limit is inclusive.
    QTest::newRow("exactly the limit") << qint64(1000) << qint64(1000);
    // Several pieces, the last a short one.
    QTest::newRow("pieces") << qint64(ChosenFile::PieceSize * 5 / 2) << ChosenFile::DefaultLimit;
}

void TestChosenFile::readsARegularFileWhole()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QByteArray written(qsizetype(size), Qt::Uninitialized);
    for (qsizetype i = 0; i < written.size(); ++i)
        written[i] = char(i * 7 % 251);
    const QString path = m_dir.filePath(QStringLiteral("regular.csv"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(written), size);
    out.close();

    ChosenFile file(path, limit);
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    QCOMPARE(file.size(), size);
    QByteArray bytes;
    QVERIFY2(file.readAll(&bytes), qPrintable(file.errorString()));
    QCOMPARE(bytes, written);
    // Read again from the start, piece by piece.
    QByteArray again;
    int pieces = 0;
    // The second pass must start again at byte 0 after readAll has already read to the end; the
    // callback returns true on every piece.
    QVERIFY(file.readPieces([&](QByteArrayView piece) {
        again.append(piece);
        ++pieces;
        return true;
    }));
    QCOMPARE(again, written);
    // Ceiling division: the "pieces" row of 2.5 × PieceSize bytes expects 3 pieces, the last half
    // full.
    QCOMPARE(pieces, int((size + ChosenFile::PieceSize - 1) / ChosenFile::PieceSize));
}

void TestChosenFile::stopsAFileThatGrowsPastTheLimit()
{
    const QString path = m_dir.filePath(QStringLiteral("growing.csv"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(QByteArray(500, 'a')), qint64(500));
    // Flushed so that ChosenFile sees 500 bytes, under the limit, when it opens.
    out.flush();
    ChosenFile file(path, 1000);
    QVERIFY(file.open());
    // It grows after it was looked at.
    QCOMPARE(out.write(QByteArray(1500, 'b')), qint64(1500));
    out.flush();
    QByteArray bytes;
    QVERIFY(!file.readAll(&bytes));
    QVERIFY(bytes.isEmpty());
    QCOMPARE(file.errorString(),
             QStringLiteral("it is larger than 1,000 bytes, more than Tessaline can read"));
}

void TestChosenFile::tellsTheSystemsReason()
{
    // No limit is given, so the default one applies.
    ChosenFile file(m_dir.filePath(QStringLiteral("missing.csv")));
    QVERIFY(!file.open());
    // The expected message is the system's own text for a missing file, not one of the class's
    // phrases.
    QCOMPARE(file.errorString(), QStringLiteral("No such file or directory"));
    // The default limit as the user reads it.
    const QString path = makeOddFile(m_dir.path(), QStringLiteral("oversized"));
    QVERIFY(!path.isEmpty());
    ChosenFile large(path);
    QVERIFY(!large.open());
    QCOMPARE(large.errorString(), QStringLiteral("it is larger than 2 GB, more than Tessaline can read"));
}

void TestChosenFile::replacingRefusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"pipe", "device", "socket", "folder"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestChosenFile::replacingRefusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Card 1.png"));
    // Some kinds cannot be made in every environment; such rows are skipped, not failed.
    if (!makeOddNameAt(path, kind))
        QSKIP(qPrintable(QStringLiteral("cannot make a %1 here").arg(kind)));
    // The file type before, so the test can show afterwards that the name was not turned into a
    // regular file.
    const unsigned before = nameKind(path);
    // Were the pipe opened to be written, this reader would take what came, rather than let the
    // opening wait for one.
    std::optional<PipeReader> reader;
    if (kind == QLatin1String("pipe")) {
        reader.emplace(path);
        QVERIFY(reader->isOpen());
    }
    {
        ReplacingFile file(path);
        const bool opened = file.open();
        // Should open wrongly succeed, the write and commit still run, so the checks below see any
        // damage before the verify fails.
        if (opened) {
            file.device().write("a picture");
            file.commit();
        }
        QVERIFY(!opened);
        QCOMPARE(file.errorString(), QStringLiteral("it is not a regular file"));
    }
    QCOMPARE(nameKind(path), before);
    // Nothing was made beside it, and nothing went into it.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Card 1.png")});
    // Only the pipe row has a reader; it must have received no bytes at all.
    if (reader)
        QCOMPARE(reader->received(), qint64(0));
}

void TestChosenFile::replacingPutsANewFileInTheNamesPlace_data()
{
    // What the name holds before; the new file's permissions under the umask 022.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("mode");
    QTest::newRow("nothing") << "nothing" << 0644;
    // A replaced regular file keeps its own mode of 0640, not the 0644 a new file would get.
    QTest::newRow("a regular file of mode 0640") << "regular" << 0640;
    // The link's target is 0600, and the new file must not take that mode either: it gets the
    // plain 0644.
    QTest::newRow("a link to a file elsewhere") << "link to a file" << 0644;
    QTest::newRow("a link to nothing") << "link to nothing" << 0644;
    QTest::newRow("a link to a folder") << "link to a folder" << 0644;
    // The link points at its own name, so following it cannot succeed; replacing must work on the
    // name without resolving it.
    QTest::newRow("a link to itself") << "link to itself" << 0644;
}

void TestChosenFile::replacingPutsANewFileInTheNamesPlace()
{
    QFETCH(QString, before);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Pictures"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/sub")));
    // Returns false at the first step that fails, so each QVERIFY below covers opening, a full
    // write and the permissions.
    const auto write = [](const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.setPermissions(permissions);
    };
    QVERIFY(write(elsewhere + QStringLiteral("/victim.txt"), "notes", QFile::ReadOwner | QFile::WriteOwner));
    // A file inside the folder that a link may point to, so anything written into that folder
    // shows in the snapshot.
    QVERIFY(write(elsewhere + QStringLiteral("/sub/kept.txt"), "kept", QFile::ReadOwner | QFile::WriteOwner));
    const QString path = folder + QStringLiteral("/Card 1.png");
    if (before == QLatin1String("regular"))
        QVERIFY(write(path, "an earlier picture", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Targets are relative to the link's own folder. "created.png" does not exist, so following
    // that link would create a file in `elsewhere`.
    const QMap<QString, QString> links{
        {QStringLiteral("link to a file"), QStringLiteral("../elsewhere/victim.txt")},
        {QStringLiteral("link to nothing"), QStringLiteral("../elsewhere/created.png")},
        {QStringLiteral("link to a folder"), QStringLiteral("../elsewhere/sub")},
        {QStringLiteral("link to itself"), QStringLiteral("Card 1.png")}};
    if (links.contains(before))
        QVERIFY(::symlink(QFile::encodeName(links.value(before)).constData(),
                          QFile::encodeName(path).constData()) == 0);
    // Snapshot of everything a link could reach, compared after the replacement.
    const QMap<QString, QByteArray> untouched = contentsUnder(elsewhere);

    // A fixed umask makes the expected modes hold in any environment; the old umask is restored
    // once the file is committed.
    const mode_t umaskBefore = ::umask(022);
    bool committed = false;
    {
        // The inner scope destroys the ReplacingFile before the checks below, so no open handle or
        // leftover state can affect them.
        ReplacingFile file(path);
        QVERIFY2(file.open(), qPrintable(file.errorString()));
        QCOMPARE(file.device().write("a picture"), qint64(9));
        committed = file.commit();
        QVERIFY2(committed, qPrintable(file.errorString()));
    }
    ::umask(umaskBefore);

    // The name holds a regular file of its own, the temporary file is gone, and nothing
    // elsewhere changed: not what a link pointed to, nor a file made where it pointed.
    QCOMPARE(nameKind(path), unsigned(S_IFREG));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("a picture"));
    struct stat status;
    // lstat looks at the name itself, so a link still in place would show as a link rather than as
    // its target.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    // Only the permission bits are compared, not the file type.
    QCOMPARE(int(status.st_mode & 0777), mode);
    // The folder must hold just the name: a temporary file left beside it fails here.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Card 1.png")});
    QCOMPARE(contentsUnder(elsewhere), untouched);
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestChosenFile)
#include "test_chosen_file.moc"
