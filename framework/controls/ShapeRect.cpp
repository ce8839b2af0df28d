/*
 * Paints a rectangle outline. A rounded outline is one antialiased stroke with radius 4, inset by
 * half the pen width so the stroke stays inside the widget. A square one is four filled strips of
 * the border width along the edges, overlapping at the corners. Every setter repaints, and the
 * width never drops below 1.
 */
#include "framework/controls/ShapeRect.h"

#include "services/Numbers.h"

#include <QPainter>

ShapeRect::ShapeRect(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeRect::setBorderColour(qint32 colour)
{
    m_colour = colour;
    update();
}

void ShapeRect::setBorderWidth(int width)
{
    m_width = qMax(1, width);
    update();
}

void ShapeRect::setRounded(bool rounded)
{
    m_rounded = rounded;
    update();
}

void ShapeRect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = ColourToQColor(m_colour);
    if (m_rounded) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, m_width));
        const double inset = m_width / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
        return;
    }
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), m_width), colour);
    // bottom() is height minus 1, so for height 20 and width 2 the strip covers rows 18 and 19.
    painter.fillRect(QRect(r.left(), r.bottom() - m_width + 1, r.width(), m_width), colour);
    painter.fillRect(QRect(r.left(), r.top(), m_width, r.height()), colour);
    painter.fillRect(QRect(r.right() - m_width + 1, r.top(), m_width, r.height()), colour);
}
