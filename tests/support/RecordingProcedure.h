#pragma once

#include "framework/FormProcedure.h"

#include <QList>
#include <QStringList>

// A form procedure that only writes down what reaches it.
struct RecordedEvent
{
    QString name;
    int index = 0;
    int button = 0;
    int keyCode = 0;
    int shift = 0;
    double x = 0;
    double y = 0;
};

class RecordingProcedure
{
public:
    FormProcedure procedure()
    {
        return [this](const QString& name, int index, int button, int keyCode, int shift, double x, double y, qint32,
                      qint32) {
            if (skipped.contains(name))
                return;
            events.append({name, index, button, keyCode, shift, x, y});
            if (onEvent)
                onEvent(events.last());
        };
    }

    QStringList names() const
    {
        QStringList list;
        for (const RecordedEvent& event : events)
            list.append(event.name);
        return list;
    }

    // The events whose name is one of these, in order.
    QList<RecordedEvent> named(const QString& name) const
    {
        QList<RecordedEvent> found;
        for (const RecordedEvent& event : events) {
            if (event.name == name)
                found.append(event);
        }
        return found;
    }

    QList<RecordedEvent> events;
    // Event names not written down, such as the paints that come whenever the screen redraws.
    QStringList skipped{"FormPaint"};
    std::function<void(const RecordedEvent&)> onEvent;
};
