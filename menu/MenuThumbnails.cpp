// The thumbnails of a page: asked for in page order, drawn into their cells as they arrive, and the
// next page's made ahead once the page is complete. The page never waits for a decoder.
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "menu/MenuClass.h"
#include "pictures/PagePrefetch.h"
#include "pictures/Thumbnails.h"
#include "services/TextServices.h"

namespace {

// The file a cell's picture stands for, and whether that picture is still on its way.
const char* const PathTag = "Tag";
const char* const PendingTag = "ThumbnailPending";

bool isPending(const ImageControl& image)
{
    return image.property(PendingTag).toBool();
}

} // namespace

MenuClass::~MenuClass()
{
    QObject::disconnect(ThumbnailArrivals);
}

QList<ThumbnailRequest> MenuClass::pageThumbnailRequests(qint32 top, bool onlyNew) const
{
    QList<ThumbnailRequest> requests;
    const int rows = qMin<qint32>(RowsPerPage, TRec - top);
    for (int j = 0; j < rows; ++j) {
        int k = j * TotHorFld + 1;
        for (int f = 0; f < TotHorFld && k <= RowsPerPage * TotHorFld; ++f, ++k) {
            if (f > 0 && f <= FirstScrollFld)
                f = FirstScrollFld;
            const Label* label = cellLabel(k);
            const auto* image = MenuForm->elementAs<ImageControl>(ArrayId::Image1, k);
            const QString path = cellTextAt(f, top + j);
            if (!label || !image || TrimSpaces(path).isEmpty())
                continue;
            if (onlyNew && path == image->property(PathTag).toString() && !isPending(*image))
                continue;
            requests.append({path, CurThumbNailType, thumbnailBound(*label)});
        }
    }
    return requests;
}

void MenuClass::requestPageThumbnails()
{
    if (!ThumbnailArrivals)
        ThumbnailArrivals = QObject::connect(&PagePrefetch::instance(), &PagePrefetch::thumbnailReady, MenuForm,
                                             [this](const ThumbnailRequest& request) { thumbnailArrived(request); });
    PagePrefetch::instance().showPage(pageThumbnailRequests(TopRec, true));
}

// Shows the cell's picture only when the cell shows another file than before: the one made already,
// or its stand-in until it arrives.
void MenuClass::refreshCellThumbnail(int k, int f, const Label& label)
{
    auto* image = MenuForm->elementAs<ImageControl>(ArrayId::Image1, k);
    if (!image)
        return;
    const QString path = CellText(f);
    if (TrimSpaces(path).isEmpty()) {
        image->setPicture(Picture());
        image->setProperty(PathTag, QString());
        image->setProperty(PendingTag, false);
        return;
    }
    if (path == image->property(PathTag).toString())
        return;
    image->hide();
    image->setProperty(PathTag, path);
    const ThumbnailRequest request{path, CurThumbNailType, thumbnailBound(label)};
    Picture picture;
    const bool made = PagePrefetch::instance().take(request, picture);
    image->setProperty(PendingTag, !made);
    if (!made) {
        // A movie or a sound file shows its stock picture until its frame or cover is made.
        picture = StandInThumbnail(path);
        PagePrefetch::instance().request(request);
    }
    image->setPicture(picture);
    if (!picture.isEmpty())
        FitThumbnail(k);
}

void MenuClass::thumbnailArrived(const ThumbnailRequest& request)
{
    if (!MenuForm || request.view != CurThumbNailType)
        return;
    for (int k : MenuForm->loadedIndexes(ArrayId::Image1)) {
        auto* image = MenuForm->elementAs<ImageControl>(ArrayId::Image1, k);
        const Label* label = cellLabel(k);
        if (!image || !label || !isPending(*image) || image->property(PathTag).toString() != request.path ||
            thumbnailBound(*label) != request.fitInto)
            continue;
        Picture picture;
        if (!PagePrefetch::instance().take(request, picture))
            continue;
        image->setProperty(PendingTag, false);
        image->setPicture(picture);
        FitThumbnail(k);
    }
    prepareNextPageWhenComplete();
}

void MenuClass::prepareNextPageWhenComplete()
{
    for (int k : MenuForm->loadedIndexes(ArrayId::Image1)) {
        const auto* image = MenuForm->elementAs<ImageControl>(ArrayId::Image1, k);
        if (image && isPending(*image))
            return;
    }
    // A page key keeps one row of the page it leaves.
    const qint32 step = qMax(1, RowsPerPage - 1);
    const qint32 top = PageDirection > 0 ? TopRec + step : qMax(0, TopRec - step);
    if (top != TopRec && top < TRec)
        PagePrefetch::instance().prepareAhead(pageThumbnailRequests(top, false));
}
