#pragma once

#include "checksum/crc.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

struct ChecksumPreset;

// A checksum the user chooses: a sum, an XOR or a CRC with every parameter of
// the catalogue (width, polynomial, initial value, reflected input and
// output, final XOR). Free of widgets, so that the editor's dialog, its
// checksum bookmarks and the command line compute the same value the same way.
struct ChecksumDefinition
{
    Q_DECLARE_TR_FUNCTIONS(ChecksumDefinition)

public:
    // Sum16 adds the bytes as 16-bit words read in the given order; an odd
    // last byte is a word whose other byte is zero.
    // ByteSum16: the bytes added up, modulo 65536 ("sum16", as the production log gives it).
    enum class Kind { Sum8, Sum16Le, Sum16Be, TwosComplement8, Xor8, Crc, ByteSum16 };

    Kind kind = Kind::Crc;
    int width = 32;
    quint32 polynomial = 0x04C11DB7;
    quint32 initial = 0xFFFFFFFF;
    bool reflectIn = true;
    bool reflectOut = true;
    quint32 finalXor = 0xFFFFFFFF;

    friend bool operator==(const ChecksumDefinition &, const ChecksumDefinition &) = default;

    using Preset = struct ChecksumPreset;
    static const QList<ChecksumPreset> &Presets();
    // A preset or a plain kind by its name ("crc-16/modbus", "sum8",
    // "xor8"), case ignored.
    static std::optional<ChecksumDefinition> Named(const QString &name);
    // The preset's or the kind's name when the definition is one of them,
    // else "crc".
    QString Name() const;
    // The names Named() takes, for help texts and lists.
    static QStringList Names();

    // What is wrong with the parameters, in the user's words; empty when
    // they can be used.
    QString Problem() const;
    // Bytes the result takes when written into the document.
    int ResultBytes() const;
    // The result as ResultBytes() bytes, least significant first or last.
    QByteArray ResultInOrder(quint32 value, bool littleEndian) const;
    // The result in hex, as wide as the checksum.
    QString Format(quint32 value) const;

    QJsonObject ToJson() const;
    // Nothing when the object does not describe a usable definition.
    static std::optional<ChecksumDefinition> FromJson(const QJsonObject &object);
};

struct ChecksumPreset
{
    const char *name;
    ChecksumDefinition definition;
    // The catalogue's check value: the result over "123456789".
    quint32 check;
};

// Computes a definition over bytes given in any number of parts.
class ChecksumCalculator
{
public:
    // The definition must have no Problem().
    explicit ChecksumCalculator(const ChecksumDefinition &definition);

    void Add(QByteArrayView bytes);
    quint32 Value() const;
    static quint32 Of(const ChecksumDefinition &definition, QByteArrayView bytes);

private:
    ChecksumDefinition m_definition;
    std::optional<Crc> m_crc;
    quint32 m_state = 0;
    quint64 m_sum = 0;
    // Sum16: the byte that waits for its partner.
    bool m_oddByte = false;
};
