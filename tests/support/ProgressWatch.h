#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// While it lives, counts the progress dialogs that show, and works them from inside the rounds of
// events they let run: a step at the first one, a click on Cancel once the bar reads a text.
class ProgressWatch : public QObject
{
public:
    ProgressWatch();
    ~ProgressWatch() override;

    int shown = 0;
    // Runs once, in the first round of events of the first dialog.
    std::function<void()> atFirstRound;
    // Cancel is clicked once, when the bar reads this ("50%").
    QString cancelAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();

    QTimer m_poll;
};
