#pragma once

#include "link/serialportlist.h"
#include "station/stationjob.h"
#include "station/stationround.h"
#include "station/stationtally.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>

class BoxTile;
class Clock;
class Dialogs;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// The production station: one job, several boxes, a tile per box that says
// PASS or FAIL from across the bench, and a round started with one key.
// The job panel holds the job file that veltra-cli run takes; the boxes run
// on threads of their own (see StationRound), so the window stays answering.
class StationWindow : public QDialog
{
    Q_OBJECT

public:
    // How many simulated programmers the box list offers for trying a job.
    static constexpr int SimulatedBoxes = 4;

    StationWindow(Dialogs &dialogs, const Clock &clock, const SerialPortList &portList, std::unique_ptr<StationRound> round,
                  QWidget *parent = nullptr);
    ~StationWindow() override;

    // Opens a job file; false (with the reason shown) when it is no job.
    bool openJob(const QString &path);
    // Saves the job; false (with the reason shown) when it could not be.
    bool saveJob(const QString &path);
    const StationJob &job() const { return m_job; }

    // Starts a round on every ticked box; false when the job is not ready
    // or a round is running.
    bool startRound();
    void stopRound();
    bool roundRunning() const;
    // Fills the box list again from the machine's ports.
    void refreshBoxes();
    // Ticks or unticks a box of the list.
    void setBoxTicked(const QString &port, bool ticked);
    QStringList tickedBoxes() const;

    // Widgets, for tests and the screenshot.
    QPushButton *startButton() const { return m_start; }
    QPushButton *stopButton() const { return m_stop; }
    QLineEdit *field(StationJob::Field field) const { return m_fields.value(field); }
    QComboBox *choice(StationJob::Field field) const { return m_choices.value(field); }
    QLabel *reason(StationJob::Field field) const { return m_reasons.value(field); }
    QLabel *serialPreview() const { return m_preview; }
    QListWidget *boxList() const { return m_boxes; }
    BoxTile *tile(const QString &port) const { return m_tiles.value(port); }
    QTableWidget *chipTable() const { return m_table; }
    QLabel *counters() const { return m_counters; }
    QLabel *status() const { return m_status; }
    const StationTally &tally() const { return m_tally; }
    // Asked to close during a round: it closes once the round is over.
    bool closingAfterRound() const { return m_closeWhenDone; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

signals:
    // The window closed once the round it was asked to close in had ended.
    void closedAfterRound();

private:
    QWidget *buildJobPanel();
    QWidget *buildBoxPanel();
    QLineEdit *addField(class QFormLayout *form, StationJob::Field field, const QString &label, bool browse = false, bool folder = false);
    QComboBox *addChoice(class QFormLayout *form, StationJob::Field field, const QString &label, const QList<std::pair<QString, QString>> &items);
    void fieldEdited(StationJob::Field field, const QString &text);
    void showJob();
    void showProblems();
    void showCounters();
    void rebuildTiles();
    void setEditable(bool editable);
    void openClicked();
    void saveClicked();
    void browse(StationJob::Field field, bool folder);

    void onChipStarted(const QString &port);
    void onChipProgress(const QString &port, const QString &step, int percent);
    void onChipFinished(const StationChip &chip);
    void onRoundFinished();
    void onRoundRefused(const QString &reason);
    // The window closes if it was asked to during the round.
    void roundEnded();

    Dialogs &m_dialogs;
    const SerialPortList &m_portList;
    std::unique_ptr<StationRound> m_round;
    StationJob m_job;
    QString m_jobPath;
    StationTally m_tally;
    QStringList m_roundPorts;
    bool m_showing = false;
    bool m_closeWhenDone = false;

    QMap<StationJob::Field, QLineEdit *> m_fields;
    QMap<StationJob::Field, QComboBox *> m_choices;
    QMap<StationJob::Field, QLabel *> m_reasons;
    QLabel *m_preview = nullptr;
    QWidget *m_jobPanel = nullptr;
    QWidget *m_boxPanel = nullptr;
    QListWidget *m_boxes = nullptr;
    QGridLayout *m_tileGrid = nullptr;
    QWidget *m_tileArea = nullptr;
    QMap<QString, BoxTile *> m_tiles;
    QLabel *m_counters = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
};
