/*
 * Checks how an input dispatcher orders and filters events for its handlers, which pointer, button
 * and cursor state it keeps, and how it copes with handlers that come and go. TestDispatcher
 * supplies the picked prop and the modifier keys, while Recorder handlers write what they see into
 * the fixture's journal. A test adds handlers with priorities, sends events and compares the
 * journal; Take empties it, so each comparison covers the events since the last one. Handlers and
 * dispatchers are linked by plain pointers, so the order in which they are destroyed is tested
 * too.
 */
#include "VisuCore/Events/InputEventDispatcher.h"
#include "VisuCore/Events/InputEventHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Visualization::Core::InputEventDispatcher;
using Visualization::Core::InputEventHandler;

// The view's side of a dispatcher: a prop and modifier keys the test chooses.
class TestDispatcher : public InputEventDispatcher {
public:
    vtkProp* PickProp(vtkRenderer*) override { return picked; }
    int GetModifierKeys() override { return modifiers; }

    vtkProp* picked = nullptr;
    int modifiers = 0;
};

// Writes "<name>:<event>" into a shared journal for every event it sees and answers `consumes`; an
// optional action runs inside each call, before the answer.
class Recorder : public InputEventHandler {
public:
    Recorder(std::string name, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Journal(journal) {}

    bool OnPointerEnter(int x, int y) override { return Note("enter", x, y); }
    bool OnPointerLeave(int x, int y) override { return Note("leave", x, y); }
    bool OnPointerMove(int x, int y) override { return Note("move", x, y); }
    bool OnButtonDown(int button, int x, int y) override {
        return Note("down" + std::to_string(button), x, y);
    }
    bool OnButtonUp(int button, int x, int y) override { return Note("up" + std::to_string(button), x, y); }
    bool OnDoubleClick(int button, int x, int y) override {
        return Note("double" + std::to_string(button), x, y);
    }
    bool OnWheel(int x, int y, int delta) override { return Note("wheel" + std::to_string(delta), x, y); }
    bool OnKeyDown(signed char key) override { return Note(std::string("keydown ") + char(key), 0, 0); }
    bool OnKeyUp(signed char key) override { return Note(std::string("keyup ") + char(key), 0, 0); }

    bool consumes = false;
    int requestedShape = -1;
    std::function<void()> action;

private:
    // The coordinates are dropped, so entries compare by name and event alone; a separate test
    // with its own handler covers positions.
    bool Note(const std::string& event, int, int) {
        m_Journal.push_back(m_Name + ":" + event);
        // The initial -1 requests nothing; 0, the default shape, would count as a request.
        if (requestedShape >= 0) {
            SetCursorShape(requestedShape);
        }
        // Copied before the action runs, so an action that changes `consumes` affects the next
        // call and not this answer.
        const bool answer = consumes;
        if (action) {
            action();
        }
        return answer;
    }

    std::string m_Name;
    std::vector<std::string>& m_Journal;
};

class InputEvents : public ::testing::Test {
protected:
    // The recorder lives on the heap, so the returned reference stays valid when the vector grows.
    Recorder& Add(const std::string& name, int priority) {
        handlers.push_back(std::make_unique<Recorder>(name, journal));
        dispatcher.AddHandler(handlers.back().get(), priority);
        return *handlers.back();
    }

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }

    // Members are destroyed in reverse: the dispatcher goes while its handlers still live, then
    // the recorders, and last the journal they refer to.
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Recorder>> handlers;
    TestDispatcher dispatcher;
};

using Journal = std::vector<std::string>;

TEST_F(InputEvents, HigherPrioritiesComeFirstAndEqualOnesInTheOrderAdded) {
    // Priorities are added as 20, 20, 100, -100 and called as 100, 20, 20, -100. Pointer, button,
    // wheel and key events each have their own entry point, so the order is checked for all four.
    Add("A", 20);
    Add("B", 20);
    Add("P", 100);
    Add("T", -100);
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 3, 4);
    EXPECT_EQ(Take(), (Journal{"P:move", "A:move", "B:move", "T:move"}));
    dispatcher.ButtonEvent(InputEventDispatcher::ButtonDown, 4, 1, 1);
    EXPECT_EQ(Take(), (Journal{"P:down4", "A:down4", "B:down4", "T:down4"}));
    dispatcher.WheelEvent(1, 1, -1);
    EXPECT_EQ(Take(), (Journal{"P:wheel-1", "A:wheel-1", "B:wheel-1", "T:wheel-1"}));
    dispatcher.KeyEvent(InputEventDispatcher::KeyUp, 'x');
    EXPECT_EQ(Take(), (Journal{"P:keyup x", "A:keyup x", "B:keyup x", "T:keyup x"}));
}

TEST_F(InputEvents, AConsumedEventReachesOnlyHandlersThatAskForIt) {
    Add("H", 200).consumes = true;
    Add("L", 50);
    Recorder& late = Add("C", 10);
    late.SetReceivesConsumedEvents(true);
    dispatcher.ButtonEvent(InputEventDispatcher::ButtonDown, 1, 2, 2);
    // H consumes the press; L at 50 did not ask for consumed events and is passed over, while C at
    // 10 did and is called.
    EXPECT_EQ(Take(), (Journal{"H:down1", "C:down1"}));
    // The last handler called did not consume it: the state is its answer, not an accumulation.
    EXPECT_FALSE(dispatcher.IsEventConsumed());
    // Now both H and C consume, and C, called last, leaves the state true.
    late.consumes = true;
    dispatcher.KeyEvent(InputEventDispatcher::KeyDown, 'a');
    EXPECT_TRUE(dispatcher.IsEventConsumed());
}

TEST_F(InputEvents, AHandlerSeeingAConsumedEventAndDecliningItReleasesItToTheRest) {
    Add("H", 200).consumes = true;
    Recorder& pixelInfo = Add("P", 100);
    pixelInfo.SetReceivesConsumedEvents(true);
    Add("L", 20);
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 1, 1);
    // P sees the move although H consumed it. Its answer of false replaces H's true, so L, which
    // did not ask for consumed events, is called as well.
    EXPECT_EQ(Take(), (Journal{"H:move", "P:move", "L:move"}));
}

TEST_F(InputEvents, ADisabledHandlerReceivesNothing) {
    Recorder& disabled = Add("D", 10);
    disabled.SetEnabled(false);
    // Asking for consumed events does not get round the disabled state.
    disabled.SetReceivesConsumedEvents(true);
    Add("E", 0);
    dispatcher.PointerEvent(InputEventDispatcher::PointerEnter, 1, 1);
    dispatcher.WheelEvent(1, 1, 1);
    EXPECT_EQ(Take(), (Journal{"E:enter", "E:wheel1"}));
    EXPECT_FALSE(dispatcher.IsEventConsumed());
}

TEST_F(InputEvents, TheCursorShapeLastsWhileHandlersRequestOrConsume) {
    Recorder& manipulator = Add("M", 20);
    // `consumes` is still false here, so the request alone has to keep the shape.
    manipulator.requestedShape = 9;
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 1, 1);
    EXPECT_EQ(dispatcher.GetCursorShape(), 9);

    // Consumed without a request: the earlier shape stays.
    manipulator.requestedShape = -1;
    manipulator.consumes = true;
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 2, 1);
    EXPECT_EQ(dispatcher.GetCursorShape(), 9);

    // Buttons, wheel and keys never reset it.
    manipulator.consumes = false;
    dispatcher.ButtonEvent(InputEventDispatcher::ButtonDown, 1, 2, 1);
    dispatcher.WheelEvent(2, 1, 1);
    dispatcher.KeyEvent(InputEventDispatcher::KeyDown, 'k');
    EXPECT_EQ(dispatcher.GetCursorShape(), 9);

    // Neither requested nor consumed: back to the default.
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 3, 1);
    EXPECT_EQ(dispatcher.GetCursorShape(), 0);
}

TEST_F(InputEvents, PointerAndButtonStateFollowTheEvents) {
    // Before the first event the pointer position reads -1, but the press position reads 0.
    EXPECT_EQ(dispatcher.GetX(), -1);
    EXPECT_EQ(dispatcher.GetPressX(), 0);
    dispatcher.PointerEvent(InputEventDispatcher::PointerEnter, 5, 7);
    EXPECT_TRUE(dispatcher.IsPointerInside());
    // The previous position is whatever was current before the event, and before the first enter
    // that is -1.
    EXPECT_EQ(dispatcher.GetPreviousX(), -1);
    EXPECT_EQ(dispatcher.GetPreviousY(), -1);
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 8, 9);
    EXPECT_EQ(dispatcher.GetPreviousX(), 5);
    EXPECT_EQ(dispatcher.GetPreviousY(), 7);
    EXPECT_EQ(dispatcher.GetX(), 8);
    EXPECT_EQ(dispatcher.GetY(), 9);

    dispatcher.ButtonEvent(InputEventDispatcher::ButtonDown, 4, 20, 30);
    EXPECT_EQ(dispatcher.GetButtons(), 4);
    EXPECT_EQ(dispatcher.GetPressX(), 20);
    EXPECT_EQ(dispatcher.GetPressY(), 30);
    // The button position does not move the pointer.
    EXPECT_EQ(dispatcher.GetX(), 8);
    dispatcher.ButtonEvent(InputEventDispatcher::ButtonDown, 1, 21, 31);
    dispatcher.ButtonEvent(InputEventDispatcher::DoubleClick, 1, 22, 32);
    // The buttons form a bit mask: 4 and 1 held together give 5. The double click at 22,32 adds no
    // bit and leaves the press position at 21,31 from the button-down before it.
    EXPECT_EQ(dispatcher.GetButtons(), 5);
    EXPECT_EQ(dispatcher.GetPressX(), 21);
    // Clears just the released bit: 5 without 4 leaves 1.
    dispatcher.ButtonEvent(InputEventDispatcher::ButtonUp, 4, 0, 0);
    EXPECT_EQ(dispatcher.GetButtons(), 1);

    // Leaving forgets the positions but not the held buttons.
    dispatcher.PointerEvent(InputEventDispatcher::PointerLeave, 50, 60);
    EXPECT_FALSE(dispatcher.IsPointerInside());
    EXPECT_EQ(dispatcher.GetX(), -1);
    EXPECT_EQ(dispatcher.GetY(), -1);
    EXPECT_EQ(dispatcher.GetPreviousX(), -1);
    EXPECT_EQ(dispatcher.GetButtons(), 1);
    // Entering again starts afresh: the previous position is -1, not the 8,9 held before the
    // pointer left.
    dispatcher.PointerEvent(InputEventDispatcher::PointerEnter, 5, 7);
    EXPECT_EQ(dispatcher.GetPreviousX(), -1);
    EXPECT_EQ(dispatcher.GetPreviousY(), -1);
}

TEST_F(InputEvents, HandlersPassTheEventPositionsAndButtons) {
    std::vector<std::string> seen;
    // Records coordinates, which Recorder leaves out, and overrides just the two events sent
    // below.
    struct Positions : InputEventHandler {
        explicit Positions(std::vector<std::string>& out) : seen(out) {}
        bool OnButtonUp(int button, int x, int y) override {
            seen.push_back(std::to_string(button) + "@" + std::to_string(x) + "," + std::to_string(y));
            return false;
        }
        bool OnWheel(int x, int y, int delta) override {
            seen.push_back(std::to_string(delta) + "@" + std::to_string(x) + "," + std::to_string(y));
            return false;
        }
        std::vector<std::string>& seen;
    } positions(seen);
    // This local handler dies before the fixture's dispatcher and relies on its destructor to
    // unlink it.
    dispatcher.AddHandler(&positions, 0);
    dispatcher.ButtonEvent(InputEventDispatcher::ButtonUp, 2, 11, 12);
    dispatcher.WheelEvent(13, 14, -1);
    EXPECT_EQ(seen, (std::vector<std::string>{"2@11,12", "-1@13,14"}));
}

TEST_F(InputEvents, AHandlerBelongsToOneDispatcherAtATime) {
    Recorder& moved = Add("M", 0);
    TestDispatcher other;
    // Joining a second dispatcher takes the handler out of the first, so the next event sent there
    // finds nobody.
    other.AddHandler(&moved, 5);
    EXPECT_EQ(moved.GetDispatcher(), &other);
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 1, 1);
    EXPECT_TRUE(Take().empty());
    other.PointerEvent(InputEventDispatcher::PointerMove, 1, 1);
    EXPECT_EQ(Take(), (Journal{"M:move"}));

    // Added again to the same dispatcher, it takes the new priority once.
    Add("N", 10);
    // N moves over from the fixture's dispatcher with priority 1. M goes from 5 to 0 and then to
    // 20, so it ends up ahead of N and is still called once per event.
    other.AddHandler(handlers.back().get(), 1);
    other.AddHandler(&moved, 0);
    other.AddHandler(&moved, 20);
    other.KeyEvent(InputEventDispatcher::KeyDown, 'q');
    EXPECT_EQ(Take(), (Journal{"M:keydown q", "N:keydown q"}));

    other.RemoveHandler(&moved);
    EXPECT_EQ(moved.GetDispatcher(), nullptr);
    // Removing a handler that has already left and adding null both change nothing.
    other.RemoveHandler(&moved);
    other.AddHandler(nullptr, 3);
    other.KeyEvent(InputEventDispatcher::KeyDown, 'q');
    EXPECT_EQ(Take(), (Journal{"N:keydown q"}));
}

TEST_F(InputEvents, AHandlerAnswersForItsDispatcherOrNeutrallyWithoutOne) {
    Recorder detached("D", journal);
    EXPECT_EQ(detached.PickProp(nullptr), nullptr);
    EXPECT_EQ(detached.GetModifierKeys(), 0);
    // There is no dispatcher to hold the request, so the shape reads back as 0.
    detached.SetCursorShape(8);
    EXPECT_EQ(detached.GetCursorShape(), 0);
    EXPECT_EQ(detached.GetButtons(), 0);
    EXPECT_FALSE(detached.IsPointerInside());
    // The press position is -1 here too, unlike the 0 that a fresh dispatcher reports.
    for (int value : {detached.GetX(), detached.GetY(), detached.GetPreviousX(), detached.GetPreviousY(),
                      detached.GetPressX(), detached.GetPressY()}) {
        EXPECT_EQ(value, -1);
    }

    Recorder& attached = Add("A", 0);
    // Just a recognisable address to compare: the test does not dereference it, so no real prop is
    // needed.
    auto* const prop = reinterpret_cast<vtkProp*>(&dispatcher);
    dispatcher.picked = prop;
    dispatcher.modifiers = InputEventDispatcher::ShiftKey | InputEventDispatcher::AltKey;
    dispatcher.PointerEvent(InputEventDispatcher::PointerEnter, 3, 4);
    dispatcher.ButtonEvent(InputEventDispatcher::ButtonDown, 2, 5, 6);
    attached.SetCursorShape(1000);
    EXPECT_EQ(attached.PickProp(nullptr), prop);
    // ShiftKey and AltKey combine to the mask 5.
    EXPECT_EQ(attached.GetModifierKeys(), 5);
    EXPECT_EQ(dispatcher.GetCursorShape(), 1000);
    EXPECT_EQ(attached.GetButtons(), 2);
    EXPECT_TRUE(attached.IsPointerInside());
    // X comes from the enter at 3,4 and the press Y from the button at 5,6, which shows that the
    // handler reads two separate positions.
    EXPECT_EQ(attached.GetX(), 3);
    EXPECT_EQ(attached.GetPressY(), 6);
}

TEST_F(InputEvents, DestroyingEitherSideUnlinksTheOther) {
    std::vector<std::string> seen;
    auto doomed = std::make_unique<Recorder>("X", seen);
    dispatcher.AddHandler(doomed.get(), 0);
    doomed.reset();
    // An entry left behind by the destroyed handler would be called through a dangling pointer
    // here.
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 1, 1);
    EXPECT_TRUE(seen.empty());

    Recorder survivor("S", seen);
    {
        // The inner scope ends the dispatcher before the handler linked to it, the reverse of the
        // case above.
        TestDispatcher shortLived;
        shortLived.AddHandler(&survivor, 0);
    }
    EXPECT_EQ(survivor.GetDispatcher(), nullptr);
    // Once unlinked, the handler answers like one that was never added.
    EXPECT_EQ(survivor.GetX(), -1);
}

TEST_F(InputEvents, HandlersChangedDuringADispatchAreSafe) {
    Recorder& first = Add("A", 30);
    Add("B", 20);
    auto removable = std::make_unique<Recorder>("R", journal);
    dispatcher.AddHandler(removable.get(), 10);
    // Owned by the fixture but not yet known to the dispatcher; the action below adds it in the
    // middle of an event.
    Recorder& added = *handlers.emplace_back(std::make_unique<Recorder>("N", journal));

    // The first handler destroys a later one and adds a new one: the destroyed one is not called, the
    // new one sees the next event.
    bool changed = false;
    first.action = [&] {
        // Limits the change to the first event, since the action runs again on the second one.
        if (!changed) {
            changed = true;
            removable.reset();
            dispatcher.AddHandler(&added, 25);
        }
    };
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 1, 1);
    // N at 25 belongs between A at 30 and B at 20, a place the walk has not reached yet, but it
    // still has to wait for the next event.
    EXPECT_EQ(Take(), (Journal{"A:move", "B:move"}));
    dispatcher.PointerEvent(InputEventDispatcher::PointerMove, 2, 1);
    EXPECT_EQ(Take(), (Journal{"A:move", "N:move", "B:move"}));

    // A handler that removes itself and the others while it is called ends the walk cleanly.
    first.action = [&] {
        // The recorder being called is in this list too, so its own entry goes while the
        // dispatcher is still walking.
        for (auto& handler : handlers) {
            dispatcher.RemoveHandler(handler.get());
        }
    };
    dispatcher.KeyEvent(InputEventDispatcher::KeyDown, 'z');
    // N and B were still to come but are already removed, so they are not called.
    EXPECT_EQ(Take(), (Journal{"A:keydown z"}));
    dispatcher.KeyEvent(InputEventDispatcher::KeyDown, 'z');
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputEvents, AHandlerMayDestroyItselfWhileItIsCalled) {
    // Frees itself inside its own call, so it has to be created with `new` and have no other
    // owner.
    struct SelfDestroying : InputEventHandler {
        explicit SelfDestroying(std::vector<std::string>& out) : seen(out) {}
        bool OnWheel(int, int, int) override {
            seen.push_back("S:wheel");
            // From here on no member may be used, which is why the answer is a constant.
            delete this;
            return false;
        }
        std::vector<std::string>& seen;
    };
    dispatcher.AddHandler(new SelfDestroying(journal), 5);
    Add("L", 0);
    // S is gone when OnWheel returns, so the dispatcher has to go on to L without touching S
    // again.
    dispatcher.WheelEvent(0, 0, 1);
    EXPECT_EQ(Take(), (Journal{"S:wheel", "L:wheel1"}));
    // The destructor unlinked S, so the second event reaches L alone.
    dispatcher.WheelEvent(0, 0, 1);
    EXPECT_EQ(Take(), (Journal{"L:wheel1"}));
}

} // namespace
