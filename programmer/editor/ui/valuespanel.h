#pragma once

#include "editor/core/bytevalues.h"

#include <QWidget>

class QTableWidget;
class QTableWidgetItem;
class Dialogs;
class EditorModel;

// The data inspector beside the panes: the bytes at the cursor (from the
// first byte of a selection) as every type
// of ByteValues, little- and big-endian side by side, and, with a file
// compared, that file's byte at the same place. A value typed into a row
// is written on Enter as one undo step (Esc or a click elsewhere drops it);
// one that does not fit is refused with a message and nothing is written.
class ValuesPanel : public QWidget
{
    Q_OBJECT

public:
    // Wide enough for every column; on a small screen the panel gives way
    // and its table scrolls, so the editor still fits the screen.
    static constexpr int PreferredWidth = 440;
    static constexpr int LittleColumn = 1;
    static constexpr int BigColumn = 2;

    ValuesPanel(EditorModel &model, Dialogs &dialogs, QWidget *parent = nullptr);

    // Shows the values at the cursor as the document now holds them.
    void Refresh();
    QSize sizeHint() const override;
    QTableWidget *Table() const { return m_table; }
    // The row of a type; the compared file's row comes last.
    static int RowOf(ByteValues::Type type);
    int OtherRow() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int ValueColumnWidth() const;
    void Fill();
    void Typed(QTableWidgetItem *item);
    qint64 Position() const;
    void ShowRow(int row, ByteValues::Type type, QByteArrayView bytes);
    QTableWidgetItem *SetCell(int row, int column, const QString &text, Qt::ItemFlags flags);

    EditorModel &m_model;
    Dialogs &m_dialogs;
    QTableWidget *m_table = nullptr;
    bool m_filling = false;
};
