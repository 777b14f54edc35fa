/*
 * Edits the settings of the production record. check() runs at the start and at each change of the
 * URL or the check box; it shows what problem() finds, shows the password note when the URL calls
 * for it, and enables OK only when there is no problem. settings() then builds the result from the
 * fields, leaving the password out of the URL.
 */
#include "window/recordoptionsdialog.h"

#include "production/recordurl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

RecordOptionsDialog::RecordOptionsDialog(const BenchRecordSettings &settings, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgProductionRecord"));
    setWindowTitle(tr("Production record"));
    auto *layout = new QVBoxLayout(this);
    m_log = new QCheckBox(tr("Log single-chip operations to the production record"), this);
    m_log->setObjectName(QStringLiteral("chkLogOperations"));
    m_log->setChecked(settings.logOperations);
    layout->addWidget(m_log);
    auto *form = new QFormLayout;
    m_url = new QLineEdit(settings.url, this);
    m_url->setObjectName(QStringLiteral("txtRecordUrl"));
    m_url->setPlaceholderText(QStringLiteral("sqlite:PATH, postgresql://user@host:port/db"));
    form->addRow(tr("Record &URL:"), m_url);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblUrlProblem"));
    m_problem->setWordWrap(true);
    form->addRow(QString(), m_problem);
    m_password = new QLabel(tr("The password is not stored in the settings. Give it to the PostgreSQL client "
                               "in the PGPASSWORD environment variable or in the file ~/.pgpass "
                               "(%APPDATA%\\postgresql\\pgpass.conf on Windows)."),
                            this);
    m_password->setObjectName(QStringLiteral("lblPasswordNote"));
    m_password->setWordWrap(true);
    form->addRow(QString(), m_password);
    // An empty stored station stands for this machine's host name, which is shown in its place;
    // settings() turns it back.
    m_station = new QLineEdit(settings.station.isEmpty() ? QSysInfo::machineHostName() : settings.station, this);
    m_station->setObjectName(QStringLiteral("txtStation"));
    form->addRow(tr("&Station:"), m_station);
    layout->addLayout(form);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_url, &QLineEdit::textChanged, this, &RecordOptionsDialog::check);
    connect(m_log, &QCheckBox::toggled, this, &RecordOptionsDialog::check);
    // The fields were filled before the signals were connected, so the first check has to be made
    // by hand.
    check();
}

// Returns the reason why the choice cannot be accepted, or an empty text. A URL that is present
// must parse even while logging is off.
QString RecordOptionsDialog::problem() const
{
    const QString text = m_url->text().trimmed();
    // Off, with no record named: nothing to check.
    if (text.isEmpty())
        return m_log->isChecked() ? tr("Name the record: sqlite:PATH or postgresql://user@host:port/db") : QString();
    QString why;
    if (!RecordUrl::parse(text, &why))
        return why;
    return QString();
}

void RecordOptionsDialog::check()
{
    const QString why = problem();
    m_problem->setText(why);
    m_problem->setVisible(!why.isEmpty());
    bool password = false;
    // Only the flag is wanted here; the stripped URL is dropped and the field keeps what was
    // typed.
    BenchRecordSettings::withoutPassword(m_url->text(), &password);
    m_password->setVisible(password);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
}

BenchRecordSettings RecordOptionsDialog::settings() const
{
    BenchRecordSettings chosen;
    chosen.logOperations = m_log->isChecked();
    chosen.url = BenchRecordSettings::withoutPassword(m_url->text().trimmed(), nullptr);
    const QString station = m_station->text().trimmed();
    chosen.station = station == QSysInfo::machineHostName() ? QString() : station;
    return chosen;
}

// The button box reaches this override because QDialog::accept is virtual. The test is repeated
// here so that a call not made through the OK button cannot close the dialog over a problem
// either.
void RecordOptionsDialog::accept()
{
    check();
    if (!problem().isEmpty())
        return;
    QDialog::accept();
}
