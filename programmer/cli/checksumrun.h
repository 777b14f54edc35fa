#pragma once

#include "cli/clioptions.h"
#include "checksum/checksumdefinition.h"
#include "formats/imageformat.h"
#include "formats/imagereadresult.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// veltra-cli checksum: reads an image, computes the checksum the options
// describe over its range, and, when asked, writes the result into a copy
// of the image. Every check is made before anything is written, and the
// user's FILE is replaced only with --in-place.
class ChecksumRun
{
public:
    explicit ChecksumRun(CliOptions options);
    // The exit status; the outcome is printed as text or JSON.
    int Run();

private:
    std::optional<QString> Prepare();
    std::optional<QString> ReadImage();
    std::optional<QString> ParseDefinition();
    std::optional<QString> ParseRange();
    std::optional<QString> ParseWrite();
    std::optional<QString> WriteResult();
    // --output - : the image goes to standard output.
    bool ToStandardOutput() const;
    int Fail(const QString &message);
    int Succeed();

    CliOptions m_options;
    ImageFormat m_format = ImageFormat::Raw;
    ImageReadResult m_image;
    ChecksumDefinition m_definition;
    qint64 m_start = 0;
    qint64 m_end = 0;
    quint32 m_value = 0;
    qint64 m_writeAt = -1;
    bool m_littleEndian = true;
    QString m_target;
};
