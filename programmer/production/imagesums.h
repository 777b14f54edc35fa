#pragma once

#include <QByteArray>
#include <QString>

// The checks a log line carries for an image written or read, so that a
// chip can be matched with its image later.
namespace ImageSums {

// CRC-32 as zip and Ethernet use it (reflected, polynomial 04C11DB7h).
quint32 crc32(const QByteArray &bytes);
// The bytes added up, modulo 65536.
quint16 sum16(const QByteArray &bytes);
// "1A2B3C4D", "0F0E".
QString crc32Text(const QByteArray &bytes);
QString sum16Text(const QByteArray &bytes);

} // namespace ImageSums
