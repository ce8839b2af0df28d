#include "pictures/ColourProfile.h"

#include <QColorSpace>

#include <lcms2.h>
#include <memory>

namespace {

// Profiles QColorSpace cannot read (lookup tables rather than curves and primaries) go through
// lcms2. Only RGB profiles: the pixels here are RGB already.
QImage throughLcms(const QImage& image, const QByteArray& icc)
{
    using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
    const Profile source(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())), cmsCloseProfile);
    if (!source || cmsGetColorSpace(source.get()) != cmsSigRgbData)
        return image;
    const Profile srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    cmsHTRANSFORM transform =
        cmsCreateTransform(source.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
    if (!transform)
        return image;
    QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < converted.height(); ++y)
        cmsDoTransform(transform, converted.scanLine(y), converted.scanLine(y), cmsUInt32Number(converted.width()));
    cmsDeleteTransform(transform);
    converted.setColorSpace(QColorSpace::SRgb);
    return converted;
}

} // namespace

QImage ImageInSrgb(QImage image, const QByteArray& icc)
{
    if (image.isNull())
        return image;
    const QColorSpace space = icc.isEmpty() ? image.colorSpace() : QColorSpace::fromIccProfile(icc);
    if (!space.isValid())
        return icc.isEmpty() ? image : throughLcms(image, icc);
    if (space == QColorSpace(QColorSpace::SRgb))
        return image;
    // Indexed pictures convert their palette only.
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono)
        image = image.convertToFormat(QImage::Format_ARGB32);
    image.setColorSpace(space);
    image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}
