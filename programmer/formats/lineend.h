#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Line ends of written text files; the readers accept both.
enum class LineEnd { Lf, CrLf };

#ifdef Q_OS_WIN
inline constexpr LineEnd NativeLineEnd = LineEnd::CrLf;
#else
inline constexpr LineEnd NativeLineEnd = LineEnd::Lf;
#endif

inline QByteArrayView lineEndText(LineEnd lineEnd)
{
    return lineEnd == LineEnd::CrLf ? QByteArrayView("\r\n") : QByteArrayView("\n");
}
