#include "tests/support/PixaroTest.h"

#include <QCoreApplication>
#include <QEvent>

void ResetAllState()
{
    ResetLayerStates();
    // Forms unloaded by the resets go now, not in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PixaroTest::init()
{
    ResetAllState();
    prepare();
}
