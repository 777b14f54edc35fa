/*
 * Connects the answers to the Find and Go to questions with the parser and the finder, and turns
 * their results into a CommandOutcome for the window. TakePattern stores the pattern that later
 * calls of Find use, so it has to succeed before a search can match anything. Positions here count
 * from 1, while the offset parser counts from 0, so GoTo converts both ways.
 */
#include "editor/core/searchcontroller.h"

#include "editor/core/byteposition.h"
#include "editor/core/finder.h"
#include "editor/core/offsetparser.h"
#include "editor/core/offsettext.h"

#include <QCoreApplication>

namespace {

// These are indexes into the list Kinds returns, so the order there must match; any kind other
// than these two is searched as text in any case.
constexpr int HexKind = 0;
constexpr int MatchCaseKind = 1;

} // namespace

const QStringList &SearchController::Kinds()
{
    static const QStringList kinds{QCoreApplication::translate("frmEditor", "Hex bytes"), QCoreApplication::translate("frmEditor", "Text, match case"),
                                   QCoreApplication::translate("frmEditor", "Text, any case")};
    return kinds;
}

QString SearchController::TakePattern(const QString &text, int kind)
{
    // Stored before the check, so that a refused answer can be offered again for correction.
    m_findText = text;
    m_findKind = kind;
    const FindPattern::Result result = kind == HexKind ? FindPattern::FromHex(text)
                                                       : FindPattern::FromText(text, kind == MatchCaseKind);
    if (!result.ok())
        return QCoreApplication::translate("frmEditor", "\"%1\" cannot be searched for: %2.")
            .arg(text, kind == HexKind ? QCoreApplication::translate("frmEditor", "give bytes as pairs of hex digits")
                                       : QCoreApplication::translate("frmEditor", "give a text in Latin-1"));
    m_pattern = result.pattern;
    m_hasPattern = true;
    return {};
}

CommandOutcome SearchController::GoTo(const QString &text, qint64 current, qint64 length)
{
    m_goToText = text;
    // From position 101, "+16" is parsed against offset 100 and gives offset 116, which becomes
    // position 117.
    const OffsetParser::Result result = OffsetParser::Parse(text, current - 1, length);
    CommandOutcome outcome;
    if (result.error == OffsetParser::Error::NotANumber || result.error == OffsetParser::Error::Empty) {
        outcome.message = tr("\"%1\" is not a number. Give the offset in decimal (496), in hex with 0x or h "
                             "(0x1F0, 1F0h), or from here with a sign (+16, -0x10).")
                              .arg(text);
        // A warning leaves done false, so the outcome carries no place to jump to.
        outcome.warning = true;
    } else if (!result.ok()) {
        outcome.message = tr("\"%1\" is not an offset in this file (%2 to %3).")
                              .arg(text, OffsetText::Offset(0, m_hexOffsets), OffsetText::Offset(length - 1, m_hexOffsets));
        outcome.warning = true;
    } else {
        outcome.done = true;
        outcome.position = ByteOffset(result.offset).position().value();
    }
    return outcome;
}

CommandOutcome SearchController::Find(const QString &path, qint64 start, bool forward, qint64 length,
                                      const ScanProgress &progress) const
{
    Finder finder(path);
    // The start is brought into 1 to length before the search, and wrapping is always on, so the
    // whole file is tried before the answer is not found.
    const Finder::Result result = finder.Find(m_pattern, qBound<qint64>(1, start, length),
                                              forward ? Finder::Direction::Forward : Finder::Direction::Backward,
                                              true, progress);
    CommandOutcome outcome;
    switch (result.status) {
    case Finder::Status::Found:
        outcome.done = true;
        outcome.position = result.position;
        // The anchor is the last byte of the match: 4 bytes found at position 101 give anchor 104.
        outcome.anchor = result.position + m_pattern.Length() - 1;
        if (result.wrapped)
            outcome.message = forward ? QCoreApplication::translate("frmEditor", "The search went on from the start of the file.")
                                      : QCoreApplication::translate("frmEditor", "The search went on from the end of the file.");
        break;
    // Quotes the text as last typed, and is a plain message rather than a warning.
    case Finder::Status::NotFound: outcome.message = QCoreApplication::translate("frmEditor", "\"%1\" was not found.").arg(m_findText); break;
    case Finder::Status::Failed:
        outcome.message = finder.ErrorString();
        outcome.warning = true;
        break;
    // A search the user stopped returns an empty outcome: not done, and with no message.
    case Finder::Status::Cancelled: break;
    }
    return outcome;
}
