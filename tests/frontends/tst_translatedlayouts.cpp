/*
 * Builds the program's windows one at a time in a given language and checks that the texts of
 * their labels, buttons and group boxes fit the space the layout gave them. The data function
 * pairs each language code, and a made-up longer language, with each window name, and the test
 * body runs once per pair. It installs the translation first, builds the window on fakes and
 * simulated devices, has it laid out and passes it to Clipped, which returns a line for each text
 * that is too large. Translators belong to the application object, where cleanup finds and removes
 * them before the next pair.
 */
#include "editor/ui/checksumdialog.h"
#include "editor/ui/editortools.h"
#include "editor/ui/frmeditor.h"
#include "frame/frmabout.h"
#include "frame/global.h"
#include "frame/languagefile.h"
#include "frame/languages.h"
#include "link/clock.h"
#include "link/simulatedbox.h"
#include "station/stationwindow.h"
#include "tests/programmer/station/fakeround.h"
#include "tests/programmer/window/fakeportlist.h"
#include "tests/support/isolatedsettings.h"
#include "tests/support/recordingdialogs.h"
#include "updater/fwrite.h"
#include "updater/main1.h"
#include "updater/messageboxes.h"
#include "window/form3.h"
#include "window/portsettingsdialog.h"
#include "window/veltra.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QFontInfo>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

// Every window in every language, and in a pseudo-language whose texts are
// 40 % longer with accented capitals: each label's, button's and frame's text
// fits its widget, offscreen; ctest runs it at 96 and at 144 DPI.
class tst_TranslatedLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls this after each row, also after one that failed part way, so what a row leaves
    // on the application is undone here.
    void cleanup();
    void textsFit_data();
    void textsFit();
};

namespace {

// The pseudo-language: capitals and vowels accented, every line 40 % longer;
// placeholders (%1, %n, %L1), accelerators and line breaks kept.
QString Pseudo(const QString &source)
{
    // Characters missing from this table pass through unchanged, the ampersand of an accelerator
    // among them.
    static const QHash<QChar, QChar> accented{
        {u'A', u'\u00C5'}, {u'E', u'\u00C9'}, {u'I', u'\u00CE'}, {u'O', u'\u00D6'}, {u'U', u'\u00DC'},
        {u'C', u'\u00C7'}, {u'N', u'\u00D1'}, {u'Y', u'\u00DD'}, {u'a', u'\u00E5'}, {u'e', u'\u00E9'},
        {u'i', u'\u00EE'}, {u'o', u'\u00F6'}, {u'u', u'\u00FC'}};
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        QString changed;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('%') && i + 1 < line.size()) {
                // %1, %n, %L1 stay as they are.
                changed += c;
                // i moves past what is copied here, so %L1 goes through whole; when something else
                // follows the sign, nothing is taken and the next turn handles it.
                while (i + 1 < line.size() && (line.at(i + 1).isDigit() || line.at(i + 1) == QLatin1Char('n')
                                               || line.at(i + 1) == QLatin1Char('L')))
                    changed += line.at(++i);
                continue;
            }
            changed += accented.value(c, c);
        }
        // Four tenths of the source length, rounded up by the 9: 5 characters get 29 / 10 = 2
        // more, 1 character gets 13 / 10 = 1, and an empty line gets 9 / 10 = 0 and stays empty.
        const int extra = (int(line.size()) * 4 + 9) / 10;
        line = changed + QString(extra, QChar(u'\u00B7'));
    }
    return lines.join(QLatin1Char('\n'));
}

class PseudoTranslator final : public QTranslator
{
public:
    // With no file loaded the base class would report itself empty, though this one has an answer
    // for each text.
    bool isEmpty() const override { return false; }
    // Context and count are ignored: Qt's own texts grow as well, and %n stays in place for Qt to
    // fill in afterwards.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return Pseudo(QString::fromUtf8(source));
    }
};

// Returns at once where a real message box would wait for a click that never comes in an
// unattended run.
class SilentBoxes final : public MessageBoxes
{
public:
    void show(QWidget *, const QString &, const QString &, Icon, const QString &) override {}
};

// Gives the path of object names from the window down to the widget, with the class name where an
// object name is empty, for example QGroupBox/lblPort. The window itself is left out.
QString Name(const QWidget *widget)
{
    QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                  : widget->objectName();
    for (const QWidget *parent = widget->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget())
        name.prepend((parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className())
                                                     : parent->objectName())
                     + QLatin1Char('/'));
    return name;
}

// What does not fit: one line per widget, with the text and the sizes.
QStringList Clipped(QWidget *window)
{
    QStringList faults;
    const auto fault = [&faults](const QWidget *widget, const QString &text, const QSize &needed, const QSize &has) {
        faults << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                      .arg(Name(widget), text.left(60))
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(has.width())
                      .arg(has.height());
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden pages and docks are not measured, so a caller who wants them checked must bring
        // them up first.
        if (!widget->isVisibleTo(window) || widget->width() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            if (text.isEmpty() || Qt::mightBeRichText(text))
                continue;
            // What the label itself asks for: its whole text on its lines,
            // or, wrapped, the height its width needs.
            const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                                   : label->minimumSizeHint();
            // A wrapped label was given its own width as the needed one, so only its height can
            // fail: if 200 pixels of width call for a height of 45 and the label is 30 high, the
            // report says needs 200x45, has 200x30.
            if (needed.width() > label->width() || needed.height() > label->height())
                fault(label, text, needed, label->size());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QString text = button->text();
            if (text.isEmpty())
                continue;
            // Check boxes, radio buttons and tool buttons are judged by this hint, which counts
            // their indicator and margins along with the text.
            QSize needed = button->sizeHint();
            QSize has = button->size();
            // A push button's hint holds a least width of its style: the
            // text must fit where the style draws it.
            if (auto *push = qobject_cast<QPushButton *>(button)) {
                // The style works out the contents from the state, the rectangle and the default
                // flag, since it may draw a default button with a wider frame that leaves less
                // room.
                QStyleOptionButton option;
                option.initFrom(push);
                option.rect = push->rect();
                option.features = push->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
                has = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).size();
                // Accelerator marks take no width on the button, so they go: &Open becomes Open,
                // while Save && Close keeps the first of its two signs, because another one
                // follows it.
                text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                needed = QSize(push->fontMetrics().horizontalAdvance(text), push->fontMetrics().height());
            }
            if (needed.width() > has.width() || needed.height() > has.height())
                fault(button, text, needed, has);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            // Two font heights are allowed beside the title: 80 pixels of title in a font 15 high
            // need 110, so a group 100 wide is reported. The height is not judged and appears as
            // 0.
            const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 2 * group->fontMetrics().height();
            if (!group->title().isEmpty() && needed > group->width())
                fault(group, group->title(), QSize(needed, 0), group->size());
        }
    }
    return faults;
}

// Shows a window offscreen as the program does, with its layout done.
void Show(QWidget *window)
{
    window->show();
    // A failure here leaves Show only; the row is marked as failed, but the caller goes on.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // activate carries out a pending layout at once, and the events handled after it bring the
    // resizes that follow, so Clipped meets settled sizes.
    if (window->layout())
        window->layout()->activate();
    QCoreApplication::processEvents();
}

} // namespace

// The settings object is static so that it stays in force for the rows, long after this function
// has returned.
void tst_TranslatedLayouts::initTestCase()
{
    // The settings of the editor's docks and the language, never the user's.
    static IsolatedSettings settings;
    QVERIFY(settings.isValid());
    // The DPI the run was started for (96, or 144 with its own screen):
    // the fonts really take the pixels of that DPI.
    const int dpi = qEnvironmentVariableIntValue("VELTRA_LAYOUT_DPI");
    // An unset variable reads as 0 and skips these checks, so the test can also be started by
    // hand.
    if (dpi > 0) {
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()), dpi);
        const QFont font = QApplication::font();
        // A font set in pixels reports a point size of -1, which would make the sum below
        // meaningless.
        QVERIFY(font.pointSizeF() > 0);
        // A point is 1/72 inch: a 9 point font must come out 12 pixels high at 96 DPI and 18 at
        // 144.
        QCOMPARE(QFontInfo(font).pixelSize(), qRound(font.pointSizeF() * dpi / 72));
    }
}

void tst_TranslatedLayouts::cleanup()
{
    // Only translators whose parent is the application are found here; they are taken out of use
    // before they are deleted.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

using WindowMaker = std::function<QStringList()>;
Q_DECLARE_METATYPE(WindowMaker)

void tst_TranslatedLayouts::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // textsFit picks its branch by these very words. A new name needs a branch there, because a
    // row that matches none collects no faults.
    const QStringList windows{"main window", "busy window", "busy window, no stop", "About", "port settings",
                              "memory editor", "checksum dialog", "updater", "updater progress", "production station"};
    QStringList languages;
    for (const Languages::Language &language : Languages::All)
        languages << QString::fromLatin1(language.code);
    languages << QStringLiteral("pseudo");
    for (const QString &language : languages) {
        for (const QString &window : windows)
            QTest::newRow(qPrintable(language + QLatin1String(": ") + window)) << language << window;
    }
}

void tst_TranslatedLayouts::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const QString programFolder = QStringLiteral(VELTRA_PROGRAM_FOLDER);
    // The editor's captions: the language's own file, or the English one
    // made 40 % longer for the pseudo-language.
    QString languageFile = QStringLiteral("English.lpk");
    // The pseudo-language keeps this pair of file and code page; a real language replaces both
    // together.
    int codePage = 1252;
    if (language == QLatin1String("pseudo")) {
        // The application becomes the parent so that cleanup finds the translator, and it is
        // installed before the window is built so that texts fetched in constructors pass through
        // it.
        auto *translator = new PseudoTranslator;
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator);
    } else {
        for (const Languages::Language &entry : Languages::All) {
            if (language == QLatin1String(entry.code)) {
                languageFile = QString::fromLatin1(entry.languageFile);
                codePage = entry.codePage;
                // Nothing to install while a language has no finished text.
                Languages::Install(entry, {programFolder});
            }
        }
    }
    // The lookup below holds its own share of the file, so the file lives as long as a copy of the
    // lookup does.
    auto lpk = std::make_shared<LanguageFile>(programFolder + QLatin1Char('/') + languageFile, codePage);
    const bool pseudo = language == QLatin1String("pseudo");
    const EditorTexts::Lookup lookup = [lpk, pseudo](qint16 record) -> std::optional<QString> {
        // A missing record stays missing and an empty text stays empty; only real text is
        // lengthened.
        const std::optional<QString> text = lpk->text(record);
        return text && pseudo && !text->isEmpty() ? std::optional<QString>(Pseudo(*text)) : text;
    };

    // Declared ahead of the branches so that they outlive the windows that are given references to
    // them.
    RecordingDialogs dialogs;
    VirtualClock clock;
    SilentBoxes boxes;
    QStringList faults;
    if (window == QLatin1String("main window")) {
        auto box = std::make_shared<SimulatedBox>(clock);
        Veltra main(dialogs, clock, [box](int) -> std::shared_ptr<SerialDevice> { return box; });
        Show(&main);
        faults = Clipped(&main);
    } else if (window.startsWith(QLatin1String("busy window"))) {
        Form3 busy;
        // This sentence must match the source text of the ChipOperations context letter for
        // letter, or no translation is found and the English one is measured.
        if (window.endsWith(QLatin1String("no stop")))
            busy.SetOperation(QStringLiteral("PROGRAM"), false,
                              QCoreApplication::translate("ChipOperations",
                                                          "PROGRAM cannot be stopped: the box is writing the chip, and a "
                                                          "chip left half-written would hold neither the old image nor "
                                                          "the new one."));
        else
            busy.SetOperation(QStringLiteral("READ"), true);
        Show(&busy);
        if (window.endsWith(QLatin1String("no stop")))
            busy.ShowPleaseWait();
        faults = Clipped(&busy);
    } else if (window == QLatin1String("About")) {
        frmAbout about;
        Show(&about);
        faults = Clipped(&about);
        // Measured again after each item, with the earlier faults kept.
        for (int item = 1; item <= 4; ++item) {
            about.lstMain_ItemClick(item);
            faults += Clipped(&about);
        }
    } else if (window == QLatin1String("port settings")) {
        FakePortList ports;
        ports.found = TypicalPorts();
        PortSettingsDialog dialog(ports, PortAssignments{});
        Show(&dialog);
        faults = Clipped(&dialog);
    } else if (window == QLatin1String("memory editor") || window == QLatin1String("checksum dialog")) {
        // Declared before the editor and so destroyed after it, which keeps the pointer valid for
        // the editor's whole life.
        QWidget owner;
        frmEditor editor(dialogs, &owner, lookup);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile image(folder.filePath(QStringLiteral("chip.bin")));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(512, '\x5A'));
        // Closed before the editor opens it, so that the 512 bytes are in the file and not in a
        // buffer.
        image.close();
        Show(&editor);
        QVERIFY(editor.OpenDocument(image.fileName()));
        if (window == QLatin1String("memory editor")) {
            // Clipped passes over hidden docks, so they are all brought up first and given a turn
            // of the event loop to settle.
            for (QDockWidget *dock : editor.findChildren<QDockWidget *>())
                dock->setVisible(true);
            QCoreApplication::processEvents();
            faults = Clipped(&editor);
        } else {
            editor.Tools()->ShowChecksum();
            QWidget *checksum = editor.Tools()->Checksum();
            QVERIFY(checksum);
            QVERIFY(QTest::qWaitForWindowExposed(checksum));
            faults = Clipped(checksum);
        }
    } else if (window == QLatin1String("updater")) {
        TForm1 form1(boxes, rwThread::Options{});
        Show(&form1);
        faults = Clipped(&form1);
    } else if (window == QLatin1String("updater progress")) {
        // Shown, it would start the upload: its layout is done as showing does.
        QComboBox ports;
        ports.addItem(QStringLiteral("COM1"));
        TForm2 form2(&ports, boxes, rwThread::Options{});
        // The window takes its preferred size and the layout places the children in it, without a
        // show event.
        form2.adjustSize();
        form2.layout()->activate();
        const auto children = form2.findChildren<QWidget *>();
        for (QWidget *child : children)
            child->setAttribute(Qt::WA_WState_Visible);
        form2.setAttribute(Qt::WA_WState_Visible);
        faults = Clipped(&form2);
        form2.setAttribute(Qt::WA_WState_Visible, false);
    } else if (window == QLatin1String("production station")) {
        // After a round on four boxes, one of them failed: every text the station shows.
        FakePortList ports;
        ports.found = TypicalPorts();
        auto round = std::make_unique<FakeRound>();
        // The station takes ownership of the round; this plain pointer lets the test play it on
        // and is valid only while the station keeps it.
        FakeRound *played = round.get();
        StationWindow station(dialogs, clock, ports, std::move(round));
        QTemporaryDir folder;
        QFile job(folder.filePath(QStringLiteral("job.json")));
        QVERIFY(job.open(QIODevice::WriteOnly));
        // The test never makes the image or the log folder named here; the job must open all the
        // same.
        job.write(R"({"operation": "program", "chip": "TMS370C756A", "image": "missing.bin", "log": "no/such/chips.csv",
            "ports": ["simulator:1", "simulator:2", "simulator:3", "simulator:4"], "serial": {"at": "0x1F0", "state": "serial.json"}})");
        job.close();
        QVERIFY(station.openJob(job.fileName()));
        Show(&station);
        faults = Clipped(&station);
        QVERIFY(played->start(station.job(), station.tickedBoxes()) == std::nullopt);
        // Leaves the boxes in different states for the second measurement: 2 is at 40 percent, 1
        // has passed, 3 has failed with a reason and 4 has reported nothing.
        emit played->chipProgress(QStringLiteral("simulator:2"), QStringLiteral("PROGRAM"), 40);
        played->finishChip(QStringLiteral("simulator:1"), true, QStringLiteral("1000"));
        played->finishChip(QStringLiteral("simulator:3"), false, QString(), QStringLiteral("the box did not answer"));
        QCoreApplication::processEvents();
        faults += Clipped(&station);
        played->end();
    }
    // The faults come out together, one to a line, so a single run shows all that is too long in
    // this window.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Widgets and fonts need the QApplication this macro makes. The .moc include below it belongs to
// the Q_OBJECT class declared in this source file.
QTEST_MAIN(tst_TranslatedLayouts)
#include "tst_translatedlayouts.moc"
