#pragma once

#include <QPoint>
#include <QWidget>

// A straight line between two points of its form, drawn as lines were drawn on screen: the
// end point itself is left out.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    explicit LineControl(QWidget* parent = nullptr);

    void setEnds(QPoint start, QPoint end);
    QPoint start() const { return m_start; }
    QPoint end() const { return m_end; }
    void setColour(qint32 colour);
    qint32 colour() const { return m_colour; }
    void setLineWidth(int width);
    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitGeometry();

    QPoint m_start;
    QPoint m_end;
    qint32 m_colour = 0;
    int m_width = 1;
};
