#include "frame/global.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Two screens side by side, the second one not at 0, 0.
class tst_CenterForm : public QObject
{
    Q_OBJECT

private slots:
    void centredOnItsScreen_data();
    void centredOnItsScreen();
};

void tst_CenterForm::centredOnItsScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("first screen") << 0;
    QTest::newRow("second screen") << 1;
}

void tst_CenterForm::centredOnItsScreen()
{
    QFETCH(int, screen);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("The platform offers one screen only");
    QWidget window;
    window.resize(200, 100);
    window.setScreen(screens.at(screen));
    Global::CenterForm(&window);
    const QPoint centre = screens.at(screen)->geometry().center();
    QVERIFY2(qAbs(window.geometry().center().x() - centre.x()) <= 1, "horizontal");
    QVERIFY2(qAbs(window.geometry().center().y() - centre.y()) <= 1, "vertical");
}

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 1024, "y": 100, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    tst_CenterForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_centerform.moc"
