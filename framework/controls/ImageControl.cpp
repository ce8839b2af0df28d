/*
 * A painted widget that shows a picture either stretched over its whole area or at the picture's
 * natural size from the top-left corner, with an optional one-pixel black frame; each setter
 * repaints.
 */
#include "framework/controls/ImageControl.h"

#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::setPicture(const Picture& picture)
{
    m_picture = picture;
    // Without stretch the control takes the picture's natural size, replacing any placed size; an
    // empty picture keeps the current size.
    if (!m_stretch && !m_picture.isEmpty())
        resize(m_picture.naturalSize());
    update();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ImageControl::setBorder(bool border)
{
    m_border = border;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isEmpty()) {
        if (m_stretch)
            painter.drawImage(rect(), m_picture.image());
        else
            painter.drawImage(QRect(QPoint(0, 0), m_picture.naturalSize()), m_picture.image());
    }
    if (m_border) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
