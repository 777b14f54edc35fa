#pragma once

#include "editor/core/differenceruns.h"

#include <QDockWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The "Differences" panel beside the panes: each run of bytes that differ
// from the compared file, with its offset, its length and the bytes on
// either side. A click on a run asks for the cursor to go to its first byte.
class DifferencesPanel : public QDockWidget
{
    Q_OBJECT

public:
    explicit DifferencesPanel(QWidget *parent = nullptr);

    void ShowRuns(const DifferenceRuns &runs, bool hexOffsets);
    void ShowNoComparison();

    QTreeWidget *List() const { return m_list; }
    QLabel *Note() const { return m_note; }

signals:
    void JumpRequested(qint64 position);

private:
    void ItemActivated(QTreeWidgetItem *item);

    QTreeWidget *m_list = nullptr;
    QLabel *m_note = nullptr;
};
