/*
 * Writes bytes as text to be pasted elsewhere, either as a C array or as a hex dump with offsets
 * and characters, building both row by row.
 */
#include "editor/core/copyformats.h"

#include <QStringList>

namespace {

QString Hex2(quint8 byte)
{
    // The padding keeps two digits for small values: 10 becomes "a", then "0a", then "0A".
    return QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

// What hexdump -C shows for a byte: printable ASCII as itself, else a dot.
QChar Printable(quint8 byte)
{
    return byte >= 0x20 && byte < 0x7F ? QChar(char16_t(byte)) : QLatin1Char('.');
}

} // namespace

QString CopyFormats::CArray(QByteArrayView bytes, const QString &name)
{
    QString text = QStringLiteral("unsigned char %1[%2] = {\n").arg(name).arg(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); i += BytesPerArrayLine) {
        QStringList line;
        for (qsizetype j = i; j < qMin(bytes.size(), i + BytesPerArrayLine); ++j)
            line << QStringLiteral("0x") + Hex2(quint8(bytes[j]));
        text += QStringLiteral("    ") + line.join(QStringLiteral(", "));
        // Rows are parted by a comma, and the last one goes without; with no bytes the loop is
        // skipped and the braces stay empty.
        text += i + BytesPerArrayLine < bytes.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
    }
    return text + QStringLiteral("};\n");
}

// Rows start at the selection's first byte; offsets have eight digits, more
// only where the document needs them.
QString CopyFormats::HexDump(QByteArrayView bytes, qint64 firstOffset)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size(); i += BytesPerDumpLine) {
        const qsizetype end = qMin(bytes.size(), i + BytesPerDumpLine);
        QString hex;
        QString chars;
        // Runs over the full row width even past the last byte: three blanks stand in for each
        // byte lacking, so the character column of a short last row stays in line.
        for (qsizetype j = i; j < i + BytesPerDumpLine; ++j) {
            if (j == i + BytesPerDumpLine / 2)
                hex += QLatin1Char(' ');
            hex += j < end ? Hex2(quint8(bytes[j])) + QLatin1Char(' ') : QStringLiteral("   ");
            if (j < end)
                chars += Printable(quint8(bytes[j]));
        }
        text += QString::number(firstOffset + i, 16).rightJustified(8, QLatin1Char('0')).toUpper();
        text += QStringLiteral("  ") + hex + QStringLiteral(" |") + chars + QStringLiteral("|\n");
    }
    return text;
}
