#pragma once

#include "framework/GenericForm.h"

#include <QImage>
#include <QWidget>

class PictureBox;

// A borderless child form of the main frame, invisible until its screen places and shows it.
class TForm : public QWidget, public GenericForm
{
    Q_OBJECT

public:
    explicit TForm(QWidget* parentClientArea);

    QWidget* formWidget() override { return this; }
    // A persistent picture drawn as the form's background; an empty image removes it.
    void setBackgroundPicture(const QImage& picture);
    const QImage& backgroundPicture() const { return m_background; }
    // The background picture to draw on in place, without a copy; update() shows the drawing.
    QImage& backgroundCanvas() { return m_background; }
    // Unloads the form; safe from inside one of its own events.
    void Unload();
    // One wheel notch as a key for the current form procedure: 333 away from the user, 334
    // towards; with Alt over the viewer's picture 109 and 107.
    void TrackHookProcInTForm(qint32 rfUpOrDown);

    // The flat-button painter's hidden drawing cache.
    PictureBox* SkinPicture1() const { return m_skinPicture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PictureBox* m_skinPicture;
    QImage m_background;
};
