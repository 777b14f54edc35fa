#include "frame/workfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class tst_WorkFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pathIsInPrivateFolder();
    void removeDeletesTheFile();
    void removeWithoutFile();
    void releaseDeletesTheFolder();

private:
    std::unique_ptr<QTemporaryDir> m_parent;
};

void tst_WorkFile::init()
{
    m_parent = std::make_unique<QTemporaryDir>();
    QVERIFY(m_parent->isValid());
    WorkFile::SetParentFolder(m_parent->path());
}

void tst_WorkFile::cleanup()
{
    WorkFile::Release();
    m_parent.reset();
}

void tst_WorkFile::pathIsInPrivateFolder()
{
    const QFileInfo path(WorkFile::Path());
    QCOMPARE(path.fileName(), QStringLiteral("hexfiletemp.tmp"));
    const QFileInfo folder(path.absolutePath());
    QCOMPARE(folder.absolutePath(), QFileInfo(m_parent->path()).absoluteFilePath());
    QVERIFY(folder.isDir());
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    QCOMPARE(WorkFile::Path(), path.filePath());
}

void tst_WorkFile::removeDeletesTheFile()
{
    QFile file(WorkFile::Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    WorkFile::Remove();
    QVERIFY(!QFile::exists(WorkFile::Path()));
}

void tst_WorkFile::removeWithoutFile()
{
    WorkFile::Remove();
    const QString path = WorkFile::Path();
    WorkFile::Remove();
    QVERIFY(!QFile::exists(path));
    QVERIFY(QFileInfo(path).absoluteDir().exists());
}

void tst_WorkFile::releaseDeletesTheFolder()
{
    const QString folder = QFileInfo(WorkFile::Path()).absolutePath();
    QVERIFY(QFileInfo(folder).isDir());
    WorkFile::Release();
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_GUILESS_MAIN(tst_WorkFile)
#include "tst_workfile.moc"
