#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Where the page stands in the document and everything that follows from it:
// how many rows it shows, the offset texts, the page label and the page starts
// the move routines go to. Positions count from 1; offsets shown count from 0.
class PageLayout
{
public:
    static constexpr qint64 BytesPerRow = 16;
    static constexpr int RowsPerPage = 20;
    static constexpr qint64 BytesPerPage = BytesPerRow * RowsPerPage;
    static constexpr int OffsetDigits = 10;
    // A page that runs short still shows two rows.
    static constexpr int MinimumRows = 2;

    qint64 PagePointer() const { return m_pagePointer; }
    void setPagePointer(qint64 position) { m_pagePointer = position; }
    qint64 DataLength() const { return m_dataLength; }
    void setDataLength(qint64 length) { m_dataLength = length; }
    bool HexOffsets() const { return m_hexOffsets; }
    void setHexOffsets(bool hex) { m_hexOffsets = hex; }

    // Rows of the page at PagePointer, and whether the panes are cleared before
    // it is drawn (every page that is not followed by more data).
    int RowCount() const;
    bool ClearsPanes() const;

    // Position of a cell of the page, and whether it lies beyond the data.
    qint64 Position(int row, int col) const;
    bool IsPastEnd(int row, int col) const;

    // Ten characters at least: decimal, or upper-case hex with HexOffsets.
    QString FormatOffset(qint64 offset) const;
    // "page word pages"; the page number counts back from the end of the data.
    QString PageCaption(const QString &word) const;

    // Twenty rows in use and the last one filled to its last cell.
    bool IsFull(int rows) const;

    // The page start each move goes to; nothing when the move leaves the page
    // as it is without refilling it.
    std::optional<qint64> NextLine(int rows) const;
    std::optional<qint64> NextPage(int rows) const;
    qint64 PreviousLine() const;
    std::optional<qint64> PreviousPage() const;
    static qint64 FirstPage() { return 1; }
    qint64 LastPage() const;

    // Whole part of a / b, rounded towards minus infinity (b > 0).
    static qint64 FloorDiv(qint64 a, qint64 b);

private:
    qint64 m_pagePointer = 0;
    qint64 m_dataLength = 0;
    bool m_hexOffsets = false;
};
