#include "station/boxtile.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Background and text colours of each state, dark text on light colours and
// white on dark ones so that either reads well; the word says it all the same.
struct Colours
{
    QColor background;
    QColor text;
};

Colours coloursOf(StationTile::Phase phase)
{
    switch (phase) {
    case StationTile::Phase::Idle: return {QColor(0xE0, 0xE0, 0xE0), Qt::black};
    case StationTile::Phase::Working: return {QColor(0xFF, 0xD8, 0x4D), Qt::black};
    case StationTile::Phase::Pass: return {QColor(0x1B, 0x7F, 0x3A), Qt::white};
    case StationTile::Phase::Fail: return {QColor(0xB0, 0x1C, 0x1C), Qt::white};
    }
    return {Qt::white, Qt::black};
}

} // namespace

BoxTile::BoxTile(const QString &port, QWidget *parent)
    : QFrame(parent)
    , m_tile(port)
    , m_port(new QLabel(port))
    , m_word(new QLabel)
    , m_detail(new QLabel)
    , m_bar(new QProgressBar)
    , m_crc(new QLabel)
{
    setObjectName(QStringLiteral("tile:") + port);
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    // Reached with Tab, so that a screen reader reads each box in turn.
    setFocusPolicy(Qt::TabFocus);
    setMinimumSize(220, 170);

    QFont portFont = m_port->font();
    portFont.setBold(true);
    portFont.setPointSizeF(portFont.pointSizeF() * 1.3);
    m_port->setFont(portFont);
    QFont wordFont = m_word->font();
    wordFont.setBold(true);
    wordFont.setPointSizeF(wordFont.pointSizeF() * 3.0);
    m_word->setFont(wordFont);
    // As wide as the widest of the words from the start, so that a tile
    // never has to grow when its state changes.
    int widest = 0;
    for (const StationTile::Phase phase : {StationTile::Phase::Idle, StationTile::Phase::Working, StationTile::Phase::Pass, StationTile::Phase::Fail}) {
        StationTile sample(port);
        if (phase == StationTile::Phase::Working)
            sample.start();
        else if (phase != StationTile::Phase::Idle) {
            StationChip chip;
            chip.passed = phase == StationTile::Phase::Pass;
            sample.finish(chip);
        }
        widest = std::max(widest, m_word->fontMetrics().horizontalAdvance(sample.word()));
    }
    m_word->setMinimumWidth(widest + 2 * m_word->margin() + 8);
    QFont detailFont = m_detail->font();
    detailFont.setPointSizeF(detailFont.pointSizeF() * 1.3);
    m_detail->setFont(detailFont);
    m_word->setAlignment(Qt::AlignCenter);
    m_detail->setAlignment(Qt::AlignCenter);
    m_crc->setAlignment(Qt::AlignCenter);
    // A long reason wraps inside the tile rather than widening it.
    m_detail->setWordWrap(true);
    m_detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_port);
    column->addWidget(m_word, 1);
    column->addWidget(m_detail);
    column->addWidget(m_bar);
    column->addWidget(m_crc);
    show(m_tile);
}

void BoxTile::show(const StationTile &tile)
{
    m_tile = tile;
    const Colours colours = coloursOf(tile.phase());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours.background);
    palette.setColor(QPalette::WindowText, colours.text);
    setPalette(palette);

    m_word->setText(tile.word());
    switch (tile.phase()) {
    case StationTile::Phase::Idle:
        m_detail->clear();
        break;
    case StationTile::Phase::Working:
        m_detail->setText(tile.step());
        break;
    case StationTile::Phase::Pass:
        m_detail->setText(tile.serial().isEmpty() ? QString() : tr("Serial number %1").arg(tile.serial()));
        break;
    case StationTile::Phase::Fail:
        m_detail->setText(tile.reason());
        break;
    }
    // The reason may be long: the tile shows what fits and the whole line as a tip.
    m_detail->setToolTip(m_detail->text());
    m_bar->setVisible(tile.phase() == StationTile::Phase::Working);
    m_bar->setValue(tile.percent());
    m_crc->setText(tile.crc32().isEmpty() ? QString() : tr("CRC-32 %1").arg(tile.crc32()));
    setAccessibleName(tile.accessibleName());
    setAccessibleDescription(tile.crc32().isEmpty() ? QString() : m_crc->text());
}
