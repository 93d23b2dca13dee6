#include "core/documents/ChosenFile.h"
#include "support/OddFiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

// Reading a file the user named: only a regular file, and never more of it than the limit.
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

private:
    QTemporaryDir m_dir;
};

void TestChosenFile::refusesWhatIsNotARegularFile_data()
{
    addOddFileRows(QStringLiteral("1,000 bytes"));
}

void TestChosenFile::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = makeOddFile(m_dir.path(), kind, 1000);
    QVERIFY(!path.isEmpty());
    // A pipe with no writer must not hold open(): nothing here ever opens its other end.
    QElapsedTimer timer;
    timer.start();
    ChosenFile file(path, 1000);
    QVERIFY(!file.open());
    QCOMPARE(file.errorString(), reason);
    QByteArray bytes("left over");
    QVERIFY(!file.readAll(&bytes));
    QVERIFY(bytes.isEmpty());
    QVERIFY2(timer.elapsed() < 10000, "refusing took many seconds: something waited");
}

void TestChosenFile::readsARegularFileWhole_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("empty") << qint64(0) << qint64(1000);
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
    QVERIFY(file.readPieces([&](QByteArrayView piece) {
        again.append(piece);
        ++pieces;
        return true;
    }));
    QCOMPARE(again, written);
    QCOMPARE(pieces, int((size + ChosenFile::PieceSize - 1) / ChosenFile::PieceSize));
}

void TestChosenFile::stopsAFileThatGrowsPastTheLimit()
{
    const QString path = m_dir.filePath(QStringLiteral("growing.csv"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(QByteArray(500, 'a')), qint64(500));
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
    ChosenFile file(m_dir.filePath(QStringLiteral("missing.csv")));
    QVERIFY(!file.open());
    QCOMPARE(file.errorString(), QStringLiteral("No such file or directory"));
    // The default limit as the user reads it.
    const QString path = makeOddFile(m_dir.path(), QStringLiteral("oversized"));
    QVERIFY(!path.isEmpty());
    ChosenFile large(path);
    QVERIFY(!large.open());
    QCOMPARE(large.errorString(), QStringLiteral("it is larger than 2 GB, more than Tessaline can read"));
}

QTEST_GUILESS_MAIN(TestChosenFile)
#include "test_chosen_file.moc"
