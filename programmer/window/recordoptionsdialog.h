#pragma once

#include "production/operationrecord.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Production record...": whether the bench's single-chip operations are
// logged to the production record, the record's URL and the station name.
// A URL that cannot be used is named beside the field and OK waits for a
// good one; a password typed into the URL is left out of the settings (the
// dialog says so and where libpq finds it instead).
class RecordOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecordOptionsDialog(const BenchRecordSettings &settings, QWidget *parent = nullptr);

    // What the user chose, the URL without its password.
    BenchRecordSettings settings() const;
    // Why the URL cannot be used; empty when it can.
    QString problem() const;

    QCheckBox *logEntry() const { return m_log; }
    QLineEdit *urlField() const { return m_url; }
    QLineEdit *stationField() const { return m_station; }
    QLabel *problemLabel() const { return m_problem; }
    QLabel *passwordNote() const { return m_password; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    void accept() override;

private:
    void check();

    QCheckBox *m_log = nullptr;
    QLineEdit *m_url = nullptr;
    QLabel *m_problem = nullptr;
    QLabel *m_password = nullptr;
    QLineEdit *m_station = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
