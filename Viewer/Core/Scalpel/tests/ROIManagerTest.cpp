// The scalpel's region manager: the modes it asks for when a dialog starts, judged by what a handler
// on its graphical object hears, and the states the library's region notices give.
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Scalpel/IRegionOfInterestView.h"
#include "Core/Scalpel/ROIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VeloCore::RegionOfInterestTool::IRegionOfInterestView;
using VeloCore::RegionOfInterestTool::ROIManager;

namespace {

// What a handler on the manager's graphical object hears, with the sections' values.
class Listener : public VeloNotificationHandlerDefault {
public:
    // Writes both mode numbers in decimal and the flag as a trailing on or off, so a wrong flag
    // fails the comparison as plainly as a wrong mode.
    void OnMode3D(const VeloParamMode3D* p, bool) override {
        heard.push_back("mode3D " + std::to_string(p->m_Mode) + " " + std::to_string(p->m_SecondMode) +
                        (p->m_Flag ? " on" : " off"));
    }
    void OnInteractionMode(const VeloParamInteractionMode* p, bool) override {
        // Numbers come out in decimal, so object type 0x40001 reads 262145. The words tool and
        // repeat appear only when their flags are set, so an expected text without repeat also
        // demands that the flag is off.
        heard.push_back("interaction " + std::to_string(p->m_ObjectType) + " " + std::to_string(p->m_Action) +
                        (p->m_FromTool ? " tool" : "") + (p->m_Repeat ? " repeat" : ""));
    }
    void OnRefresh3D(bool) override { heard.push_back("refresh"); }
    std::vector<std::string> heard;
};

class CountingView : public IRegionOfInterestView {
public:
    explicit CountingView(const ROIManager& manager) : m_Manager(manager) {}
    // Asks the manager during the call, so the recorded list also proves that the new state is in
    // place before the views are told.
    void Update() override { states.push_back(m_Manager.GetState()); }
    std::vector<int> states;

private:
    const ROIManager& m_Manager;
};

// The listener is attached before Start because it can only record what is sent while it is
// attached. The scalpel is declared before the manager, which keeps a reference to it, and is
// therefore destroyed after it.
std::vector<std::string> StartHeard(int id, int type) {
    VeloParamScalpel scalpel(id, "region", type);
    ROIManager manager(scalpel);
    Listener listener;
    listener.AttachTo(manager.GetGraphicalObject(4102));
    VeloParameters set;
    manager.Start(set);
    // Only what the dialog's start asked for: the batch brackets (25, 26) are not recorded.
    return listener.heard;
}

TEST(ScalpelRegion, StartAsksForTheModesOfTheToolKindAndCreatesOnlyWithoutARegion) {
    // Identities -1 and 0 both expect action 1 and identity 5 expects action 0, which pins the
    // limit for creating at below 1. Kind 0 also expects a refresh, kind 1 does not. Kind 7
    // expects the same silence as kind 2.
    const struct {
        int id;
        int type;
        std::vector<std::string> heard;
    } cases[] = {
        {-1, 0, {"mode3D 4102 0 off", "interaction 262145 1 tool", "refresh"}},
        {0, 0, {"mode3D 4102 0 off", "interaction 262145 1 tool", "refresh"}},
        {5, 0, {"mode3D 4102 0 off", "interaction 262145 0 tool", "refresh"}},
        {-1, 1, {"mode3D 8193 0 off", "interaction 262146 1 tool"}},
        {5, 1, {"mode3D 8193 0 off", "interaction 262146 0 tool"}},
        {-1, 2, {}},
        {5, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " of kind " + std::to_string(c.type));
        EXPECT_EQ(StartHeard(c.id, c.type), c.heard);
    }
}

TEST(ScalpelRegion, StartKeepsTheOpeningSetAndAppliesItsCopy) {
    VeloParamScalpel scalpel(-1, "", 1);
    ROIManager manager(scalpel);
    VeloParameters set;
    // The caller's set is given an entry under key 3 only, so anything found under key 4 after
    // Start would have been written into it by the manager.
    set.Add(3, VeloParamInteractionMode(0x101, 1), false);
    manager.Start(set);
    EXPECT_EQ(set.GetAll(4).size(), 0u) << "the caller's set gets no 3D mode";
    EXPECT_EQ(manager.GetGraphicalObject(4102)->GetMode3D().m_Mode, 8193);
    EXPECT_EQ(manager.GetGraphicalObject(4102)->m_LayoutName, "Sclapel Tool");
}

TEST(ScalpelRegion, NoticesSetTheStateAndEachListedViewHearsOnce) {
    VeloParamScalpel scalpel;
    ROIManager manager(scalpel);
    EXPECT_EQ(manager.GetState(), 0);
    CountingView view(manager);
    EXPECT_TRUE(manager.AddView(&view));
    EXPECT_FALSE(manager.AddView(&view));
    // A null view is accepted and stays listed, so the notices below also run with a null entry in
    // the list.
    EXPECT_TRUE(manager.AddView(nullptr));

    // A valid region gives state 2 whatever flag2 says. Without one, flag2 decides: false gives 1
    // and true gives 0.
    const struct {
        bool valid;
        bool flag2;
    } notices[] = {{false, false}, {true, true}, {false, true}, {true, false}};
    for (const auto& n : notices) {
        VeloParamGraphicObject parameter(3, 0x40001);
        parameter.m_Notice = ClipSurfaceNotice("r", n.valid, false, n.flag2);
        VeloMediator::GetInstance().Notify(manager.GetGraphicalObject(4102), 75, parameter, true);
    }
    EXPECT_EQ(view.states, (std::vector<int>{1, 2, 0, 2}));

    EXPECT_TRUE(manager.RemoveView(&view));
    EXPECT_FALSE(manager.RemoveView(&view));
    // The state still moves from 2 to 1 with the view gone, while the view's own list stays at
    // four entries.
    VeloMediator::GetInstance().Notify(manager.GetGraphicalObject(4102), 75, VeloParamGraphicObject(), true);
    EXPECT_EQ(view.states.size(), 4u);
    EXPECT_EQ(manager.GetState(), 1);
}

TEST(ScalpelRegion, OnlyTheScalpelViewModeGetsTheGraphicalObject) {
    VeloParamScalpel scalpel;
    ROIManager manager(scalpel);
    // The values include both neighbours of 4102, its negative, and 8193, the mode Start sets for
    // cut regions: the look-up goes by the dialog's view mode, not by the mode being displayed.
    for (int mode : {0, 4097, 4101, 4103, 8193, -4102}) {
        EXPECT_EQ(manager.GetGraphicalObject(mode), nullptr) << mode;
    }
    EXPECT_NE(manager.GetGraphicalObject(4102), nullptr);
}

} // namespace
