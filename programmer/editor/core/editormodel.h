#pragma once

#include "editor/core/checksums.h"
#include "editor/core/comparecontroller.h"
#include "editor/core/editsession.h"
#include "editor/core/givenpositions.h"
#include "editor/core/byteposition.h"
#include "editor/core/selection.h"
#include "editor/core/workdocument.h"
#include "formats/imageformat.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

// What the editor works on, free of widgets: the document with its undo
// session, the comparison, the checksums, the selection and the positions a
// text file gave, with the file it came from. The window and every panel
// read it and follow its one change signal; a panel's bytes go in through
// write(), each as one undo step. clear() makes it a fresh model (no
// document); the object itself stays, so whoever holds it keeps holding it.
class EditorModel : public QObject
{
    Q_OBJECT

public:
    using CursorSource = std::function<qint64()>;

    explicit EditorModel(WorkDocument::PathSource workPath, QObject *parent = nullptr);
    ~EditorModel() override;

    // No document: everything as a new model has it. The counts of documents
    // and changes and the busy flag carry on: they belong to the editor's life.
    void clear();

    WorkDocument &document() { return m_state->document; }
    const WorkDocument &document() const { return m_state->document; }
    EditSession &session() { return m_state->session; }
    const EditSession &session() const { return m_state->session; }
    CompareController &compare() { return m_state->compare; }
    const CompareController &compare() const { return m_state->compare; }
    Checksums &sums() { return m_state->sums; }
    const Checksums &sums() const { return m_state->sums; }
    ::Selection &selection() { return m_state->selection; }
    const ::Selection &selection() const { return m_state->selection; }
    // The positions (from 0) a text file gave plus those written since, as
    // of now and as of the last save; only kept for a file with holes.
    GivenPositions &given() { return m_state->given; }
    GivenPositions &savedGiven() { return m_state->savedGiven; }
    bool isSparse() const { return m_state->sparse; }
    void setSparse(bool sparse) { m_state->sparse = sparse; }

    // The user's file, how it is written back, and an S-record file's header.
    bool isLoaded() const { return m_state->loaded; }
    QString fileName() const { return m_state->fileName; }
    ImageFormat format() const { return m_state->format; }
    QString header() const { return m_state->header; }
    // A document is open from the file; the count of documents moves on.
    void setLoaded(const QString &fileName, ImageFormat format, const QString &header);
    void setFormat(ImageFormat format, const QString &header);
    // Save As wrote the document under a new name, which is now its file.
    void rename(const QString &fileName);

    // Counts every change of the document's bytes.
    // It carries on past clear(), so that a count seen before still differs.
    qint64 revision() const { return m_revision; }
    // Position (from 1) of the last change; 0 before the first.
    qint64 lastChange() const { return m_state->lastChange; }
    // Counts the documents opened, so that a tool can tell the document it
    // was opened on from the next one.
    quint64 documentNumber() const { return m_documentNumber; }

    // The base offsets are shown in, everywhere.
    bool hexOffsets() const { return m_state->hexOffsets; }
    void setHexOffsets(bool hex);

    // The cursor is where the window's pane has it: position (from 1) of the
    // current byte, 0 without a document.
    void setCursorSource(CursorSource source) { m_cursor = std::move(source); }
    qint64 cursor() const { return isLoaded() && m_cursor ? m_cursor() : 0; }
    // The selected bytes with the cursor where it is.
    ::Selection::Range selected() const { return m_state->selection.RangeAt(cursor()); }
    bool hasSelection() const { return m_state->selection.IsActive(); }

    // A copy in or a write-back runs: nothing else may write meanwhile.
    bool isBusy() const { return m_busy; }
    bool &busyFlag() { return m_busy; }
    // Held around each write, for a reader of the work file on another thread.
    void setWriteLock(std::mutex *lock);

    // Up to count bytes from the position on.
    QByteArray read(BytePosition position, qint64 count) { return m_state->document.Read(position.value(), count); }
    // Bytes written from the position on as one undo step, followed by
    // one changed(). False, with nothing changed, when there is no document,
    // the editor is busy, or they do not fit in the document.
    bool write(BytePosition position, QByteArrayView bytes);

    // Whoever follows the model looks again (the cursor moved, the offsets'
    // base changed, the sums are in).
    void refresh() { emit changed(); }
    // A panel asks for the cursor to go to the position; with stretch the
    // selection reaches from where the cursor was.
    void requestJump(BytePosition position, bool stretch) { emit jumpRequested(position.value(), stretch); }

signals:
    void changed();
    // Every change of bytes in the document, as the session makes it (under
    // the write lock, before changed()).
    void bytesReplaced(qint64 position, QByteArrayView before, QByteArrayView after);
    void jumpRequested(qint64 position, bool stretch);
    void renamed(const QString &fileName);

private:
    struct State
    {
        explicit State(const WorkDocument::PathSource &workPath)
            : document(workPath)
        {
        }
        WorkDocument document;
        EditSession session{document};
        CompareController compare;
        Checksums sums;
        ::Selection selection;
        GivenPositions given;
        GivenPositions savedGiven;
        bool sparse = false;
        bool loaded = false;
        QString fileName;
        ImageFormat format = ImageFormat::Raw;
        QString header;
        qint64 lastChange = 0;
        bool hexOffsets = false;
    };

    void attach();
    void onChange(qint64 position, QByteArrayView before, QByteArrayView after);

    WorkDocument::PathSource m_workPath;
    std::unique_ptr<State> m_state;
    CursorSource m_cursor;
    std::mutex *m_writeLock = nullptr;
    qint64 m_revision = 0;
    quint64 m_documentNumber = 0;
    bool m_busy = false;
};
