#include "VisuCore/Events/Updatable.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Logs "<name>:update" and "<name>:render" in the order the work runs.
class Node : public VisuUtils::Updatable {
public:
    Node(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    bool failUpdate = false;
    bool modifyInsideUpdate = false;
    // Marked Modified while this node renders (none when null), as a dependant changed meanwhile.
    Updatable* modifyWhileRendering = nullptr;

protected:
    void DoUpdate() override {
        m_Log.push_back(m_Name + ":update");
        if (modifyInsideUpdate)
            Modified();
        if (failUpdate)
            throw std::runtime_error("update failed");
    }
    void DoRender() override {
        m_Log.push_back(m_Name + ":render");
        if (Updatable* modified = std::exchange(modifyWhileRendering, nullptr))
            modified->Modified();
    }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

// Counts the announcements of an updatable.
class Listener : public VisuObject {
public:
    void OnUpdateNeeded() { ++updateNeeded; }
    void OnRenderNeeded() { ++renderNeeded; }
    int updateNeeded = 0;
    int renderNeeded = 0;
};

// Drives a tree as the views' root does: update while pending, then render while pending.
void Refresh(VisuUtils::Updatable& top) {
    while (top.IsUpdatePending())
        top.Update();
    while (top.IsRenderPending())
        top.Render();
}

TEST(Updatable, TwoModifiedGiveOneUpdateAndOneAnnouncement) {
    std::vector<std::string> log;
    Node node(log, "n");
    Listener listener;
    node.UpdateNeeded.Connect(&listener, &Listener::OnUpdateNeeded);
    node.RenderNeeded.Connect(&listener, &Listener::OnRenderNeeded);
    node.Modified();
    node.Modified();
    EXPECT_EQ(listener.updateNeeded, 1);
    EXPECT_EQ(listener.renderNeeded, 1);
    Refresh(node);
    EXPECT_EQ(log, (std::vector<std::string>{"n:update", "n:render"}));
    EXPECT_FALSE(node.IsUpdatePending());
    EXPECT_FALSE(node.IsRenderPending());
}

TEST(Updatable, WithoutAutoRenderAChangeSchedulesNoRender) {
    std::vector<std::string> log;
    Node node(log, "n");
    node.SetAutoRender(false);
    EXPECT_FALSE(node.IsAutoRender());
    node.Modified();
    EXPECT_TRUE(node.IsUpdatePending());
    EXPECT_FALSE(node.IsRenderPending());
    node.Render();
    EXPECT_TRUE(log.empty());
    node.RenderModified();
    Refresh(node);
    EXPECT_EQ(log, (std::vector<std::string>{"n:update", "n:render"}));
}

TEST(Updatable, ADependantMakesItsParentPendingButNotDirty) {
    std::vector<std::string> log;
    Node parent(log, "p"), child(log, "c"), sibling(log, "s");
    parent.AddDependency(&child);
    parent.AddDependency(&sibling);
    child.Modified();
    EXPECT_TRUE(parent.IsUpdatePending());
    EXPECT_TRUE(parent.IsRenderPending());
    Refresh(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"c:update", "c:render"}));

    log.clear();
    parent.Modified();
    sibling.Modified();
    child.Modified();
    Refresh(parent);
    // The node's own work first, then its dependants in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"p:update", "c:update", "s:update", "p:render", "c:render", "s:render"}));
}

TEST(Updatable, AddingAPendingDependantMakesTheParentDirty) {
    std::vector<std::string> log;
    Node parent(log, "p"), child(log, "c");
    child.Modified();
    parent.AddDependency(&child);
    Refresh(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"p:update", "c:update", "p:render", "c:render"}));
}

TEST(Updatable, ChangesMadeByDoUpdateScheduleNoSecondUpdate) {
    std::vector<std::string> log;
    Node node(log, "n");
    node.modifyInsideUpdate = true;
    node.Modified();
    node.Update();
    EXPECT_FALSE(node.IsUpdatePending());
    node.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"n:update"}));
}

TEST(Updatable, AFailingUpdateKeepsItsWorkPending) {
    std::vector<std::string> log;
    Node node(log, "n");
    node.failUpdate = true;
    node.Modified();
    EXPECT_THROW(node.Update(), std::runtime_error);
    EXPECT_TRUE(node.IsUpdatePending());
    node.failUpdate = false;
    node.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"n:update", "n:update"}));
}

TEST(Updatable, RemovedOrDestroyedDependantsNoLongerTakePart) {
    std::vector<std::string> log;
    Node parent(log, "p");
    auto child = std::make_unique<Node>(log, "c");
    Node removed(log, "r");
    parent.AddDependency(child.get());
    parent.AddDependency(&removed);
    parent.RemoveDependency(&removed);
    removed.Modified();
    EXPECT_FALSE(parent.IsUpdatePending());

    child->Modified();
    child.reset();
    Refresh(parent);
    EXPECT_TRUE(log.empty());
    parent.AddDependency(nullptr);
    parent.RemoveDependency(nullptr);
}

TEST(Updatable, ADependantMayDestroyItsParentDuringTheUpdate) {
    std::vector<std::string> log;
    auto parent = std::make_unique<Node>(log, "p");
    struct Destroyer : Node {
        Destroyer(std::vector<std::string>& log, std::unique_ptr<Node>& victim) : Node(log, "d"), m_Victim(victim) {}
        void DoUpdate() override {
            Node::DoUpdate();
            m_Victim.reset();
        }
        std::unique_ptr<Node>& m_Victim;
    };
    Destroyer child(log, parent);
    Node later(log, "l");
    parent->AddDependency(&child);
    parent->AddDependency(&later);
    child.Modified();
    later.Modified();
    parent->Update();
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"d:update"}));
}

// A dependant changed while its parent draws (a view's new object made as its window renders): the
// render on its way clears it, and its data comes in the next pass, which draws the parent again (the
// parent draws whenever a dependant asks, as a view's list does). That render had been lost: what the
// data built showed only at the next render of another cause (a move of the pointer).
TEST(Updatable, ADependantChangedWhileItsParentDrawsIsDrawnByTheNextPass) {
    std::vector<std::string> log;
    Node parent(log, "p");
    Node child(log, "c");
    parent.AddDependency(&child);
    parent.RenderNeeded.Connect(&parent, &VisuUtils::Updatable::RenderModified);
    child.Modified();
    parent.modifyWhileRendering = &child;
    Refresh(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"c:update", "p:render", "c:render"}));
    ASSERT_TRUE(parent.IsUpdatePending()) << "the change while drawing asks for the next pass";
    log.clear();
    Refresh(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"c:update", "p:render", "c:render"}));
    EXPECT_FALSE(parent.IsUpdatePending());
    EXPECT_FALSE(parent.IsRenderPending());
}

} // namespace
