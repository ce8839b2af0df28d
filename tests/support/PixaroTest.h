#pragma once

#include <QObject>

// Every linked subsystem's globals back to their start values.
void ResetAllState();
// The globals of the layers the test links; made for each top layer by ResetLayers.cpp.
void ResetLayerStates();

// The base of every test class: before each test function the globals are reset, then the
// test's own prepare() runs. Test classes override prepare() instead of declaring init().
class PixaroTest : public QObject
{
    Q_OBJECT

protected:
    virtual void prepare() {}

private slots:
    void init();
};
