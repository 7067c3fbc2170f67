// The mediator: requests reach the setters of every tab that shows the requester's medical object,
// each setter's notification reaches the tab's handlers in the order they registered, and handlers or
// tabs that go away (or come) during a delivery are never called on freed memory.
#include "NotificationTestSupport.h"

#include "Core/Config/VeloParameter.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamZoom.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

using namespace NotificationTest;

namespace {

// A tab showing the named medical object.
std::unique_ptr<VeloGraphicalObject> Tab(const wxString& medicalObject) {
    auto tab = std::make_unique<VeloGraphicalObject>();
    tab->SetMedicalObject(VeloParamMedicalObject(medicalObject), true);
    return tab;
}

// Searching backwards from position 0 can match only at the start of the name, so "first" picks
// "first.a" and "first.b". The entries keep the order of the log, which the checks on delivery
// order need.
std::vector<Heard> Of(const HeardLog& log, const std::string& prefix) {
    std::vector<Heard> heard;
    for (const Heard& entry : log) {
        if (entry.who.rfind(prefix, 0) == 0)
            heard.push_back(entry);
    }
    return heard;
}

// The section a request for the notification carries; the medical object's keeps the tabs' own.
std::unique_ptr<VeloParameter> RequestPayload(int id) {
    if (id == 1)
        return std::make_unique<VeloParamMedicalObject>(wxS("jaw"));
    return PayloadFor(id);
}

// The parameter is the notification number. Both members belong to the fixture, so each number
// starts with an empty log, and the tabs and handlers local to a test body are gone before the
// registry and the log are.
class Mediator : public testing::TestWithParam<int> {
protected:
    FakeMedicalObjects registry;
    HeardLog log;
};

} // namespace

TEST_P(Mediator, RequestReachesEveryTabOfTheMedicalObjectOwnOnlyForTheRequesters) {
    const int id = GetParam();
    registry.Add(wxS("jaw"));
    registry.Add(wxS("other"));
    auto first = Tab(wxS("jaw"));
    auto second = Tab(wxS("jaw"));
    auto elsewhere = Tab(wxS("other"));
    RecordingHandler firstA("first.a", log), firstB("first.b", log), secondA("second.a", log),
        elsewhereA("elsewhere.a", log);
    // Attached only after Tab has set the medical objects, so the notifications of those setters
    // are not in the log.
    firstA.AttachTo(first.get());
    firstB.AttachTo(first.get());
    secondA.AttachTo(second.get());
    elsewhereA.AttachTo(elsewhere.get());

    const auto payload = RequestPayload(id);
    // The mediator finds the requester's tab, takes its medical object "jaw" and calls the setter
    // on both tabs that show it. The requester is not left out: it hears the result like its
    // neighbour.
    VeloMediator::GetInstance().Request(&firstA, id, *payload);

    // The log is split by tab because the order between tabs depends on their addresses. Only the
    // order within one tab is fixed.
    const std::vector<Heard> first_ = Of(log, "first");
    ASSERT_EQ(first_.size(), 2u) << "notification " << id;
    EXPECT_EQ(first_[0].who, "first.a");
    EXPECT_EQ(first_[1].who, "first.b") << "a tab's handlers hear in the order they registered";
    for (const Heard& heard : first_) {
        EXPECT_EQ(heard.id, id);
        EXPECT_TRUE(heard.own) << "the requester's own tab";
        EXPECT_TRUE(heard.present);
    }
    const std::vector<Heard> second_ = Of(log, "second");
    ASSERT_EQ(second_.size(), 1u) << "notification " << id;
    EXPECT_EQ(second_[0].id, id);
    EXPECT_FALSE(second_[0].own) << "another tab of the same medical object";

    const std::vector<Heard> elsewhere_ = Of(log, "elsewhere");
    // Number 61 ignores the medical object, so the third tab hears it too, with own false because
    // the requester belongs to another tab.
    if (id == 61) {
        ASSERT_EQ(elsewhere_.size(), 1u) << "the mouse mode reaches every tab";
        EXPECT_FALSE(elsewhere_[0].own);
    } else {
        EXPECT_TRUE(elsewhere_.empty()) << "notification " << id << " reached a tab of another medical object";
    }
}

TEST_P(Mediator, NotifyReachesTheSendersHandlersOnlyWithItsSectionNarrowed) {
    const int id = GetParam();
    VeloGraphicalObject sender, other;
    RecordingHandler listener("listener", log), bystander("bystander", log);
    // Neither tab shows a medical object, so a request could reach both. Notify does not look for
    // matching tabs: it serves only the handlers of the sender it is given.
    listener.AttachTo(&sender);
    bystander.AttachTo(&other);

    const auto payload = PayloadFor(id);
    // Taking the flag from the number has both values passed through over the whole run, for
    // example true for 58 and false for 59, so a flag fixed to one value would fail.
    const bool own = (id % 2) == 0;
    VeloMediator::GetInstance().Notify(&sender, id, *payload, own);

    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "listener");
    EXPECT_EQ(log[0].id, id) << "the notification's own reaction";
    EXPECT_EQ(log[0].own, own);
    EXPECT_TRUE(log[0].present);
}

// Both parameterized cases run once for each number of AllIds, so a number added there is covered
// without a change here.
INSTANTIATE_TEST_SUITE_P(EveryNotification, Mediator, testing::ValuesIn(AllIds()));

TEST(MediatorNumbers, NumbersThatAreNoNotificationApplyAndDeliverNothing) {
    FakeMedicalObjects registry;
    HeardLog log;
    VeloGraphicalObject tab;
    RecordingHandler handler("handler", log);
    handler.AttachTo(&tab);
    // Besides values far outside the range there is 14, which lies between 11 and 15, two numbers
    // in use. A check of the upper and lower bound alone would let it through.
    for (const int id : {-1, 14, 76, 78, 1000}) {
        // The two calls take different paths, one through a tab's setter and one straight to the
        // handlers, and each has to ignore the number by itself.
        VeloMediator::GetInstance().Request(&handler, id, VeloEmptyParameter);
        VeloMediator::GetInstance().Notify(&tab, id, VeloEmptyParameter, true);
        EXPECT_TRUE(log.empty()) << "number " << id;
    }
}

TEST(MediatorRegistrations, AHandlerRegisteredTwiceHearsTwice) {
    HeardLog log;
    VeloGraphicalObject tab;
    RecordingHandler handler("handler", log);
    // Registering directly goes round the check in AttachTo. The mediator keeps both entries, so
    // one notification gives two log lines.
    VeloMediator::GetInstance().Register(&tab, &handler);
    VeloMediator::GetInstance().Register(&tab, &handler);
    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(), true);
    EXPECT_EQ(log.size(), 2u);
}

TEST(MediatorRegistrations, AHandlerOfTwoTabsHearsBothAndRequestsForTheFirst) {
    FakeMedicalObjects registry;
    registry.Add(wxS("jaw"));
    registry.Add(wxS("other"));
    HeardLog log;
    auto jaw = Tab(wxS("jaw"));
    auto other = Tab(wxS("other"));
    // Registered first for the tab that comes later in the table: the table's order decides.
    VeloGraphicalObject* firstInTable = std::less<VeloGraphicalObject*>()(jaw.get(), other.get()) ? jaw.get() : other.get();
    VeloGraphicalObject* secondInTable = firstInTable == jaw.get() ? other.get() : jaw.get();
    RecordingHandler handler("handler", log);
    // Registered in reverse, so a mediator that went by the order of registration would pick the
    // wrong tab for the request below.
    VeloMediator::GetInstance().Register(secondInTable, &handler);
    VeloMediator::GetInstance().Register(firstInTable, &handler);

    VeloMediator::GetInstance().Notify(jaw.get(), 73, VeloParamZoom(), true);
    VeloMediator::GetInstance().Notify(other.get(), 73, VeloParamZoom(), false);
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    // Which of the two objects comes first varies with the addresses, but each is shown by one tab
    // only, so the outcome is the same: one entry, from the requester's own tab.
    VeloMediator::GetInstance().Request(&handler, 73, VeloParamZoom());
    ASSERT_EQ(log.size(), 1u) << "only the tabs of the first tab's medical object";
    EXPECT_TRUE(log[0].own);
}

TEST(MediatorDelivery, AReactionThatDestroysALaterHandlerSkipsIt) {
    HeardLog log;
    VeloGraphicalObject tab;
    RecordingHandler first("first", log);
    first.AttachTo(&tab);
    auto later = std::make_unique<RecordingHandler>("later", log);
    later->AttachTo(&tab);
    // The later handler is destroyed while the delivery that has it next in line is still running.
    // The mediator must check that a handler is still registered before each call, or it would use
    // a freed pointer.
    first.action = [&later](int) { later.reset(); };

    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(), true);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "first");
}

// A handler destroyed during a delivery and another made at once at its address: the delivery must
// not take the newcomer for the handler it had listed, or it would reach a handler that registered
// after it began.
TEST(MediatorDelivery, ANewHandlerAtAFreedHandlersAddressIsNotTakenForIt) {
    HeardLog log;
    VeloGraphicalObject tab;
    RecordingHandler first("first", log);
    first.AttachTo(&tab);
    // A fixed buffer makes sure that the second handler gets the address of the first. With heap
    // memory that would be left to the allocator.
    std::aligned_storage_t<sizeof(RecordingHandler), alignof(RecordingHandler)> storage;
    auto* later = new (&storage) RecordingHandler("later", log);
    later->AttachTo(&tab);
    first.action = [&](int) {
        // The newcomer has the same address and the same tab as the handler it replaces, so
        // comparing pointers is not enough to tell them apart. The delivery needs something that
        // marks the registration itself.
        later->~RecordingHandler();
        later = new (&storage) RecordingHandler("newcomer", log);
        later->AttachTo(&tab);
    };

    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(), true);
    // Without this the second delivery would replace the newcomer once more and it would never be
    // heard.
    first.action = nullptr;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "first");

    log.clear();
    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(), true);
    EXPECT_EQ(log.size(), 2u) << "the newcomer hears the next delivery";
    // An object made by placement new is not destroyed with its buffer, so its destructor is
    // called by hand, while the tab and the log still exist.
    later->~RecordingHandler();
}

TEST(MediatorDelivery, AHandlerRegisteredDuringADeliveryDoesNotReceiveIt) {
    HeardLog log;
    VeloGraphicalObject tab;
    RecordingHandler first("first", log);
    first.AttachTo(&tab);
    std::unique_ptr<RecordingHandler> newcomer;
    // Attaching changes the registrations while the mediator is working through them. The delivery
    // goes by what was registered when it began, so the newcomer is not called and the log holds
    // one entry.
    first.action = [&](int) {
        if (!newcomer) {
            newcomer = std::make_unique<RecordingHandler>("newcomer", log);
            newcomer->AttachTo(&tab);
        }
    };
    VeloMediator::GetInstance().Notify(&tab, 73, VeloParamZoom(), true);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "first");
}

// A request lists the tabs when it starts; a tab destroyed by an earlier tab's notification must not
// have its setter called on freed memory (AddressSanitizer watches the heap), nor one made at its
// address in the meantime.
TEST(MediatorRequest, ATabDestroyedByAnEarlierTabsNotificationIsSkipped) {
    FakeMedicalObjects registry;
    registry.Add(wxS("jaw"));
    HeardLog log;
    auto tabA = std::make_unique<VeloGraphicalObject>();
    auto tabB = std::make_unique<VeloGraphicalObject>();
    tabA->SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
    tabB->SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
    // The tab that is visited first must be the one whose handler destroys the other. Addresses
    // decide that, so the roles are given out after both tabs exist.
    const bool aFirst = std::less<VeloGraphicalObject*>()(tabA.get(), tabB.get());
    std::unique_ptr<VeloGraphicalObject>& earlier = aFirst ? tabA : tabB;
    std::unique_ptr<VeloGraphicalObject>& later = aFirst ? tabB : tabA;
    RecordingHandler earlierHandler("earlier", log);
    earlierHandler.AttachTo(earlier.get());
    auto laterHandler = std::make_unique<RecordingHandler>("later", log);
    laterHandler->AttachTo(later.get());
    earlierHandler.action = [&](int) {
        // The handler goes before its tab, so it can still leave a tab that exists.
        laterHandler.reset();
        later.reset();
    };

    // The first setter's notification destroys the second tab, which the request has already
    // listed. The one log entry shows that the request went on and skipped it.
    VeloMediator::GetInstance().Request(&earlierHandler, 73, VeloParamZoom());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "earlier");
}

TEST(MediatorRequest, ATabMadeAtADestroyedTabsAddressIsNotTakenForIt) {
    FakeMedicalObjects registry;
    registry.Add(wxS("jaw"));
    HeardLog log;
    // As with the handlers above, fixed storage makes the new tab take exactly the address of the
    // destroyed one.
    std::aligned_storage_t<sizeof(VeloGraphicalObject), alignof(VeloGraphicalObject)> storage[2];
    VeloGraphicalObject* tabs[2] = {new (&storage[0]) VeloGraphicalObject(), new (&storage[1]) VeloGraphicalObject()};
    for (VeloGraphicalObject* tab : tabs)
        tab->SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
    // Elements of an array rise in address, so this gives 0 for the earlier tab and 1 for the
    // later.
    const int earlier = std::less<VeloGraphicalObject*>()(tabs[0], tabs[1]) ? 0 : 1;
    const int later = 1 - earlier;
    auto laterHandler = std::make_unique<RecordingHandler>("later", log);
    laterHandler->AttachTo(tabs[later]);
    RecordingHandler earlierHandler("earlier", log);
    earlierHandler.AttachTo(tabs[earlier]);
    std::unique_ptr<RecordingHandler> newcomer;
    earlierHandler.action = [&](int) {
        // A further call must not tear down and rebuild the tab a second time.
        if (newcomer)
            return;
        laterHandler.reset();
        tabs[later]->~VeloGraphicalObject();
        tabs[later] = new (&storage[later]) VeloGraphicalObject();
        // The new tab has to show the same medical object. Otherwise it would be passed over for
        // not matching, and the case would prove nothing about its identity.
        tabs[later]->SetMedicalObject(VeloParamMedicalObject(wxS("jaw")), true);
        newcomer = std::make_unique<RecordingHandler>("newcomer", log);
        newcomer->AttachTo(tabs[later]);
        // Cleared last, to drop the earlier handler's own entry and whatever the rebuilding
        // logged. Anything in the log after the request can then only come from the request going
        // on to the new tab.
        log.clear();
    };

    VeloMediator::GetInstance().Request(&earlierHandler, 73, VeloParamZoom());
    earlierHandler.action = nullptr;
    EXPECT_TRUE(log.empty()) << "the new tab took part in a request that began before it";

    // The newcomer leaves while its tab still exists, and the two tabs are then destroyed by hand
    // because their storage does not do it. earlierHandler is a local and outlives its tab.
    newcomer.reset();
    tabs[earlier]->~VeloGraphicalObject();
    tabs[later]->~VeloGraphicalObject();
}

TEST(MediatorRequest, ARequestWithoutARequesterReachesOnlyTabsWithoutAMedicalObject) {
    FakeMedicalObjects registry;
    registry.Add(wxS("jaw"));
    HeardLog log;
    auto jaw = Tab(wxS("jaw"));
    // Never given a medical object, which is what a request without a requester looks for.
    VeloGraphicalObject empty;
    RecordingHandler onJaw("jaw", log), onEmpty("empty", log);
    onJaw.AttachTo(jaw.get());
    onEmpty.AttachTo(&empty);
    // With no requester there is no medical object to match and no tab that could count as the
    // requester's own, so the empty tab hears the zoom with own false and the "jaw" tab hears
    // nothing.
    VeloMediator::GetInstance().Request(nullptr, 73, VeloParamZoom());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "empty");
    EXPECT_FALSE(log[0].own);
}
