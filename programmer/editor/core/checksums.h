#pragma once

#include "checksum/crc.h"
#include "editor/core/scanprogress.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

class QIODevice;

// The sums and CRCs of the whole document that the editor shows: computed
// once by reading the file in blocks, then kept up to date from each change
// of bytes alone, without reading the file again.
class Checksums
{
public:
    struct Values
    {
        quint8 sum8 = 0;
        // The sum of all bytes, modulo 65536.
        quint16 sum16 = 0;
        quint16 crc16 = 0;
        quint32 crc32 = 0;
        friend bool operator==(const Values &, const Values &) = default;
    };

    static constexpr qint64 BlockBytes = 4 * 1024 * 1024;

    Checksums();

    // Reads the device from its start. False when reading fails or the
    // progress said stop; the values are then those of no document.
    bool Compute(QIODevice &device, const ScanProgress &progress = nullptr);
    bool ComputeFile(const QString &path, const ScanProgress &progress = nullptr);
    void ComputeBytes(QByteArrayView bytes);

    // Computing in parts, for a reader that has its own blocks: Start, then
    // every byte of the document in order through Add, then Finish.
    void Start();
    void Add(QByteArrayView bytes);
    void Finish();

    // Changes that a computation in parts missed (it had read those bytes
    // before they changed) are gathered apart: Change() on a set made by
    // Corrections(length of the document) collects them, and Correct() then
    // adds them to the finished values.
    static Checksums Corrections(qint64 length);
    void Correct(const Checksums &corrections);

    // The bytes from the position on (counting from 1) changed from before to
    // after; both of the same length.
    void Change(qint64 position, QByteArrayView before, QByteArrayView after);

    Values Current() const;
    qint64 Length() const { return m_length; }
    bool IsValid() const { return m_valid; }

private:
    void Reset();

    Crc m_crc16;
    Crc m_crc32;
    qint64 m_length = 0;
    quint64 m_sum = 0;
    quint32 m_crc16Value = 0;
    quint32 m_crc32Value = 0;
    quint32 m_state16 = 0;
    quint32 m_state32 = 0;
    bool m_valid = false;
};
