#pragma once

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <memory>
#include <vector>

struct _wmfAPI;

// Where libwmf's drawing calls land: a painter whose transform maps libwmf's device coordinates
// onto the picture, and the bitmaps libwmf had read, kept until the picture is done. Bitmaps keep
// their hard pixels when stretched unless the metafile asked for smoothing.
struct WmfPainterDevice
{
    QPainter* painter = nullptr;
    bool smoothBitmaps = false;
    std::vector<std::unique_ptr<QImage>> bitmaps;
};

// libwmf's device option: fills its table of drawing calls. The decoder then points the handle's
// device data at its WmfPainterDevice before playing.
void InstallWmfPainterDevice(_wmfAPI* API);
