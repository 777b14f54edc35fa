#pragma once

#include <QByteArray>
#include <QString>

// The single-byte Windows code pages of the language files: 1250 (Central
// European), 1251 (Cyrillic) and 1252 (Western European).
namespace CodePages {

// Whether the code page is one of the three.
bool IsKnown(int codePage);
// The text of single-byte characters in the code page; bytes it leaves
// undefined become U+FFFD.
QString Decode(const QByteArray &bytes, int codePage);

} // namespace CodePages
