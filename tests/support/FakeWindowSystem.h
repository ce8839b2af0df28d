#pragma once

#include "platform/WindowSystem.h"

#include <QList>
#include <QSet>
#include <QStringList>

// Window actions as a test wants them, recorded. Installed for its lifetime.
class FakeWindowSystem : public WindowActions
{
public:
    FakeWindowSystem();
    ~FakeWindowSystem() override;
    FakeWindowSystem(const FakeWindowSystem&) = delete;
    FakeWindowSystem& operator=(const FakeWindowSystem&) = delete;

    bool applicationInFront() override { return inFront; }
    void minimiseFrontWindow() override { frontWindowActions.append("minimise"); }
    void showFrontWindowNormally() override { frontWindowActions.append("show normally"); }
    void setVolumeControl(qint64 processId) override { volumeControl = processId; }
    bool volumeControlRunning() override { return volumeControl != 0 && !ended.contains(volumeControl); }
    void raiseVolumeControl(const QRect& place) override { raised.append(place); }

    bool inFront = true;
    QStringList frontWindowActions;
    qint64 volumeControl = 0;
    // Processes that have ended since they were started.
    QSet<qint64> ended;
    QList<QRect> raised;
};
