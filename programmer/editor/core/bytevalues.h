#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>

// The values the bytes at the cursor stand for, as the inspector shows them,
// and the bytes a value typed into one of its rows becomes. Free of widgets.
class ByteValues
{
    Q_DECLARE_TR_FUNCTIONS(ByteValues)

public:
    enum class Type {
        UInt8, Int8, UInt16, Int16, UInt32, Int32, UInt64, Int64,
        Bcd16, Bcd32, Float32, Float64, Binary8, Latin1, Utf8
    };
    enum class Order { Little, Big };

    // What a row shows when the document ends before the value does.
    static QString PastEnd() { return QStringLiteral("\u2014"); }

    // Every type, in the order the inspector lists them.
    static const QList<Type> &Types();
    static QString Name(Type type);
    // A short name for lists and files ("u16", "bcd32", "utf8").
    static QString Key(Type type);
    static std::optional<Type> FromKey(const QString &key);
    // Whether the byte order changes the value (not for one-byte types).
    static bool HasOrder(Type type);
    // Bytes the value takes; UTF-8 takes from one to four, and says how
    // many once it sees the first.
    static int Width(Type type);

    // The value of the bytes from the cursor on (as many as there are up to
    // the document's end, at least Width(type) to show a value).
    static QString Decode(Type type, Order order, QByteArrayView bytes);

    struct Encoded
    {
        QByteArray bytes;
        // Why the text was refused; empty when bytes holds the value.
        QString problem;
    };
    static Encoded Encode(Type type, Order order, const QString &text);
};
