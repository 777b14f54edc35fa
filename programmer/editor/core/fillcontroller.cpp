/*
 * Turns the user's answers to the fill questions into a byte and words the questions themselves;
 * TakeValue parses through FindPattern, so both share one hex syntax.
 */
#include "editor/core/fillcontroller.h"

#include "editor/core/findpattern.h"
#include "editor/core/offsettext.h"

QString FillController::Prompt(const Selection::Range &range, bool hexOffsets)
{
    return tr("Fill %1 with the byte (hex):").arg(OffsetText::Range(range, hexOffsets));
}

QString FillController::PasteQuestion(const Selection::Range &range, bool hexOffsets)
{
    return tr("Paste over %1?").arg(OffsetText::Range(range, hexOffsets));
}

#include <QCoreApplication>

std::optional<quint8> FillController::TakeValue(const QString &text)
{
    const FindPattern::Result value = FindPattern::FromHex(text);
    // Blanks are dropped before parsing, so "f f" gives FF, while "F" (an odd digit count) and "FF
    // 00" (two bytes) are refused.
    if (!value.ok() || value.pattern.Length() != 1)
        return std::nullopt;
    m_fillText = text;
    return quint8(value.pattern.Bytes().at(0));
}

QString FillController::Problem(const QString &text)
{
    return QCoreApplication::translate("FillController", "\"%1\" is not one byte in hex (00 to FF).").arg(text);
}
