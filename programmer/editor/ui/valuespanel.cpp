#include "editor/ui/valuespanel.h"

#include "editor/core/editormodel.h"
#include "frame/dialogs.h"
#include "editor/core/offsettext.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Enough bytes for the widest type (64 bits) and a UTF-8 character.
constexpr qint64 BytesShown = 8;

// Every cell changes with every move of the cursor, so cells are drawn the
// short way: their background and one line of text, without the style's
// measuring of icons, check boxes and wrapped text they never have.
class ValueDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool enabled = option.state & QStyle::State_Enabled;
        const QPalette::ColorGroup group = !enabled ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                   : QPalette::Inactive;
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const int margin = option.widget ? option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1 : 3;
            const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
            painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            painter->setFont(option.font);
            painter->drawText(area, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                              option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }

    // A value is written only on Enter. The table also hands on what was
    // typed when the editing ends any other way (a click elsewhere, another
    // row); that is dropped, so a stray keystroke never reaches the document.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (editor->property(ConfirmedKey).toBool())
            QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                object->setProperty(ConfirmedKey, true);
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static constexpr char ConfirmedKey[] = "valueConfirmed";
};

} // namespace

ValuesPanel::ValuesPanel(EditorModel &model, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_dialogs(dialogs)
    , m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("ValuesPanel"));
    // Wide enough for a 64-bit value and its name without cutting either.
    m_table->setObjectName(QStringLiteral("InspectorTable"));
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({tr("Type"), tr("Little-endian"), tr("Big-endian")});
    m_table->setRowCount(int(ByteValues::Types().size()) + 1);
    m_table->verticalHeader()->hide();
    // One line a row: rows of a fixed height, so that a refresh on every
    // cursor move does not measure the text of every cell again.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setItemDelegate(new ValueDelegate(m_table));
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    connect(m_table, &QTableWidget::itemChanged, this, &ValuesPanel::Typed);
    Fill();
    m_table->resizeColumnToContents(0);
    m_table->setColumnWidth(1, ValueColumnWidth());
}

// The widest value a row can show (a 64-bit number, whole or floating), or
// the column's caption where that is wider, with the cell's margins.
int ValuesPanel::ValueColumnWidth() const
{
    const QFontMetrics metrics = m_table->fontMetrics();
    int width = std::max(metrics.horizontalAdvance(QStringLiteral("18446744073709551615")),
                         metrics.horizontalAdvance(QStringLiteral("-2.2250738585072014e-308")));
    for (int column = 1; column < m_table->columnCount(); ++column)
        width = std::max(width, m_table->horizontalHeader()->sectionSizeHint(column));
    return width + 2 * metrics.averageCharWidth();
}

int ValuesPanel::RowOf(ByteValues::Type type)
{
    return int(ByteValues::Types().indexOf(type));
}

int ValuesPanel::OtherRow() const
{
    return int(ByteValues::Types().size());
}

void ValuesPanel::Refresh()
{
    // A hidden panel is brought up to date as it is shown again.
    if (isVisible())
        Fill();
}

void ValuesPanel::Fill()
{
    m_filling = true;
    const qint64 position = Position();
    const QByteArray bytes = position > 0 ? m_model.read(BytePosition(position), BytesShown) : QByteArray();
    for (const ByteValues::Type type : ByteValues::Types())
        ShowRow(RowOf(type), type, bytes);
    const int other = OtherRow();
    const bool comparing = position > 0 && m_model.compare().IsActive();
    m_table->setRowHidden(other, !comparing);
    if (comparing) {
        const std::optional<quint8> byte = m_model.compare().OtherByte(position);
        const QString shown = byte ? QStringLiteral("%1 (%2)").arg(*byte, 2, 16, QLatin1Char('0')).toUpper().arg(*byte)
                                   : ByteValues::PastEnd();
        for (int column = 0; column < 3; ++column)
            SetCell(other, column, column == 0 ? tr("Compared file") : column == 1 ? shown : QString(), Qt::ItemIsEnabled);
    }
    m_filling = false;
}

// A selection is read from its first byte, whichever end the cursor is at.
qint64 ValuesPanel::Position() const
{
    return m_model.isLoaded() ? m_model.selected().first : 0;
}

void ValuesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Refresh();
}

void ValuesPanel::ShowRow(int row, ByteValues::Type type, QByteArrayView bytes)
{
    const bool ordered = ByteValues::HasOrder(type);
    const bool editable = !bytes.isEmpty();
    const QStringList texts{ByteValues::Name(type), ByteValues::Decode(type, ByteValues::Order::Little, bytes),
                            ordered ? ByteValues::Decode(type, ByteValues::Order::Big, bytes) : QString()};
    for (int column = 0; column < 3; ++column) {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (column > 0 && editable && (column == LittleColumn || ordered))
            flags |= Qt::ItemIsEditable;
        SetCell(row, column, texts.at(column), flags)->setData(Qt::UserRole, int(type));
    }
}

// Items are kept and only their text changes: a refresh may come while the
// table still reports the edit of one of them.
QTableWidgetItem *ValuesPanel::SetCell(int row, int column, const QString &text, Qt::ItemFlags flags)
{
    QTableWidgetItem *item = m_table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        m_table->setItem(row, column, item);
    }
    // Only what changed: each change makes the table look at the item again.
    item->setText(text);
    if (item->flags() != flags)
        item->setFlags(flags);
    return item;
}

void ValuesPanel::Typed(QTableWidgetItem *item)
{
    if (m_filling || item->column() == 0 || item->row() >= OtherRow())
        return;
    const auto type = ByteValues::Type(item->data(Qt::UserRole).toInt());
    const auto order = item->column() == BigColumn ? ByteValues::Order::Big : ByteValues::Order::Little;
    const ByteValues::Encoded encoded = ByteValues::Encode(type, order, item->text());
    const qint64 position = Position();
    QString problem = encoded.problem;
    if (problem.isEmpty() && (BytePosition(position).offset() + encoded.bytes.size()).value() > m_model.document().Length())
        problem = OffsetText::Settled(tr("The value needs %n byte(s) from its place on, past the end of the document.",
                                         nullptr, int(encoded.bytes.size())),
                                      encoded.bytes.size());
    if (problem.isEmpty() && !m_model.write(BytePosition(position), encoded.bytes))
        problem = tr("The value could not be written.");
    if (!problem.isEmpty())
        m_dialogs.message(this, {tr("Data inspector"), problem, Dialogs::Icon::Exclamation});
    // A refused value leaves the row as the document holds it.
    Refresh();
}

// Both byte orders of the widest value beside the names, so that nothing is
// cut where the window has the room.
QSize ValuesPanel::sizeHint() const
{
    const int table = m_table->columnWidth(0) + 2 * ValueColumnWidth() + m_table->verticalScrollBar()->sizeHint().width()
                      + 2 * m_table->frameWidth();
    return QWidget::sizeHint().expandedTo(QSize(std::max(PreferredWidth, table), 0));
}
