/*
 * Keeps a persistent drawing in an RGB32 image. canvas(), Cls, resizeEvent and paintEvent each
 * first fit the image to the widget, and paintEvent copies it to the screen, so a drawing lasts
 * until Cls or setBackColor clears the whole canvas.
 */
#include "framework/controls/PictureBox.h"

#include "services/Numbers.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setBackColor(qint32 colour)
{
    m_backColor = colour;
    Cls();
}

QImage& PictureBox::canvas()
{
    fitCanvas();
    return m_canvas;
}

void PictureBox::Cls()
{
    fitCanvas();
    m_canvas.fill(ColourToQColor(m_backColor));
    update();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    fitCanvas();
}

// A hidden widget gets its resize event only when shown, but screens draw on it before that.
void PictureBox::fitCanvas()
{
    // At least 1×1, so even a zero-sized widget has a non-null image to paint on.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (m_canvas.size() == size)
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(ColourToQColor(m_backColor));
    if (!m_canvas.isNull()) {
        QPainter painter(&grown);
        // The old drawing is kept at the top-left: growing fills the new margin with the back
        // colour, and shrinking crops it.
        painter.drawImage(0, 0, m_canvas);
    }
    m_canvas = grown;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    fitCanvas();
    QPainter(this).drawImage(0, 0, m_canvas);
}
