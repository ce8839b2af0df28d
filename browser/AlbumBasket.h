#pragma once

#include "framework/TForm.h"
#include "menu/MenuClass.h"

#include <QPointer>
#include <QString>

// The album basket: a panel over the file list that collects the files of a new or edited album
// (glAlbumBasketList, full paths in album order) and writes them as an album.

// The panel's buttons, by their index.
enum BasketButton
{
    RemoveButton = 2,
    GenerateButton = 3,
    CloseButton = 4,
    MoveUpButton = 5,
    MoveDownButton = 6
};

// 1 while the panel exists, shown or hidden by a right click.
inline quint8 glBasketLoadedYN = 0;
// The arguments of the last opening, for the basket's own refreshes.
inline qint32 glBasketBackColor = 0;
inline qint32 glBasketSecondColor = 0;
inline QString glBasketAlbumName;
inline QString glBasketAlbumType;
// The list of the basket's paths, drawn on the panel.
inline MenuClass glAlbumBasketMenu;
inline QPointer<TForm> glAlbumBasketForm;

// Opens or rebuilds the panel; with addFlag 1 the file list's checked files not yet in the
// basket are added first, which drops a cut or copy waiting in the file list.
void OpenAlbumBasket(qint32 backColour, qint32 secondColour, quint8 addFlag, const QString& albumName,
                     const QString& albumType);
// Empties the basket and removes the panel.
void CloseAlbumBasket();
// The panel in front, shown, its list taking the keys.
void RaiseAlbumBasket();
// Follows a check box of the file list: a path checked joins the basket, one cleared leaves it.
void SetBasketFile(const QString& path, quint8 checked);
// Removes every entry naming the path; the list's current row stays.
void RemoveFromBasket(const QString& path);
// Swaps the current entry with the one above ("UP") or below ("DOWN"); the cursor follows it.
void MoveBasketEntry(const QString& direction);
// While the basket is shown, rebuilds it in the skin's colours for the current album.
void RefreshShownAlbumBasket(quint8 addFlag);
// Puts the basket back to closed, for a fresh start.
void ResetAlbumBasketState();

void AlbumBasketTOPFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                            qint32 Reserved1, qint32 Reserved2);
