/*
 * Loads a picture into the hidden holder image, sets its place and size in glPictureHolder, and
 * paints it into the picture form's persistent canvas. The painting is mirrored by glFlipMode and
 * resampled when the display size differs. The list helpers map between glViewFileList entries and
 * glViewCurNo. After a file's picture is shown, a deferred call passes the previous and next
 * picture paths to PrepareNeighbourPictures. The viewer's message and yes/no boxes are here as
 * well.
 */
#include "viewer/ViewerPicture.h"

#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "pictures/NeighbourPictures.h"
#include "pictures/PictureLoading.h"
#include "platform/Clipboard.h"
#include "platform/FileSystem.h"
#include "services/FileKinds.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "viewer/MovingPicture.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerNavigation.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerZoom.h"
#include "viewer/ZoomedPicture.h"
#include "widgets/MessageBox.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr qint32 MaxOpeningZoom = 350;

// The picture form's persistent drawing, the size of the form; a new one starts black.
QImage* fittedCanvas()
{
    TForm* form = glViewPictureForm;
    if (!form)
        return nullptr;
    QImage& canvas = form->backgroundCanvas();
    if (canvas.size() != form->size()) {
        // A form size change makes a new canvas of at least 1x1 pixels, so an empty form still has
        // a valid image; the old drawing is lost until the next paint.
        canvas = QImage(form->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        canvas.fill(ColourToQColor(Colour::Black));
    }
    return &canvas;
}

QRect holderRectangle()
{
    const PictureHolder& h = glPictureHolder;
    return QRect(RoundToInt(h.Left), RoundToInt(h.Top), RoundToInt(h.Width), RoundToInt(h.Height));
}

// Pixels enlarged, or shown at their own size when the picture is not zoomed, are drawn as they
// are; any other display size comes resampled.
void drawMirrored(QPainter& painter, const QRect& target, const Picture& picture)
{
    QImage image = picture.image();
    if (image.size() != target.size()) {
        const QImage zoomed = ZoomedPicture(picture, target.size());
        // A null result from ZoomedPicture leaves drawImage to scale with smoothing instead.
        if (zoomed.isNull())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        else
            image = zoomed;
    }
    if (glFlipMode == QLatin1String("HFLIP")) {
        // The origin moves to the target's right edge and x is negated, so drawing from 0 to the
        // width fills the target right to left. Example: left 10 and width 100 give an origin of
        // 110, and x from 0 to 100 lands from 110 down to 10.
        painter.translate(target.left() + target.width(), target.top());
        painter.scale(-1, 1);
    } else if (glFlipMode == QLatin1String("VFLIP")) {
        painter.translate(target.left(), target.top() + target.height());
        painter.scale(1, -1);
    } else {
        painter.translate(target.topLeft());
    }
    painter.drawImage(QRect(QPoint(0, 0), target.size()), image);
}

} // namespace

qint32 ViewFileCount()
{
    // The list's last element is not counted: 5 elements give 4, and an empty list gives 0.
    return static_cast<qint32>(qMax<qsizetype>(0, glViewFileList.size() - 1));
}

QString ViewEntryPath(qint32 i)
{
    // An index out of range gives an empty path, which IsNonPicture counts as no picture.
    if (i < 0 || i >= glViewFileList.size())
        return {};
    const FileEntry& entry = glViewFileList.at(i);
    return entry.FolderName + entry.FileName;
}

void FindViewFileNo()
{
    const qint32 n = ViewFileCount();
    // Only counted entries are searched; a path not found gives entry 0.
    for (qint32 i = 0; i < n; ++i) {
        if (ViewEntryPath(i) == glViewCurFile) {
            glViewCurNo = i;
            return;
        }
    }
    glViewCurNo = 0;
}

void ShowViewerPicture(const QString& path, quint8 fromClipboard)
{
    ImageControl* holder = ViewerHolderImage();
    const QString trimmed = TrimSpaces(path);
    const QString kind = KindSuffix(trimmed);
    // ".DAT" is left to the decoder here, as it always was.
    if (!holder || trimmed.isEmpty() || (IsMovieFile(trimmed) && kind != QLatin1String(".DAT")))
        return;
    // Empty or missing files leave everything as it was, including the picture shown.
    if (FileSystem::Length(trimmed) < 1 || IsFile(trimmed) != 1)
        return;

    StopMovingPicture();
    Picture picture;
    if (fromClipboard == 1) {
        picture = Picture(ClipboardPicture());
        ClearClipboard();
        // What is shown is no file's picture: none of the prepared ones follows from it.
        DropNeighbourPictures();
    } else {
        picture = SupplyViewerPicture(trimmed);
    }
    holder->setPicture(picture);
    const QSize natural = picture.naturalSize();
    PictureHolder& h = glPictureHolder;
    h.Width = natural.width();
    h.Height = natural.height();
    // Pictures wider than 640 design units or taller than the view start at the top left, 1,1.
    // Smaller ones are centred on (320, 207): at scale 1, a 200x100 picture gets left 220 and top
    // 157.
    if (natural.width() > 640 * glScaleX || natural.height() > glViewHeight * glScaleY) {
        h.Left = 1;
        h.Top = 1;
    } else {
        h.Left = 320 * glScaleX - natural.width() / 2.0;
        h.Top = 207 * glScaleY - natural.height() / 2.0;
    }
    // The picture's left and top are never less than 1.
    h.Left = qMax(1.0, h.Left);
    h.Top = qMax(1.0, h.Top);

    glViewCurFile = path;
    SetViewerFileNameText(FileNamePart(path) + '(' + QString::number(natural.width()) + 'x' +
                          QString::number(natural.height()) + ')');
    glPicWidth = natural.width();
    glPicHeight = natural.height();
    // A zoom above 350 % is cut to 350 when a picture opens.
    if (glZoomPercent > MaxOpeningZoom)
        glZoomPercent = MaxOpeningZoom;
    ApplyZoom(QString(), 1);
    if (fromClipboard == 1)
        return;
    // Nothing moving is started when the picture supplied is the placeholder.
    if (picture.image().cacheKey() != PlaceholderPicture().image().cacheKey())
        PlayMovingPicture(trimmed);
    // Once the picture is on the screen: dropping the old neighbours and starting the worker must
    // not hold up its paint.
    QTimer::singleShot(0, glViewPictureForm, [] {
        if (glViewPictureForm)
            PrepareNeighbourPictures(NeighbourPicturePath("UP"), NeighbourPicturePath("DOWN"),
                                     glFitModeYN == 1 ? QSizeF(ViewWidthPixels(), ViewHeightPixels()).toSize()
                                                      : QSize());
    });
}

void PaintViewerPicture()
{
    ImageControl* holder = ViewerHolderImage();
    QImage* canvas = fittedCanvas();
    if (!holder || !canvas)
        return;
    const QRect target = holderRectangle();
    {
        QPainter painter(canvas);
        // An empty holder draws the placeholder into the holder's rectangle.
        if (holder->picture().isEmpty())
            painter.drawImage(target, PlaceholderPicture().image());
        else if (!target.isEmpty())
            drawMirrored(painter, target, holder->picture());
    }
    glViewPictureForm->update();
}

void ClearViewerPicture()
{
    if (QImage* canvas = fittedCanvas()) {
        canvas->fill(ColourToQColor(Colour::Black));
        glViewPictureForm->update();
    }
}

bool PaintCoversViewerForm()
{
    const ImageControl* holder = ViewerHolderImage();
    // Pictures with an alpha channel may let the background show through, so they never count as
    // covering the form.
    if (!holder || !glViewPictureForm || holder->picture().isEmpty() || holder->picture().image().hasAlphaChannel())
        return false;
    return holderRectangle().contains(QRect(QPoint(0, 0), glViewPictureForm->size()));
}

void RestoreViewerPicture()
{
    TForm* form = glViewPictureForm;
    // The canvas is repainted only when the form's background picture no longer matches the form's
    // size.
    if (form && form->backgroundPicture().size() != form->size())
        PaintViewerPicture();
}

QImage HolderPictureAtNaturalSize()
{
    const ImageControl* holder = ViewerHolderImage();
    if (!holder || holder->picture().isEmpty())
        return {};
    const Picture& picture = holder->picture();
    if (picture.image().size() == picture.naturalSize())
        return picture.image();
    return picture.image().scaled(picture.naturalSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool RefuseIconOrCursor()
{
    const QString kind = KindSuffix(glViewCurFile);
    // Only icons and cursors are refused; true tells the caller to stop.
    if (kind != QLatin1String(".ICO") && kind != QLatin1String(".CUR"))
        return false;
    ShowViewerMessage("Only BMP,GIF,JPG Files Are Allowed.");
    return true;
}

void ShowViewerMessage(const QString& text)
{
    ShowMessageBox("Varnholt Pixaro", 200, 250, text, 0, 0, Colour::Black, Colour::Silver, "ARIAL", 8, "2", "1");
}

qint16 AskViewerYesNo(const QString& text, qint16 defaultButton)
{
    // Returns the box's button result; CopyPictureToClipboard treats 1 as yes.
    return ShowMessageBox("Varnholt Pixaro", 200, 250, text, 2, defaultButton, Colour::Black, Colour::Silver, "ARIAL",
                          8, "2", "1");
}
