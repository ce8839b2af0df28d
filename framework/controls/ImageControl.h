#pragma once

#include "pictures/Picture.h"

#include <QWidget>

// An image: its picture stretched to the control, or, when not stretching, the control takes
// the picture's natural size.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent = nullptr);

    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
    bool m_stretch = true;
    bool m_border = false;
};
