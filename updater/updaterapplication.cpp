#include "updaterapplication.h"

#include "desktopplacement.h"

#include <QApplication>

UpdaterApplication::UpdaterApplication(const rwThread::Options &options)
    : m_form1(m_boxes, options)
{
    QApplication::setApplicationDisplayName(QString::fromLatin1(Title));
}

void UpdaterApplication::show()
{
    DesktopPlacement::centre(m_form1);
    m_form1.show();
}
