/*
 * Fills a dock with a table of the byte runs in which two files differ, and a note under it that
 * tells how much the table covers. The panel starts in the state without a comparison; ShowRuns
 * and ShowNoComparison then each replace the rows and the note, so they may follow one another in
 * either order. A row the user picks goes back out as JumpRequested, with the position kept in its
 * item.
 */
#include "editor/ui/differencespanel.h"

#include "editor/core/byteposition.h"
#include "editor/core/offsettext.h"
#include "editor/core/statusline.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The bytes given may be only the start of a run of count bytes: two bytes 0A FF with a count of 5
// read "0A FF ...". No bytes at all means this side has none there, which the caller shows as
// "(ended)".
QString HexBytes(const QByteArray &bytes, qint64 count)
{
    QString text = QString::fromLatin1(bytes.toHex(' ').toUpper());
    if (count > bytes.size() && !bytes.isEmpty())
        text += QStringLiteral(" ...");
    return bytes.isEmpty() ? DifferencesPanel::tr("(ended)") : text;
}

} // namespace

DifferencesPanel::DifferencesPanel(QWidget *parent)
    : QDockWidget(tr("Differences"), parent)
{
    setObjectName(QStringLiteral("DifferencesPanel"));
    auto *body = new QWidget(this);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("lstDifferences"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Offset"), tr("Length"), tr("This"), tr("Other")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_note = new QLabel(body);
    m_note->setObjectName(QStringLiteral("lblDifferencesNote"));
    m_note->setWordWrap(true);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_list);
    layout->addWidget(m_note);
    setWidget(body);
    connect(m_list, &QTreeWidget::itemClicked, this, &DifferencesPanel::ItemActivated);
    connect(m_list, &QTreeWidget::itemActivated, this, &DifferencesPanel::ItemActivated);
    ShowNoComparison();
}

void DifferencesPanel::ShowNoComparison()
{
    m_list->clear();
    m_note->setText(tr("No file is compared with (Search > Compare with file...)."));
}

void DifferencesPanel::ShowRuns(const DifferenceRuns &runs, bool hexOffsets)
{
    // Painting is held back until all rows are in.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(runs.Runs().size());
    for (const DifferenceRuns::Run &run : runs.Runs()) {
        auto *item = new QTreeWidgetItem({StatusLine::Offset(BytePosition(run.first).offset().value(), hexOffsets), QString::number(run.count),
                                          HexBytes(run.mine, run.count), HexBytes(run.theirs, run.count)});
        // The item keeps run.first itself, not the offset shown in column 0, so a jump needs no
        // parsing and does not depend on hexOffsets.
        item->setData(0, Qt::UserRole, run.first);
        items.append(item);
    }
    m_list->addTopLevelItems(items);
    m_list->setUpdatesEnabled(true);
    if (runs.Runs().isEmpty())
        m_note->setText(tr("No differences."));
    else if (runs.Truncated())
        m_note->setText(tr("The first %1 runs; F6 goes on to the ones after them.").arg(runs.Runs().size()));
    else
        m_note->setText(OffsetText::Settled(tr("%n run(s) of differing bytes.", nullptr, int(runs.Runs().size())),
                                            runs.Runs().size()));
}

void DifferencesPanel::ItemActivated(QTreeWidgetItem *item)
{
    if (item)
        emit JumpRequested(item->data(0, Qt::UserRole).toLongLong());
}
