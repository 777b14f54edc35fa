#include "operationscope.h"

#include "form3.h"
#include "global.h"
#include "veltra.h"

#include <QMenuBar>

OperationScope::OperationScope(Veltra &mainWindow)
    : m_main(mainWindow)
{
    // The main window stays up while the box takes its first commands; its
    // menus and buttons must not start anything else meanwhile.
    SetMainControlsEnabled(false);
}

OperationScope::~OperationScope()
{
    End();
}

void OperationScope::ShowBusy(std::function<void()> onClose)
{
    m_main.hide();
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
    if (!m_main.isVisible())
        m_main.show();
}

void OperationScope::End()
{
    m_main.MSComm1().Discard();
    RestoreWindows();
    SetMainControlsEnabled(true);
}

void OperationScope::SetMainControlsEnabled(bool enabled)
{
    m_main.menuBar()->setEnabled(enabled);
    m_main.centralWidget()->setEnabled(enabled);
}
