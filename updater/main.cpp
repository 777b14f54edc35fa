#include "main1.h"
#include "messageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <exception>

namespace {

void centreOnScreen(QWidget &window)
{
    window.adjustSize();
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("VELTRA Programmer Update"));
    try {
        QtMessageBoxes boxes;
        TForm1 form1(boxes);
        centreOnScreen(form1);
        form1.show();
        return QApplication::exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QString(), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
