#pragma once

#include "editor/core/bookmarks.h"

#include <QJsonObject>
#include <QWidget>

class QComboBox;
class QTableWidget;
class Dialogs;
class EditorModel;

// The bookmarks of the open image: a list with name, offset, length and the
// value there in a chosen type, kept in the image's side file. A click or
// Ctrl+1..9 goes to a bookmark; checksum bookmarks show their value computed
// anew after every change, and say when the stored result no longer matches.
class BookmarkPanel : public QWidget
{
    Q_OBJECT

public:
    // Wide enough for every column; on a small screen the panel gives way
    // and its table scrolls, so the editor still fits the screen.
    static constexpr int PreferredWidth = 440;
    enum Column { NameColumn, OffsetColumn, LengthColumn, ValueColumn, StateColumn, ColumnCount };

    BookmarkPanel(EditorModel &model, Dialogs &dialogs, QWidget *parent = nullptr);

    // Follows the editor: loads the side file of a newly opened image and
    // shows the values as the document now holds them.
    void Refresh();
    // The document was saved under a new name: its bookmarks go with it.
    void CarryTo(const QString &imagePath);
    QSize sizeHint() const override;

    // Names the selection (Ctrl+B); false when the user cancelled.
    bool AddSelection();
    // Adds a checksum bookmark over a range, with where its result is kept.
    void AddChecksum(const QString &name, qint64 offset, qint64 length, const ChecksumDefinition &definition,
                     qint64 resultOffset, bool littleEndian);
    void JumpTo(int index);
    void RenameCurrent();
    void DeleteCurrent();
    // "Apply bookmarks from...": lays another image's bookmarks on this one.
    void ApplyFrom();
    bool ApplyFile(const QString &imageOrSideFile);

    const QList<Bookmark> &Bookmarks() const { return m_bookmarks; }
    QTableWidget *Table() const { return m_table; }
    QComboBox *TypeChoice() const { return m_type; }
    QComboBox *OrderChoice() const { return m_order; }
    // The value of a checksum bookmark over the document now; nothing when it
    // lies past the end.
    std::optional<quint32> ComputedChecksum(const Bookmark &bookmark);

private:
    void Load(const QString &imagePath);
    void Save();
    void ShowList();
    QStringList RowTexts(const Bookmark &bookmark);
    QString ShownOffset(qint64 offset) const;
    void ShowChoices();
    void ChoiceChanged();
    ByteValues::Type ChosenType() const;
    ByteValues::Order ChosenOrder() const;
    int CurrentIndex() const;
    void Tell(const QString &text);

    EditorModel &m_model;
    Dialogs &m_dialogs;
    QTableWidget *m_table = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_order = nullptr;
    QString m_imagePath;
    QString m_sidePath;
    QList<Bookmark> m_bookmarks;
    QJsonObject m_unknown;
    // The side file could not be read: it is left as it is, never written over.
    bool m_damaged = false;
    qint64 m_shownRevision = -1;
    bool m_shownHex = false;
};
