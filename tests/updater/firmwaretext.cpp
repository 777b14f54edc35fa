/*
 * Writes bytes as the text of a C array and makes a repeatable byte sequence to fill it. The
 * declared count is printed as given, so a caller can make it disagree with the bytes.
 */
#include "tests/updater/firmwaretext.h"

QByteArray FirmwareText::make(qint32 declaredCount, const QByteArray &bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    QByteArray text = "/* VELTRA firmware */\nconst unsigned char FlashDump["
                      + QByteArray::number(declaredCount).rightJustified(6, '0') + "] = {\n";
    text.reserve(text.size() + bytes.size() * 6 + 8);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto value = static_cast<quint8>(bytes[i]);
        text.append("0x").append(Digits[value >> 4]).append(Digits[value & 0x0F]);
        text.append(i + 1 == bytes.size() ? "\n" : (i % 16 == 15 ? ",\n" : ", "));
    }
    text.append("};\n");
    return text;
}

QByteArray FirmwareText::pattern(qint64 length)
{
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    // From one block's end to the next the value grows by 130 * 7 + 1 = 911, which is 143 modulo
    // 256.
    for (qint64 i = 0; i < length; ++i)
        bytes[static_cast<qsizetype>(i)] = static_cast<char>((i * 7 + i / 130) & 0xFF);
    return bytes;
}
