#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Decodes the bytes of a spreadsheet file, given piece by piece, into one text, so that the bytes
// need never be held all at once. The encoding is found from the first bytes: UTF-16 (either byte
// order) after its byte-order mark, with every surrogate that lacks its partner made U+FFFD, and
// otherwise UTF-8 with or without a mark. Text that is not UTF-8 throughout is Latin-1, byte for
// byte: add() or finish() says so, and the caller starts again with a decoder made for Latin-1.
// Pieces may end anywhere, inside a character too; the text is what decoding all the bytes at once
// would give.
class StreamDecoder
{
public:
    enum class Start { Detect, Latin1 };

    // expectedBytes: how many bytes are coming (the file's size), so the text is made room for once.
    explicit StreamDecoder(qint64 expectedBytes, Start start = Start::Detect);

    // Whether bytes that begin so are read as UTF-16: they begin with its byte-order mark, in
    // either byte order. In any other encoding a NUL byte is a NUL character.
    static bool marksUtf16(QByteArrayView firstBytes);

    // Adds the next piece. False once the bytes have turned out not to be UTF-8.
    bool add(QByteArrayView piece);
    // Ends the text after the last piece. False when the bytes are not UTF-8.
    bool finish();
    // The text, after finish().
    QString takeText() { return std::move(m_text); }

private:
    enum class Encoding { Unknown, Utf8, Utf16, Latin1 };

    // Tells the encoding from the first bytes (in m_carry) and decodes them.
    bool begin();
    QStringDecoder::Encoding encoding() const;
    // Decodes the whole characters of `bytes`; the rest waits for the next piece.
    bool decodeWhole(QByteArrayView bytes);
    // How much of `bytes` ends on a whole character.
    qsizetype wholeLength(QByteArrayView bytes) const;
    bool decode(QByteArrayView bytes);

    qint64 m_expected;
    Encoding m_encoding = Encoding::Unknown;
    bool m_latin1 = false;
    QStringDecoder::Encoding m_utf16 = QStringDecoder::Utf16LE;
    // Whether a byte-order mark at the start of a piece is kept as text (every piece but the first).
    bool m_bomKept = false;
    // The first bytes, until there are enough to tell the encoding; later the bytes of a character
    // that a piece ended inside.
    QByteArray m_carry;
    QStringDecoder m_decoder;
    QString m_text;
    qsizetype m_used = 0;
    bool m_failed = false;
};
