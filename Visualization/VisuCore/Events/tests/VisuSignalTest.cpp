/*
 * Pins down what a signal promises its slots: calls in connection order, arguments cut to what a
 * slot takes, and connections that end with either side. A receiver writes each call to a shared
 * log, and the tests compare that log with the expected sequence. The table-driven part changes
 * connections or destroys objects from inside a running slot, then emits a second time to see what
 * was left. The last part uses a signal from another thread, where builds with thread checks are
 * expected to abort while a connection exists.
 */
#include "VisuCore/Events/VisuSignal.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

class Emitter : public VisuObject {
public:
    void EmitChanged(int value, double weight) { Changed.Emit(this, value, weight); }
    VisuSignal<int, double> Changed;
    VisuSignal<> Pinged;
};

// Logs every call as "<name><value>" and runs its action (once) inside the slot.
class Receiver : public VisuObject {
public:
    Receiver(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    void OnNothing() { Record("-"); }
    void OnValue(int value) { Record(std::to_string(value)); }
    // The weight is cut to a whole number to keep the log text short: 4 and 9.0 give "4/9".
    void OnValueAndWeight(int value, double weight) { Record(std::to_string(value) + "/" + std::to_string(int(weight))); }
    // Same name, other arity: another slot.
    void OnValue() { Record("?"); }

    // Run after the call is logged, so whatever it triggers appears later in the log.
    std::function<void()> action;
    // Both are copied while the slot runs, because the getters return null again after a normal
    // return.
    VisuObject* seenSender = nullptr;
    const VisuSignalBase* seenSignal = nullptr;

private:
    void Record(const std::string& what) {
        seenSender = GetSender();
        seenSignal = GetCurrentSignal();
        m_Log.push_back(m_Name + what);
        if (action) {
            // Moving the action to a local before running it does two jobs. A nested emission
            // finds the member empty and does not run it again, and the closure stays alive even
            // if it destroys this receiver. No member may be touched after the call for the same
            // reason.
            const std::function<void()> once = std::move(action);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly.
            action = nullptr;
            once();
        }
    }

    std::vector<std::string>& m_Log;
    std::string m_Name;
};

using OneArgumentSlot = void (Receiver::*)(int);
// The typed constants choose between the two OnValue overloads, which a bare &Receiver::OnValue
// passed to a template could not do.
constexpr OneArgumentSlot ValueSlot = &Receiver::OnValue;
using NoArgumentSlot = void (Receiver::*)();
constexpr NoArgumentSlot QuestionSlot = &Receiver::OnValue;

// An emitter and receivers A, B, C connected in this order, some of them owned by the test case's action.
struct Scene {
    // Receivers keep a reference to this log, so it is declared first and destroyed last.
    std::vector<std::string> log;
    std::unique_ptr<Emitter> emitter = std::make_unique<Emitter>();
    std::map<std::string, std::unique_ptr<Receiver>> receivers;

    // Connects in call order, which is the order the expected logs rely on. Adding a name a second
    // time would destroy the receiver stored under it.
    Receiver* Add(const std::string& name) {
        auto& receiver = receivers[name];
        receiver = std::make_unique<Receiver>(log, name);
        emitter->Changed.Connect(receiver.get(), ValueSlot);
        return receiver.get();
    }
    Receiver* operator[](const std::string& name) { return receivers.at(name).get(); }
    // Returns the calls of this emission alone, nested ones included. Once an action has destroyed
    // the emitter, the result is an empty log.
    std::vector<std::string> Emit(int value) {
        log.clear();
        if (emitter)
            emitter->EmitChanged(value, 0.0);
        return log;
    }
};

struct ReentranceCase {
    // Also becomes part of the test name, so it must be unique and free of spaces and punctuation.
    const char* name;
    // Gives B (the second receiver) something to do inside its slot on the first emission.
    std::function<void(Scene&)> arrange;
    // The log of Emit(1), during which the action runs, and then of Emit(2), when the action is
    // spent and just the changed connections matter.
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReentranceCase& c, std::ostream* out) {
    *out << c.name;
}

class SignalReentrance : public testing::TestWithParam<ReentranceCase> {};

// B sits in the middle so that its action can affect a receiver already called (A), itself, and
// one still to come (C).
TEST_P(SignalReentrance, KeepsTheEmissionConsistent) {
    Scene scene;
    scene.Add("A");
    scene.Add("B");
    scene.Add("C");
    GetParam().arrange(scene);
    EXPECT_EQ(scene.Emit(1), GetParam().first);
    EXPECT_EQ(scene.Emit(2), GetParam().second);
}

// The rules the logs express: a connection cut during an emission is skipped from then on, and one
// added is still reached by the same emission, as D1 shows. Destroying the emitter ends the
// emission after B1. A nested emission reaches everyone and the outer one does not resume: after
// A7, B7, C7 there is no C1.
const ReentranceCase ReentranceCases[] = {
    {"SlotDisconnectsItself",
     [](Scene& s) { s["B"]->action = [&s] { s.emitter->Changed.Disconnect(s["B"], ValueSlot); }; },
     {"A1", "B1", "C1"},
     {"A2", "C2"}},
    {"SlotDisconnectsALaterReceiver",
     [](Scene& s) { s["B"]->action = [&s] { s.emitter->Changed.Disconnect(s["C"], ValueSlot); }; },
     {"A1", "B1"},
     {"A2", "B2"}},
    {"SlotDisconnectsAnEarlierReceiver",
     [](Scene& s) { s["B"]->action = [&s] { s.emitter->Changed.Disconnect(s["A"], ValueSlot); }; },
     {"A1", "B1", "C1"},
     {"B2", "C2"}},
    {"SlotDestroysALaterReceiver",
     [](Scene& s) { s["B"]->action = [&s] { s.receivers.erase("C"); }; },
     {"A1", "B1"},
     {"A2", "B2"}},
    {"SlotDestroysItsOwnReceiver",
     [](Scene& s) { s["B"]->action = [&s] { s.receivers.erase("B"); }; },
     {"A1", "B1", "C1"},
     {"A2", "C2"}},
    {"SlotConnectsANewReceiver",
     [](Scene& s) { s["B"]->action = [&s] { s.Add("D"); }; },
     {"A1", "B1", "C1", "D1"},
     {"A2", "B2", "C2", "D2"}},
    {"SlotDestroysTheEmitter",
     [](Scene& s) { s["B"]->action = [&s] { s.emitter.reset(); }; },
     {"A1", "B1"},
     {}},
    {"SlotEmitsTheSameSignalAgain",
     [](Scene& s) { s["B"]->action = [&s] { s.emitter->EmitChanged(7, 0.0); }; },
     {"A1", "B1", "A7", "B7", "C7"},
     {"A2", "B2", "C2"}},
    {"SlotDisconnectsEveryoneAndReconnectsItself",
     [](Scene& s) {
         // B1 appears twice because the new connection is reached by the emission still under way.
         // The action was spent in the first call, so the second call merely logs.
         s["B"]->action = [&s] {
             // This includes B, whose own slot is running at that moment.
             for (const char* name : {"A", "B", "C"})
                 s.emitter->Changed.Disconnect(s[name], ValueSlot);
             s.emitter->Changed.Connect(s["B"], ValueSlot);
         };
     },
     {"A1", "B1", "B1"},
     {"B2"}},
};

// Uses the case name instead of the default index, so a failure can be found and filtered by name.
INSTANTIATE_TEST_SUITE_P(Slots, SignalReentrance, testing::ValuesIn(ReentranceCases),
                         [](const testing::TestParamInfo<ReentranceCase>& info) { return info.param.name; });

TEST(VisuSignal, CostsOnePointerAndDoesNothingUnconnected) {
    // A further data member or a virtual function in the signal would break this, so connection
    // data has to live behind the one pointer.
    EXPECT_EQ(sizeof(VisuSignal<int, double>), sizeof(void*));
    Emitter emitter;
    EXPECT_FALSE(emitter.Changed.HasConnections());
    emitter.EmitChanged(1, 2.0);
}

TEST(VisuSignal, SlotsTakeTheLeadingArguments) {
    std::vector<std::string> log;
    Emitter emitter;
    Receiver none(log, "n"), one(log, "o"), two(log, "t");
    // A slot may take fewer arguments than the signal sends, and the trailing ones are dropped:
    // (4, 9.0) arrives as nothing, as 4, and as 4 with 9.0.
    emitter.Changed.Connect(&none, &Receiver::OnNothing);
    emitter.Changed.Connect(&one, ValueSlot);
    emitter.Changed.Connect(&two, &Receiver::OnValueAndWeight);
    emitter.EmitChanged(4, 9.0);
    EXPECT_EQ(log, (std::vector<std::string>{"n-", "o4", "t4/9"}));
}

TEST(VisuSignal, ConnectTwiceRunsTwiceConnectUniqueOnce) {
    std::vector<std::string> log;
    Emitter emitter;
    Receiver twice(log, "T"), once(log, "U");
    emitter.Changed.Connect(&twice, ValueSlot);
    emitter.Changed.Connect(&twice, ValueSlot);
    emitter.Changed.ConnectUnique(&once, ValueSlot);
    emitter.Changed.ConnectUnique(&once, ValueSlot);
    // A live connection of the same slot is enough, whatever made it.
    emitter.Changed.ConnectUnique(&twice, ValueSlot);
    emitter.EmitChanged(1, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"T1", "T1", "U1"}));

    log.clear();
    // One Disconnect removes both connections of this slot, so T is missing from the second log.
    emitter.Changed.Disconnect(&twice, ValueSlot);
    emitter.EmitChanged(2, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"U2"}));
}

TEST(VisuSignal, ConnectUniqueAddsAgainOnceTheConnectionDiedDuringAnEmission) {
    std::vector<std::string> log;
    Emitter emitter;
    Receiver receiver(log, "R");
    emitter.Changed.Connect(&receiver, ValueSlot);
    // The cut connection may still be on record while the emission runs, and ConnectUnique must
    // not take it for a live one. The replacement is reached by the same emission, hence R1 twice.
    receiver.action = [&] {
        emitter.Changed.Disconnect(&receiver, ValueSlot);
        emitter.Changed.ConnectUnique(&receiver, ValueSlot);
    };
    emitter.EmitChanged(1, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"R1", "R1"}));
}

TEST(VisuSignal, DisconnectOfAnotherArityLeavesTheConnection) {
    std::vector<std::string> log;
    Emitter emitter;
    auto receiver = std::make_unique<Receiver>(log, "R");
    emitter.Changed.Connect(receiver.get(), ValueSlot);
    // Slots are matched by the member function itself, so the overload without arguments does not
    // match the connected one, and nothing is removed.
    emitter.Changed.Disconnect(receiver.get(), QuestionSlot);
    emitter.EmitChanged(3, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"R3"}));
    EXPECT_TRUE(emitter.Changed.HasConnections());

    // The signal stayed in the receiver's list: its destruction still cuts the connection.
    receiver.reset();
    EXPECT_FALSE(emitter.Changed.HasConnections());
    emitter.EmitChanged(4, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"R3"}));
}

TEST(VisuSignal, NullReceiverOrSlotConnectsNothing) {
    std::vector<std::string> log;
    Emitter emitter;
    Receiver receiver(log, "R");
    // The cast gives the template a receiver type to deduce, which a plain nullptr lacks.
    emitter.Changed.Connect(static_cast<Receiver*>(nullptr), ValueSlot);
    emitter.Changed.Connect(&receiver, OneArgumentSlot(nullptr));
    emitter.Changed.ConnectUnique(&receiver, OneArgumentSlot(nullptr));
    EXPECT_FALSE(emitter.Changed.HasConnections());
    // Disconnecting from a signal without connections is accepted and does nothing.
    emitter.Changed.Disconnect(&receiver, ValueSlot);
    emitter.EmitChanged(1, 0.0);
    EXPECT_TRUE(log.empty());
}

TEST(VisuSignal, ADestroyedReceiverIsNeverCalledAgain) {
    std::vector<std::string> log;
    Emitter emitter;
    auto gone = std::make_unique<Receiver>(log, "G");
    Receiver stays(log, "S");
    emitter.Changed.Connect(gone.get(), ValueSlot);
    // A second signal on the same receiver: its destruction has to cut the connections in both.
    emitter.Pinged.Connect(gone.get(), &Receiver::OnNothing);
    emitter.Changed.Connect(&stays, ValueSlot);
    gone.reset();
    emitter.EmitChanged(5, 0.0);
    emitter.Pinged.Emit(&emitter);
    EXPECT_EQ(log, (std::vector<std::string>{"S5"}));
}

TEST(VisuSignal, ADestroyedSignalLeavesItsReceiversClean) {
    std::vector<std::string> log;
    auto receiver = std::make_unique<Receiver>(log, "R");
    {
        // The inner scope makes the emitter die first, the reverse of the previous test.
        Emitter emitter;
        emitter.Changed.Connect(receiver.get(), ValueSlot);
        emitter.Pinged.Connect(receiver.get(), &Receiver::OnNothing);
    }
    // Destroying the receiver must not reach the signals that are gone.
    receiver.reset();
    // There is no value to compare; getting here without a crash is the result.
    SUCCEED();
}

TEST(VisuSignal, AnObjectListeningToItsOwnSignalGoesCleanly) {
    std::vector<std::string> log;
    struct SelfListener : Receiver {
        using Receiver::Receiver;
        // As a member of the derived class, the signal is destroyed before the VisuObject base, so
        // it must remove itself from an object already partly torn down.
        VisuSignal<int> Own;
    };
    auto self = std::make_unique<SelfListener>(log, "S");
    self->Own.Connect(self.get(), ValueSlot);
    self->Own.Emit(self.get(), 6);
    self.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"S6"}));
}

TEST(VisuSignal, TheSlotSeesItsSenderAndSignalOnlyWhileItRuns) {
    std::vector<std::string> log;
    Emitter emitter, other;
    Receiver receiver(log, "R");
    emitter.Changed.Connect(&receiver, ValueSlot);
    other.Pinged.Connect(&receiver, &Receiver::OnNothing);

    emitter.EmitChanged(1, 0.0);
    EXPECT_EQ(receiver.seenSender, &emitter);
    EXPECT_EQ(receiver.seenSignal, &emitter.Changed);
    other.Pinged.Emit(&other);
    EXPECT_EQ(receiver.seenSender, &other);
    EXPECT_EQ(receiver.seenSignal, &other.Pinged);
    // Outside a slot there is neither a sender nor a current signal.
    EXPECT_EQ(receiver.GetSender(), nullptr);
    EXPECT_EQ(receiver.GetCurrentSignal(), nullptr);
}

TEST(VisuSignal, AThrowingSlotLeavesTheSignalUsable) {
    std::vector<std::string> log;
    Emitter emitter;
    Receiver first(log, "A"), thrower(log, "B"), last(log, "C");
    emitter.Changed.Connect(&first, ValueSlot);
    emitter.Changed.Connect(&thrower, ValueSlot);
    emitter.Changed.Connect(&last, ValueSlot);
    thrower.action = [] { throw std::runtime_error("slot failed"); };
    // The exception reaches the caller of Emit and ends the emission: B1 was logged before the
    // throw, and C is not called.
    EXPECT_THROW(emitter.EmitChanged(1, 0.0), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "B1"}));
    // The sender set for the failed call stays.
    EXPECT_EQ(thrower.GetSender(), &emitter);

    log.clear();
    // The action was spent before it threw, so B now just logs, and C is reached again.
    emitter.EmitChanged(2, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"A2", "B2", "C2"}));
}

TEST(VisuSignal, ASlotOfABaseClassReachesTheDerivedReceiver) {
    struct Base : VisuObject {
        virtual void Hit(int value) { hits.push_back(value); }
        std::vector<int> hits;
    };
    struct Derived : Base {
        // The factor shows which override ran: 3 becomes 30 if the call through &Base::Hit is
        // dispatched virtually.
        void Hit(int value) override { Base::Hit(value * 10); }
    };
    struct Mixin {
        void Note(int value) { notes.push_back(value); }
        std::vector<int> notes;
    };
    // Mixin is a second base that is not a VisuObject, so its part has a different address, and
    // the slot call must adjust the receiver pointer to it.
    struct Combined : VisuObject, Mixin {};

    VisuSignal<int> signal;
    Derived derived;
    Combined combined;
    signal.Connect(&derived, &Base::Hit);
    signal.Connect(&combined, &Mixin::Note);
    // A null sender is allowed when no object stands behind the signal.
    signal.Emit(nullptr, 3);
    EXPECT_EQ(derived.hits, std::vector<int>{30});
    EXPECT_EQ(combined.notes, std::vector<int>{3});

    // Disconnecting through another static type of the same receiver finds the connection.
    signal.Disconnect(static_cast<Base*>(&derived), &Base::Hit);
    signal.Emit(nullptr, 4);
    EXPECT_EQ(derived.hits, std::vector<int>{30});
}

TEST(VisuSignal, EachSlotGetsItsOwnCopyOfTheArguments) {
    struct Mutator : VisuObject {
        // Records the argument first and then changes it, so a vector shared between slots would
        // reach the second receiver as {1, 2, 99}.
        void Take(std::vector<int> values) {
            seen.push_back(values);
            values.push_back(99);
        }
        std::vector<std::vector<int>> seen;
    };
    VisuSignal<std::vector<int>> signal;
    Mutator first, second;
    signal.Connect(&first, &Mutator::Take);
    signal.Connect(&second, &Mutator::Take);
    signal.Emit(nullptr, {1, 2});
    EXPECT_EQ(second.seen, (std::vector<std::vector<int>>{{1, 2}}));
}

} // namespace

namespace {

// What another thread does to an emitter and a receiver that were connected on the test's thread.
struct ForeignUse {
    const char* title;
    // A plain function pointer accepts lambdas without captures only, so everything a case needs
    // is passed in.
    void (*act)(Emitter& emitter, std::unique_ptr<Receiver>& receiver, std::vector<std::string>& log);
    // Matched as a regular expression against the error output of the dying process.
    const char* complaint;
};

void PrintTo(const ForeignUse& use, std::ostream* os) {
    *os << use.title;
}

class SignalOnAForeignThread : public testing::TestWithParam<ForeignUse> {};

TEST_P(SignalOnAForeignThread, FailsItsThreadCheck) {
    // Without the checks nothing would abort, and the death test would fail for that reason alone.
    if (!VisuObject::AreThreadChecksOn())
        GTEST_SKIP() << "this build does not check threads";
    // This style runs the test binary again for the child process instead of continuing from a
    // fork, which suits code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ForeignUse& use = GetParam();
    // The objects are made and connected inside the statement, so the child process's own thread
    // owns the connection before the foreign one uses it. If no check fires, the block runs to its
    // end and the expectation fails.
    EXPECT_DEATH(
        {
            std::vector<std::string> log;
            Emitter emitter;
            auto receiver = std::make_unique<Receiver>(log, "A");
            emitter.Changed.Connect(receiver.get(), ValueSlot);
            std::thread foreign([&] { use.act(emitter, receiver, log); });
            foreign.join();
        },
        use.complaint);
}

// The case names use the index because the titles contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Threads, SignalOnAForeignThread,
    testing::Values(
        ForeignUse{"emit", [](Emitter& e, std::unique_ptr<Receiver>&, std::vector<std::string>&) { e.EmitChanged(1, 0); },
                   "signal emitted"},
        ForeignUse{"connect another receiver",
                   [](Emitter& e, std::unique_ptr<Receiver>&, std::vector<std::string>& log) {
                       // A new receiver without connections, so the complaint can concern just the
                       // signal.
                       Receiver other(log, "B");
                       e.Changed.Connect(&other, ValueSlot);
                   },
                   "signal being connected"},
        ForeignUse{"disconnect",
                   [](Emitter& e, std::unique_ptr<Receiver>& r, std::vector<std::string>&) {
                       e.Changed.Disconnect(r.get(), ValueSlot);
                   },
                   "signal being disconnected"},
        ForeignUse{"destroy the receiver",
                   [](Emitter&, std::unique_ptr<Receiver>& r, std::vector<std::string>&) { r.reset(); },
                   "connected object being destroyed"},
        ForeignUse{"connect the receiver to a signal of that thread",
                   [](Emitter&, std::unique_ptr<Receiver>& r, std::vector<std::string>&) {
                       // Here the signal is new and the receiver is the one already connected on
                       // the other thread, so the complaint names the object.
                       Emitter local;
                       local.Pinged.Connect(r.get(), &Receiver::OnNothing);
                   },
                   "object being connected"}),
    [](const testing::TestParamInfo<ForeignUse>& info) { return "case" + std::to_string(info.index); });

TEST(VisuSignal, AnUnconnectedEmitterAndReceiverMayPassToAnotherThread) {
    std::vector<std::string> log;
    Emitter emitter;
    Receiver receiver(log, "A");
    emitter.Changed.Connect(&receiver, ValueSlot);
    emitter.EmitChanged(1, 0);
    // The thread tie lasts as long as a connection does. With the last one gone, the worker may
    // connect and emit as if both objects were its own.
    emitter.Changed.Disconnect(&receiver, ValueSlot);
    std::thread worker([&] {
        emitter.Changed.Connect(&receiver, ValueSlot);
        emitter.EmitChanged(2, 0);
        // The worker also leaves no connection behind, since the test's thread destroys both
        // objects afterwards.
        emitter.Changed.Disconnect(&receiver, ValueSlot);
    });
    // The log has no lock, so it may be read only after the worker has finished.
    worker.join();
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "A2"}));
}

} // namespace
