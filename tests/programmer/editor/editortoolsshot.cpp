// Writes a picture of the memory editor with its data inspector and
// bookmarks panels as it opens on a 1280 x 1024 screen, for the README:
//   editortoolsshot docs/editor-tools.png
// Runs on the offscreen platform (with one screen of that size) and with
// settings of its own, so it needs no display and leaves the user's settings alone.

#include "editor/ui/bookmarkpanel.h"
#include "editor/ui/editortools.h"
#include "tests/programmer/editor/editorfixture.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELTRA_SHOT_SCREEN);
    const IsolatedSettings settings;
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: editortoolsshot FILE.png\n");
        return 2;
    }
    EditorFixture fixture;
    QByteArray image = EditorFixture::Counting(512);
    image.replace(0x10, 4, QByteArray("\x39\x30\x00\x00", 4));
    const QString path = fixture.WriteImage(QStringLiteral("module.bin"), image);

    Bookmark counter;
    counter.name = QStringLiteral("Start counter");
    counter.offset = 0x10;
    counter.length = 4;
    Bookmark code;
    code.name = QStringLiteral("Immobiliser code");
    code.offset = 0x40;
    code.length = 2;
    Bookmark sum;
    sum.name = QStringLiteral("EEPROM checksum");
    sum.offset = 0;
    sum.length = 0x1FE;
    sum.checksum = ChecksumDefinition::Named(QStringLiteral("crc-16/ccitt-false"));
    sum.resultOffset = 0x1FE;
    sum.resultLittleEndian = false;
    if (BookmarkFile::Save(BookmarkFile::PathFor(path), {counter, code, sum})) {
        std::fprintf(stderr, "editortoolsshot: cannot write the bookmarks\n");
        return 1;
    }
    fixture.Open(path);
    fixture.editor->GoToPosition(0x11);
    // The inspector follows the cursor at the next frame.
    QTest::qWait(2 * EditorTools::InspectorFrameMs);
    if (!fixture.editor->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "editortoolsshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
