#pragma once

#include "menu/MenuClass.h"

#include <QString>
#include <QStringList>

class MDITForm;
class TForm;

// How a test list is described and shown; the defaults are a one-column text list with titles,
// a border and a scroll bar of 20.
struct ListOptions
{
    // The fields share the width less the scroll bar's 20, unless fieldWidth is given.
    int fields = 1;
    int fieldWidth = 0;
    int width = 200;
    double height = 150;
    QString findAs = "TYPED";
    QString iconType = "";
    QString thumbnails = "NONE";
    quint8 showTitles = 1;
    quint8 promptOnCell = 0;
    quint8 inputBox = 0;
    quint8 hover = 0;
    quint8 dataEntry = 0;
    quint8 hideFolders = 0;
    qint16 gap = 3;
    qint16 fontSize = 8;
    QString dataType = "STRING";
    QString title = "Name";
    QString defaultSearch = "";
};

inline const QString TestListProc = "TESTMENUPROC";

// Describes the list from a flat array of items (rows filled in reading order) and shows it.
void ShowTestList(MenuClass& menu, const QStringList& items, const ListOptions& options);
// Sends the list's events to the engine's handlers, as a screen's form procedure does.
void RouteListEvents(MenuClass& menu);
// Menu height that gives exactly rows rows for the options' fonts and gap.
double HeightForRows(int rows, const ListOptions& options);
QStringList NumberedItems(int count);
