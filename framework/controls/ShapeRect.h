#pragma once

#include <QWidget>

// An unfilled rectangle: a border of 1 to 3 pixels inside the control's bounds.
class ShapeRect : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeRect(QWidget* parent = nullptr);

    void setBorderColour(qint32 colour);
    qint32 borderColour() const { return m_colour; }
    void setBorderWidth(int width);
    int borderWidth() const { return m_width; }
    void setRounded(bool rounded);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint32 m_colour = 0;
    int m_width = 1;
    bool m_rounded = false;
};
