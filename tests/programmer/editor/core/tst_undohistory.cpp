/*
 * Makes edits, undoes and redoes them, and compares the bytes, the step counts and the modified
 * state with what is expected. Open() writes the starting bytes to an image and loads it into a
 * WorkDocument; an EditSession on top of it changes the document and records each change in its
 * UndoHistory. Run() drives the session from a short script, so that a table row can hold a whole
 * sequence of edits. The random test does without document and session: it changes a byte array
 * itself and uses the history alone. Positions count from 1 throughout.
 */
#include "editor/core/editsession.h"
#include "editor/core/undohistory.h"
#include "editor/core/workdocument.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ten bytes at positions 1 to 10, so the digit at position p is p - 1.
constexpr char Original[] = "0123456789";

// Runs a script of edits: "w3=4142" writes 41 42 from position 3, "f2+5=FF"
// fills five bytes from position 2 with FF, "u" undoes, "r" redoes and "s"
// saves.
void Run(EditSession &session, const QString &script)
{
    // Skipping empty parts makes an empty script run no step at all.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = step.front();
        // The results of undo and redo are not checked here, since some scripts go past either end
        // on purpose.
        if (kind == u'u') {
            session.Undo();
        } else if (kind == u'r') {
            session.Redo();
        } else if (kind == u's') {
            session.MarkSaved();
        } else if (kind == u'w') {
            const qint64 position = step.sliced(1).section(u'=', 0, 0).toLongLong();
            // A failed QVERIFY leaves Run() alone: the failure is recorded, but the calling test
            // goes on to its own checks.
            QVERIFY(session.Write(position, QByteArray::fromHex(step.section(u'=', 1).toLatin1())));
        } else if (kind == u'f') {
            // For "f2+5=FF" this is "2+5", split below at the plus sign into position 2 and count
            // 5.
            const QString where = step.sliced(1).section(u'=', 0, 0);
            const quint8 value = quint8(step.section(u'=', 1).toUInt(nullptr, 16));
            QVERIFY(session.Fill(where.section(u'+', 0, 0).toLongLong(), where.section(u'+', 1).toLongLong(), value));
        }
    }
}

} // namespace

// Undo and redo of every byte change, the saved state among them, and the
// compact log with its spill file for large changes.
class tst_UndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editSequences_data();
    void editSequences();
    void writesOutsideTheDocumentAreRefused();
    void largeChangesAreSpilledAndUndone();
    void droppedRedoFreesTheSpillFile();
    void stoppedFillKeepsItsPartAsOneStep();
    void handlerHearsEveryChange();
    void revertReturnsToTheSave_data();
    void revertReturnsToTheSave();
    void changedSinceSave_data();
    void changedSinceSave();
    void randomEditsUndoToTheOpening();

private:
    std::unique_ptr<WorkDocument> Open(const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and each data row, so every run starts in an empty
// folder. Assigning the new folder deletes the one before it.
void tst_UndoHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Returns null when the image cannot be written or loaded, so callers check the result before they
// build a session on it.
std::unique_ptr<WorkDocument> tst_UndoHistory::Open(const QByteArray &bytes)
{
    const QString image = m_dir->filePath(QStringLiteral("image.bin"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    file.close();
    const QString work = m_dir->filePath(QStringLiteral("hexfiletemp.tmp"));
    // The path is captured by value because the function object outlives this call inside the
    // document.
    auto document = std::make_unique<WorkDocument>([work] { return work; });
    return document->Load(image, nullptr) ? std::move(document) : nullptr;
}

void tst_UndoHistory::editSequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("modified");
    // The last two columns are the steps that can still be undone and redone once the script has
    // run.
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("redos");
    QTest::newRow("no edit") << "" << QByteArray(Original) << false << 0 << 0;
    QTest::newRow("one byte") << "w1=41" << QByteArray("A123456789") << true << 1 << 0;
    QTest::newRow("undone") << "w1=41 u" << QByteArray(Original) << false << 0 << 1;
    QTest::newRow("redone") << "w1=41 u r" << QByteArray("A123456789") << true << 1 << 0;
    // 30 is the '0' already there. The write still counts as a step and as a modification, as
    // neither depends on the bytes being different.
    QTest::newRow("same value still modifies") << "w1=30" << QByteArray(Original) << true << 1 << 0;
    // The second undo finds nothing left and must change neither the bytes nor the counts.
    QTest::newRow("undo past the opening") << "w1=41 u u" << QByteArray(Original) << false << 0 << 1;
    QTest::newRow("redo past the last") << "w1=41 r" << QByteArray("A123456789") << true << 1 << 0;
    // Writes to the same byte are not merged, so one undo brings back the 41 of the first write.
    QTest::newRow("same byte twice, one undo") << "w1=41 w1=42 u" << QByteArray("A123456789") << true << 1 << 1;
    QTest::newRow("same byte twice, two undos") << "w1=41 w1=42 u u" << QByteArray(Original) << false << 0 << 2;
    // The bytes equal the opening, but the save was made with 41 in place, so the document counts
    // as modified.
    QTest::newRow("saved, then undone") << "w1=41 s u" << QByteArray(Original) << true << 0 << 1;
    QTest::newRow("saved, undone, redone") << "w1=41 s u r" << QByteArray("A123456789") << false << 1 << 0;
    // Undoing w2 puts '1' back at position 2, and w3 then replaces the redo step, which leaves w1
    // and w3 to undo.
    QTest::newRow("new edit drops redo") << "w1=41 w2=42 u w3=43" << QByteArray("A1C3456789") << true << 2 << 0;
    // The save belongs to the state after w1, and w2 discards the redo step leading there. Undoing
    // w2 gives the opening bytes, yet no undo or redo can reach the saved state, so the document
    // stays modified.
    QTest::newRow("saved state dropped") << "w1=41 s u w2=42 u" << QByteArray(Original) << true << 0 << 1;
    QTest::newRow("saved after undo") << "w1=41 u s r" << QByteArray("A123456789") << true << 1 << 0;
    // The save was made with the write undone, so the last undo leads back to it and clears the
    // modified state.
    QTest::newRow("saved after undo, back") << "w1=41 u s r u" << QByteArray(Original) << false << 0 << 1;
    QTest::newRow("paste is one step") << "w4=58595A" << QByteArray("012XYZ6789") << true << 1 << 0;
    QTest::newRow("paste undone") << "w9=41 w4=58595A u" << QByteArray("01234567A9") << true << 1 << 1;
    // Two bytes from position 9 take up 9 and 10, the last that fit.
    QTest::newRow("paste at the end") << "w9=5859" << QByteArray("01234567XY") << true << 1 << 0;
    QTest::newRow("fill is one step") << "f2+5=2D" << QByteArray("0-----6789") << true << 1 << 0;
    QTest::newRow("fill undone") << "f2+5=2D u" << QByteArray(Original) << false << 0 << 1;
    // The fill covers all ten bytes, and its undo must restore the earlier write at position 3 as
    // well as the untouched digits.
    QTest::newRow("fill over a write, undone") << "w3=41 f1+10=2E u" << QByteArray("01A3456789") << true << 1 << 1;
    QTest::newRow("everything undone and redone")
        << "w1=41 f2+3=2D w10=5A u u u r r r" << QByteArray("A---45678Z") << true << 3 << 0;
}

void tst_UndoHistory::editSequences()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, expected);
    QFETCH(bool, modified);
    QFETCH(int, undos);
    QFETCH(int, redos);
    auto document = Open(Original);
    QVERIFY(document);
    // The session works on the document by reference; declared after it, it is destroyed first.
    EditSession session(*document, m_dir->path());
    Run(session, script);
    // Asking for 100 bytes returns the ten that exist, so a document that had grown would show up
    // too.
    QCOMPARE(document->Read(1, 100), expected);
    QCOMPARE(session.IsModified(), modified);
    QCOMPARE(session.History().UndoCount(), undos);
    QCOMPARE(session.History().RedoCount(), redos);
}

void tst_UndoHistory::writesOutsideTheDocumentAreRefused()
{
    auto document = Open(Original);
    QVERIFY(document);
    EditSession session(*document, m_dir->path());
    // Two bytes from position 10 would end at 11. A change that does not fit is refused whole, not
    // cut short.
    QVERIFY(!session.Write(10, "AB"));
    QVERIFY(!session.Write(0, "A"));
    QVERIFY(!session.Write(11, "A"));
    QVERIFY(!session.Fill(8, 4, 0xFF));
    // A fill of no bytes is refused as well, so it cannot leave an empty step behind.
    QVERIFY(!session.Fill(1, 0, 0xFF));
    QVERIFY(!session.CanUndo());
    QVERIFY(!session.IsModified());
    QCOMPARE(document->Read(1, 100), QByteArray(Original));
}

// A fill of the whole of a large document and a large paste keep their old
// bytes in the spill file, not in memory, and come back block by block.
void tst_UndoHistory::largeChangesAreSpilledAndUndone()
{
    // Three fill blocks and 70000 bytes more, so the fill and its undo have to work in several
    // pieces.
    QByteArray original(3 * EditSession::FillBlockBytes + 70000, Qt::Uninitialized);
    // i * 13 alone repeats every 256 bytes; adding i / 4099 shifts the pattern as it goes on, so a
    // block put back in the wrong place does not match.
    for (qsizetype i = 0; i < original.size(); ++i)
        original[i] = char(i * 13 + i / 4099);
    auto document = Open(original);
    QVERIFY(document);
    EditSession session(*document, m_dir->path());
    const QByteArray paste(200000, 'p');
    QVERIFY(session.Write(1000, paste));
    QVERIFY(session.Fill(1, original.size(), 0xFF));
    QCOMPARE(document->Read(1, original.size()), QByteArray(original.size(), '\xFF'));
    // The paste needs its old and its new bytes, 200000 each, and the fill the old bytes of the
    // whole document. The fill's new bytes are a single value and need no room here.
    QVERIFY(session.History().SpilledBytes() >= original.size() + 2 * paste.size());
    QVERIFY(session.History().MemoryBytes() < 4096);
    QVERIFY(session.Undo());
    QByteArray pasted = original;
    // Position 1000 is index 999 in the array.
    pasted.replace(999, paste.size(), paste);
    QCOMPARE(document->Read(1, original.size()), pasted);
    QVERIFY(session.Undo());
    QCOMPARE(document->Read(1, original.size()), original);
    // Redoing the paste checks that its new bytes, too, can be read back from the spill file.
    QVERIFY(session.Redo());
    QVERIFY(session.Redo());
    QCOMPARE(document->Read(1, original.size()), QByteArray(original.size(), '\xFF'));
}

void tst_UndoHistory::droppedRedoFreesTheSpillFile()
{
    auto document = Open(QByteArray(300000, 'a'));
    QVERIFY(document);
    EditSession session(*document, m_dir->path());
    QVERIFY(session.Write(1, "b"));
    QVERIFY(session.Fill(1, 300000, 0x00));
    QVERIFY(session.History().SpilledBytes() > 0);
    QVERIFY(session.Undo());
    // A new edit after an undo drops the fill's redo step, the one step with spilled bytes, so the
    // count must fall to 0. The two small writes are still undone below, from memory.
    QVERIFY(session.Write(2, "c"));
    QCOMPARE(session.History().SpilledBytes(), 0);
    QVERIFY(session.Undo());
    QVERIFY(session.Undo());
    QCOMPARE(document->Read(1, 300000), QByteArray(300000, 'a'));
    QVERIFY(!session.IsModified());
}

void tst_UndoHistory::stoppedFillKeepsItsPartAsOneStep()
{
    const qint64 length = 3 * EditSession::FillBlockBytes;
    auto document = Open(QByteArray(length, 'a'));
    QVERIFY(document);
    EditSession session(*document, m_dir->path());
    QList<qint64> seen;
    // The progress function returns false on its first call. The fill stops after that block but
    // still reports success, because the part it did is a valid step.
    QVERIFY(session.Fill(1, length, 0x00, [&seen](qint64 done, qint64) {
        seen.append(done);
        return false;
    }));
    QCOMPARE(seen, QList<qint64>{EditSession::FillBlockBytes});
    // The last filled byte and the first untouched one. The length is given because the text
    // begins with a zero byte.
    QCOMPARE(document->Read(EditSession::FillBlockBytes, 2), QByteArray("\0a", 2));
    QCOMPARE(session.History().UndoCount(), 1);
    QVERIFY(session.Undo());
    QCOMPARE(document->Read(1, length), QByteArray(length, 'a'));
}

// Undo and redo tell the handler what they put back, the same way as edits.
void tst_UndoHistory::handlerHearsEveryChange()
{
    auto document = Open(Original);
    QVERIFY(document);
    EditSession session(*document, m_dir->path());
    // Changed by the handler alone, the copy ends up equal to the document only if no change goes
    // unreported.
    QByteArray mirror(Original);
    session.setChangeHandler([&mirror](qint64 position, QByteArrayView before, QByteArrayView after) {
        // The old bytes reported must be those the copy holds now, which catches a wrong order as
        // well as wrong contents.
        QCOMPARE(QByteArrayView(mirror).sliced(position - 1, before.size()), before);
        mirror.replace(position - 1, after.size(), after.toByteArray());
    });
    // Three edits, then back to one, up to two, down to none and up to three again. The fill and
    // the last write overlap at position 3, so their order matters.
    Run(session, QStringLiteral("w1=41 f3+4=00 w2=4243 u u r u u r r r"));
    QCOMPARE(mirror, document->Read(1, 100));
}

void tst_UndoHistory::revertReturnsToTheSave_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("reverted");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("nothing to revert") << "" << true << QByteArray(Original);
    QTest::newRow("edits since opening") << "w1=41 f3+2=2D" << true << QByteArray(Original);
    QTest::newRow("edits since a save") << "w1=41 s w2=42" << true << QByteArray("A123456789");
    // The save lies ahead after two undos, so reverting has to redo both writes.
    QTest::newRow("undone past the save") << "w1=41 w2=42 s u u" << true << QByteArray("AB23456789");
    // The new edit dropped the way back to the save. Revert() then returns false and leaves the
    // bytes and the modified state as they are.
    QTest::newRow("save no longer reachable") << "w1=41 s u w2=42" << false << QByteArray("0B23456789");
}

void tst_UndoHistory::revertReturnsToTheSave()
{
    QFETCH(QString, script);
    QFETCH(bool, reverted);
    QFETCH(QByteArray, expected);
    auto document = Open(Original);
    QVERIFY(document);
    EditSession session(*document, m_dir->path());
    Run(session, script);
    QCOMPARE(session.Revert(), reverted);
    QCOMPARE(document->Read(1, 100), expected);
    QCOMPARE(session.IsModified(), !reverted);
}

void tst_UndoHistory::changedSinceSave_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("marks");
    QTest::newRow("nothing") << "" << "..........";
    // One mark for each byte: the write touches position 2 and the fill 5, 6 and 7.
    QTest::newRow("written") << "w2=41 f5+3=00" << ".x..xxx...";
    QTest::newRow("saved") << "w2=41 s" << "..........";
    QTest::newRow("after a save") << "w2=41 s w10=42" << ".........x";
    QTest::newRow("undone to the save") << "w2=41 s w10=42 u" << "..........";
    // Position 2 holds its opening value again, but the save had 41 there, so it counts as
    // changed.
    QTest::newRow("undone past the save") << "w2=41 s u" << ".x........";
    // With the save out of reach, the write at 3 is marked and the undone one at 2 is not.
    QTest::newRow("save unreachable") << "w2=41 s u w3=42" << "..x.......";
}

void tst_UndoHistory::changedSinceSave()
{
    QFETCH(QString, script);
    QFETCH(QString, marks);
    auto document = Open(Original);
    QVERIFY(document);
    EditSession session(*document, m_dir->path());
    Run(session, script);
    // Takes a first position and a count; bit 0 stands for position 1.
    const QBitArray changed = session.ChangedSinceSave(1, 10);
    QString seen;
    for (qsizetype i = 0; i < changed.size(); ++i)
        seen += changed.testBit(i) ? u'x' : u'.';
    QCOMPARE(seen, marks);
    QCOMPARE(session.ChangedSinceSave(3, 2).size(), 2);
}

// Many edits of every kind, on a document in memory: undoing all of them
// gives the opening back, redoing all gives the last state.
void tst_UndoHistory::randomEditsUndoToTheOpening()
{
    // A fixed seed repeats the same edits on each run, so a failure can be reproduced.
    QRandomGenerator random(7);
    QByteArray document(1 << 20, Qt::Uninitialized);
    for (char &byte : document)
        byte = char(random.generate());
    const QByteArray opening = document;
    UndoHistory history(m_dir->path());
    for (int edit = 0; edit < 20000; ++edit) {
        // Each thousandth edit covers 70000 to 169999 bytes, the others 1 to 8, so large and small
        // steps mix in one history.
        const bool big = edit % 1000 == 0;
        const qint64 length = big ? 70000 + random.bounded(100000) : 1 + random.bounded(big ? 1 : 8);
        const qint64 offset = random.bounded(document.size() - length);
        const QByteArray before = document.mid(offset, length);
        QByteArray after(length, char(random.bounded(256)));
        if (edit % 3 == 0) {
            // Edits 0, 3, 6 and so on are fills, recorded by their one value. Edit 0 is a large
            // fill and edit 1000 a large write, so both kinds occur in both sizes.
            QVERIFY(history.RecordFill(offset + 1, before, quint8(after.at(0))));
        } else {
            for (char &byte : after)
                byte = char(random.generate());
            QVERIFY(history.Record(offset + 1, before, after));
        }
        // The history just records, so the array is changed here, after the old bytes have been
        // copied.
        document.replace(offset, length, after);
    }
    const QByteArray last = document;
    // Puts one change into the array, but refuses if the bytes there are not those the history
    // expects to replace, so a step out of order fails at once.
    const auto apply = [&document](qint64 position, QByteArrayView before, QByteArrayView after) {
        if (QByteArrayView(document).sliced(position - 1, before.size()) != before)
            return false;
        document.replace(position - 1, after.size(), after.toByteArray());
        return true;
    };
    while (history.CanUndo())
        QVERIFY(history.Undo(apply));
    QVERIFY(document == opening);
    // Nothing was marked as saved, so the opening is the clean state that undoing everything must
    // reach.
    QVERIFY(history.IsClean());
    while (history.CanRedo())
        QVERIFY(history.Redo(apply));
    QVERIFY(document == last);
}

QTEST_GUILESS_MAIN(tst_UndoHistory)
#include "tst_undohistory.moc"
