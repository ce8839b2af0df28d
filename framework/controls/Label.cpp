/*
 * Paints the label itself: each setter stores its value and queues a repaint, and paintEvent fills
 * the back colour unless transparent, draws an optional one-pixel black border that takes a pixel
 * off each side of the text area, then draws the text word-wrapped and top-aligned.
 */
#include "framework/controls/Label.h"

#include "services/Numbers.h"
#include "services/TextMeasure.h"

#include <QPainter>

Label::Label(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setText(const QString& text)
{
    // Equal text returns early, so no repaint is queued.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void Label::setAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setForeColor(qint32 colour)
{
    m_foreColor = colour;
    update();
}

void Label::setBackColor(qint32 colour)
{
    m_backColor = colour;
    update();
}

void Label::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void Label::setBorder(bool border)
{
    m_border = border;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    if (!m_transparent)
        painter.fillRect(area, ColourToQColor(m_backColor));
    if (m_border) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws one pixel past the rect's right and bottom edges, so shrinking the
        // rect by one keeps the border inside the widget.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    if (m_text.isEmpty())
        return;
    // Any value other than 1 or 2 paints left-aligned.
    const Qt::Alignment horizontal =
        m_alignment == 1 ? Qt::AlignRight : (m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    painter.setPen(ColourToQColor(m_foreColor));
    painter.setFont(font());
    painter.drawText(area, int(horizontal | Qt::AlignTop | Qt::TextWordWrap), DrawableLineBreaks(m_text));
}
