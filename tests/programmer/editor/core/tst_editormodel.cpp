/*
 * Drives an EditorModel through loading, writing, undoing and clearing, with a temporary folder
 * for its working file. Qt Test calls init() before each test row, so each starts with an empty
 * folder. Tests build a model from a function that returns the working file's path, and load()
 * then fills it in the order document, session, file details. Positions count from 1, while byte
 * arrays and image spans count from 0, so the checks convert between the two.
 */
#include "editor/core/editormodel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ten bytes at positions 1 to 10, each with a different value, so a write that lands one place off
// shows in a comparison.
const QByteArray Bytes = QByteArray::fromHex("00112233445566778899");

} // namespace

// The editor's model without a window: what a write does to it, and what
// is left after it is cleared.
class tst_EditorModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void write_data();
    void write();
    void writeIsOneUndoStep();
    void writeFollowsGivenPositionsOfATextFile();
    void clearLeavesAFreshModel();
    void freshModelStillFollowsItsChanges();

private:
    // A model with a document of Bytes, opened from "image.hex".
    void load(EditorModel &model, ImageFormat format = ImageFormat::Raw);

    // Assigning a new folder in init() destroys the last one, which removes its files as well.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString workPath() const { return m_dir->filePath(QStringLiteral("work.tmp")); }
};

void tst_EditorModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A QVERIFY that fails here only leaves this helper; the calling test is marked as failed but runs
// on. The session is reset once the bytes are in, because the tests count on starting unmodified
// and with no undo step.
void tst_EditorModel::load(EditorModel &model, ImageFormat format)
{
    QVERIFY(model.document().LoadBytes(Bytes));
    model.session().Reset();
    model.setLoaded(QStringLiteral("image.hex"), format, QStringLiteral("HDR"));
}

void tst_EditorModel::write_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("written");

    const QByteArray two = QByteArray::fromHex("AABB");
    QTest::newRow("at the first byte") << true << false << qint64(1) << two << true;
    // Two bytes at 9 cover 9 and 10, and 10 is the last position there is.
    QTest::newRow("ending on the last byte") << true << false << qint64(9) << two << true;
    // The first byte would still fit at 10 and the second would need 11, so neither may be
    // written.
    QTest::newRow("one past the last byte") << true << false << qint64(10) << two << false;
    QTest::newRow("position 0") << true << false << qint64(0) << two << false;
    // An empty write at a valid position counts as refused: it returns false and sends no signal.
    QTest::newRow("nothing to write") << true << false << qint64(1) << QByteArray() << false;
    QTest::newRow("no document") << false << false << qint64(1) << two << false;
    QTest::newRow("busy") << true << true << qint64(1) << two << false;
}

// A write goes in whole or not at all, and is announced once.
void tst_EditorModel::write()
{
    QFETCH(bool, loaded);
    QFETCH(bool, busy);
    QFETCH(qint64, position);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, written);

    EditorModel model([this] { return workPath(); });
    if (loaded)
        load(model);
    // Set after the load, so that only the write meets the flag.
    model.busyFlag() = busy;
    // The spy and the revision are taken after the load, so what loading announces is not counted
    // as part of the write.
    QSignalSpy changed(&model, &EditorModel::changed);
    const qint64 revision = model.revision();

    QCOMPARE(model.write(BytePosition(position), bytes), written);

    QCOMPARE(changed.count(), written ? 1 : 0);
    QCOMPARE(model.revision() != revision, written);
    QCOMPARE(model.session().IsModified(), written);
    if (loaded) {
        QByteArray expected = Bytes;
        // Position 9 is index 8. Replacing as many bytes as are inserted keeps the length at ten.
        if (written)
            expected.replace(position - 1, bytes.size(), bytes);
        QCOMPARE(model.read(BytePosition(1), Bytes.size()), expected);
    }
}

void tst_EditorModel::writeIsOneUndoStep()
{
    EditorModel model([this] { return workPath(); });
    load(model);
    QVERIFY(model.write(BytePosition(3), QByteArray::fromHex("DEADBEEF")));
    // The last change is the first position of the write, not its end at 6.
    QCOMPARE(model.lastChange(), 3);
    QVERIFY(model.session().Undo());
    QCOMPARE(model.read(BytePosition(1), Bytes.size()), Bytes);
    // With one Undo() everything is back and nothing more can be undone, which proves the four
    // bytes made a single step.
    QVERIFY(!model.session().CanUndo());
    QVERIFY(!model.session().IsModified());
}

// A file with holes writes back what it gave plus what was written since.
void tst_EditorModel::writeFollowsGivenPositionsOfATextFile()
{
    EditorModel model([this] { return workPath(); });
    load(model, ImageFormat::IntelHex);
    model.setSparse(true);
    model.given() = GivenPositions({ImageSpan{0, 2}});
    QVERIFY(model.write(BytePosition(5), QByteArray::fromHex("0102")));
    // Spans count from 0 and leave out their end: two bytes at position 5 are offsets 4 and 5, so
    // {4, 6}. Offsets 2 and 3 stay a hole, and the spans are not joined.
    const QList<ImageSpan> expected{ImageSpan{0, 2}, ImageSpan{4, 6}};
    QCOMPARE(model.given().spans(), expected);
}

// Moves the model away from its defaults first, since a clear() that forgot a value could not be
// noticed if that value had never changed.
void tst_EditorModel::clearLeavesAFreshModel()
{
    EditorModel model([this] { return workPath(); });
    load(model, ImageFormat::IntelHex);
    model.setSparse(true);
    model.given() = GivenPositions({ImageSpan{0, 4}});
    model.savedGiven() = model.given();
    model.selection().SetAnchor(2);
    model.setHexOffsets(true);
    QVERIFY(model.write(BytePosition(1), QByteArray::fromHex("FF")));
    const quint64 number = model.documentNumber();
    const qint64 revision = model.revision();
    // Proves the working file was there, so that its absence after clear() means something.
    QVERIFY(QFile::exists(workPath()));

    model.clear();

    const EditorModel fresh([this] { return workPath(); });
    QCOMPARE(model.isLoaded(), fresh.isLoaded());
    QCOMPARE(model.fileName(), fresh.fileName());
    QCOMPARE(model.format(), fresh.format());
    QCOMPARE(model.header(), fresh.header());
    QCOMPARE(model.isSparse(), fresh.isSparse());
    QVERIFY(model.given().isEmpty());
    QVERIFY(model.savedGiven().isEmpty());
    QCOMPARE(model.hasSelection(), fresh.hasSelection());
    QCOMPARE(model.hexOffsets(), fresh.hexOffsets());
    QCOMPARE(model.lastChange(), fresh.lastChange());
    QVERIFY(!model.session().CanUndo());
    QVERIFY(!model.session().IsModified());
    QVERIFY(!model.document().IsOpen());
    QCOMPARE(model.document().Length(), 0);
    QVERIFY(!model.sums().IsValid());
    QVERIFY(!model.compare().IsActive());
    QVERIFY(!QFile::exists(workPath()));
    // What a panel remembers of the last document never matches the next.
    QCOMPARE(model.documentNumber(), number);
    // Both counters are held against their values before clear(), not against the new model's,
    // because clearing must not set them back.
    QCOMPARE(model.revision(), revision);
    QVERIFY(!model.write(BytePosition(1), QByteArray::fromHex("00")));
}

// Changes after a clear reach the model's followers as before it.
void tst_EditorModel::freshModelStillFollowsItsChanges()
{
    // Declared before the model so that it outlives it: locals are destroyed in reverse order, and
    // the model is handed this address.
    std::mutex lock;
    EditorModel model([this] { return workPath(); });
    model.setWriteLock(&lock);
    load(model);
    model.clear();
    load(model);
    // Created after the second load, so that only the write below is counted.
    QSignalSpy replaced(&model, &EditorModel::bytesReplaced);
    const qint64 revision = model.revision();
    QVERIFY(model.write(BytePosition(2), QByteArray::fromHex("AB")));
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(replaced.at(0).at(0).toLongLong(), 2);
    QCOMPARE(model.revision(), revision + 1);
    // Two loads give number 2; the clear() between them neither takes a number nor starts the
    // count again.
    QCOMPARE(model.documentNumber(), 2u);
}

QTEST_GUILESS_MAIN(tst_EditorModel)
#include "tst_editormodel.moc"
