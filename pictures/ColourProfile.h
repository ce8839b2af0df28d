#pragma once

#include <QByteArray>
#include <QColorSpace>
#include <QColorTransform>
#include <QImage>

// Turns pixels into sRGB from an embedded colour profile (ICC bytes), a piece of a picture at a
// time if need be. Qt reads most profiles; those it cannot (lookup tables rather than curves and
// primaries) go through lcms2.
class SrgbConversion
{
public:
    // Converts nothing when the profile is empty, sRGB already, or no RGB profile.
    explicit SrgbConversion(const QByteArray& icc);
    // Converts nothing from an invalid space or sRGB.
    explicit SrgbConversion(const QColorSpace& space);
    ~SrgbConversion();
    SrgbConversion(const SrgbConversion&) = delete;
    SrgbConversion& operator=(const SrgbConversion&) = delete;

    bool changesPixels() const { return m_qt || m_lcms; }
    // In place. Images without a format of four bytes a pixel are made ARGB32 first.
    void apply(QImage& image) const;

private:
    void convertFrom(const QColorSpace& space);

    bool m_qt = false;
    QColorTransform m_transform;
    void* m_lcms = nullptr;
};

// The pixels converted to sRGB from the colour profile given (ICC bytes) or, without one, from the
// colour space the image carries. A picture without either is taken as sRGB already.
QImage ImageInSrgb(QImage image, const QByteArray& icc = QByteArray());
