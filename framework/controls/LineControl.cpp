/*
 * Draws a line between two points given in the parent's coordinates. setEnds and setLineWidth
 * reshape the widget to the points' bounding box, padded by the line width, and paintEvent
 * subtracts the widget's position to draw in local coordinates. Level and upright lines are filled
 * rectangles covering right minus left pixels, so the end point is not painted; slanted lines use
 * a pen.
 */
#include "framework/controls/LineControl.h"

#include "services/Numbers.h"

#include <QPainter>

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::setEnds(QPoint start, QPoint end)
{
    m_start = start;
    m_end = end;
    fitGeometry();
}

void LineControl::setColour(qint32 colour)
{
    m_colour = colour;
    update();
}

void LineControl::setLineWidth(int width)
{
    m_width = qMax(1, width);
    fitGeometry();
}

void LineControl::fitGeometry()
{
    const QRect box = QRect(m_start, m_end).normalized();
    setGeometry(box.adjusted(-m_width, -m_width, m_width, m_width));
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint origin = pos();
    const QPoint a = m_start - origin;
    const QPoint b = m_end - origin;
    const QColor colour = ColourToQColor(m_colour);
    // Rows or columns painted before the line's own: width 3 gives 1 before and 1 after, and width
    // 2 gives 0 before and 1 after.
    const int before = (m_width - 1) / 2;
    if (a.y() == b.y()) {
        const int left = qMin(a.x(), b.x());
        const int right = qMax(a.x(), b.x());
        painter.fillRect(QRect(left, a.y() - before, right - left, m_width), colour);
    } else if (a.x() == b.x()) {
        const int top = qMin(a.y(), b.y());
        const int bottom = qMax(a.y(), b.y());
        painter.fillRect(QRect(a.x() - before, top, m_width, bottom - top), colour);
    } else {
        painter.setPen(QPen(colour, m_width));
        painter.drawLine(a, b);
    }
}
