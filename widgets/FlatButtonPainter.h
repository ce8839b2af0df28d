#pragma once

#include <QImage>
#include <QString>

class GenericForm;
class PictureBox;
class TForm;

// The flat picture buttons' gradient faces, captions and plus signs, and the striped list
// backgrounds, all in the current skin's colours. Colours are 0x00BBGGRR numbers.

// Paints button "NGBUTPICTURE1" index in state "UP" or "DOWN"; indexes listed as two digits in
// plusList ("040506") get the plus sign.
void PaintSkinButton(GenericForm& form, int index, const QString& state, const QString& plusList);
void PaintButtonFace(PictureBox* button, qint32 colour, const QString& state, int shadeRows, int forceFlag);
void DrawButtonCaption(PictureBox* button, const QString& state, qint32 colour);
void ReplaceColours(PictureBox* surface, qint32 fromA, qint32 toA, qint32 fromB, qint32 toB);
void PaintFormBackground(TForm* surface, qint32 colour);

// The raised face and the striped background as pictures, for the painters above.
QImage RaisedFaceImage(QSize size, qint32 colour, int shadeRows, const QString& state);
QImage FormBackgroundImage(QSize size, qint32 colour);
