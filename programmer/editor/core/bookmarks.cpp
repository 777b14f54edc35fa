/*
 * Stores an image's bookmarks as JSON in a file beside it and reads them back. Load takes the file
 * whole or not at all: one damaged bookmark empties the list and sets the problem text. Keys that
 * are not understood travel along in the unknown objects, from FromJson and Load back into ToJson
 * and Save, so saving does not drop them. The Bookmark methods check a range against the
 * document's length and choose how its bytes are shown.
 */
#include "editor/core/bookmarks.h"

#include "formats/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Load leaves this key out of the unknown ones, because Save writes it anew.
constexpr int Version = 1;
// Bytes a bookmark file may hold; a larger one is not ours.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

// The keys FromJson handles itself. One missing here would also be kept as unknown, and ToJson
// could then write back an optional field that had been cleared.
const QStringList &BookmarkKeys()
{
    static const QStringList keys{QStringLiteral("name"), QStringLiteral("offset"), QStringLiteral("length"),
                                  QStringLiteral("type"), QStringLiteral("order"), QStringLiteral("checksum")};
    return keys;
}

QString OrderName(bool little)
{
    return little ? QStringLiteral("le") : QStringLiteral("be");
}

// Offsets come as JSON numbers; only whole, non-negative ones that a
// double holds exactly are taken.
std::optional<qint64> Whole(const QJsonValue &value, qint64 minimum)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 9007199254740992 is 2 to the power of 53, up to which a double holds each whole number. The
    // range is tested before the cast, which would be undefined for a value too large for qint64.
    // 4096.5 is refused because the cast gives 4096.
    if (number < double(minimum) || number > 9007199254740992.0 || number != double(qint64(number)))
        return std::nullopt;
    return qint64(number);
}

} // namespace

// Ending exactly at the document's end still fits: offset 16 and length 16 in 32 bytes. For a
// checksum with a stored result, the result's bytes must lie inside too; a negative resultOffset
// means there is none.
bool Bookmark::FitsIn(qint64 documentLength) const
{
    const bool rangeFits = offset + length <= documentLength;
    if (!IsChecksum() || resultOffset < 0)
        return rangeFits;
    return rangeFits && resultOffset + checksum->ResultBytes() <= documentLength;
}

namespace {

bool TakesLength(ByteValues::Type type, qint64 length)
{
    // One UTF-8 character takes one to four bytes, so this type has no single width.
    if (type == ByteValues::Type::Utf8)
        return length >= 1 && length <= 4;
    return ByteValues::Width(type) == length;
}

std::optional<ByteValues::Type> NumberOfLength(qint64 length)
{
    switch (length) {
    case 1: return ByteValues::Type::UInt8;
    case 2: return ByteValues::Type::UInt16;
    case 4: return ByteValues::Type::UInt32;
    case 8: return ByteValues::Type::UInt64;
    default: return std::nullopt;
    }
}

} // namespace

ByteValues::Type Bookmark::TypeFor(qint64 length, ByteValues::Type chosen)
{
    // A fitting choice is kept. Otherwise the unsigned number of that length is taken, so UInt16
    // on 4 bytes becomes UInt32, while on 3 bytes, where no number fits, it stays UInt16.
    if (TakesLength(chosen, length))
        return chosen;
    return NumberOfLength(length).value_or(chosen);
}

QString Bookmark::ValueText(QByteArrayView bytes) const
{
    // The caller need not pass more than the first ValueBytes bytes of a long range; fewer than
    // that means the range runs past the end.
    if (bytes.size() < qMin(length, ValueBytes))
        return ByteValues::PastEnd();
    if (TakesLength(type, length))
        return ByteValues::Decode(type, order, bytes);
    if (const std::optional<ByteValues::Type> number = NumberOfLength(length))
        return ByteValues::Decode(*number, order, bytes);
    // Reached for lengths that neither the type nor a plain number covers: three bytes show as "01
    // AB FF". Longer ranges are cut at ValueBytes and marked with dots.
    QString text = QString::fromLatin1(bytes.first(qMin<qsizetype>(bytes.size(), ValueBytes)).toByteArray().toHex(' ').toUpper());
    if (length > ValueBytes)
        text += QStringLiteral(" ...");
    return text;
}

QString BookmarkFile::PathFor(const QString &imagePath)
{
    // The suffix follows the full name, so image.bin and image.hex get separate files.
    return imagePath + QStringLiteral(".bookmarks.json");
}

QJsonObject BookmarkFile::ToJson(const Bookmark &bookmark)
{
    // Starting from the unknown keys lets the known ones, inserted later, win over any of the same
    // name.
    QJsonObject object = bookmark.unknown;
    // What FromJson keeps under this key is just the leftovers of a checksum object. Without the
    // removal they would be written as a checksum for a bookmark that has none.
    object.remove(QStringLiteral("checksum"));
    object.insert(QStringLiteral("name"), bookmark.name);
    object.insert(QStringLiteral("offset"), double(bookmark.offset));
    object.insert(QStringLiteral("length"), double(bookmark.length));
    object.insert(QStringLiteral("type"), ByteValues::Key(bookmark.type));
    object.insert(QStringLiteral("order"), OrderName(bookmark.order == ByteValues::Order::Little));
    if (bookmark.checksum) {
        // Unknown keys inside the checksum object are kept as well.
        QJsonObject checksum = bookmark.unknown.value(QStringLiteral("checksum")).toObject();
        const QJsonObject definition = bookmark.checksum->ToJson();
        for (auto it = definition.begin(); it != definition.end(); ++it)
            checksum.insert(it.key(), it.value());
        // Left out when no result is stored, so that FromJson finds no key and keeps the default.
        if (bookmark.resultOffset >= 0) {
            checksum.insert(QStringLiteral("result_offset"), double(bookmark.resultOffset));
            checksum.insert(QStringLiteral("result_order"), OrderName(bookmark.resultLittleEndian));
        }
        object.insert(QStringLiteral("checksum"), checksum);
    }
    return object;
}

// Name, offset and length are required, and a length of 0 is refused. An unrecognised type or
// order leaves the default in place instead of refusing the bookmark.
std::optional<Bookmark> BookmarkFile::FromJson(const QJsonObject &object)
{
    Bookmark bookmark;
    const std::optional<qint64> offset = Whole(object.value(QStringLiteral("offset")), 0);
    const std::optional<qint64> length = Whole(object.value(QStringLiteral("length")), 1);
    if (!offset || !length || !object.value(QStringLiteral("name")).isString())
        return std::nullopt;
    bookmark.name = object.value(QStringLiteral("name")).toString();
    bookmark.offset = *offset;
    bookmark.length = *length;
    if (const auto type = ByteValues::FromKey(object.value(QStringLiteral("type")).toString()))
        bookmark.type = *type;
    if (object.value(QStringLiteral("order")).toString() == QLatin1String("be"))
        bookmark.order = ByteValues::Order::Big;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!BookmarkKeys().contains(it.key()))
            bookmark.unknown.insert(it.key(), it.value());
    }
    if (object.contains(QStringLiteral("checksum"))) {
        const QJsonObject checksum = object.value(QStringLiteral("checksum")).toObject();
        bookmark.checksum = ChecksumDefinition::FromJson(checksum);
        // A checksum that cannot be understood refuses the bookmark, and Load then refuses the
        // file, so a later save does not silently lose the definition.
        if (!bookmark.checksum)
            return std::nullopt;
        if (checksum.contains(QStringLiteral("result_offset"))) {
            const std::optional<qint64> result = Whole(checksum.value(QStringLiteral("result_offset")), 0);
            if (!result)
                return std::nullopt;
            bookmark.resultOffset = *result;
            bookmark.resultLittleEndian = checksum.value(QStringLiteral("result_order")).toString() != QLatin1String("be");
        }
        QJsonObject unknownThere = checksum;
        // These names must cover what ToJson writes into the checksum object; a name left out
        // would be carried as an unknown key besides being read.
        for (const char *key : {"algorithm", "width", "poly", "init", "refin", "refout", "xorout", "result_offset",
                                "result_order"})
            unknownThere.remove(QLatin1String(key));
        if (!unknownThere.isEmpty())
            bookmark.unknown.insert(QStringLiteral("checksum"), unknownThere);
    }
    return bookmark;
}

BookmarkFile::Loaded BookmarkFile::Load(const QString &path)
{
    Loaded loaded;
    QFile file(path);
    // An image without a bookmark file is the normal case: an empty list and no problem.
    if (!file.exists())
        return loaded;
    const auto fail = [&](const QString &why) {
        loaded.problem = tr("The bookmarks in %1 could not be read: %2").arg(QFileInfo(path).fileName(), why);
        // Drops the bookmarks read before the damaged one. The unknown keys need no clearing,
        // because they are collected only after the whole list has been read.
        loaded.bookmarks.clear();
        return loaded;
    };
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Tested before readAll, which would take the whole file into memory.
    if (file.size() > MaxFileBytes)
        return fail(tr("the file is too large"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return fail(tr("%1 at character %2").arg(error.errorString()).arg(error.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || !root.value(QStringLiteral("bookmarks")).isArray())
        return fail(tr("it holds no list of bookmarks"));
    const QJsonArray list = root.value(QStringLiteral("bookmarks")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // An entry that is not an object becomes an empty one here, which FromJson refuses for its
        // missing offset.
        const std::optional<Bookmark> bookmark = FromJson(list.at(i).toObject());
        if (!bookmark)
            return fail(tr("bookmark %1 is damaged").arg(i + 1));
        loaded.bookmarks.append(*bookmark);
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != QLatin1String("bookmarks") && it.key() != QLatin1String("version"))
            loaded.unknown.insert(it.key(), it.value());
    }
    return loaded;
}

std::optional<QString> BookmarkFile::Save(const QString &path, const QList<Bookmark> &bookmarks, const QJsonObject &unknown)
{
    QJsonObject root = unknown;
    root.insert(QStringLiteral("version"), Version);
    QJsonArray list;
    for (const Bookmark &bookmark : bookmarks)
        list.append(ToJson(bookmark));
    root.insert(QStringLiteral("bookmarks"), list);
    // Something that is not a plain file under our name is never replaced.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return tr("%1 is not a plain file").arg(path);
    return AtomicFile::writeWhole(path, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

std::optional<QString> BookmarkFile::Carry(const QString &newImagePath, const QList<Bookmark> &bookmarks,
                                           const QJsonObject &unknown)
{
    const QString side = PathFor(newImagePath);
    // With nothing to carry, no file is created. One already beside the new image is still
    // overwritten, even with an empty list, so that bookmarks of the image it replaces do not
    // attach to the new one.
    if (bookmarks.isEmpty() && unknown.isEmpty() && !QFileInfo::exists(side))
        return std::nullopt;
    return Save(side, bookmarks, unknown);
}
