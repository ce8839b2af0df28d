#pragma once

#include <QByteArray>
#include <QImage>

// The pixels converted to sRGB from the colour profile given (ICC bytes) or, without one, from the
// colour space the image carries. A picture without either is taken as sRGB already.
QImage ImageInSrgb(QImage image, const QByteArray& icc = QByteArray());
