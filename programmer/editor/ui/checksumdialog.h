#pragma once

#include "checksum/checksumdefinition.h"
#include "editor/core/checksumrange.h"

#include <QDialog>

class BookmarkPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class Dialogs;
class EditorModel;

// Checksum over the selection, or the whole document without one: a preset
// or a CRC of any parameters, the result written into the document at an
// offset in either byte order (one undo step), or kept as a checksum
// bookmark that is checked after every change.
class ChecksumDialog : public QDialog
{
    Q_OBJECT

public:
    ChecksumDialog(EditorModel &model, Dialogs &dialogs, BookmarkPanel &bookmarks, QWidget *parent = nullptr);

    // The range (offset from 0) the dialog computes over: the editor's
    // selection as it now is.
    void TakeRange();
    qint64 RangeOffset() const { return m_range.offset; }
    qint64 RangeLength() const { return m_range.length; }
    // Follows the editor while shown: the range follows the selection, the
    // result the document, and the dialog closes with the document.
    void FollowEditor();

    void SetDefinition(const ChecksumDefinition &definition);
    // The definition as the fields now read; nothing, with the reason
    // shown, when they do not describe one.
    std::optional<ChecksumDefinition> Definition();
    std::optional<quint32> Compute();
    // Writes the result at the offset (from 0); false, with a message, when
    // it does not fit or would lie in the range it sums.
    bool WriteResult(qint64 offset, bool littleEndian);
    // "Write result at offset...": asks for the offset and the order.
    void AskWrite();
    void StoreAsBookmark();

    QLabel *ResultLabel() const { return m_result; }
    QLabel *RangeLabel() const { return m_over; }

private:
    void PresetChosen(int index);
    void ParametersChanged();
    void Tell(const QString &text);

    EditorModel &m_model;
    Dialogs &m_dialogs;
    BookmarkPanel &m_bookmarks;
    QComboBox *m_algorithm = nullptr;
    QSpinBox *m_width = nullptr;
    QLineEdit *m_polynomial = nullptr;
    QLineEdit *m_initial = nullptr;
    QLineEdit *m_finalXor = nullptr;
    QCheckBox *m_reflectIn = nullptr;
    QCheckBox *m_reflectOut = nullptr;
    QLabel *m_over = nullptr;
    QLabel *m_result = nullptr;
    ChecksumRange m_range;
    bool m_shownHex = false;
    qint64 m_computedRevision = -1;
    quint64 m_documentNumber = 0;
    // The last result written, for a checksum bookmark that keeps its place.
    qint64 m_writtenAt = -1;
    bool m_writtenLittle = true;
    bool m_setting = false;
};
