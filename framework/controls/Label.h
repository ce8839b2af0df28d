#pragma once

#include <QWidget>

// A label painted by hand: exact transparency, alignment and margins, no mnemonics, CR as a
// line break, words wrapped to the width.
class Label : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Label(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // 0 left, 1 right, 2 centre.
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    void setForeColor(qint32 colour);
    void setBackColor(qint32 colour);
    qint32 foreColor() const { return m_foreColor; }
    qint32 backColor() const { return m_backColor; }
    void setTransparent(bool transparent);
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_alignment = 0;
    qint32 m_foreColor = 0;
    qint32 m_backColor = 0xFFFFFF;
    bool m_transparent = false;
    bool m_border = false;
};
