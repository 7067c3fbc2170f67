// The document tree's mechanics: children held and unlinked, deletion, re-parenting, watchers, the
// change queue, the walker and the subtree stamp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FcLib/Document/ChangeQueue.h"
#include "FcLib/Document/IDelete.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/ParamWalker.h"

using namespace FcLib;

namespace {

// Counts its own destruction.
class CountedFrame : public ParameterFrame {
public:
    // The counter is held by reference, so it must be declared before the tree that contains the
    // frames and outlive it.
    CountedFrame(DeleterOwner<ParameterFrame>* parent, int& deaths) : ParameterFrame(parent), m_Deaths(deaths) {}
    ~CountedFrame() override { ++m_Deaths; }

private:
    int& m_Deaths;
};

// Records what it is told; may delete itself when told the node went.
class Watcher : public IDelete {
public:
    // The base constructor registers the watcher with the node. A watcher with deleteSelf set must
    // be created with new, because it ends itself; those on the stack leave the flag off.
    Watcher(Deleter* deleter, std::vector<std::string>& log, std::string name, bool deleteSelf = false)
        : IDelete(deleter), m_Log(log), m_Name(std::move(name)), m_DeleteSelf(deleteSelf) {}
    void OnSubjectDeleted() override {
        m_Log.push_back(m_Name + " deleted");
        // Deletion comes last, as no member may be touched after it.
        if (m_DeleteSelf)
            delete this;
    }
    void Refresh() override { m_Log.push_back(m_Name + " refresh"); }
    void OnSubjectChanged(Deleter*) override { m_Log.push_back(m_Name + " changed"); }
    void OnChildAdded(Deleter*) override { m_Log.push_back(m_Name + " child"); }
    void OnSubjectNotify() override {}

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
    bool m_DeleteSelf;
};


// Only appends: the caller gives the child its parent in the constructor. Returns the child so
// that calls can be nested.
ParameterFrame* AddFrame(ParameterFrame* parent, ParameterFrame* child) {
    parent->AppendChild(child);
    return child;
}

} // namespace

TEST(ParameterTree, UnlinkRemovesEveryOccurrenceAndIgnoresStrangers) {
    ParameterFrame parent;
    auto* child = new ParameterFrame(&parent);
    auto* other = new ParameterFrame(&parent);
    parent.AppendChild(child);
    parent.AppendChild(other);
    // The list does not refuse duplicates: the child is now in it twice, three entries in all, and
    // one Unlink has to remove both.
    parent.AppendChild(child);
    ParameterFrame stranger;
    parent.Unlink(&stranger);
    EXPECT_EQ(parent.GetChildren().size(), 3u);
    parent.Unlink(child);
    EXPECT_EQ(parent.GetChildren(), (std::vector<ParameterFrame*>{other}));
    EXPECT_EQ(child->GetParent(), &parent) << "unlinking leaves the child's parent link";
    // An unlinked child is no longer deleted along with the parent, so the test does it. The link
    // is cleared first, since it still points to the old parent.
    child->SetParent(nullptr);
    delete child;
}

TEST(ParameterTree, DeletingAFrameDeletesEachDescendantOnceAndLeavesItsParent) {
    int deaths = 0;
    ParameterFrame page;
    auto* frame = new CountedFrame(&page, deaths);
    page.AppendChild(frame);
    auto* keep = AddFrame(&page, new ParameterFrame(&page));
    auto* middle = new CountedFrame(frame, deaths);
    frame->AppendChild(middle);
    middle->AppendChild(new CountedFrame(middle, deaths));
    middle->AppendChild(new CountedFrame(middle, deaths));
    frame->AppendChild(new CountedFrame(frame, deaths));
    delete frame;
    // The frame, the middle one, its two children and the frame's other child make five. A frame
    // deleted twice would raise the count further.
    EXPECT_EQ(deaths, 5);
    // The deleted frame has taken itself out of the page's list. A pointer left there would be
    // deleted again when the page ends.
    EXPECT_EQ(page.GetChildren(), (std::vector<ParameterFrame*>{keep}));
}

TEST(ParameterTree, ReparentingKeepsThePlaceOnThePage) {
    ParameterRoot root;
    auto* page = new ParameterPage(&root);
    root.AppendChild(page);
    page->SetRectFields(0, 0, 210, 297);
    auto* from = AddFrame(page, new ParameterFrame(page));
    from->SetRectFields(10, 20, 100, 100);
    auto* to = AddFrame(page, new ParameterFrame(page));
    to->SetRectFields(30, 5, 100, 100);
    auto* moved = AddFrame(from, new ParameterFrame(from));
    moved->SetRectFields(7, 8, 40, 50);

    // SetParent converts the position and takes the frame out of the old parent's list, but does
    // not enter it in the new one; that is what AppendChild is for.
    moved->SetParent(to);
    to->AppendChild(moved);
    // On the page the frame stood at (10 + 7, 20 + 8) = (17, 28). Measured from the new parent at
    // (30, 5) this is (-13, 23); negative positions are allowed.
    EXPECT_EQ(moved->GetRect(), wxRect(7 - 20, 8 + 15, 40, 50));
    EXPECT_TRUE(from->GetChildren().empty());

    // A page counts as a frame; the root and no parent count as (0, 0).
    page->SetRectFields(3, 4, 210, 297);
    auto* onPage = AddFrame(page, new ParameterFrame(page));
    onPage->SetRectFields(1, 1, 5, 5);
    onPage->SetParent(nullptr);
    // The page's own offset counts as well: (1, 1) inside a page at (3, 4) becomes (4, 5) once
    // there is no parent.
    EXPECT_EQ(onPage->GetRect(), wxRect(4, 5, 5, 5));
    delete onPage;
}

TEST(ParameterTree, ChildrenTakeTheChangeQueueAndDefaultsOfTheirNewParent) {
    ParameterRoot root;
    ParameterFrame loose;
    auto* child = AddFrame(&loose, new ParameterFrame(&loose));
    auto* grandChild = AddFrame(child, new ParameterFrame(child));
    // Without a root above them the frames have no queue to post to.
    EXPECT_EQ(grandChild->GetChangeQueue(), nullptr);
    auto* page = new ParameterPage(&root);
    root.AppendChild(page);
    child->SetParent(page);
    page->AppendChild(child);
    EXPECT_NE(page->GetChangeQueue(), nullptr);
    EXPECT_EQ(child->GetChangeQueue(), root.GetChangeQueue());
    // The queue has to be handed down through the whole subtree; the grandchild was never
    // re-parented itself.
    EXPECT_EQ(grandChild->GetChangeQueue(), root.GetChangeQueue());
}

TEST(ParameterTree, AWatcherDeletingItselfWhileNotifiedSparesTheOthers) {
    std::vector<std::string> log;
    auto frame = std::make_unique<ParameterFrame>();
    // This watcher vanishes while the list of watchers is being gone through. The walk has to cope
    // with that without skipping "second" or touching freed memory.
    new Watcher(frame.get(), log, "first", true);
    Watcher second(frame.get(), log, "second");
    new Watcher(frame.get(), log, "third", true);
    frame->NotifyDeleted();
    // Watchers are told in the order in which they registered.
    EXPECT_EQ(log, (std::vector<std::string>{"first deleted", "second deleted", "third deleted"}));
    EXPECT_EQ(frame->GetWatchers().size(), 1u);
    // The frame's end tells the watcher still registered and lets it go, so that its own end later
    // touches nothing freed.
    frame.reset();
    // Normally "second" would end before the frame, being declared later. The reset above reverses
    // that, so the watcher must have been released from the frame by now.
    EXPECT_EQ(second.GetDeleter(), nullptr);
}

TEST(ParameterTree, MovingAFrameTellsItsWatchersItLeft) {
    std::vector<std::string> log;
    ParameterFrame page;
    auto* frame = AddFrame(&page, new ParameterFrame(&page));
    Watcher watcher(frame, log, "control");
    frame->SetParent(nullptr);
    // Leaving a parent is reported as a deletion although the frame lives on. The log is compared
    // before the delete below, as the frame's end notifies its watchers too.
    EXPECT_EQ(log, (std::vector<std::string>{"control deleted"}));
    delete frame;
}

TEST(ParameterTree, ChangesClimbToTheRootAndAreDeliveredOnceAtFlush) {
    std::vector<std::string> log;
    ParameterRoot root;
    auto* page = new ParameterPage(&root);
    root.AppendChild(page);
    auto* frame = AddFrame(page, new ParameterFrame(page));
    Watcher rootWatcher(&root, log, "root");
    // Two changes are reported from different depths, and both climb to the root, where they merge
    // into one notification.
    frame->OnChildChanged(nullptr);
    page->OnChildChanged(frame);
    PostRefresh(&root);
    EXPECT_TRUE(log.empty()) << "notifications wait in the queue";
    root.GetChangeQueue()->Flush();
    // The refresh was posted last but arrives first, so delivery does not follow the order of
    // posting across the two kinds.
    EXPECT_EQ(log, (std::vector<std::string>{"root refresh", "root changed"}));
    EXPECT_TRUE(root.GetChangeQueue()->IsEmpty());
}

TEST(ParameterTree, QueuedNotificationsOfADeletedNodeAreDropped) {
    std::vector<std::string> log;
    ParameterRoot root;
    auto* page = new ParameterPage(&root);
    root.AppendChild(page);
    Watcher pageWatcher(page, log, "page");
    PostRefresh(page);
    // The first post is addressed to the page, this one to the root with the page as the changed
    // node. Deleting the page must drop both, or the flush would use a dead pointer.
    PostChanged(&root, page);
    delete page;
    // Deleting the page has itself told the watcher, so the log is emptied to leave only what the
    // flush adds.
    log.clear();
    root.GetChangeQueue()->Flush();
    EXPECT_TRUE(log.empty());
}

TEST(ParameterTree, WalkersVisitInTheirOrder) {
    ParameterRoot root;
    auto* page1 = new ParameterPage(&root);
    root.AppendChild(page1);
    page1->SetIndex(1);
    auto* text = new ParameterFrameText(nullptr, page1);
    page1->AppendChild(text);
    text->SetIndex(11);
    auto* frame = AddFrame(page1, new ParameterFrame(page1));
    frame->SetIndex(12);
    auto* image = new ParameterFrameImage(frame);
    frame->AppendChild(image);
    image->SetIndex(121);
    auto* page2 = new ParameterPage(&root);
    root.AppendChild(page2);
    page2->SetIndex(2);

    std::vector<std::string> visits;
    // Every walk starts with an empty list and returns a copy, so the results do not mix. A
    // descents value of -1 sets no limit.
    auto walk = [&](bool recurse, int descents, ParamDispatcher& start) {
        visits.clear();
        ParamWalker walker(recurse, descents);
        walker.SetFrameCallback([&](const ParameterFrame* f) { visits.push_back("f" + std::to_string(f->GetIndex())); });
        walker.SetTextCallback([&](const ParameterFrameText* f) { visits.push_back("t" + std::to_string(f->GetIndex())); });
        walker.SetImageCallback([&](const ParameterFrameImage* f) { visits.push_back("i" + std::to_string(f->GetIndex())); });
        walker.SetPageCallback([&](const ParameterPage* p) { visits.push_back("p" + std::to_string(p->GetIndex())); });
        walker.SetRootCallback([&](const ParameterRoot*) { visits.push_back("root"); });
        start.Accept(walker);
        return visits;
    };
    // Children come before their parent, in list order: the text 11, then image 121 ahead of its
    // frame 12, then page 1. Texts and images are reported once, through their own callback and
    // not also as frames.
    EXPECT_EQ(walk(true, -1, root), (std::vector<std::string>{"t11", "i121", "f12", "p1", "p2", "root"}));
    // One descent reaches the page's direct children, so image 121, two levels down, is left out.
    EXPECT_EQ(walk(true, 1, *page1), (std::vector<std::string>{"t11", "f12", "p1"}));
    // Without recursion only the starting node is visited, whatever the second argument says.
    EXPECT_EQ(walk(false, -1, *page1), (std::vector<std::string>{"p1"}));
    // A walker whose callbacks were never set does nothing and does not throw.
    ParamWalker quiet(true, -1);
    EXPECT_NO_THROW(root.Accept(quiet));
}

TEST(ParameterTree, APagesStampRisesOnlyForItsOwnFrames) {
    ParameterRoot root;
    auto* page1 = new ParameterPage(&root);
    root.AppendChild(page1);
    auto* page2 = new ParameterPage(&root);
    root.AppendChild(page2);
    // The touched frame lies two levels below the page, so its stamp has to count through the
    // frame in between.
    auto* deep = AddFrame(AddFrame(page1, new ParameterFrame(page1)), new ParameterFrame(nullptr));
    auto* other = AddFrame(page2, new ParameterFrame(page2));
    // Read once both trees are complete, so that building them does not count as a rise.
    const int before1 = page1->GetTimeStamp();
    const int before2 = page2->GetTimeStamp();
    deep->Touch();
    EXPECT_GT(page1->GetTimeStamp(), before1);
    // A node's stamp is the newest one in its subtree, here that of the frame just touched.
    EXPECT_EQ(page1->GetTimeStamp(), deep->GetTimeStamp());
    EXPECT_EQ(page2->GetTimeStamp(), before2);
    other->Touch();
    EXPECT_GT(page2->GetTimeStamp(), before2);
    // The root covers both pages and shows the latest touch, which was on the second page.
    EXPECT_EQ(root.GetTimeStamp(), other->GetTimeStamp());
}
