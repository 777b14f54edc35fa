/*
 * Lists the bookmarks of the loaded image in a table and keeps that table in step with the model
 * and with a side file on disk. Refresh compares the model's file name, revision and offset style
 * with what was last shown, and either loads another side file or only rebuilds the rows. Edits
 * change m_bookmarks first and then go through Save, which redraws the table and writes the file.
 * A table row and its list index are the same number, so a change to the list has to be followed
 * by ShowList.
 */
#include "editor/ui/bookmarkpanel.h"

#include "editor/core/editormodel.h"
#include "frame/dialogs.h"
#include "editor/core/offsettext.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Checksums over long ranges are read in blocks of this size.
constexpr qint64 ReadBlockBytes = 4 * 1024 * 1024;

} // namespace

BookmarkPanel::BookmarkPanel(EditorModel &model, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_dialogs(dialogs)
    , m_table(new QTableWidget(this))
    , m_type(new QComboBox(this))
    , m_order(new QComboBox(this))
{
    setObjectName(QStringLiteral("BookmarkPanel"));
    // Wide enough for a 64-bit value and its name without cutting either.
    m_table->setObjectName(QStringLiteral("BookmarkTable"));
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("Name"), tr("Offset"), tr("Length"), tr("Value"), tr("State")});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The type's enum value travels as item data, so ShowChoices and ChosenType work by value and
    // do not depend on the order of the entries.
    for (const ByteValues::Type type : ByteValues::Types())
        m_type->addItem(ByteValues::Name(type), int(type));
    // The order of these two entries matters: ShowChoices and ChosenOrder take index 1 as
    // big-endian.
    m_order->addItems({tr("Little-endian"), tr("Big-endian")});
    auto *choices = new QHBoxLayout;
    choices->addWidget(m_type);
    choices->addWidget(m_order);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &text, void (BookmarkPanel::*slot)()) {
        auto *pushButton = new QPushButton(text, this);
        connect(pushButton, &QPushButton::clicked, this, slot);
        buttons->addWidget(pushButton);
    };
    button(tr("Rename..."), &BookmarkPanel::RenameCurrent);
    button(tr("Delete"), &BookmarkPanel::DeleteCurrent);
    button(tr("Apply from..."), &BookmarkPanel::ApplyFrom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    // Connected only after the boxes are filled, since adding the first entry changes the current
    // index and would run ChoiceChanged during construction. A click jumps in the editor, while
    // moving through the rows by keyboard only updates the two boxes.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row) { JumpTo(row); });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { ShowChoices(); });
    connect(m_type, &QComboBox::currentIndexChanged, this, &BookmarkPanel::ChoiceChanged);
    connect(m_order, &QComboBox::currentIndexChanged, this, &BookmarkPanel::ChoiceChanged);
}

// The choices above the list show the current bookmark's type and order.
void BookmarkPanel::ShowChoices()
{
    // A checksum bookmark has no value type to show, so the boxes keep what they held.
    const int index = CurrentIndex();
    if (index < 0 || m_bookmarks.at(index).IsChecksum())
        return;
    // Without the blockers, setting the type would run ChoiceChanged at once, which would store
    // the order still left in the other box into this bookmark and save it.
    const QSignalBlocker quietType(m_type);
    const QSignalBlocker quietOrder(m_order);
    m_type->setCurrentIndex(m_type->findData(int(m_bookmarks.at(index).type)));
    m_order->setCurrentIndex(m_bookmarks.at(index).order == ByteValues::Order::Big ? 1 : 0);
}

// A type chosen while a bookmark is current is that bookmark's from now on;
// otherwise it is the type of the next bookmark made.
void BookmarkPanel::ChoiceChanged()
{
    const int index = CurrentIndex();
    if (index < 0 || m_bookmarks.at(index).IsChecksum())
        return;
    Bookmark &bookmark = m_bookmarks[index];
    bookmark.type = ChosenType();
    bookmark.order = ChosenOrder();
    Save();
}

ByteValues::Type BookmarkPanel::ChosenType() const
{
    return ByteValues::Type(m_type->currentData().toInt());
}

ByteValues::Order BookmarkPanel::ChosenOrder() const
{
    return m_order->currentIndex() == 1 ? ByteValues::Order::Big : ByteValues::Order::Little;
}

void BookmarkPanel::Refresh()
{
    // An unloaded model counts as an empty path, so closing the image goes through Load and
    // empties the list.
    const QString image = m_model.isLoaded() ? m_model.fileName() : QString();
    // For the same image the rows are rebuilt only when the bytes or the offset style changed,
    // because a rebuild reads the whole range of each checksum bookmark that fits.
    if (image != m_imagePath)
        Load(image);
    else if (m_model.revision() != m_shownRevision || m_model.hexOffsets() != m_shownHex)
        ShowList();
}

// Save As: the document goes on under the new name, and its bookmarks with it.
void BookmarkPanel::CarryTo(const QString &imagePath)
{
    if (imagePath.isEmpty() || imagePath == m_imagePath)
        return;
    // With the new path taken here, the next Refresh sees no change of image and keeps the list in
    // hand instead of loading a side file over it.
    m_imagePath = imagePath;
    m_sidePath = BookmarkFile::PathFor(imagePath);
    // What is held now is written whole under the new name; a side file of
    // the old name that could not be read stays as it is.
    m_damaged = false;
    ShowList();
    if (const auto problem = BookmarkFile::Carry(imagePath, m_bookmarks, m_unknown))
        Tell(tr("The bookmarks could not be saved in %1: %2").arg(m_sidePath, *problem));
}

void BookmarkPanel::Load(const QString &imagePath)
{
    // The path is recorded even when the side file turns out to be unreadable, so Refresh does not
    // try, and report, the same file again and again.
    m_imagePath = imagePath;
    m_sidePath = imagePath.isEmpty() ? QString() : BookmarkFile::PathFor(imagePath);
    m_bookmarks.clear();
    m_unknown = {};
    m_damaged = false;
    if (!m_sidePath.isEmpty()) {
        const BookmarkFile::Loaded loaded = BookmarkFile::Load(m_sidePath);
        m_damaged = !loaded.problem.isEmpty();
        m_bookmarks = loaded.bookmarks;
        // Kept only to be handed back to BookmarkFile when the bookmarks are written.
        m_unknown = loaded.unknown;
        if (m_damaged)
            Tell(loaded.problem + QLatin1Char('\n') + tr("The image is open without them; the file is left as it is."));
    }
    ShowList();
}

void BookmarkPanel::Save()
{
    // The table is redrawn before the file is tried, so an edit shows and stays in memory even
    // when it cannot be written.
    ShowList();
    // An empty side path means no image is loaded, and there is nowhere to write.
    if (m_sidePath.isEmpty())
        return;
    if (m_damaged) {
        Tell(tr("The bookmarks are not saved: %1 could not be read and is left as it is.").arg(m_sidePath));
        return;
    }
    if (const auto problem = BookmarkFile::Save(m_sidePath, m_bookmarks, m_unknown))
        Tell(tr("The bookmarks could not be saved in %1: %2").arg(m_sidePath, *problem));
}

void BookmarkPanel::Tell(const QString &text)
{
    m_dialogs.message(this, {tr("Bookmarks"), text, Dialogs::Icon::Exclamation});
}

QString BookmarkPanel::ShownOffset(qint64 offset) const
{
    return OffsetText::Offset(offset, m_model.hexOffsets());
}

std::optional<quint32> BookmarkPanel::ComputedChecksum(const Bookmark &bookmark)
{
    // A range that ends exactly at the end still counts: offset 100 with length 28 is computed in
    // a document of 128 bytes, length 29 is not.
    if (!bookmark.checksum || bookmark.offset + bookmark.length > m_model.document().Length())
        return std::nullopt;
    ChecksumCalculator calculator(*bookmark.checksum);
    // The last block is cut to what is left, so a range of 10 MiB is read as 4, 4 and 2 MiB and
    // the calculator carries its state from block to block.
    for (qint64 done = 0; done < bookmark.length; done += ReadBlockBytes)
        calculator.Add(m_model.read(ByteOffset(bookmark.offset + done), qMin(ReadBlockBytes, bookmark.length - done)));
    return calculator.Value();
}

// Returns one text per column in the order of the Column enum. The first three are common to all
// bookmarks, and each return adds exactly two more, for value and state.
QStringList BookmarkPanel::RowTexts(const Bookmark &bookmark)
{
    const qint64 length = m_model.document().Length();
    QStringList texts{bookmark.name, ShownOffset(bookmark.offset), QString::number(bookmark.length)};
    // The fit has to be settled before anything is read: the checksum further down is dereferenced
    // without a test and would be empty for a range past the end.
    if (!bookmark.FitsIn(length))
        return texts << ByteValues::PastEnd() << tr("past the end (the image has %1)").arg(OffsetText::Bytes(length));
    if (!bookmark.checksum) {
        // At most ValueBytes are read however long the bookmark is, so a long range costs no more
        // than a short one here.
        const QByteArray bytes = m_model.read(ByteOffset(bookmark.offset), qMin(Bookmark::ValueBytes, bookmark.length));
        return texts << bookmark.ValueText(bytes) << QString();
    }
    const quint32 value = *ComputedChecksum(bookmark);
    const QString shown = bookmark.checksum->Name() + QLatin1Char(' ') + bookmark.checksum->Format(value);
    // A negative result offset means that no stored result is known, so there is nothing to
    // compare and the state stays blank.
    if (bookmark.resultOffset < 0)
        return texts << shown << QString();
    // The comparison is made on bytes, not on numbers: the computed value is laid out in the byte
    // order the bookmark names and then held against what the document has there.
    const QByteArray stored = m_model.read(ByteOffset(bookmark.resultOffset), bookmark.checksum->ResultBytes());
    const bool matches = stored == bookmark.checksum->ResultInOrder(value, bookmark.resultLittleEndian);
    return texts << shown
                 << (matches ? tr("matches at %1").arg(ShownOffset(bookmark.resultOffset))
                             : tr("DOES NOT MATCH at %1 (%2)").arg(ShownOffset(bookmark.resultOffset),
                                                                   QString::fromLatin1(stored.toHex(' ').toUpper())));
}

void BookmarkPanel::ShowList()
{
    // These two are what Refresh compares against, so they are recorded with each rebuild,
    // whichever method asked for it.
    m_shownRevision = m_model.revision();
    m_shownHex = m_model.hexOffsets();
    m_table->setRowCount(int(m_bookmarks.size()));
    for (int row = 0; row < m_bookmarks.size(); ++row) {
        const QStringList texts = RowTexts(m_bookmarks.at(row));
        for (int column = 0; column < ColumnCount; ++column) {
            // New items are made each time. The table owns an item once it is set and deletes the
            // one it replaces, so no pointer to an item may be kept across a rebuild.
            auto *item = new QTableWidgetItem(texts.value(column));
            if (column == StateColumn && texts.value(column).startsWith(tr("DOES NOT MATCH").left(4)))
                item->setForeground(Qt::red);
            m_table->setItem(row, column, item);
        }
    }
    // Every column as wide as its widest text, the name at most a few words.
    m_table->resizeColumnsToContents();
    // With an average character 7 pixels wide the name column stops at 112 pixels, and a longer
    // name is shown shortened.
    const int longestName = 16 * m_table->fontMetrics().averageCharWidth();
    if (m_table->columnWidth(NameColumn) > longestName)
        m_table->setColumnWidth(NameColumn, longestName);
    // sizeHint is worked out from the column widths and texts just set, so the layout has to be
    // told to ask for it again.
    updateGeometry();
}

bool BookmarkPanel::AddSelection()
{
    if (!m_model.isLoaded())
        return false;
    const Selection::Range range = m_model.selected();
    // The suggested name counts on from the list: with three bookmarks held it is "Bookmark 4".
    const auto name = m_dialogs.askText(
        this, {tr("Bookmark"), tr("Name of the bookmark over %1:").arg(OffsetText::Range(range, m_model.hexOffsets())),
               tr("Bookmark %1").arg(m_bookmarks.size() + 1), {}, 0});
    // A name of nothing but blanks is treated like a cancelled dialog, and nothing is added.
    if (!name || name->text.trimmed().isEmpty())
        return false;
    Bookmark bookmark;
    bookmark.name = name->text.trimmed();
    bookmark.offset = BytePosition(range.first).offset().value();
    bookmark.length = range.count;
    bookmark.type = Bookmark::TypeFor(range.count, ChosenType());
    bookmark.order = ChosenOrder();
    m_bookmarks.append(bookmark);
    Save();
    return true;
}

// A negative resultOffset makes a bookmark that shows its checksum without comparing it. Name and
// range are taken as given, and a range past the end is only reported in the list by RowTexts.
void BookmarkPanel::AddChecksum(const QString &name, qint64 offset, qint64 length, const ChecksumDefinition &definition,
                                qint64 resultOffset, bool littleEndian)
{
    Bookmark bookmark;
    bookmark.name = name;
    bookmark.offset = offset;
    bookmark.length = length;
    bookmark.checksum = definition;
    bookmark.resultOffset = resultOffset;
    bookmark.resultLittleEndian = littleEndian;
    m_bookmarks.append(bookmark);
    Save();
}

void BookmarkPanel::JumpTo(int index)
{
    // Callers may pass an index that has no bookmark; it is ignored without a message.
    if (index < 0 || index >= m_bookmarks.size() || !m_model.isLoaded())
        return;
    const Bookmark &bookmark = m_bookmarks.at(index);
    // Selecting the row also makes it current, so the boxes and the buttons follow a jump that did
    // not come from a click.
    m_table->selectRow(index);
    // Only the start has to lie inside. In an image of 256 bytes a bookmark at 255 is reached even
    // if it runs past the end, while one at 256 is refused.
    if (bookmark.offset >= m_model.document().Length()) {
        Tell(tr("\"%1\" starts at %2, past the end of this image.").arg(bookmark.name, ShownOffset(bookmark.offset)));
        return;
    }
    m_model.requestJump(ByteOffset(bookmark.offset), QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}

int BookmarkPanel::CurrentIndex() const
{
    // The list can already be shorter than the table, as in Load and DeleteCurrent before ShowList
    // runs, so the row is checked against the list and not against the table.
    const int row = m_table->currentRow();
    return row >= 0 && row < m_bookmarks.size() ? row : -1;
}

void BookmarkPanel::RenameCurrent()
{
    const int index = CurrentIndex();
    if (index < 0)
        return;
    const auto name = m_dialogs.askText(
        this, {tr("Rename bookmark"), tr("New name:"), m_bookmarks.at(index).name, {}, 0});
    // Cancelling or entering only blanks keeps the old name.
    if (!name || name->text.trimmed().isEmpty())
        return;
    m_bookmarks[index].name = name->text.trimmed();
    Save();
}

void BookmarkPanel::DeleteCurrent()
{
    const int index = CurrentIndex();
    if (index < 0)
        return;
    // Removed at once, without a question. The bookmarks after it move up by one index, and Save
    // redraws the rows to match.
    m_bookmarks.removeAt(index);
    Save();
}

void BookmarkPanel::ApplyFrom()
{
    if (!m_model.isLoaded())
        return;
    Dialogs::FileRequest request;
    request.title = tr("Apply bookmarks from");
    request.folder = QFileInfo(m_imagePath).absolutePath();
    request.filters = {tr("Images and bookmark files (*)")};
    const std::optional<QString> chosen = m_dialogs.chooseFile(this, request);
    if (chosen)
        ApplyFile(*chosen);
}

// The other image's side file, or a side file chosen itself. Bookmarks this
// image has already are not doubled.
bool BookmarkPanel::ApplyFile(const QString &imageOrSideFile)
{
    // A path that already ends like a side file is used as it stands; otherwise it is taken as an
    // image, and its side file is looked up.
    const QString side = imageOrSideFile.endsWith(QLatin1String(".bookmarks.json"))
                             ? imageOrSideFile
                             : BookmarkFile::PathFor(imageOrSideFile);
    if (!QFileInfo::exists(side)) {
        Tell(tr("%1 has no bookmarks (no %2).").arg(QFileInfo(imageOrSideFile).fileName(), QFileInfo(side).fileName()));
        return false;
    }
    const BookmarkFile::Loaded loaded = BookmarkFile::Load(side);
    // A file that reports a problem is refused as a whole, before the list is touched.
    if (!loaded.problem.isEmpty()) {
        Tell(loaded.problem);
        return false;
    }
    for (const Bookmark &bookmark : loaded.bookmarks) {
        // Name, offset and length decide. A bookmark that differs only in type, byte order or
        // checksum counts as known, and the one already here stays. As the list grows during the
        // loop, repeats within the applied file are dropped too.
        const bool known = std::any_of(m_bookmarks.begin(), m_bookmarks.end(), [&](const Bookmark &mine) {
            return mine.name == bookmark.name && mine.offset == bookmark.offset && mine.length == bookmark.length;
        });
        if (!known)
            m_bookmarks.append(bookmark);
    }
    // Also runs when every bookmark was known already, so true means that the file was read, not
    // that something was added.
    Save();
    return true;
}

// Room for every column as the list fills it, so that no value or state is
// cut where the window has the room.
QSize BookmarkPanel::sizeHint() const
{
    // The last column stretches, so its own width says nothing: its texts do.
    const QFontMetrics metrics = m_table->fontMetrics();
    const int margins = 2 * metrics.averageCharWidth();
    // The header's own width is the least the column gets, which also covers an empty list.
    int last = m_table->horizontalHeader()->sectionSizeHint(ColumnCount - 1);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (const QTableWidgetItem *item = m_table->item(row, ColumnCount - 1))
            last = std::max(last, metrics.horizontalAdvance(item->text()) + margins);
    }
    int table = last + m_table->verticalScrollBar()->sizeHint().width() + 2 * m_table->frameWidth();
    for (int column = 0; column < ColumnCount - 1; ++column)
        table += m_table->columnWidth(column);
    // The height of 0 leaves the base hint's height alone. Columns needing 520 pixels give a width
    // of at least 520, and columns needing 300 still give PreferredWidth.
    return QWidget::sizeHint().expandedTo(QSize(std::max(PreferredWidth, table), 0));
}
