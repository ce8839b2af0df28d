/*
 * Converts image pixels to sRGB. Qt's QColorSpace is tried first for an ICC profile, and lcms2
 * handles RGB profiles that Qt cannot parse. The constructor decides which path applies, or none,
 * and apply then changes pixels in place. ImageInSrgb combines the two and marks the result as
 * sRGB.
 */
#include "pictures/ColourProfile.h"

#include <QColorSpace>

#include <lcms2.h>
#include <memory>

namespace {

bool isFourBytesAPixel(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

} // namespace

SrgbConversion::SrgbConversion(const QByteArray& icc)
{
    // Leaves both m_qt and m_lcms unset, so changesPixels is false.
    if (icc.isEmpty())
        return;
    const QColorSpace space = QColorSpace::fromIccProfile(icc);
    if (space.isValid()) {
        convertFrom(space);
        return;
    }
    // Only RGB profiles: the pixels here are RGB already.
    using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
    // A profile lcms2 cannot open, or one for CMYK or grey data, leaves the conversion doing
    // nothing.
    const Profile source(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())), cmsCloseProfile);
    if (!source || cmsGetColorSpace(source.get()) != cmsSigRgbData)
        return;
    const Profile srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    // Converts in place with alpha copied through. If creation fails, m_lcms stays null and
    // nothing is converted.
    m_lcms =
        cmsCreateTransform(source.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
}

SrgbConversion::SrgbConversion(const QColorSpace& space)
{
    convertFrom(space);
}

void SrgbConversion::convertFrom(const QColorSpace& space)
{
    // An sRGB source needs no work, so m_qt stays false and no transform is built.
    m_qt = space.isValid() && space != QColorSpace(QColorSpace::SRgb);
    if (m_qt)
        m_transform = space.transformationToColorSpace(QColorSpace::SRgb);
}

SrgbConversion::~SrgbConversion()
{
    if (m_lcms)
        cmsDeleteTransform(m_lcms);
}

void SrgbConversion::apply(QImage& image) const
{
    // Only one of the two paths is ever set: m_qt wins, otherwise m_lcms is used.
    if (!changesPixels() || image.isNull())
        return;
    if (m_qt) {
        // Indexed pictures would convert their palette only.
        if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
            image.format() == QImage::Format_MonoLSB)
            image = image.convertToFormat(QImage::Format_ARGB32);
        image.applyColorTransform(m_transform);
        return;
    }
    // The lcms2 transform works on four bytes a pixel, so any other format is widened first.
    if (!isFourBytesAPixel(image.format()))
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        cmsDoTransform(m_lcms, image.scanLine(y), image.scanLine(y), cmsUInt32Number(image.width()));
}

QImage ImageInSrgb(QImage image, const QByteArray& icc)
{
    if (image.isNull())
        return image;
    // An explicit profile takes precedence over the colour space the image already carries.
    const SrgbConversion conversion = icc.isEmpty() ? SrgbConversion(image.colorSpace()) : SrgbConversion(icc);
    // The image keeps its colour space tag unchanged when no conversion applies.
    if (!conversion.changesPixels())
        return image;
    conversion.apply(image);
    // Tags the pixels as sRGB so that a later conversion does not apply the profile a second time.
    image.setColorSpace(QColorSpace::SRgb);
    return image;
}
