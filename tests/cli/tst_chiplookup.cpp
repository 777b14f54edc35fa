/*
 * Checks that ChipLookup finds a device by any of its names and gives back the right names for it.
 * One table tries spellings a user might type, including some that must not match; the other walks
 * the entries of DeviceCatalogue::Devices by position and looks each one up again by its own
 * names.
 */
#include "cli/chiplookup.h"

#include <QtTest>

class tst_ChipLookup : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void namesOfEveryEntry_data();
    void namesOfEveryEntry();
};

void tst_ChipLookup::find_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chip");

    // An entry's name has an X where the chip's name has a digit, and either must lead to the same
    // entry. The expected value is the chip's name.
    QTest::newRow("entry name") << "TMS370CX56A" << "TMS370C756A";
    QTest::newRow("chip name lower case") << "tms370c756a" << "TMS370C756A";
    QTest::newRow("entry name mixed case") << "Tms370Cx42a" << "TMS370C742A";
    QTest::newRow("menu object name") << "mnuTMS370CX58A" << "TMS370C758A";
    // This entry is called TMS375C006 while its object name says TMS370C006, so the object name
    // cannot be derived from the entry's name.
    QTest::newRow("entry whose object name differs") << "TMS375C006" << "TMS375C006";
    QTest::newRow("object name of that entry") << "mnuTMS370C006" << "TMS375C006";
    QTest::newRow("TMS374 entry") << "TMS374C003" << "TMS374C003A";
    QTest::newRow("TMS374 chip") << "tms374c013a" << "TMS374C013A";
    QTest::newRow("blanks around") << "  TMS370C036 " << "TMS370C036";
    QTest::newRow("unknown") << "TMS370C999" << "";
    // The start of a name is not enough, since several entries share it.
    QTest::newRow("prefix only") << "TMS370" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("caption with ampersand") << "&TMS370CX56A" << "";
}

void tst_ChipLookup::find()
{
    QFETCH(QString, name);
    QFETCH(QString, chip);
    const DeviceEntry *entry = ChipLookup::Find(name);
    // Find gives a null pointer for an unknown name; it becomes an empty string here, which the
    // table writes as "".
    QCOMPARE(entry ? ChipLookup::ChipName(*entry) : QString(), chip);
}

void tst_ChipLookup::namesOfEveryEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("chipName");
    QTest::addColumn<QString>("adapter");

    // The rows stand in the order of the catalogue, because their position is used as the index
    // into it.
    const char *rows[][3] = {
        {"TMS370CX56A", "TMS370C756A", "Kovar AD-1"}, {"TMS370CX58A", "TMS370C758A", "Kovar AD-1"},
        {"TMS370CX42A", "TMS370C742A", "Kovar AD-2"}, {"TMS370C036", "TMS370C036", "Kovar AD-3"},
        {"TMS370CX02", "TMS370C702", "Kovar AD-4"},   {"TMS375C006", "TMS375C006", "Kovar AD-5"},
        {"TMS374C003", "TMS374C003A", "Kovar AD-6"},  {"TMS374C013", "TMS374C013A", "Kovar AD-7"},
    };
    // The bound is written out, so it must change together with the rows.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(rows[i][0]) << i << rows[i][0] << rows[i][1] << rows[i][2];
}

void tst_ChipLookup::namesOfEveryEntry()
{
    QFETCH(int, index);
    QFETCH(QString, entryName);
    QFETCH(QString, chipName);
    QFETCH(QString, adapter);
    const DeviceEntry &entry = DeviceCatalogue::Devices.at(size_t(index));
    QCOMPARE(ChipLookup::EntryName(entry), entryName);
    QCOMPARE(ChipLookup::ChipName(entry), chipName);
    QCOMPARE(ChipLookup::AdapterName(entry), adapter);
    // Compares addresses: Find must return the catalogue's own entry, not an equal copy. This
    // works because entry is a reference into the array.
    QCOMPARE(ChipLookup::Find(entryName), &entry);
    QCOMPARE(ChipLookup::Find(chipName.toLower()), &entry);
}

QTEST_GUILESS_MAIN(tst_ChipLookup)
#include "tst_chiplookup.moc"
