#pragma once

#include "editor/core/selection.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// Fill...: the last byte given, which is the next question's default, and
// what an answer means. Free of widgets; the window asks for the byte and
// fills the selection through the edit session, so that Undo takes it back.
class FillController
{
    Q_DECLARE_TR_FUNCTIONS(FillController)

public:
    // The question names the range and its length, so that nothing is
    // filled that the user did not see named first.
    static QString Prompt(const Selection::Range &range, bool hexOffsets);
    // Paste's question before it overwrites the range.
    static QString PasteQuestion(const Selection::Range &range, bool hexOffsets);

    QString FillText() const { return m_fillText; }
    // The byte the answer names; only such an answer becomes the default.
    std::optional<quint8> TakeValue(const QString &text);
    // What is wrong with an answer that names no byte.
    static QString Problem(const QString &text);

private:
    QString m_fillText = QStringLiteral("FF");
};
