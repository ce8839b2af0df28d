#pragma once

#include <QString>

// The naming rule of a batch rename: prefix, the number (none when it is 0), the old name's base
// when useOldYN is 1, the suffix, and "." with the extension when there is one.
QString BatchNewName(const QString& prefix, qint32 number, const QString& base, quint8 useOldYN, const QString& suffix,
                     const QString& extension);
// A name's extension is the text after its last dot, the whole name when it has none; the base
// is what stands before that dot.
void SplitOldName(const QString& name, QString& base, QString& extension);

// Asks for the parts of the new names of several files and shows, while the user types, the new
// name of the first one (oldName, without its folder). The starting number is 0 when the user
// cancelled. Modal.
void OpenBatchRename(const QString& oldName, QString& prefix, qint32& startingNo, QString& suffix, quint8& useOldYN);

void BATCHRENAMEFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                         qint32 Reserved1, qint32 Reserved2);
