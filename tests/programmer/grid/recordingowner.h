#pragma once

#include <QObject>
#include <QStringList>

class Grid;

// Owns a grid the way the memory editor does: keeps the page start and the data
// length, answers the requests by moving the page and refilling it, and writes
// down every event. Events raised inside a request handler are marked "> ".
class RecordingOwner : public QObject
{
    Q_OBJECT

public:
    static constexpr int PageRows = 20;
    static constexpr qint64 PageBytes = 320;

    explicit RecordingOwner(Grid &grid);

    void open(qint64 length, qint64 pagePointer);
    void fillGrid();

    qint64 pagePointer() const { return m_pagePointer; }
    QStringList takeLog();

private:
    void record(const QString &event);
    void answer(const QString &request, void (RecordingOwner::*move)());
    bool pageIsFull() const;

    void moveNextLine();
    void movePreviousLine();
    void moveNextPage();
    void movePreviousPage();
    void moveFirstPage();
    void moveLastPage();

    Grid &m_grid;
    qint64 m_length = 0;
    qint64 m_pagePointer = 1;
    int m_depth = 0;
    QStringList m_log;
};
