#pragma once

#include <QImage>
#include <QWidget>

// A picture box with a persistent drawing: what is drawn on its canvas stays until cleared.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QString Tag;

    qint32 backColor() const { return m_backColor; }
    void setBackColor(qint32 colour);
    // The drawing surface, the size of the box (also while hidden); paint on it, then update().
    QImage& canvas();
    // Fills the canvas with the back colour.
    void Cls();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCanvas();

    QImage m_canvas;
    qint32 m_backColor = 0xFFFFFF;
};
