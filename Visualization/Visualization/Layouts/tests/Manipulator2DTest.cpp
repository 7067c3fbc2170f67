/*
 * Checks how a 2D manipulator shares events with the handlers below it and when it emits its two
 * interaction signals. The manipulator is registered at priority 10 and Recorder at priority 0, so
 * the recorder's count tells how many events the manipulator let through; Counter tallies the
 * start and end signals. The last test destroys the manipulator in the middle of an interaction,
 * while it is still registered and connected, and then goes on sending events.
 */
#include "Visualization/Layouts/Manipulator2D.h"

#include "VisuCore/Events/InputEventDispatcher.h"

#include <vtkProp.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Dispatcher : public Visualization::Core::InputEventDispatcher {
public:
    // Answers that nothing lies under the pointer, so the tests can dispatch events without a
    // renderer or a window.
    vtkProp* PickProp(vtkRenderer*) override { return nullptr; }
    int GetModifierKeys() override { return 0; }
};

// A handler below the manipulator that records which events reached it.
class Recorder : public Visualization::Core::InputEventHandler {
public:
    bool OnPointerEnter(int, int) override { return Seen(); }
    bool OnPointerLeave(int, int) override { return Seen(); }
    bool OnPointerMove(int, int) override { return Seen(); }
    bool OnButtonDown(int, int, int) override { return Seen(); }
    bool OnButtonUp(int, int, int) override { return Seen(); }
    bool OnDoubleClick(int, int, int) override { return Seen(); }
    bool OnWheel(int, int, int) override { return Seen(); }
    bool OnKeyDown(signed char) override { return Seen(); }
    bool OnKeyUp(signed char) override { return Seen(); }
    bool Seen() {
        ++events;
        // The result false means not consumed. The recorder therefore never stops an event, and
        // its count depends only on the handlers above it.
        return false;
    }
    int events = 0;
};

// A manipulator without overrides that counts what it was offered.
class Bare : public Manipulator2D {
public:
    Bare() : Manipulator2D(new Manipulator2DPimpl) {}
};

class Counter : public VisuObject {
public:
    void Started() { ++started; }
    void Ended() { ++ended; }
    int started = 0, ended = 0;
};

// Sends one event for each of the nine handler methods that Recorder overrides, so a handler that
// receives all of them counts exactly 9.
void SendAllNineEvents(Dispatcher& dispatcher) {
    using D = Visualization::Core::InputEventDispatcher;
    dispatcher.PointerEvent(D::PointerEnter, 5, 5);
    dispatcher.PointerEvent(D::PointerMove, 6, 6);
    dispatcher.ButtonEvent(D::ButtonDown, D::LeftButton, 6, 6);
    dispatcher.ButtonEvent(D::ButtonUp, D::LeftButton, 6, 6);
    dispatcher.ButtonEvent(D::DoubleClick, D::LeftButton, 6, 6);
    dispatcher.WheelEvent(6, 6, 1);
    dispatcher.KeyEvent(D::KeyDown, 'a');
    dispatcher.KeyEvent(D::KeyUp, 'a');
    dispatcher.PointerEvent(D::PointerLeave, 6, 6);
}

TEST(Manipulator2D, ABareManipulatorConsumesNoneOfTheNineEvents) {
    Dispatcher dispatcher;
    Bare manipulator;
    Recorder below;
    dispatcher.AddHandler(&manipulator, 10);
    dispatcher.AddHandler(&below, 0);
    SendAllNineEvents(dispatcher);
    EXPECT_EQ(below.events, 9);
}

TEST(Manipulator2D, AnInteractionStartsAndEndsOnceWhateverTheCalls) {
    Bare manipulator;
    Counter counter;
    manipulator.InteractionStarted.Connect(&counter, &Counter::Started);
    manipulator.InteractionEnded.Connect(&counter, &Counter::Ended);
    // An end without a running interaction must emit nothing, hence the count of 0 below.
    manipulator.EndInteraction();
    EXPECT_EQ(counter.ended, 0);
    manipulator.StartInteraction();
    // The second start falls into a running interaction and is ignored: the count stays at 1.
    manipulator.StartInteraction();
    EXPECT_EQ(counter.started, 1);
    EXPECT_TRUE(manipulator.IsInteracting());
    manipulator.EndInteraction();
    manipulator.EndInteraction();
    EXPECT_EQ(counter.ended, 1);
    // Ending makes the manipulator ready again, so this start is a new interaction and the count
    // goes from 1 to 2.
    manipulator.StartInteraction();
    EXPECT_EQ(counter.started, 2);
}

TEST(Manipulator2D, ADestroyedManipulatorGetsNoEventsAndCallsNoReceiver) {
    Dispatcher dispatcher;
    Recorder below;
    Counter counter;
    // A manipulator that would consume everything: once gone, the handler below sees every event.
    class Greedy : public Manipulator2D {
    public:
        Greedy() : Manipulator2D(new Manipulator2DPimpl) {}
        bool OnPointerMove(int, int) override { return true; }
        bool OnWheel(int, int, int) override { return true; }
    };
    auto manipulator = std::make_unique<Greedy>();
    dispatcher.AddHandler(manipulator.get(), 10);
    dispatcher.AddHandler(&below, 0);
    manipulator->InteractionStarted.Connect(&counter, &Counter::Started);
    manipulator->InteractionEnded.Connect(&counter, &Counter::Ended);
    manipulator->StartInteraction();
    // Greedy sits above the recorder and returns true for the wheel, so the recorder still counts
    // 0.
    dispatcher.WheelEvent(1, 1, 1);
    EXPECT_EQ(below.events, 0);
    // The test makes no call to take the handler out of the dispatcher first: destruction alone
    // has to do that. Otherwise the two events below would go through a dangling pointer.
    manipulator.reset();
    EXPECT_EQ(counter.ended, 0) << "a manipulator destroyed during a drag reports no end";
    dispatcher.PointerEvent(Visualization::Core::InputEventDispatcher::PointerMove, 2, 2);
    dispatcher.WheelEvent(2, 2, 1);
    EXPECT_EQ(below.events, 2);
    EXPECT_EQ(counter.started, 1);
}

} // namespace
