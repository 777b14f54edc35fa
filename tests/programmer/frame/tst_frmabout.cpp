/*
 * Drives the about box through clicks and direct calls, and compares its label, list and button
 * with fixed texts. Each test function builds its own frmAbout, so no state passes from one to the
 * next. ClickItem takes a list row counted from 0, while lstMain_ItemClick and InfoText take an
 * index counted from 1: row 1 and index 2 both lead to the version text. The tests that click or
 * measure first show the box and wait until it is exposed; the others read it unshown.
 */
#include "tests/support/platformfiles.h"
#include "frame/frmabout.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// QTest pairs the slots by name: one ending in _data fills a table, and the slot of the same name
// without the ending then runs once for each row, reading its values with QFETCH.
class tst_frmAbout : public QObject
{
    Q_OBJECT

private slots:
    void itemsAtLoad();
    void promptAtLoad();
    void clickShowsItemText_data();
    void clickShowsItemText();
    void clickingAnotherItemReplacesText();
    void indexOutsideItemsChangesNothing_data();
    void indexOutsideItemsChangesNothing();
    void everyTextShowsWhole();
};

namespace {

// A failed check in here returns from the helper alone; the test is marked as failed, but the
// caller goes on with its next line.
void ClickItem(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to
    // the list widget. The scrolling above comes first because it moves the item and thereby
    // changes this rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

void tst_frmAbout::itemsAtLoad()
{
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About VELTRA"));
    QListWidget *list = about.lstMain();
    QCOMPARE(list->count(), 4);
    const QStringList expected{"Product", "Vesion", "Features", "Company"};
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->item(row)->text(), expected.at(row));
        // Needed before the key comparison: null icons share one cache key, so a list with no
        // pictures at all would pass that check.
        QVERIFY(!list->item(row)->icon().isNull());
        // One picture serves as every item's icon.
        QCOMPARE(list->item(row)->icon().cacheKey(), list->item(0)->icon().cacheKey());
    }
    QCOMPARE(list->viewMode(), QListView::IconMode);
}

void tst_frmAbout::promptAtLoad()
{
    frmAbout about;
    QCOMPARE(about.lblInfo()->text(), QStringLiteral("Please, select information item above!!!"));
    QCOMPARE(about.lblInfo()->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(about.lblInfo()->wordWrap());
    QCOMPARE(about.cmdOK()->text(), QStringLiteral("OK"));
}

void tst_frmAbout::clickShowsItemText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Product") << 0 << "VELTRA EEPROM programmer";
    QTest::newRow("Vesion") << 1 << "VELTRA software v 1.9";
    QTest::newRow("Features") << 2
                              << "TMS370C756A 1E00h-1FFFh EEPROM 68PLCC TMS370C758A 1F00h-1FFFh EEPROM 68PLCC "
                                 "TMS370C742A 1F00h-1FFFh EEPROM 44PLCC TMS370C036 1F00-1FFFh EEPROM 44PLCC "
                                 "TMS370C702 1F00h-1FFFh EEPROM 28PLCC TMS375C006 1E00h-1FFFh EEPROM 44PLCC "
                                 "TMS374C003A 1F00h-1FFFh EEPROM 100QFP TMS374C013A 1F00h-1FFFh EEPROM 100QFP";
    // Row 3 is index 4. The expected text comes from the form itself, so this row checks that
    // click and index agree; clickingAnotherItemReplacesText looks at what the text contains.
    QTest::newRow("Company") << 3 << frmAbout::InfoText(4);
}

void tst_frmAbout::clickShowsItemText()
{
    QFETCH(int, row);
    QFETCH(QString, expected);
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    ClickItem(about.lstMain(), row);
    QCOMPARE(about.lblInfo()->text(), expected);
    // The same item again leaves the same text.
    ClickItem(about.lstMain(), row);
    QCOMPARE(about.lblInfo()->text(), expected);
    QCOMPARE(about.lblInfo()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void tst_frmAbout::clickingAnotherItemReplacesText()
{
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    ClickItem(about.lstMain(), 2);
    ClickItem(about.lstMain(), 0);
    // The comparison is of the whole text, so anything left over from the features text of row 2
    // would fail it.
    QCOMPARE(about.lblInfo()->text(), QStringLiteral("VELTRA EEPROM programmer"));
    const QString company = frmAbout::InfoText(4);
    QVERIFY(company.contains(QLatin1Char('@')));
    QVERIFY(!company.contains(QLatin1Char('\n')));
}

void tst_frmAbout::indexOutsideItemsChangesNothing_data()
{
    QTest::addColumn<int>("index");
    // Valid indexes run from 1 to 4; the rows take the neighbour on either side and a negative
    // number.
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void tst_frmAbout::indexOutsideItemsChangesNothing()
{
    QFETCH(int, index);
    frmAbout about;
    // Index 2 puts the version text in the label first, so that a change made by the second call
    // would show.
    about.lstMain_ItemClick(2);
    about.lstMain_ItemClick(index);
    QCOMPARE(about.lblInfo()->text(), QStringLiteral("VELTRA software v 1.9"));
}

// Every text of the box, at the font it is shown in, fits the place it is
// given: the web address on one line, each item's text wrapped in the
// information label, the list's items inside the list, OK on its button.
void tst_frmAbout::everyTextShowsWhole()
{
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto labels = about.findChildren<QLabel *>();
    // Without a minimum, a search that finds no labels would let the loop below pass with nothing
    // measured.
    QVERIFY(labels.size() >= 2);
    for (const QLabel *label : labels) {
        QVERIFY(about.rect().contains(label->geometry()));
        const QRect room = label->contentsRect();
        // Wrapped labels have no single natural width; the information label is measured further
        // down, against its own room.
        if (label->wordWrap())
            continue;
        const QSize needed = label->fontMetrics().size(0, label->text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1: %2 x %3 in %4 x %5").arg(label->objectName()).arg(needed.width())
                                .arg(needed.height()).arg(room.width()).arg(room.height())));
    }
    QLabel *info = about.lblInfo();
    // Index 0 changes nothing, so the first pass measures the prompt shown at load; passes 1 to 4
    // measure the four item texts.
    for (int index = 0; index <= 4; ++index) {
        about.lstMain_ItemClick(index);
        const QRect room = info->contentsRect();
        // The text is wrapped at the room's width, so too much text shows up as excess height, and
        // a single word too long for a line as excess width.
        const QRect needed = info->fontMetrics().boundingRect(room, Qt::TextWordWrap | int(info->alignment()),
                                                              info->text());
        QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(),
                 qPrintable(QStringLiteral("item %1: %2 x %3 in %4 x %5").arg(index).arg(needed.width())
                                .arg(needed.height()).arg(room.width()).arg(room.height())));
    }
    QListWidget *list = about.lstMain();
    // The skip stands after the label checks, so those still run under Wine, while the list and
    // button checks below are left out there.
    if (PlatformFiles::UnderWine())
        QSKIP("the icon list's classic size is too small for Wine's stand-in fonts");
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        // The whole item must lie inside the viewport with no scrolling done.
        QVERIFY2(list->viewport()->rect().contains(item), qPrintable(list->item(row)->text()));
        QVERIFY(list->fontMetrics().horizontalAdvance(list->item(row)->text()) <= item.width());
    }
    QPushButton *ok = about.cmdOK();
    // Strictly smaller, so a caption that fills the button from edge to edge fails too.
    QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) < ok->width());
    QVERIFY(about.rect().contains(ok->geometry()));
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmabout.moc"
