/*
 * Derives drawing parameters from the device context of an enhanced metafile. PageTransform maps
 * logical units to reference-device pixels from the map mode, window and viewport. StockObject
 * builds the predefined pens, brushes, fonts and palette. ResolveColour turns a colour reference
 * into a QColor, looking palette indexes up in the selected palette or in the twenty default
 * colours.
 */
#include "pictures/metafile/EmfDeviceContext.h"

#include <cmath>
#include <uemf.h>

QTransform PageTransform(const EmfDeviceContext& dc, QSizeF pixelsPerMm)
{
    // Millimetres per logical unit of the fixed modes; their y axis points up.
    double mm = 0;
    switch (dc.mapMode) {
    case U_MM_LOMETRIC: mm = 0.1; break;
    case U_MM_HIMETRIC: mm = 0.01; break;
    case U_MM_LOENGLISH: mm = 0.254; break;
    case U_MM_HIENGLISH: mm = 0.0254; break;
    case U_MM_TWIPS: mm = 25.4 / 1440; break;
    default: break;
    }
    qreal sx = 1;
    qreal sy = 1;
    // In the fixed modes, HIMETRIC at 3.78 pixels per mm gives 0.0378 pixels per unit, and the
    // negative sy points y up. Other modes not handled here keep a 1:1 scale.
    if (mm > 0) {
        sx = mm * pixelsPerMm.width();
        sy = -mm * pixelsPerMm.height();
    } else if ((dc.mapMode == U_MM_ISOTROPIC || dc.mapMode == U_MM_ANISOTROPIC) && dc.windowExt.width() != 0 &&
               dc.windowExt.height() != 0) {
        sx = dc.viewportExt.width() / dc.windowExt.width();
        sy = dc.viewportExt.height() / dc.windowExt.height();
        if (dc.mapMode == U_MM_ISOTROPIC) {
            // The same scale on both axes, the smaller one, each keeping its direction.
            const qreal scale = qMin(std::abs(sx), std::abs(sy));
            sx = std::copysign(scale, sx);
            sy = std::copysign(scale, sy);
        }
    }
    // The window origin lands on the viewport origin: x maps to (x − windowOrg.x)·sx +
    // viewportOrg.x, in the fixed modes too.
    return QTransform(sx, 0, 0, sy, dc.viewportOrg.x() - dc.windowOrg.x() * sx,
                      dc.viewportOrg.y() - dc.windowOrg.y() * sy);
}

bool StockObject(quint32 number, EmfObject& object)
{
    object = EmfObject();
    switch (number) {
    case U_WHITE_BRUSH:
    case U_LTGRAY_BRUSH:
    case U_GRAY_BRUSH:
    case U_DKGRAY_BRUSH:
    case U_BLACK_BRUSH: {
        static const int greys[] = {255, 192, 128, 64, 0};
        // This indexing needs the five brush numbers to run consecutively from U_WHITE_BRUSH in
        // the order of the cases, white to black.
        const int grey = greys[number - U_WHITE_BRUSH];
        object.kind = EmfObject::Kind::Brush;
        object.brush = QBrush(QColor(grey, grey, grey));
        return true;
    }
    case U_NULL_BRUSH:
        object.kind = EmfObject::Kind::Brush;
        object.brush = QBrush(Qt::NoBrush);
        return true;
    case U_WHITE_PEN:
    case U_BLACK_PEN:
    case U_NULL_PEN:
        object.kind = EmfObject::Kind::Pen;
        object.pen.colour = number == U_WHITE_PEN ? Qt::white : Qt::black;
        // The pens keep EmfObject's default width; the null pen is marked hollow.
        object.pen.hollow = number == U_NULL_PEN;
        return true;
    case U_OEM_FIXED_FONT:
    case U_ANSI_FIXED_FONT:
    case U_SYSTEM_FIXED_FONT:
        object.kind = EmfObject::Kind::Font;
        // All stock fonts are 16 high; only the fixed ones ask for a monospace face.
        object.font.height = 16;
        object.font.face = QStringLiteral("monospace");
        return true;
    case U_ANSI_VAR_FONT:
    case U_SYSTEM_FONT:
    case U_DEVICE_DEFAULT_FONT:
    case U_DEFAULT_GUI_FONT:
        object.kind = EmfObject::Kind::Font;
        object.font.height = 16;
        return true;
    // Only the kind is set; the palette keeps EmfObject's default.
    case U_DEFAULT_PALETTE: object.kind = EmfObject::Kind::Palette; return true;
    default: return false;
    }
}

QColor ResolveColour(const EmfDeviceContext& dc, quint32 ref)
{
    // The twenty static colours of the system palette.
    static const QRgb defaults[] = {qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),
                                    qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
                                    qRgb(192, 220, 192), qRgb(166, 202, 240), qRgb(255, 251, 240), qRgb(160, 160, 164),
                                    qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
                                    qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255)};
    constexpr quint32 PaletteIndex = 0x01000000;
    // A top byte of 0x01 marks a palette index. Any other reference reads its low three bytes as
    // red, green and blue: 0x000080FF gives red 255, green 128, blue 0.
    if ((ref & 0xFF000000) != PaletteIndex)
        return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
    // An index past the end falls back to entry 0 of whichever table is used. The isEmpty check
    // makes dc.palette[0] valid.
    const qsizetype index = qsizetype(ref & 0xFFFF);
    if (dc.palette.isEmpty())
        return QColor(index < qsizetype(std::size(defaults)) ? defaults[index] : defaults[0]);
    return QColor(index < dc.palette.size() ? dc.palette[index] : dc.palette[0]);
}
