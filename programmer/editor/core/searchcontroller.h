#pragma once

#include "editor/core/commandoutcome.h"
#include "editor/core/findpattern.h"
#include "editor/core/scanprogress.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Find, Find next/previous and Go to offset: the last answers, which are the
// next questions' defaults, the pattern in use, and what a search or a jump
// comes to. Free of widgets; the window asks the questions and shows the
// outcome.
class SearchController
{
    // Its texts are the editor window's, and are translated as such.
    Q_DECLARE_TR_FUNCTIONS(frmEditor)

public:
    // The kinds of pattern Find offers, in the order of its choice list.
    static const QStringList &Kinds();
    static QString FindPrompt() { return QStringLiteral("Find:"); }
    static QString GoToPrompt() { return tr("Offset (0x1F0, 1F0h, 496, +16, -0x10):"); }

    QString FindText() const { return m_findText; }
    int FindKind() const { return m_findKind; }
    QString GoToText() const { return m_goToText; }
    // The base the offsets of its messages are given in (the View menu's).
    void SetHexOffsets(bool hex) { m_hexOffsets = hex; }
    bool HasPattern() const { return m_hasPattern; }
    const FindPattern &Pattern() const { return m_pattern; }

    // The answer to Find. It is kept as the next default even when it cannot
    // be searched for; such an answer leaves the pattern in use as it was.
    // Returns what is wrong with it, or nothing.
    QString TakePattern(const QString &text, int kind);
    // Where Go to offset leads from the byte at current (from 1) in a
    // document of the length.
    CommandOutcome GoTo(const QString &text, qint64 current, qint64 length);
    // Searches the file for the pattern from start, going round the end
    // once; a match is selected with the cursor on its first byte.
    CommandOutcome Find(const QString &path, qint64 start, bool forward, qint64 length,
                        const ScanProgress &progress = nullptr) const;

private:
    FindPattern m_pattern;
    bool m_hasPattern = false;
    QString m_findText;
    int m_findKind = 0;
    QString m_goToText;
    bool m_hexOffsets = false;
};
