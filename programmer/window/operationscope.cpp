#include "window/operationscope.h"

#include "link/commport.h"
#include "window/form3.h"
#include "frame/global.h"
#include "window/operationhost.h"

#include <QWidget>

OperationScope::OperationScope(OperationHost &host)
    : m_host(host)
{
    // The main window stays up while the box takes its first commands; its
    // menus and buttons must not start anything else meanwhile.
    m_host.SetControlsEnabled(false);
}

OperationScope::~OperationScope()
{
    End();
}

void OperationScope::ShowBusy(std::function<void()> onClose)
{
    // The steps of one command (a backup read, then the PROGRAM) share one busy window.
    if (m_closing || m_busy)
        return;
    m_host.HostWindow().hide();
    m_busy = std::make_unique<Form3>();
    QObject::connect(m_busy.get(), &Form3::CloseRequested, m_busy.get(), std::move(onClose));
    Global::CenterForm(m_busy.get());
    m_busy->show();
}

void OperationScope::RestoreWindows()
{
    if (m_busy) {
        m_busy->hide();
        m_busy.reset();
    }
    if (!m_closing && !m_host.HostWindow().isVisible())
        m_host.HostWindow().show();
}

void OperationScope::End()
{
    m_host.MSComm1().Discard();
    RestoreWindows();
    if (!m_closing)
        m_host.SetControlsEnabled(true);
}

void OperationScope::SetClosing()
{
    m_closing = true;
    m_host.HostWindow().hide();
}
