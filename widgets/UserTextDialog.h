#pragma once

#include <QString>

// Asks for one line of text in a small modal dialog and says which button ended it: "OK",
// "CANCEL", or in mode "EDIT" also "DELETE" and "EDITALBUMLIST". The title becomes the caption
// strip's text: albumType and " Album " in mode "EDIT", else "Add Link To " and the title given.
// text comes back as typed, without the characters a file name cannot hold and with capitalised
// words; it means something only after "OK".
void AskUserText(QString& text, QString& result, QString& title, const QString& mode, const QString& albumType);

void GETUSERTEXTTOPFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                            qint32 Reserved1, qint32 Reserved2);
