#pragma once

#include "station/stationtally.h"

#include <QFrame>

class QLabel;
class QProgressBar;

// One box of the station, large enough to read from across the bench: the
// port, the state as a word on its colour, the step with a bar while the box
// works, the serial number on PASS or the reason on FAIL, and the CRC-32 of
// the chip's image. A screen reader reads port, state and serial number.
class BoxTile : public QFrame
{
    Q_OBJECT

public:
    explicit BoxTile(const QString &port, QWidget *parent = nullptr);

    void show(const StationTile &tile);
    const StationTile &tile() const { return m_tile; }

    QLabel *wordLabel() const { return m_word; }
    QLabel *detailLabel() const { return m_detail; }
    QLabel *crcLabel() const { return m_crc; }
    QProgressBar *bar() const { return m_bar; }

private:
    StationTile m_tile;
    QLabel *m_port;
    QLabel *m_word;
    QLabel *m_detail;
    QProgressBar *m_bar;
    QLabel *m_crc;
};
