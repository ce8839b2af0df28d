#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

// While it lives, answers every message box the moment it shows, with Enter (13, yes or OK) or
// Escape (27, no or cancel), or with a letter typed on it ('Y', 'N'), and writes down each box's
// title and text.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(int key = 13);
    // The boxes in turn get these keys; any box after them gets the last one.
    explicit BoxAnswerer(QList<int> keys);
    ~BoxAnswerer() override;

    QStringList titles;
    QStringList texts;
    // When set, an input box is answered with this text in its field.
    std::optional<QString> typed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<int> m_keys;
};
