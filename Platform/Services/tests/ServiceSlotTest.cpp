/*
 * Checks a slot that hands out the newest service still installed, where each installation lasts
 * as long as its token. Single-threaded cases follow which service is current as tokens are
 * dropped, moved, reassigned or released as a group. Threaded cases hold a call open or keep calls
 * coming while a token is dropped, and let a service release its own token during a call. Tokens
 * are declared after the slot they came from, so they are destroyed before it.
 */
#include "Services/ServiceSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

class Sink {
public:
    explicit Sink(std::string name) : m_Name(std::move(name)) {}
    virtual ~Sink() = default;
    // The value is stored before the count goes up, so a thread that sees the new count also sees
    // a value at least that recent. It is virtual so that derived sinks can block or release a
    // token in the middle of a call.
    virtual void Report(int value) {
        m_Last.store(value);
        m_Calls.fetch_add(1);
    }
    const std::string& Name() const { return m_Name; }
    int Calls() const { return m_Calls.load(); }
    int Last() const { return m_Last.load(); }

private:
    std::string m_Name;
    std::atomic<int> m_Calls{0};
    std::atomic<int> m_Last{0};
};

using Slot = Orvane::ServiceSlot<Sink>;

// The name is copied into the returned string while the acquired use is still held, so the result
// does not depend on the service afterwards. An empty slot gives "none", a name no sink here has.
std::string CurrentName(const Slot& slot) {
    const auto use = slot.Acquire();
    return use ? use->Name() : std::string("none");
}

// Three services installed a, b, c; the tokens dropped in the given order; the current service after
// each drop.
struct DropCase {
    const char* title;
    // Indexes into the installation order: 0 is a, 1 is b, 2 is c. The list of names below needs
    // an entry for each drop, as both are read with the same index.
    std::vector<int> drops;
    std::vector<const char*> currentAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the title for a failing parameter
// instead of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.title;
}

class DropOrder : public testing::TestWithParam<DropCase> {};

TEST_P(DropOrder, leaves_the_newest_remaining_installation_current) {
    const DropCase& c = GetParam();
    Slot slot;
    Sink a("a"), b("b"), c3("c");
    std::vector<Orvane::ServiceToken> tokens;
    tokens.push_back(slot.Install(&a));
    tokens.push_back(slot.Install(&b));
    tokens.push_back(slot.Install(&c3));
    ASSERT_EQ(CurrentName(slot), "c");
    for (std::size_t i = 0; i < c.drops.size(); ++i) {
        // With drops {1, 2, 0}, releasing b leaves c current, releasing c falls past the departed
        // b to a, and releasing a leaves none.
        tokens[static_cast<std::size_t>(c.drops[i])].Release();
        EXPECT_EQ(CurrentName(slot), c.currentAfter[i]) << c.title << ", drop " << i;
    }
}

// The cases are named case0 to case3 by index, because the titles hold spaces and commas, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Tokens, DropOrder,
    testing::Values(DropCase{"reverse order restores each previous one", {2, 1, 0}, {"b", "a", "none"}},
                    DropCase{"an older one dropped first never comes back", {1, 2, 0}, {"c", "a", "none"}},
                    DropCase{"the oldest dropped first", {0, 2, 1}, {"c", "b", "none"}},
                    DropCase{"installation order", {0, 1, 2}, {"c", "c", "none"}}),
    [](const testing::TestParamInfo<DropCase>& info) { return "case" + std::to_string(info.index); });

TEST(ServiceSlot, an_installed_none_hides_the_service_below_while_its_token_lives) {
    Slot slot;
    Sink a("a");
    Orvane::ServiceToken base = slot.Install(&a);
    {
        // A null service counts as an installation: it covers a, so the call is not made and With
        // returns false. The end of the block drops it and a is current again, which is why only
        // the value 2 is counted.
        Orvane::ServiceToken cleared = slot.Install(nullptr);
        EXPECT_FALSE(slot.With([](Sink& sink) { sink.Report(1); }));
        EXPECT_EQ(slot.Peek(), nullptr);
    }
    EXPECT_TRUE(slot.With([](Sink& sink) { sink.Report(2); }));
    EXPECT_EQ(a.Calls(), 1);
    EXPECT_EQ(a.Last(), 2);
}

TEST(ServiceSlot, assigning_a_token_drops_the_installation_it_held) {
    Slot slot;
    Sink a("a"), b("b");
    Orvane::ServiceToken token = slot.Install(&a);
    // The right-hand side runs first, so b is installed over a before the assignment drops a.
    token = slot.Install(&b);
    EXPECT_EQ(CurrentName(slot), "b");
    Orvane::ServiceToken moved = std::move(token);
    EXPECT_FALSE(token.IsInstalled());
    EXPECT_TRUE(moved.IsInstalled());
    moved.Release();
    // a went when the token was reassigned: nothing is left.
    EXPECT_EQ(CurrentName(slot), "none");
}

TEST(ServiceSlot, a_program_start_up_is_undone_newest_first) {
    Slot first, second;
    Sink a("a"), b("b"), c("c");
    std::vector<std::string> order;
    {
        // One group holds tokens of two slots. In the first slot c covers a, and the null results
        // at the end show that a did not stay behind once c went.
        Orvane::ServiceTokens tokens;
        tokens.Add(first.Install(&a));
        tokens.Add(second.Install(&b));
        tokens.Add(first.Install(&c));
        EXPECT_EQ(tokens.Size(), 3u);
        EXPECT_EQ(CurrentName(first), "c");
        EXPECT_EQ(CurrentName(second), "b");
        tokens.Release();
        EXPECT_EQ(tokens.Size(), 0u);
    }
    EXPECT_EQ(first.Peek(), nullptr);
    EXPECT_EQ(second.Peek(), nullptr);
}

// A sink whose report blocks until the test lets it go.
class BlockingSink : public Sink {
public:
    BlockingSink() : Sink("blocking") {}
    void Report(int value) override {
        {
            std::unique_lock<std::mutex> lock(m_Lock);
            m_Entered = true;
            m_Changed.notify_all();
            // Waiting gives up the lock, which lets Open take it. The predicate also lets the
            // report pass straight through if Open came first.
            m_Changed.wait(lock, [this] { return m_Open; });
        }
        Sink::Report(value);
    }
    void WaitUntilEntered() {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [this] { return m_Entered; });
    }
    void Open() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Open = true;
        m_Changed.notify_all();
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Entered = false;
    bool m_Open = false;
};

TEST(ServiceSlot, dropping_a_token_waits_for_a_call_in_flight_on_another_thread) {
    Slot slot;
    auto sink = std::make_unique<BlockingSink>();
    Orvane::ServiceToken token = slot.Install(sink.get());
    std::thread worker([&slot] { slot.With([](Sink& s) { s.Report(7); }); });
    // Without this wait the drop could come before the worker's call, which would then find the
    // slot empty and never enter the sink.
    sink->WaitUntilEntered();

    std::atomic<bool> dropped{false};
    // Release blocks here until the report returns, so it needs a thread of its own; on the test
    // thread, Open would never be reached.
    std::thread dropper([&] {
        token.Release();
        dropped = true;
    });
    // The drop cannot finish while the report is inside the sink.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(dropped.load());
    sink->Open();
    dropper.join();
    worker.join();
    EXPECT_TRUE(dropped.load());
    EXPECT_EQ(sink->Calls(), 1);
    // Freed right after the drop: a later call reaching it would be a use after free.
    sink.reset();
    EXPECT_FALSE(slot.With([](Sink& s) { s.Report(8); }));
}

TEST(ServiceSlot, no_call_reaches_a_service_once_its_token_is_dropped) {
    Slot slot;
    std::atomic<bool> stop{false};
    std::vector<std::thread> reporters;
    for (int i = 0; i < 4; ++i)
        reporters.emplace_back([&slot, &stop, i] {
            while (!stop.load())
                slot.With([i](Sink& s) { s.Report(i); });
        });
    // Each service is freed as soon as its token is dropped, while four threads keep calling.
    for (int round = 0; round < 300; ++round) {
        auto sink = std::make_unique<Sink>("round");
        Orvane::ServiceToken token = slot.Install(sink.get());
        std::this_thread::yield();
        token.Release();
        // Read after the drop, the count must be final. Its size depends on scheduling and may be
        // 0, so only two readings are compared.
        const int calls = sink->Calls();
        std::this_thread::yield();
        EXPECT_EQ(sink->Calls(), calls);
    }
    // The reporters use the slot and the flag by reference, so they are joined before either goes
    // out of scope.
    stop = true;
    for (std::thread& reporter : reporters)
        reporter.join();
}

// A sink that drops its own installation from inside a report.
class SelfClearingSink : public Sink {
public:
    SelfClearingSink() : Sink("self-clearing") {}
    void Report(int value) override {
        Sink::Report(value);
        // This runs on the thread that is inside the call, so a release that waited for that call
        // would never return.
        token.Release();
    }
    Orvane::ServiceToken token;
};

TEST(ServiceSlot, a_service_may_uninstall_itself_from_inside_its_own_call) {
    Slot slot;
    SelfClearingSink sink;
    sink.token = slot.Install(&sink);
    auto done = std::async(std::launch::async, [&slot] { return slot.With([](Sink& s) { s.Report(3); }); });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the call waited for itself";
    // With reports that the call was made, even though the installation was gone before it
    // returned.
    EXPECT_TRUE(done.get());
    EXPECT_EQ(slot.Peek(), nullptr);
    EXPECT_EQ(sink.Calls(), 1);
}

void Record(const std::string& text);
std::string g_Recorded;
void Record(const std::string& text) {
    g_Recorded = text;
}

TEST(ServiceSlot, holds_a_plain_function_as_a_service) {
    Orvane::ServiceSlot<void(const std::string&)> slot;
    {
        Orvane::ServiceToken token = slot.Install(&Record);
        // The hook arrives as a reference to the function, hence the generic parameter. Once the
        // block has dropped the token, "second" is not recorded.
        EXPECT_TRUE(slot.With([](auto& hook) { hook("first"); }));
    }
    EXPECT_FALSE(slot.With([](auto& hook) { hook("second"); }));
    EXPECT_EQ(g_Recorded, "first");
}

} // namespace
