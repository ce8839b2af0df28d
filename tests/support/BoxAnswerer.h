#pragma once

#include <QObject>
#include <QStringList>

// While it lives, answers every message box the moment it shows, with Enter (13, yes or OK) or
// Escape (27, no or cancel), and writes down each box's title and text.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(int key = 13);
    ~BoxAnswerer() override;

    QStringList titles;
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_key;
};
