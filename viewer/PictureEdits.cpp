#include "viewer/PictureEdits.h"

#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "pictures/NeighbourPictures.h"
#include "platform/Clipboard.h"
#include "platform/LargeImage.h"
#include "services/Numbers.h"
#include "services/TextServices.h"
#include "viewer/MovingPicture.h"
#include "viewer/PixelWork.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerZoom.h"
#include "widgets/MessageBox.h"

#include <QPainter>

namespace {

constexpr qint32 AnswerBoxGreen = 65280;

Label* progressText()
{
    return glViewPictureForm ? glViewPictureForm->elementAs<Label>(ArrayId::Label1, 1) : nullptr;
}

// The picture at its natural size as drawn on a black canvas, one word per pixel.
QImage sourcePixels()
{
    const QImage picture = HolderPictureAtNaturalSize();
    if (picture.isNull() || !picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter(&canvas).drawImage(0, 0, picture);
    return canvas;
}

// The frame both edits share: the file's picture at 100 %, the pass with its progress, the result
// through the clipboard into the holder, the zoom as it was. Without a current file the result
// stays on the clipboard and the holder keeps its picture.
using PixelPass = std::function<void(const QImage& source, QImage& result, const RowDone& rowDone)>;

void editFromFile(QSize resultSize(QSize), const PixelPass& pass)
{
    // A moving picture is edited as it is shown: its frame, not the file's first.
    const bool frameShown = StopMovingPicture();
    const qint32 zoom = glZoomPercent;
    // Fit mode outlasts the edit: the result is fitted in its turn.
    const quint8 fitted = glFitModeYN;
    if (zoom != 100)
        ShowActualSize();
    Label* progress = progressText();
    if (progress)
        progress->show();
    // The result replaces the picture shown and starts no neighbours of its own: the pictures kept
    // for stepping are let go before the file is read again, not beside the result.
    DropNeighbourPictures();
    if (!frameShown)
        ShowViewerPicture(glViewCurFile, 0);
    ClearViewerPicture();
    QImage result;
    {
        const QImage source = sourcePixels();
        result = NewLargeImage(resultSize(source.size()), QImage::Format_RGB32);
        result.fill(Qt::black);
        const int lastRow = result.height() - 1;
        pass(source, result, [progress, lastRow](int row) {
            // A result one row high has no percentage to show.
            if (!progress || lastRow < 1)
                return;
            progress->setText(QStringLiteral("Processing") + QChar(13) +
                              QString::number(RoundToInt(row * 100.0 / lastRow)) + u'%');
            progress->repaint();
        });
    }
    if (progress)
        progress->hide();
    if (!result.isNull()) {
        ClearClipboard();
        PutClipboardPicture(result);
        // The clipboard and then the holder share the one buffer.
        result = QImage();
        ShowViewerPicture(glViewCurFile, 1);
    }
    if (fitted == 1) {
        glFitModeYN = 1;
        ApplyZoom(QString(), 1);
    } else if (zoom != 100) {
        glZoomPercent = zoom;
        ApplyZoom(QString(), 1);
    }
}

QSize sameSize(QSize source)
{
    return source;
}

} // namespace

void RotatePicture()
{
    const QString answer =
        ShowInputBox("Rotate Image", 100, 170, 300, 150, 50, "Enter Rotation Angle(0-360)", "", 50, Colour::Silver,
                     AnswerBoxGreen, Colour::White, Colour::DarkBlue, "MS SANS SERIF", 10, "1");
    int angle = 0;
    if (RotationAngle(answer, angle))
        RotateShownPicture(angle);
}

bool RotationAngle(const QString& answer, int& angle)
{
    if (answer.isEmpty())
        return false;
    const double value = RoundHalfEven(LeadingNumber(TrimSpaces(answer).left(3)));
    if (value < 0 || value > 360)
        return false;
    angle = static_cast<int>(value);
    return true;
}

void RotateShownPicture(int angle)
{
    editFromFile(RotationCanvasSize, [angle](const QImage& source, QImage& result, const RowDone& rowDone) {
        RotatePixels(source, result, angle, rowDone);
    });
}

void AutoTunePicture()
{
    editFromFile(sameSize, AutoTunePixels);
}

void CycleFlipMode()
{
    if (glFlipMode == QLatin1String("NORMAL"))
        glFlipMode = QStringLiteral("HFLIP");
    else if (glFlipMode == QLatin1String("HFLIP"))
        glFlipMode = QStringLiteral("VFLIP");
    else
        glFlipMode = QStringLiteral("NORMAL");
    StopMovingPicture();
    PaintViewerPicture();
}
