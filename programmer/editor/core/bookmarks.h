#pragma once

#include "checksum/checksumdefinition.h"
#include "editor/core/bytevalues.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// A named range of the document. A checksum bookmark also carries a
// checksum definition over its range and, where the result is kept in the
// document, the offset and byte order of that result, so that the editor
// can tell whether the stored value still matches. Offsets count from 0.
struct Bookmark
{
    QString name;
    qint64 offset = 0;
    qint64 length = 1;
    // How the panel shows the value at the offset.
    ByteValues::Type type = ByteValues::Type::UInt8;
    ByteValues::Order order = ByteValues::Order::Little;

    std::optional<ChecksumDefinition> checksum;
    // Where the checksum's result is kept; negative when it is not.
    qint64 resultOffset = -1;
    bool resultLittleEndian = true;

    // Keys of the file this program does not know, written back as they came.
    QJsonObject unknown;

    bool IsChecksum() const { return checksum.has_value(); }
    // The range lies wholly inside a document of this length. A bookmark
    // laid on a shorter image keeps its offsets; it is shown as past the end.
    bool FitsIn(qint64 documentLength) const;

    // The type a new bookmark over length bytes gets: the one chosen where
    // it takes that many bytes, else the unsigned number of that length.
    static ByteValues::Type TypeFor(qint64 length, ByteValues::Type chosen);
    // The value of the bookmark's bytes (at most the first ValueBytes), read
    // by its own length: in its type where that type takes the length, as
    // the unsigned number of 1, 2, 4 or 8 bytes, else as its bytes in hex.
    static constexpr qint64 ValueBytes = 8;
    QString ValueText(QByteArrayView bytes) const;
};

// The side file <image>.bookmarks.json that keeps an image's bookmarks:
//
//   { "version": 1,
//     "bookmarks": [ { "name": "counter", "offset": 16, "length": 2, "type": "u16", "order": "le" },
//                    { "name": "sum", "offset": 0, "length": 510, "type": "u16", "order": "be",
//                      "checksum": { "algorithm": "crc-16/ccitt-false", "result_offset": 510,
//                                    "result_order": "be" } } ] }
//
// Keys it does not know, at the top or in a bookmark, are kept when the file
// is written back, so a newer program's additions survive an older one.
class BookmarkFile
{
    Q_DECLARE_TR_FUNCTIONS(BookmarkFile)

public:
    static QString PathFor(const QString &imagePath);

    struct Loaded
    {
        QList<Bookmark> bookmarks;
        QJsonObject unknown;
        // Why the file could not be used; empty when it was read or is not there.
        QString problem;
    };
    // No file gives no bookmarks and no problem.
    static Loaded Load(const QString &path);
    // Writes through a temporary file that replaces the old one only once
    // complete; the reason when it could not.
    static std::optional<QString> Save(const QString &path, const QList<Bookmark> &bookmarks,
                                       const QJsonObject &unknown = {});
    // The document was saved under a new name: its bookmarks go with it into
    // that name's side file. With none to carry, a side file already there
    // (it described the file now replaced) is emptied, and none is made.
    static std::optional<QString> Carry(const QString &newImagePath, const QList<Bookmark> &bookmarks,
                                        const QJsonObject &unknown = {});

    static QJsonObject ToJson(const Bookmark &bookmark);
    static std::optional<Bookmark> FromJson(const QJsonObject &object);
};
