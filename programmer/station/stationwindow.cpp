/*
 * Shows a job as a form, starts rounds of it and paints what the boxes report. Edits go from the
 * widgets into m_job; showJob() goes the other way, with m_showing set so that filling the widgets
 * does not count as editing. startRound() hands m_job and the ticked ports to m_round, whose
 * signals then update the tiles, the tally and the table until the end of the round unlocks the
 * form. A close asked for during a round is put off: m_closeWhenDone remembers it and roundEnded()
 * carries it out.
 */
#include "station/stationwindow.h"

#include "frame/dialogs.h"
#include "production/serialnumber.h"
#include "station/boxtile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Tiles fill the grid row by row: the fifth one, index 4, lands in row 4 / 4 = 1, column 4 % 4 =
// 0.
constexpr int TileColumns = 4;
// Holds an item's bare port name, because its visible text may also carry a description. Code that
// compares or collects ports reads this role, not the text.
constexpr int PortRole = Qt::UserRole;

// The bytes 0x0A and 0xFF become "0A FF".
QString bytesText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// An offset of 256 becomes "100h".
QString offsetText(quint64 offset)
{
    return QString::number(offset, 16).toUpper() + QLatin1Char('h');
}

} // namespace

// Builds the widgets, connects the round and only then fills in the empty job. The tally keeps a
// reference to the clock, so the clock must outlive the window.
StationWindow::StationWindow(Dialogs &dialogs, const Clock &clock, const SerialPortList &portList, std::unique_ptr<StationRound> round,
                             QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_dialogs(dialogs)
    , m_portList(portList)
    , m_round(std::move(round))
    , m_tally(clock)
{
    setObjectName(QStringLiteral("StationWindow"));
    setWindowTitle(tr("Production station"));
    setModal(false);

    m_jobPanel = buildJobPanel();
    m_boxPanel = buildBoxPanel();

    m_tileArea = new QWidget;
    m_tileGrid = new QGridLayout(m_tileArea);

    m_counters = new QLabel;
    m_counters->setObjectName(QStringLiteral("counters"));
    QFont countersFont = m_counters->font();
    countersFont.setPointSizeF(countersFont.pointSizeF() * 1.3);
    countersFont.setBold(true);
    m_counters->setFont(countersFont);

    m_table = new QTableWidget(0, 5);
    m_table->setObjectName(QStringLiteral("lastChips"));
    m_table->setHorizontalHeaderLabels({tr("Time"), tr("Port"), tr("Serial number"), tr("Result"), tr("Message")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The four short columns fit their contents, which leaves the rest of the width to the message
    // in the last one.
    for (int column = 0; column < 4; ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAccessibleName(tr("Last chips"));
    m_table->setMinimumHeight(140);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);

    m_start = new QPushButton(tr("Start round"));
    m_start->setObjectName(QStringLiteral("startRound"));
    // Enter presses the default button. In a dialog a focused push button takes that role over
    // unless its autoDefault is off, which is why the other buttons here turn it off: Enter then
    // keeps meaning "start the round".
    m_start->setDefault(true);
    m_stop = new QPushButton(tr("S&top"));
    m_stop->setObjectName(QStringLiteral("stopRound"));
    m_stop->setAutoDefault(false);
    m_stop->setEnabled(false);
    connect(m_start, &QPushButton::clicked, this, [this] { startRound(); });
    connect(m_stop, &QPushButton::clicked, this, &StationWindow::stopRound);

    auto *left = new QVBoxLayout;
    left->addWidget(m_jobPanel);
    left->addWidget(m_boxPanel, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);

    auto *right = new QVBoxLayout;
    right->addWidget(m_tileArea, 2);
    right->addWidget(m_counters);
    right->addLayout(buttons);
    auto *chipsLabel = new QLabel(tr("&Last chips:"));
    chipsLabel->setBuddy(m_table);
    right->addWidget(chipsLabel);
    right->addWidget(m_table, 1);

    auto *all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(right, 1);

    // The tile, tally and table slots find their box by the port name in the signal, so the name
    // handed to start() must be the one that comes back.
    connect(m_round.get(), &StationRound::chipStarted, this, &StationWindow::onChipStarted);
    connect(m_round.get(), &StationRound::chipProgress, this, &StationWindow::onChipProgress);
    connect(m_round.get(), &StationRound::chipFinished, this, &StationWindow::onChipFinished);
    connect(m_round.get(), &StationRound::notice, m_status, &QLabel::setText);
    connect(m_round.get(), &StationRound::finished, this, &StationWindow::onRoundFinished);
    connect(m_round.get(), &StationRound::refused, this, &StationWindow::onRoundRefused);

    // This has to wait until the panels, the grid, the preview and the buttons exist:
    // refreshBoxes() ends in showJob(), which writes the reasons and, through rebuildTiles(), sets
    // the tab order over the start and stop buttons and the table.
    refreshBoxes();
    showJob();
    showCounters();
    resize(1100, 720);
}

StationWindow::~StationWindow() = default;

QWidget *StationWindow::buildJobPanel()
{
    auto *panel = new QGroupBox(tr("Job"));
    auto *form = new QFormLayout(panel);
    using F = StationJob::Field;

    // The first entry carries an empty value, so a job without a chip shows the request to choose
    // one instead of the first device of the catalogue.
    QList<std::pair<QString, QString>> chips{{QString(), tr("(choose the chip)")}};
    for (const DeviceEntry &entry : DeviceCatalogue::Devices)
        chips.append({StationJob::chipName(entry), StationJob::chipName(entry)});
    addChoice(form, F::Chip, tr("&Chip:"), chips);
    addField(form, F::Image, tr("&Image file:"), true);
    // The default and the spelled-out "raw" are separate entries with different values. A job that
    // leaves the format out therefore still leaves it out after being shown, and one that names it
    // keeps the name. The verify and encoding lists work the same way.
    addChoice(form, F::Format, tr("&Format:"),
              {{QString(), tr("raw (default)")}, {QStringLiteral("raw"), tr("raw")}, {QStringLiteral("ihex"), QStringLiteral("Intel HEX")},
               {QStringLiteral("srec"), QStringLiteral("S-record")}});
    addChoice(form, F::Verify, tr("&Verify:"),
              {{QString(), tr("the box's VERIFY (default)")}, {QStringLiteral("box"), tr("the box's VERIFY")},
               {QStringLiteral("read-back"), tr("read back and compare")}, {QStringLiteral("none"), tr("none")}});
    addField(form, F::Backup, tr("&Backup folder:"));
    addField(form, F::SerialAt, tr("Serial &offset:"));
    addField(form, F::SerialWidth, tr("Serial &width:"));
    addChoice(form, F::SerialEncoding, tr("Serial e&ncoding:"),
              {{QString(), tr("be (default)")}, {QStringLiteral("be"), QStringLiteral("be")}, {QStringLiteral("le"), QStringLiteral("le")},
               {QStringLiteral("bcd-be"), QStringLiteral("bcd-be")}, {QStringLiteral("bcd-le"), QStringLiteral("bcd-le")},
               {QStringLiteral("ascii-dec"), QStringLiteral("ascii-dec")}, {QStringLiteral("ascii-hex"), QStringLiteral("ascii-hex")}});
    addField(form, F::SerialState, tr("Serial st&ate file:"), true);
    addField(form, F::SerialStart, tr("Serial sta&rt:"));
    addField(form, F::SerialStep, tr("Serial ste&p:"));
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("serialPreview"));
    // Lets the operator select and copy the number and its bytes, with the keyboard too.
    m_preview->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    form->addRow(QString(), m_preview);
    addField(form, F::Log, tr("Lo&g file:"), true);
    // The record a line shares, in place of the state file and the log.
    addField(form, F::Record, tr("Recor&d:"));
    // Looks the input up in m_fields, so it must come after the addField() call that puts it
    // there.
    m_fields.value(F::Record)->setPlaceholderText(tr("sqlite:FILE or postgresql://user@host/database"));

    auto *open = new QPushButton(tr("Open &job..."));
    open->setObjectName(QStringLiteral("openJob"));
    auto *save = new QPushButton(tr("&Save job..."));
    save->setObjectName(QStringLiteral("saveJob"));
    for (QPushButton *button : {open, save})
        button->setAutoDefault(false);
    connect(open, &QPushButton::clicked, this, &StationWindow::openClicked);
    connect(save, &QPushButton::clicked, this, &StationWindow::saveClicked);
    auto *row = new QHBoxLayout;
    row->addWidget(open);
    row->addWidget(save);
    row->addStretch(1);
    form->addRow(row);
    return panel;
}

QWidget *StationWindow::buildBoxPanel()
{
    auto *panel = new QGroupBox(tr("Boxes"));
    auto *column = new QVBoxLayout(panel);
    m_boxes = new QListWidget;
    m_boxes->setObjectName(QStringLiteral("boxes"));
    m_boxes->setAccessibleName(tr("Boxes"));
    auto *label = new QLabel(tr("Bo&xes of the round (Space ticks):"));
    label->setBuddy(m_boxes);
    auto *refresh = new QPushButton(tr("Loo&k for boxes again"));
    refresh->setAutoDefault(false);
    connect(refresh, &QPushButton::clicked, this, &StationWindow::refreshBoxes);
    // The ports have a reason label but no entry in m_fields or m_choices, as their input is the
    // list of boxes. showProblems() allows for a reason without an input.
    m_reasons.insert(StationJob::Field::Ports, new QLabel);
    QLabel *portsReason = m_reasons.value(StationJob::Field::Ports);
    portsReason->setObjectName(QStringLiteral("reason:ports"));
    portsReason->setStyleSheet(QStringLiteral("color: #B01C1C"));
    column->addWidget(label);
    column->addWidget(m_boxes, 1);
    column->addWidget(portsReason);
    column->addWidget(refresh);
    // itemChanged also fires when code adds or ticks items. While m_showing is set, the list is
    // only partly filled, and reading the ticks back then would drop ports from the job. After a
    // change by the operator the job takes the ticks first, since showProblems() judges the job
    // and not the list.
    connect(m_boxes, &QListWidget::itemChanged, this, [this] {
        if (m_showing)
            return;
        m_job.setPorts(tickedBoxes());
        showProblems();
        rebuildTiles();
    });
    return panel;
}

// Puts an input and its reason label in one row and files both under the same field, which is how
// showJob() finds the input to fill and showProblems() the label to write.
QLineEdit *StationWindow::addField(QFormLayout *form, StationJob::Field field, const QString &label, bool withBrowse, bool folder)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("field:%1").arg(int(field)));
    auto *reason = new QLabel;
    reason->setObjectName(QStringLiteral("reason:%1").arg(int(field)));
    reason->setStyleSheet(QStringLiteral("color: #B01C1C"));
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    if (withBrowse) {
        auto *button = new QPushButton(tr("..."));
        button->setAutoDefault(false);
        // The label's shortcut and colon marks are taken out for a screen reader: "&Image file:"
        // gives "Choose Image file".
        button->setAccessibleName(tr("Choose %1").arg(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':'))));
        connect(button, &QPushButton::clicked, this, [this, field, folder] { browse(field, folder); });
        row->addWidget(button);
    }
    row->addWidget(reason, 1);
    auto *caption = new QLabel(label);
    caption->setBuddy(edit);
    form->addRow(caption, row);
    edit->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    // textEdited fires for typing but not for setText(), so filling the form does not come back as
    // an edit. Code that sets a text on the operator's behalf, as browse() does, has to call
    // fieldEdited() itself.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) { fieldEdited(field, text); });
    m_fields.insert(field, edit);
    m_reasons.insert(field, reason);
    return edit;
}

// The counterpart of addField() for fixed choices: each item shows a text and carries the value
// that goes into the job. showJob() may append one more item for a value the list lacks.
QComboBox *StationWindow::addChoice(QFormLayout *form, StationJob::Field field, const QString &label,
                                    const QList<std::pair<QString, QString>> &items)
{
    auto *box = new QComboBox;
    box->setObjectName(QStringLiteral("choice:%1").arg(int(field)));
    for (const auto &[value, text] : items)
        box->addItem(text, value);
    auto *reason = new QLabel;
    reason->setObjectName(QStringLiteral("reason:%1").arg(int(field)));
    reason->setStyleSheet(QStringLiteral("color: #B01C1C"));
    auto *row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(reason, 1);
    auto *caption = new QLabel(label);
    caption->setBuddy(box);
    form->addRow(caption, row);
    box->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    // Connected after the items are in, because adding the first item to an empty box already
    // changes its index. Unlike textEdited, this signal also fires when code sets the index, so
    // fieldEdited() checks m_showing.
    connect(box, &QComboBox::currentIndexChanged, this, [this, field, box] { fieldEdited(field, box->currentData().toString()); });
    m_choices.insert(field, box);
    m_reasons.insert(field, reason);
    return box;
}

// The way from an input into the job. The reasons are worked out afresh for the whole job after
// each edit, so a change in one field can also clear or raise a reason beside another.
void StationWindow::fieldEdited(StationJob::Field field, const QString &text)
{
    if (m_showing)
        return;
    m_job.setText(field, text);
    showProblems();
}

// Fills the inputs, the choices and the ticks from m_job, then refreshes what depends on them. It
// does not change the job.
void StationWindow::showJob()
{
    // Without this the setCurrentIndex() and setCheckState() calls below would run the edit
    // handlers. The first tick set would then replace the job's ports with whatever happened to be
    // ticked at that moment.
    m_showing = true;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        it.value()->setText(m_job.text(it.key()));
    for (auto it = m_choices.begin(); it != m_choices.end(); ++it) {
        const QString value = m_job.text(it.key());
        int index = it.value()->findData(value);
        if (index < 0) {
            // A value the list does not offer stays as the file has it, with its reason beside it.
            it.value()->addItem(value, value);
            index = it.value()->count() - 1;
        }
        it.value()->setCurrentIndex(index);
    }
    const QStringList ports = m_job.ports();
    // A port the job names but the list lacks, such as an adapter that is not plugged in, gets an
    // item of its own with the port as its text. Otherwise the next tick would write the list back
    // into the job and lose that port.
    for (const QString &port : ports) {
        bool listed = false;
        for (int i = 0; i < m_boxes->count(); ++i)
            listed = listed || m_boxes->item(i)->data(PortRole).toString() == port;
        if (!listed) {
            auto *item = new QListWidgetItem(port, m_boxes);
            item->setData(PortRole, port);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < m_boxes->count(); ++i)
        m_boxes->item(i)->setCheckState(ports.contains(m_boxes->item(i)->data(PortRole).toString()) ? Qt::Checked : Qt::Unchecked);
    m_showing = false;
    // These read the finished widgets and the job, so they come after the filling. rebuildTiles()
    // goes by the ticks just set.
    showProblems();
    rebuildTiles();
}

// Writes the reason beside each input and the preview of the next serial number. Every label is
// written, not just those with a problem: a field without one gets an empty text, which removes
// its old reason.
void StationWindow::showProblems()
{
    const QMap<StationJob::Field, QString> problems = m_job.problems();
    for (auto it = m_reasons.begin(); it != m_reasons.end(); ++it) {
        it.value()->setText(problems.value(it.key()));
        it.value()->setToolTip(problems.value(it.key()));
        // A screen reader hears the reason with its field.
        if (QWidget *input = m_fields.contains(it.key()) ? static_cast<QWidget *>(m_fields.value(it.key())) : m_choices.value(it.key()))
            input->setAccessibleDescription(problems.value(it.key()));
    }
    if (!m_job.hasSerials()) {
        m_preview->setText(tr("No serial numbers."));
    } else {
        // Asked of the round and not of the job, since a round may hand numbers out from a record.
        // The full preview needs the number, its encoded bytes and a readable offset; for number
        // 258, bytes 01 02 and offset 256 it reads "Next serial number 258 writes 01 02 at 100h".
        const std::optional<quint64> next = m_round->nextSerial(m_job);
        const auto at = SerialEncodings::parseNumber(m_job.text(StationJob::Field::SerialAt));
        const std::optional<QByteArray> bytes = next ? m_job.serialBytes(*next) : std::nullopt;
        if (next && at && bytes)
            m_preview->setText(tr("Next serial number %1 writes %2 at %3").arg(*next).arg(bytesText(*bytes), offsetText(*at)));
        else if (m_job.hasRecord() && !problems.contains(StationJob::Field::Record))
            m_preview->setText(tr("Next serial number: from the record, once a round has opened it."));
        else
            m_preview->setText(tr("Next serial number: see the reasons above."));
    }
}

// Works the figures out anew on each call. The pace depends on the time of the call, so the shown
// value stands still until something calls this again. Figures that do not exist yet, like the
// yield before the first chip, read "n/a" and not 0.
void StationWindow::showCounters()
{
    const auto yield = m_tally.yield();
    const auto perHour = m_tally.chipsPerHour();
    const auto next = m_round->nextSerial(m_job);
    const QString none = tr("n/a");
    m_counters->setText(tr("Passed: %1    Failed: %2    Yield: %3    Chips per hour: %4    Next serial number: %5")
                            .arg(m_tally.passed())
                            .arg(m_tally.failed())
                            .arg(yield ? tr("%1%").arg(*yield, 0, 'f', 1) : none)
                            .arg(perHour ? QString::number(*perHour, 'f', 0) : none)
                            .arg(next ? QString::number(*next) : none));
    m_counters->setAccessibleName(m_counters->text());
}

// Brings the tiles in line with the ticks. A box that stays ticked keeps its tile and with it the
// last result; only tiles of unticked boxes are deleted. It must run after each change of the
// ticks, because startRound() takes for granted that every ticked port has a tile.
void StationWindow::rebuildTiles()
{
    const QStringList ports = tickedBoxes();
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (ports.contains(it.key())) {
            ++it;
            continue;
        }
        // Deleting the widget also takes it out of the grid and its parent. erase() gives the next
        // entry, so the loop steps forward itself only for tiles it keeps.
        delete it.value();
        it = m_tiles.erase(it);
    }
    int index = 0;
    for (const QString &port : ports) {
        BoxTile *tile = m_tiles.value(port);
        if (!tile) {
            tile = new BoxTile(port, m_tileArea);
            m_tiles.insert(port, tile);
        }
        // Adding a tile that is already in the grid moves it. With five boxes, unticking the first
        // moves the fifth from row 1, column 0 to row 0, column 3.
        m_tileGrid->addWidget(tile, index / TileColumns, index % TileColumns);
        ++index;
    }
    // Tab goes from the boxes' list through the tiles, in the order shown, to the buttons.
    QWidget *previous = m_boxes;
    for (const QString &port : ports) {
        setTabOrder(previous, m_tiles.value(port));
        previous = m_tiles.value(port);
    }
    setTabOrder(previous, m_start);
    setTabOrder(m_start, m_stop);
    setTabOrder(m_stop, m_table);
}

// Lists the boxes found now and the simulated ones. The ticks come from m_job and not from the old
// list, which is cleared; a ticked port that is no longer found comes back as a plain item through
// showJob().
void StationWindow::refreshBoxes()
{
    m_showing = true;
    const QStringList ticked = m_job.ports();
    m_boxes->clear();
    const auto add = [this, &ticked](const QString &port, const QString &text) {
        auto *item = new QListWidgetItem(text, m_boxes);
        item->setData(PortRole, port);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.contains(port) ? Qt::Checked : Qt::Unchecked);
    };
    for (const FoundPort &found : m_portList.ports()) {
        // The by-id name stays the same whichever number the adapter gets.
        const QString port = found.stableName.isEmpty() ? found.device : found.stableName;
        add(port, found.description.isEmpty() ? port : tr("%1 (%2)").arg(port, found.description));
    }
    for (int n = 1; n <= SimulatedBoxes; ++n)
        add(QStringLiteral("simulator:%1").arg(n), tr("simulator:%1 (simulated programmer)").arg(n));
    // Cleared before showJob(), which sets and clears the flag for itself.
    m_showing = false;
    showJob();
}

// Goes the same way as a click: the changed tick fires itemChanged, which updates the job, the
// reasons and the tiles. A port that is not in the list is ignored.
void StationWindow::setBoxTicked(const QString &port, bool ticked)
{
    for (int i = 0; i < m_boxes->count(); ++i) {
        if (m_boxes->item(i)->data(PortRole).toString() == port)
            m_boxes->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Gives the ports in the order of the list, which is also the order of the tiles and of the ports
// a round is started on.
QStringList StationWindow::tickedBoxes() const
{
    QStringList ports;
    for (int i = 0; i < m_boxes->count(); ++i) {
        if (m_boxes->item(i)->checkState() == Qt::Checked)
            ports << m_boxes->item(i)->data(PortRole).toString();
    }
    return ports;
}

// Loads into a local job first, so a file that cannot be loaded leaves the current job, its path
// and the tiles as they were. The counters and the table of last chips run on across jobs.
bool StationWindow::openJob(const QString &path)
{
    StationJob job;
    if (const auto problem = StationJob::load(path, job)) {
        m_status->setText(*problem);
        m_dialogs.message(this, {windowTitle(), *problem, Dialogs::Icon::Exclamation});
        return false;
    }
    m_job = job;
    m_jobPath = path;
    // A PASS from the previous job must not stand on a box of the new one. Tiles whose boxes the
    // new job does not tick go away in showJob().
    for (BoxTile *tile : std::as_const(m_tiles))
        tile->show(StationTile(tile->tile().port()));
    showJob();
    showCounters();
    setWindowTitle(tr("Production station - %1").arg(QFileInfo(path).fileName()));
    m_status->setText(tr("Job %1 opened.").arg(QFileInfo(path).fileName()));
    return true;
}

// The path and the title change only once the file is written; after a failure the window still
// names the job file it had before.
bool StationWindow::saveJob(const QString &path)
{
    if (const auto problem = m_job.save(path)) {
        m_status->setText(*problem);
        m_dialogs.message(this, {windowTitle(), *problem, Dialogs::Icon::Exclamation});
        return false;
    }
    m_jobPath = path;
    setWindowTitle(tr("Production station - %1").arg(QFileInfo(path).fileName()));
    m_status->setText(tr("Job saved to %1.").arg(QFileInfo(path).fileName()));
    return true;
}

void StationWindow::openClicked()
{
    Dialogs::FileRequest request;
    request.title = tr("Open job");
    // Starts in the folder of the job last opened or saved; before there is one, no folder is
    // asked for.
    request.folder = m_jobPath.isEmpty() ? QString() : QFileInfo(m_jobPath).absolutePath();
    request.filters = {tr("Job files (*.json)"), tr("All files (*)")};
    if (const auto path = m_dialogs.chooseFile(this, request))
        openJob(*path);
}

void StationWindow::saveClicked()
{
    Dialogs::FileRequest request;
    request.mode = Dialogs::FileRequest::Mode::Save;
    request.title = tr("Save job");
    request.folder = m_jobPath.isEmpty() ? QString() : QFileInfo(m_jobPath).absolutePath();
    request.filters = {tr("Job files (*.json)"), tr("All files (*)")};
    request.defaultSuffix = QStringLiteral("json");
    // Saving may name a file that does not exist yet.
    request.mustExist = false;
    if (const auto path = m_dialogs.chooseFile(this, request))
        saveJob(*path);
}

void StationWindow::browse(StationJob::Field field, bool folder)
{
    Q_UNUSED(folder);
    Dialogs::FileRequest request;
    request.title = tr("Choose a file");
    request.folder = m_job.folder();
    request.filters = {tr("All files (*)")};
    // The state file and the log may be new: the run makes them.
    request.mustExist = field == StationJob::Field::Image;
    // Save mode lets the operator name a new file; the image is the one that has to be there
    // already.
    if (field != StationJob::Field::Image)
        request.mode = Dialogs::FileRequest::Mode::Save;
    const auto path = m_dialogs.chooseFile(this, request);
    if (!path)
        return;
    // setText() does not fire textEdited, so the job would not learn of the chosen path without
    // the call that follows.
    m_fields.value(field)->setText(*path);
    fieldEdited(field, *path);
}

bool StationWindow::roundRunning() const
{
    return m_round->running();
}

// Returns true only when the round took the job. The checks go from cheap to costly: a running
// round, then the job's own problems, then the round's answer. Only the first problem is put in
// the status line; the others stand beside their fields.
bool StationWindow::startRound()
{
    if (m_round->running())
        return false;
    const QMap<StationJob::Field, QString> problems = m_job.problems();
    if (!problems.isEmpty()) {
        m_status->setText(tr("The job is not ready: %1").arg(problems.first()));
        return false;
    }
    const QStringList ports = tickedBoxes();
    // The tiles turn to working before start() is called, so the last round's PASS or FAIL is gone
    // while the round is still opening its job. If start() refuses, they go to idle, not back to
    // the old results.
    for (const QString &port : ports) {
        StationTile tile(port);
        tile.start();
        m_tiles.value(port)->show(tile);
    }
    if (const auto refusal = m_round->start(m_job, ports)) {
        for (const QString &port : ports)
            m_tiles.value(port)->show(StationTile(port));
        m_status->setText(*refusal);
        return false;
    }
    // Kept for onRoundRefused(), which is told a reason but no ports.
    m_roundPorts = ports;
    setEditable(false);
    m_status->setText(tr("Round running on %n box(es).", nullptr, int(ports.size())));
    return true;
}

// Only asks for the stop. The round goes on running until it reports its end, so the form stays
// locked and the button is merely disabled against a second press.
void StationWindow::stopRound()
{
    if (!m_round->running())
        return;
    m_round->stop();
    m_stop->setEnabled(false);
    m_status->setText(tr("Stopping: every box finishes the step it is in."));
}

// Locks the form and the boxes during a round, so the operator cannot change the job or remove a
// tile that still gets reports. Start and Stop are opposites: exactly one of them is enabled after
// this call.
void StationWindow::setEditable(bool editable)
{
    m_jobPanel->setEnabled(editable);
    m_boxPanel->setEnabled(editable);
    m_start->setEnabled(editable);
    m_stop->setEnabled(!editable);
}

void StationWindow::onChipStarted(const QString &port)
{
    // A round counts from its first chip: one refused while it opened does not.
    m_tally.roundStarted();
    // Lookups by port give null when there is no tile, and the report is then skipped. With a
    // tile, its state is copied, advanced and shown again.
    if (BoxTile *tile = m_tiles.value(port)) {
        StationTile state = tile->tile();
        state.start();
        tile->show(state);
    }
}

void StationWindow::onChipProgress(const QString &port, const QString &step, int percent)
{
    if (BoxTile *tile = m_tiles.value(port)) {
        StationTile state = tile->tile();
        state.progress(step, percent);
        tile->show(state);
    }
}

// Updates the tile, the tally and the table for one ended chip. The tally and the table take the
// chip even if its port has no tile.
void StationWindow::onChipFinished(const StationChip &chip)
{
    if (BoxTile *tile = m_tiles.value(chip.port)) {
        StationTile state = tile->tile();
        state.finish(chip);
        tile->show(state);
    }
    m_tally.add(chip);
    // A fresh tile supplies the result word for the row. The message cell keeps the full text,
    // whereas a tile shows just the first line.
    StationTile state(chip.port);
    state.finish(chip);
    m_table->insertRow(0);
    const QStringList cells{chip.time, chip.port, chip.passed ? chip.serial : QString(), state.word(), chip.message};
    for (int column = 0; column < int(cells.size()); ++column)
        m_table->setItem(0, column, new QTableWidgetItem(cells.at(column)));
    // Holds the table to the same limit as the tally's list: the 201st chip pushes out the oldest
    // row, at the bottom.
    while (m_table->rowCount() > StationTally::KeptChips)
        m_table->removeRow(m_table->rowCount() - 1);
    showCounters();
}

// The order matters: the start button must be enabled before it can take the focus, and
// roundEnded() comes last because it may close the window. The reasons and counters are redone
// since the round may have moved the next serial number on.
void StationWindow::onRoundFinished()
{
    setEditable(true);
    showProblems();
    showCounters();
    m_status->setText(tr("Round over. Space or Enter starts the next one."));
    m_start->setFocus();
    roundEnded();
}

void StationWindow::onRoundRefused(const QString &reason)
{
    // No chip began, so the tiles that startRound() set to working go back to idle.
    for (const QString &port : std::as_const(m_roundPorts))
        if (BoxTile *tile = m_tiles.value(port))
            tile->show(StationTile(port));
    setEditable(true);
    showProblems();
    showCounters();
    m_status->setText(reason);
    m_start->setFocus();
    roundEnded();
}

// Carries out a close that was put off. The flag is cleared first, so a window shown again later
// does not close by itself after its next round. close() passes through closeEvent(), which
// accepts because the round has ended by now.
void StationWindow::roundEnded()
{
    if (m_closeWhenDone) {
        m_closeWhenDone = false;
        close();
        emit closedAfterRound();
    }
}

// The dialog's own reject() would hide the window without asking about a running round. The route
// through close() does not loop, because closeEvent() here does not call the base version, which
// would call reject() again.
void StationWindow::reject()
{
    // Esc closes the window the same way as its close button.
    close();
}

void StationWindow::closeEvent(QCloseEvent *event)
{
    if (!m_round->running()) {
        event->accept();
        return;
    }
    // Refused up front, so each return below leaves the window open. A further attempt to close
    // while one is already waiting asks nothing again.
    event->ignore();
    if (m_closeWhenDone)
        return;
    // No box has begun yet: nothing to ask; the window goes once the opening
    // is over, and no chip begins.
    if (m_round->opening()) {
        // Set before the stop, so that even a refusal that arrives during stopRound() finds it and
        // closes the window.
        m_closeWhenDone = true;
        stopRound();
        return;
    }
    Dialogs::Message question;
    question.title = windowTitle();
    question.text = tr("A round is running. Stop it and close the window once every box has finished the step it is in?");
    question.icon = Dialogs::Icon::Question;
    question.buttons = Dialogs::Buttons::YesNo;
    question.defaultAnswer = Dialogs::Answer::No;
    if (m_dialogs.message(this, question) != Dialogs::Answer::Yes)
        return;
    m_closeWhenDone = true;
    stopRound();
}

// Sees only keys the focused widget left over: Space in the list of boxes still ticks and on a
// button still presses it. While a round runs the start button is disabled, and Space is swallowed
// without effect. Other keys go to the dialog, which handles Enter and Esc.
void StationWindow::keyPressEvent(QKeyEvent *event)
{
    // Space that no field took starts the round, as Enter does.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (m_start->isEnabled())
            startRound();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
