// The toolkit's queue against the window system's pending repaints: an event posted from another
// thread is delivered after them, unless the loop is asked to deliver the queue first.
#include "Windows/NativeEvents.h"

#include <glib.h>
#include <wx/event.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Order = std::vector<std::string>;

// What came first: a repaint the window system has pending (at the priority GTK redraws at), or an
// event another thread queued, asked to be delivered soon or not.
Order DeliveryOrder(bool soon) {
    Order order;
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE + 20,
        [](gpointer data) {
            static_cast<Order*>(data)->push_back("repaint");
            return G_SOURCE_REMOVE;
        },
        &order, nullptr);
    wxEvtHandler handler;
    std::thread poster([&] {
        handler.CallAfter([&order] { order.push_back("event"); });
        if (soon)
            VantelGUIFramework::Utils::DeliverQueuedEventsSoon();
    });
    poster.join();
    for (int turn = 0; turn < 1000 && order.size() < 2; ++turn)
        g_main_context_iteration(nullptr, TRUE);
    return order;
}

TEST(QueuedEvents, PostedFromAnotherThreadComeAheadOfPendingRepaintsOnlyWhenAskedFor) {
    EXPECT_EQ((Order{"repaint", "event"}), DeliveryOrder(false)) << "the toolkit's own order";
    EXPECT_EQ((Order{"event", "repaint"}), DeliveryOrder(true));
}

} // namespace
