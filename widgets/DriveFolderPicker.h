#pragma once

#include <QString>

class QWidget;

// A small modal dialog to choose where a search looks: a folder of a drive, or "All HardDrives".
// Returns the chosen folder, "All HardDrives", or path itself when cancelled. Design pixels.
QString PickDriveFolder(QWidget* form, const QString& title, const QString& path, double left, double top);

// The picker's form procedure.
void DriveDirMSFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                        qint32 Reserved1, qint32 Reserved2);
