#pragma once

#include <QString>

// The main screen's form procedures: every event of the bars, the three lists and the browser's
// pop-ups arrives at one of these under the name its form carries.
void PixaroFORMTOPPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                       qint32 Reserved1, qint32 Reserved2);
void PixaroDRVLISTFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                           qint32 Reserved1, qint32 Reserved2);
void PixaroFORMLEFTPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                        qint32 Reserved1, qint32 Reserved2);
void PixaroFORMBOTPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                       qint32 Reserved1, qint32 Reserved2);
void PixaroMENUCLASS1PROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                          qint32 Reserved1, qint32 Reserved2);
void PixaroMENUCLASS2PROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                          qint32 Reserved1, qint32 Reserved2);
void PixaroMenuClass3PROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                          qint32 Reserved1, qint32 Reserved2);
// One procedure for every pop-up of the browser.
void PixaroLOCALMENUCLASSPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X,
                              double Y, qint32 Reserved1, qint32 Reserved2);
