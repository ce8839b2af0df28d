#pragma once

#include <QPointer>
#include <QString>

class TForm;

// The four forms of the main screen, from BuildMainScreen to CloseMainScreen. The shell builds
// them; the browser's form procedures paint and read them, so they live with the browser.
inline QPointer<TForm> glTopForm;
inline QPointer<TForm> glLeftForm;
inline QPointer<TForm> glBottomForm;
inline QPointer<TForm> glDriveButtonForm;

// The labels of the bars that the browser writes into.
inline constexpr int PathLabelIndex = 3; // top bar: the current folder
inline constexpr int FileLabelIndex = 1; // bottom bar: the current file's path
inline constexpr int SizeLabelIndex = 2;
inline constexpr int DateLabelIndex = 3;
inline constexpr int TotalsLabelIndex = 4;
inline constexpr int SpareLabelIndex = 5;

// Label1(index) of a bar; empty when the bar or the label is not there.
QString BarCaption(const TForm* bar, int index);
void SetBarCaption(TForm* bar, int index, const QString& caption);
