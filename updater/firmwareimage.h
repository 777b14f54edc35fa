#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// The firmware image as read from the text dump "veltrauf.hex": a marker
// "FlashDump[", a six-character count field, then every "0x" token that follows.
// Everything else in the file (separators, braces, comments) is skipped.
class FirmwareImage
{
public:
    enum class Status {
        Ok,
        NoMarker,     // "FlashDump[" does not occur in the file
        NoByteArea,   // the file ends inside or right behind the count field
        BadCount,     // the six count characters do not form a whole number
        BadByte,      // a "0x" token without one or two hexadecimal digits
    };

    static constexpr QByteArrayView Marker = "FlashDump[";
    static constexpr qint64 CountFieldLength = 6;
    // Image bytes carried by one boot-loader block.
    static constexpr qint64 BlockDataLength = 130;

    // Reads and parses the whole file; nothing when it cannot be opened or read.
    static std::optional<FirmwareImage> read(const QString &path);
    static FirmwareImage parse(QByteArrayView text);

    Status status() const { return m_status; }
    qint32 declaredCount() const { return m_declaredCount; }
    // The byte tokens in file order, as far as the declared count reaches:
    // tokens past it are checked and counted but never sent, so not kept.
    const QByteArray &bytes() const { return m_bytes; }
    qint64 tokenCount() const { return m_tokenCount; }
    // Where parsing stopped on a fault: 1-based line of the file, 0 when Ok.
    qint64 errorLine() const { return m_errorLine; }

    // Whole blocks the declared count asks for; the remainder is never sent.
    qint64 blockCount() const;
    qint64 transferLength() const { return blockCount() * BlockDataLength; }
    // True when every byte the transfer sends was found in the file.
    bool coversTransfer() const { return m_tokenCount >= transferLength(); }

    static std::optional<qint32> convertCount(QByteArrayView field);

private:
    FirmwareImage() = default;
    void fail(Status status, QByteArrayView text, qint64 position);
    bool scanBytes(QByteArrayView text, qint64 start);

    Status m_status = Status::Ok;
    qint32 m_declaredCount = 0;
    QByteArray m_bytes;
    qint64 m_tokenCount = 0;
    qint64 m_errorLine = 0;
};
