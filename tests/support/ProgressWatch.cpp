/*
 * An application-wide event filter counts each shown progress form and starts a zero-interval
 * timer, whose ticks then run inside the event rounds the dialog lets through until ProgBarForm is
 * gone.
 */
#include "tests/support/ProgressWatch.h"

#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "widgets/ProgressBar.h"

#include <QApplication>
#include <QTest>

ProgressWatch::ProgressWatch()
{
    qApp->installEventFilter(this);
    m_poll.setInterval(0);
    connect(&m_poll, &QTimer::timeout, this, &ProgressWatch::poll);
}

ProgressWatch::~ProgressWatch()
{
    qApp->removeEventFilter(this);
}

bool ProgressWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* form = qobject_cast<TForm*>(watched);
    if (event->type() == QEvent::Show && form && form->Tag == QLatin1String("PROGBARFORMPROC")) {
        ++shown;
        m_poll.start();
    }
    return false;
}

void ProgressWatch::poll()
{
    if (atFirstRound) {
        // Taken out before the call, so the step runs only once even if it re-enters the event
        // loop.
        const auto step = std::exchange(atFirstRound, nullptr);
        step();
    }
    const auto* bar = ProgBarForm ? ProgBarForm->elementAs<Label>(ArrayId::Label2, 2) : nullptr;
    if (!cancelAt.isEmpty() && bar && bar->text() == cancelAt) {
        cancelAt.clear();
        QTest::mouseClick(ProgBarForm->elementAs<QWidget>(ArrayId::ButLabel1, 1), Qt::LeftButton, {}, QPoint(5, 5));
    }
    if (!ProgBarForm)
        m_poll.stop();
}
