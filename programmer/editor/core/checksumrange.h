#pragma once

#include "editor/core/selection.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// The bytes the checksum dialog computes over, and where its result can be
// written: the selection when more than one byte is selected, else the whole
// document. Offsets count from 0.
class ChecksumRange
{
    Q_DECLARE_TR_FUNCTIONS(ChecksumRange)

public:
    qint64 offset = 0;
    qint64 length = 0;
    bool selected = false;

    static ChecksumRange Of(bool hasSelection, const Selection::Range &selection, qint64 documentLength);
    // "Over:" in the dialog, offsets in the base of the View menu.
    QString Description(bool hexOffsets) const;
    // Where a result of that many bytes goes outside the range it sums: just
    // past it, else just before it; nothing when neither fits.
    std::optional<qint64> SuggestedResultOffset(qint64 resultBytes, qint64 documentLength) const;
    // What to do when no place fits, as over the whole document.
    static QString NoPlace();

    friend bool operator==(const ChecksumRange &, const ChecksumRange &) = default;
};
