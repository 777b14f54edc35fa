/*
 * Couples a log writer to its folder for one operation and keeps trouble as one stored sentence.
 * The writer exists only while records can still be taken: a failure or finish() drops it, and
 * later writes do nothing. The sentence comes back from finish().
 */
#include "window/wirelogsession.h"

#include <QCoreApplication>
#include <QDir>

WireLogSession::WireLogSession(const LogFolder &folder, const QString &operation, const QDateTime &when)
    : m_folder(folder)
    , m_path(folder.newLogPath(operation, when))
{
    if (m_path.isEmpty()) {
        fail(QCoreApplication::translate("WireLogSession", "the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(folder.folder())));
        return;
    }
    m_writer = std::make_unique<WireLogWriter>(m_path);
    if (!m_writer->open())
        fail(m_writer->errorString());
}

WireLogSession::~WireLogSession()
{
    finish();
}

void WireLogSession::fail(const QString &reason)
{
    // The first failure is kept, since a later one would hide the cause.
    if (m_error.isEmpty())
        m_error = QCoreApplication::translate("WireLogSession", "The log of the serial traffic \"%1\" could not be written: %2")

                      .arg(QDir::toNativeSeparators(m_path.isEmpty() ? m_folder.folder() : m_path), reason);
    m_writer.reset();
}

void WireLogSession::write(const WireRecord &record)
{
    if (m_writer && !m_writer->write(record))
        fail(m_writer->errorString());
}

QString WireLogSession::finish()
{
    if (m_writer) {
        if (!m_writer->close())
            fail(m_writer->errorString());
        m_writer.reset();
        // Pruning follows the close, and is skipped when opening or writing had already failed.
        m_folder.prune();
    }
    return m_error;
}
