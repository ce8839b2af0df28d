#include "framework/controls/PictureBox.h"

#include "services/Numbers.h"

#include <QPainter>
#include <QResizeEvent>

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

void PictureBox::Cls()
{
    if (!m_canvas.isNull())
        m_canvas.fill(ColourToQColor(m_backColor));
    update();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size().expandedTo(QSize(1, 1));
    if (m_canvas.size() == size)
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(ColourToQColor(m_backColor));
    if (!m_canvas.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_canvas);
    }
    m_canvas = grown;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_canvas.isNull())
        painter.fillRect(rect(), ColourToQColor(m_backColor));
    else
        painter.drawImage(0, 0, m_canvas);
}
