// The default handler: empty reactions to override, one registration per attach, and the section
// narrowed to the notification's class (absent when the sender posted another class).
#include "NotificationTestSupport.h"

#include "Core/Config/VeloParameter.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamZoom.h"

#include <gtest/gtest.h>

using namespace NotificationTest;

namespace {

// The cases post notifications to a tab through the mediator's Notify and look at which handlers
// react. ZoomOnly overrides a single reaction and keeps a count with the last zoom and own flag,
// so other notifications leave its fields untouched, while RecordingHandler logs what it hears.
// Handlers are declared after the tabs they attach to and so are destroyed before them.
class ZoomOnly : public VeloNotificationHandlerDefault {
public:
    void OnZoom(const VeloParamZoom* zoom, bool own) override {
        ++calls;
        // The section pointer is null when the sender posted another class, so it is tested before
        // use. The -1.0 tells that case from the initial 0.0.
        lastZoom = zoom != nullptr ? zoom->m_Zoom : -1.0;
        lastOwn = own;
    }
    int calls = 0;
    double lastZoom = 0.0;
    bool lastOwn = false;
};

} // namespace

TEST(DefaultHandler, AttachingTwiceToOneTabRegistersOnce) {
    HeardLog log;
    VeloGraphicalObject tab;
    RecordingHandler handler("handler", log);
    handler.AttachTo(&tab);
    // The mediator itself accepts the same handler twice and would then call it twice, so the
    // single entry is due to AttachTo.
    handler.AttachTo(&tab);
    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(), true);
    EXPECT_EQ(log.size(), 1u);
}

TEST(DefaultHandler, AttachingToAnotherTabStopsTheFirstTabsNotifications) {
    HeardLog log;
    VeloGraphicalObject first, second;
    RecordingHandler handler("handler", log);
    handler.AttachTo(&first);
    // Attaching moves the handler: the registration for the first tab has to go, or the log would
    // not be empty after the next line.
    handler.AttachTo(&second);
    VeloMediator::GetInstance().Notify(&first, 73, VeloParamZoom(), true);
    EXPECT_TRUE(log.empty());
    VeloMediator::GetInstance().Notify(&second, 73, VeloParamZoom(), true);
    EXPECT_EQ(log.size(), 1u);
}

TEST(DefaultHandler, AttachesThroughTheConstructorAndACopyStartsUnattached) {
    VeloGraphicalObject tab;
    ZoomOnly attached;
    attached.AttachTo(&tab);
    // Copied after the original was attached, so a copy that took the registration along would
    // count a call below.
    ZoomOnly copy(attached);
    VeloNotificationHandlerDefault constructed(&tab);
    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(3, 2.0), false);
    EXPECT_EQ(attached.calls, 1);
    EXPECT_EQ(copy.calls, 0) << "registrations belong to the handler, not to its value";
}

TEST(DefaultHandler, AHandlerOverridingOnlyTheZoomHearsOnlyNotification73) {
    VeloGraphicalObject tab;
    ZoomOnly handler;
    handler.AttachTo(&tab);
    for (const int id : AllIds()) {
        const auto payload = PayloadFor(id);
        VeloMediator::GetInstance().Notify(&tab, id, *payload, true);
        // This relies on AllIds rising: the count is 0 up to the number before 73, becomes 1 at 73
        // and must stay there for the later ones.
        EXPECT_EQ(handler.calls, id >= 73 ? 1 : 0) << "after notification " << id;
    }
    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(3, 2.5), false);
    EXPECT_EQ(handler.lastZoom, 2.5);
    EXPECT_FALSE(handler.lastOwn);
}

TEST(DefaultHandler, ASectionOfAnotherClassArrivesAbsent) {
    HeardLog log;
    VeloGraphicalObject tab;
    RecordingHandler handler("handler", log);
    handler.AttachTo(&tab);
    for (const int id : AllIds()) {
        // These numbers carry no section, so there is no class to get wrong.
        if (IsEmptyId(id))
            continue;
        log.clear();
        const auto foreign = ForeignPayloadFor(id);
        VeloMediator::GetInstance().Notify(&tab, id, *foreign, true);
        // The reaction still runs, only with a null section, so an override has to test the
        // pointer.
        ASSERT_EQ(log.size(), 1u) << "notification " << id;
        EXPECT_EQ(log[0].id, id);
        EXPECT_FALSE(log[0].present) << "notification " << id << " passed a section of another class";
    }
}

TEST(DefaultHandler, ADestroyedHandlerIsNoLongerRegistered) {
    HeardLog log;
    VeloGraphicalObject tab;
    {
        // The inner scope ends the handler's life before anything is posted, so its destructor has
        // to take it out of the mediator.
        RecordingHandler handler("gone", log);
        handler.AttachTo(&tab);
    }
    RecordingHandler stays("stays", log);
    stays.AttachTo(&tab);
    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(), true);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "stays");
}
