#include "updater/updaterapplication.h"

#include "updater/desktopplacement.h"


// No application display name: desktop platforms would append it to every
// window's caption, and each window shows exactly its own.
UpdaterApplication::UpdaterApplication(const rwThread::Options &options)
    : m_boxes(QString::fromLatin1(Title))
    , m_form1(m_boxes, options)
{
}

void UpdaterApplication::show()
{
    DesktopPlacement::centre(m_form1);
    m_form1.show();
}
