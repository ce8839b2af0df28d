#pragma once

#include <QImage>
#include <QSize>

// A metafile played onto pixels: transparent wherever it draws nothing, with the natural size
// its header gives. A null image when the metafile cannot be shown.
struct MetafileImage
{
    QImage image;
    QSize naturalSize;
};

// How a bound sizes the surface: shrinking a larger picture into it, or scaling to exactly its size.
enum class MetafileFit
{
    ShrinkToBound,
    ScaleToBound
};

// Pixels per inch of a metafile's natural size.
inline constexpr int MetafileDotsPerInch = 96;

// Whether a picture of this size stays within the decoders' memory budget.
bool FitsPictureBudget(qint64 width, qint64 height);

// The surface a metafile is played onto: its natural size, or shrunk into bound keeping the
// proportions, or with ScaleToBound bound's own size; transparent. Null when the size is empty or
// beyond the budget.
QImage MetafileSurface(QSize natural, QSize bound, MetafileFit fit = MetafileFit::ShrinkToBound);
