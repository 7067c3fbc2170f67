#pragma once

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Events/VisuObject.h"

#include <vector>

// A receiver for tests: its slots write down what each signal told, in order, with the sender.
template <class Event>
class SignalRecorder : public VisuObject {
public:
    // What was written down since the last call.
    std::vector<Event> Take() {
        std::vector<Event> taken;
        taken.swap(events);
        return taken;
    }

    std::vector<Event> events;
    std::vector<VisuObject*> senders;

protected:
    void Record(const Event& event) {
        events.push_back(event);
        senders.push_back(GetSender());
    }
};

// A curve through the given control points.
inline Visualization::Core::CurvedCut MakeCurve(const std::vector<Vector2d>& points) {
    Visualization::Core::CurvedCut curve;
    curve.SetPoints(points);
    return curve;
}
