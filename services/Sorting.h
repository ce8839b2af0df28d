#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A file of a list: its name without folder, and its folder ending in '/'.
struct FileEntry
{
    QString FileName;
    QString FolderName;
};

// Quicksort of entries low..high in place, ascending, ignoring case; not stable.
void SortTexts(QStringList& texts, qint32 low, qint32 high);
void SwapTexts(QStringList& texts, qint32 i, qint32 j);
// The same, by file name, moving whole entries.
void SortEntries(QList<FileEntry>& entries, qint32 low, qint32 high);
void SwapEntries(QList<FileEntry>& entries, qint32 i, qint32 j);
// The upper index; -1 when there are no entries or entry 0 is blank.
qint32 LastIndexOfList(const QStringList& texts);
