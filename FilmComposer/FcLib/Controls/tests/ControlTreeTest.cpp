// The control tree over a document: page controls per printed sheet kept in step with the document,
// scale, hit testing, focus, tool-bar stacking, buttons, data changes and the tree's teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "ControlTesting.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Document/ChangeQueue.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/PageBuilder.h"

using namespace FcLib;
using namespace FcControlTest;

namespace {

// Collects the page numbers in the order of the root's children, so one vector comparison checks
// both the order of the page controls and their numbering.
std::vector<int> Numbers(const CtrlRoot& root) {
    std::vector<int> numbers;
    for (const CtrlPage* page : root.GetChildren())
        numbers.push_back(page->GetPageNumber());
    return numbers;
}

// The sheet index counts from 0 again for every document page: pages of 1, 3 and 1 sheets read 0,
// 0, 1, 2, 0.
std::vector<int> SubIndexes(const CtrlRoot& root) {
    std::vector<int> indexes;
    for (const CtrlPage* page : root.GetChildren())
        indexes.push_back(page->GetSubPageIndex());
    return indexes;
}

// Three document pages of 1, 3 and 1 sheets: the middle one's frame has three images in one cell.
struct ThreePages {
    // Page i and frame i are added together, so one index serves both vectors. A cell shows one
    // image per sheet, which makes the number of images given here the number of sheets.
    ThreePages() {
        for (int sheets : {1, 3, 1}) {
            pages.push_back(AddPage(document));
            frames.push_back(AddImageFrame(pages.back(), wxRect(5, 5, 200, 287), sheets));
        }
    }
    // The frame's sheets changed: the document tells its watchers when its queue is delivered.
    void Resize(int page, int sheets) {
        // The images change first, then the frame reports itself as changed, and the flush
        // delivers that report before Resize returns. Callers can therefore check the page
        // controls straight after the call.
        GiveImages(frames[page], sheets);
        frames[page]->OnChildChanged(frames[page]);
        document.GetChangeQueue()->Flush();
    }
    // The document has to outlive the controls that watch it, so the tests declare their CtrlRoot
    // after this struct and it is destroyed first. The two vectors hold plain pointers and free
    // nothing.
    ParameterRoot document;
    std::vector<ParameterPage*> pages;
    std::vector<ParameterFrameImage*> frames;
};

// Counts what a control tells its watchers, and sees whether the page is still among the root's
// pages when it goes.
class Watcher : public IDelete {
public:
    // A null root switches off the check for a page that is still listed. Watchers of anything but
    // a page pass null for both pointers.
    Watcher(Deleter* watched, CtrlRoot* root, CtrlPage* page)
        : IDelete(watched), m_Root(root), m_Page(page) {}
    // Asks the root while the page is being deleted, which is the one moment when a stale entry in
    // the root's list would show. The notices are counted rather than flagged, so a second
    // deletion notice reads as 2.
    void OnSubjectDeleted() override {
        ++deleted;
        if (m_Root != nullptr && m_Root->HasChild(m_Page))
            stillListed = true;
    }
    void Refresh() override {}
    void OnSubjectChanged(Deleter*) override {}
    // Keeps the pointers in the order they were announced, so that a test can compare identity and
    // number in one step.
    void OnChildAdded(Deleter* child) override { added.push_back(child); }
    void OnSubjectNotify() override {}
    int deleted = 0;
    bool stillListed = false;
    std::vector<Deleter*> added;

private:
    CtrlRoot* m_Root;
    CtrlPage* m_Page;
};

// Counts how often the focus is reported lost, which tells a single notice from a repeated one.
class CountingFocus : public CtrlFrame {
public:
    CountingFocus(CtrlFrame* parent, ParameterFrame* node) : CtrlFrame(parent, node, true) {}
    void OnFocusLost() override { ++lost; }
    int lost = 0;
};

// Execute counts every call and does not look at the enabled flag, so a run through a disabled
// button is visible in runs.
class CountingCommand : public IFunctor {
public:
    explicit CountingCommand(bool enabled) : m_Enabled(enabled) {}
    bool IsEnabled() override { return m_Enabled; }
    void Execute() override { ++runs; }
    int runs = 0;

private:
    bool m_Enabled;
};

// Two frames of 10 x 10 side by side, 10 apart, on a page.
struct SideBySide {
    // The initialisers rely on the order in which the members are declared: the document exists
    // before the page is added to it, and the page before the two frames are built on it. With
    // these rectangles (5, 5) lies in the first frame only and (25, 5) in the second only.
    SideBySide() : page(AddPage(document)), a(page), b(page) {
        a.SetRectFields(0, 0, 10, 10);
        b.SetRectFields(20, 0, 10, 10);
    }
    ParameterRoot document;
    ParameterPage* page;
    // The frames are members and not heap objects, so a control built on them must be gone before
    // this struct is. The tests declare the struct ahead of their controls for that reason.
    ParameterFrame a;
    ParameterFrame b;
};

class ControlTree : public ArtTest {};

} // namespace

TEST_F(ControlTree, DocumentPagesOfOneThreeOneSheetsGiveFivePageControls) {
    ThreePages doc;
    CtrlRoot root(&doc.document, nullptr);
    EXPECT_EQ(Numbers(root), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(SubIndexes(root), (std::vector<int>{0, 0, 1, 2, 0}));
    // Child 2 is the second sheet of the middle page, and it still answers with the document page
    // it was made for.
    EXPECT_EQ(root.GetChild(2)->GetDocumentPage(), doc.pages[1]);
    // Each sheet's image control shows its own share of the frame's images.
    ImageSearcher searcher;
    // Child 3 is the third sheet of the middle page. The searcher is dispatched into that page's
    // first child and keeps the image control it meets.
    root.GetChild(3)->GetChild(0)->Dispatch(searcher);
    ASSERT_NE(searcher.GetFound(), nullptr);
    EXPECT_EQ(searcher.GetFound()->GetSubPageIndex(), 2);
}

// An image frame printed over three sheets with its notes legend (text frames of its own) and a plain
// child: the first sheet's image control holds the legend's lines, the later sheets' the plain child
// alone. The legend lists the notes of every sheet, and every later sheet had printed it again.
TEST_F(ControlTree, AFramesNotesLegendGoesOnItsFirstSheetAlone) {
    ParameterRoot document;
    ParameterPage* page = AddPage(document);
    ParameterFrameImage* frame = AddImageFrame(page, wxRect(5, 5, 200, 287), 3);
    // The two lines are children of the image frame itself, not of the page, so they reach the
    // sheets through the image control.
    for (const char* text : {" 1 : one", " 2 : two"}) {
        auto* line = new ParameterFrameText(nullptr, frame);
        line->SetText(text);
        frame->AppendChild(line);
    }
    // A child that is not a text frame is the counterexample: it must appear on all three sheets,
    // which shows that children in general are not limited to the first one.
    frame->AppendChild(new ParameterFrame(frame));
    CtrlRoot root(&document, nullptr);
    ASSERT_EQ(SubIndexes(root), (std::vector<int>{0, 1, 2}));
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        // Puts the sheet number into any failure message, since the same expectations run three
        // times.
        SCOPED_TRACE(sheet);
        ImageSearcher searcher;
        root.GetChild(sheet)->GetChild(0)->Dispatch(searcher);
        ASSERT_NE(searcher.GetFound(), nullptr);
        std::size_t texts = 0, others = 0;
        // The conditional yields one of the two counters itself, so each child adds one to exactly
        // one of them.
        for (const CtrlFrame* child : searcher.GetFound()->GetChildren())
            (dynamic_cast<const CtrlText*>(child) != nullptr ? texts : others) += 1;
        EXPECT_EQ(texts, sheet == 0 ? 2u : 0u) << "the legend's lines";
        EXPECT_EQ(others, 1u) << "the frame's other child";
    }
}

TEST_F(ControlTree, SheetCountShrinkingDeletesLaterSheetsAndGrowingInsertsAfterTheFirst) {
    ThreePages doc;
    CtrlRoot root(&doc.document, nullptr);
    // These pointers are kept to prove that the surviving controls are the same objects
    // afterwards, not rebuilt ones that happen to look alike.
    CtrlPage* first = root.GetChild(1);
    CtrlPage* last = root.GetChild(4);
    // Child 3 is the middle page's third sheet, one of the two controls about to be deleted, so
    // the current page would dangle if the root did not clear it.
    root.SetCurrentPage(root.GetChild(3));

    // From three sheets to one: children 2 and 3 go, and the last page's control moves from place
    // 4 to place 2.
    doc.Resize(1, 1);
    ASSERT_EQ(root.GetChildCount(), 3u);
    EXPECT_EQ(root.GetChild(1), first);
    EXPECT_EQ(root.GetChild(2), last);
    EXPECT_EQ(Numbers(root), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(root.GetCurrentPage(), nullptr);

    // The two new sheets belong between the first sheet's control and the last document page.
    // Appending them at the end would give the indexes 0, 0, 0, 1, 2.
    doc.Resize(1, 3);
    ASSERT_EQ(root.GetChildCount(), 5u);
    EXPECT_EQ(root.GetChild(1), first);
    EXPECT_EQ(root.GetChild(4), last);
    EXPECT_EQ(SubIndexes(root), (std::vector<int>{0, 0, 1, 2, 0}));
    EXPECT_EQ(Numbers(root), (std::vector<int>{0, 1, 2, 3, 4}));
    // A control made later for a further sheet shares the messenger of its page's first sheet, so
    // its messages go to the same place.
    EXPECT_EQ(root.GetChild(2)->GetMessenger(), first->GetMessenger());
}

TEST_F(ControlTree, AddedDocumentPageGetsOnePageControlAtTheEndSharingTheFirstPagesMessenger) {
    ThreePages doc;
    CtrlRoot root(&doc.document, nullptr);
    Watcher watcher(&root, nullptr, nullptr);
    ParameterPage* added = doc.document.AddPage();
    // The root learns of the new page when the queue is delivered, so the checks come after the
    // flush.
    doc.document.GetChangeQueue()->Flush();
    ASSERT_EQ(root.GetChildCount(), 6u);
    CtrlPage* page = root.GetChild(5);
    EXPECT_EQ(page->GetDocumentPage(), added);
    // Five controls numbered 0 to 4 exist already, so the new one takes 5, while its sheet index
    // starts at 0.
    EXPECT_EQ(page->GetPageNumber(), 5);
    EXPECT_EQ(page->GetSubPageIndex(), 0);
    EXPECT_EQ(page->GetMessenger(), root.GetChild(0)->GetMessenger());
    // Comparing the whole vector also proves that the root announced one child and no more.
    EXPECT_EQ(watcher.added, (std::vector<Deleter*>{page}));
}

TEST_F(ControlTree, UnlinkingTheCurrentPageClearsItAndAnotherPageLeavesIt) {
    ThreePages doc;
    CtrlRoot root(&doc.document, nullptr);
    CtrlPage* current = root.GetChild(0);
    CtrlPage* other = root.GetChild(1);
    root.SetCurrentPage(current);
    // Unlinking takes the page out of the root without deleting it, which leaves both pages for
    // this test to free.
    root.Unlink(other);
    EXPECT_EQ(root.GetCurrentPage(), current);
    root.Unlink(current);
    EXPECT_EQ(root.GetCurrentPage(), nullptr);
    // Not the root's any more: deleted here, they find nothing to leave.
    current->ForgetOwner();
    // The owner is dropped before the delete so that the page's destructor does not turn to a root
    // that has already let it go.
    other->ForgetOwner();
    delete current;
    delete other;
}

TEST_F(ControlTree, ScaleReachesEveryControlAndLaterControlsTakeTheirParents) {
    ThreePages doc;
    // State 0 is set before the root is built, and the assertion below relies on the page then
    // having a tool bar to include in the walk.
    doc.pages[0]->SetState(0);
    CtrlRoot root(&doc.document, nullptr);
    // Two different factors, so that an exchange of the axes would show.
    root.SetScale(2.0, 3.0);
    CtrlPage* page = root.GetChild(0);
    ASSERT_NE(page->GetToolbar(), nullptr);
    std::vector<const CtrlFrame*> all;
    // A std::function and not a plain auto lambda, because the walk has to call itself by name.
    std::function<void(const CtrlFrame*)> collect = [&](const CtrlFrame* control) {
        all.push_back(control);
        for (const CtrlFrame* child : control->GetChildren())
            collect(child);
        // A tool bar that is not shown is no child of its control and would be missed. One that is
        // shown has been visited with the children already and must not be listed twice.
        if (control->GetToolbar() != nullptr && !control->HasChild(control->GetToolbar()))
            collect(control->GetToolbar());
    };
    for (const CtrlPage* p : root.GetChildren())
        collect(p);
    // Guards the loop below, which would pass without checking anything if the walk had found next
    // to nothing.
    EXPECT_GT(all.size(), 10u);
    for (const CtrlFrame* control : all) {
        EXPECT_EQ(control->GetScaleX(), 2.0);
        EXPECT_EQ(control->GetScaleY(), 3.0);
    }
    // The sheet of 210 x 297 at the factors 2 and 3 is 420 x 891.
    EXPECT_EQ(page->GetRect(), wxRect(0, 0, 420, 891));

    auto* text = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), doc.pages[0]);
    text->SetRectFields(5, 280, 50, 10);
    doc.pages[0]->AppendChild(text);
    Watcher watcher(page, nullptr, nullptr);
    // The page control's handler is called directly here, without delivering the document's queue,
    // so the one control announced comes from this call.
    page->OnChildAdded(text);
    ASSERT_EQ(watcher.added.size(), 1u);
    auto* made = dynamic_cast<CtrlText*>(watcher.added.front());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTextFrame(), text);
    // Nobody calls SetScale after the control is made: it can have these factors only from the
    // page it was added to.
    EXPECT_EQ(made->GetScaleX(), 2.0);
    EXPECT_EQ(made->GetScaleY(), 3.0);
    EXPECT_TRUE(page->HasChild(made));
}

TEST_F(ControlTree, DeletingTheRootDeletesEveryControlOnceAndNoPageSeesItselfListed) {
    ThreePages doc;
    doc.pages[1]->SetState(0);
    // Built on the heap so that the test can end the root's life while the document and the
    // watchers are still there to be asked.
    auto* root = new CtrlRoot(&doc.document, nullptr);
    std::vector<std::unique_ptr<Watcher>> watchers;
    for (CtrlPage* page : root->GetChildren()) {
        // Page watchers get the root to query; the controls below the page are only counted.
        // Holding the watchers by pointer keeps their addresses fixed while the vector grows.
        watchers.push_back(std::make_unique<Watcher>(page, root, page));
        for (CtrlFrame* control : page->GetChildren())
            watchers.push_back(std::make_unique<Watcher>(control, nullptr, nullptr));
    }
    delete root;
    for (const auto& watcher : watchers) {
        EXPECT_EQ(watcher->deleted, 1);
        EXPECT_FALSE(watcher->stillListed);
    }
    // The document outlives its controls: nothing watches it any more.
    EXPECT_TRUE(doc.document.GetWatchers().empty());
    // The pages are watched separately from the document, so their lists of watchers have to be
    // empty as well.
    for (ParameterPage* page : doc.pages)
        EXPECT_TRUE(page->GetWatchers().empty());
}

TEST_F(ControlTree, DeletedDocumentPageTakesItsPageControlsWithIt) {
    ThreePages doc;
    CtrlRoot root(&doc.document, nullptr);
    // No flush follows: the three page controls have to be gone as soon as the page is, leaving 5
    // - 3 = 2. The pointers to the page and its frame in the struct are stale from here on and are
    // not used again.
    delete doc.pages[1];
    EXPECT_EQ(root.GetChildCount(), 2u);
    root.Refresh();
    // After the refresh the last page counts as 1, since the numbers run without a gap.
    EXPECT_EQ(Numbers(root), (std::vector<int>{0, 1}));
}

TEST_F(ControlTree, ImageDataChangesReachThePageObserverWithThePageNumber) {
    ThreePages doc;
    RecordingObserver observer;
    CtrlRoot root(&doc.document, &observer);
    // One change of the frame arrives once per sheet. The -1 is replaced by the number of each
    // page control, here 1, 2 and 3, while the other two values pass through unchanged.
    doc.frames[1]->OnDataChanged(1, -1, 7);
    EXPECT_EQ(observer.changes, (std::vector<DataChange>{{1, 1, 7}, {1, 2, 7}, {1, 3, 7}}));
    // A control built without a page observer drops them.
    CtrlImage lone(nullptr, doc.frames[0], 0, nullptr);
    observer.changes.clear();
    doc.frames[0]->OnDataChanged(0, -1, 3);
    // Two controls now show this frame, but only the one under the root reports, so there is a
    // single entry.
    EXPECT_EQ(observer.changes, (std::vector<DataChange>{{0, 0, 3}}));
}

TEST_F(ControlTree, ControlRectangleIsTheNodesScaledAndCutTowardZero) {
    ParameterRoot document;
    ParameterPage* page = AddPage(document);
    ParameterFrame frame(page);
    frame.SetRectFields(10, 21, 33, 7);
    CtrlFrame control(nullptr, &frame, true);
    control.SetScale(0.5, 0.5);
    // At half scale 10 gives 5, 21 gives 10.5 and so 10, 33 gives 16.5 and so 16, and 7 gives 3.5
    // and so 3. Rounding to the nearest would change three of the four.
    EXPECT_EQ(control.GetRect(), wxRect(5, 10, 16, 3));
    CtrlFrame empty(nullptr, nullptr, false);
    EXPECT_EQ(empty.GetRect(), wxRect(0, 0, 0, 0));
    // A control without a node has an empty rectangle, so not even its own corner counts as a hit.
    EXPECT_EQ(empty.HitSelf(wxPoint(0, 0)), nullptr);
}

TEST_F(ControlTree, HitTestAnswersTheLaterOverlappingChildUnlessAnEarlierOneIsActive) {
    ParameterRoot document;
    ParameterPage* page = AddPage(document);
    ParameterFrame parentNode(page), firstNode(page), secondNode(page);
    // The children's rectangles are relative to the parent: they overlap from 20 up to, but not
    // including, 50 on both axes.
    parentNode.SetRectFields(10, 10, 100, 100);
    firstNode.SetRectFields(0, 0, 50, 50);
    secondNode.SetRectFields(20, 20, 50, 50);
    CtrlFrame parent(nullptr, &parentNode, true);
    auto* first = new CtrlFrame(&parent, &firstNode, true);
    auto* second = new CtrlFrame(&parent, &secondNode, true);
    parent.AppendChild(first);
    parent.AppendChild(second);
    // (40, 40) of the parent's parent is (30, 30) in the parent: inside both children.
    EXPECT_EQ(parent.HitTest(wxPoint(40, 40)), second);
    // (15, 15) becomes (5, 5) in the parent, which only the first child covers. (100, 100) becomes
    // (90, 90), outside both children, so the parent answers for itself.
    EXPECT_EQ(parent.HitTest(wxPoint(15, 15)), first);
    EXPECT_EQ(parent.HitTest(wxPoint(100, 100)), &parent);
    EXPECT_EQ(parent.HitTest(wxPoint(5, 5)), nullptr);
    first->Activate();
    EXPECT_EQ(parent.HitTest(wxPoint(40, 40)), first);
    // The right and bottom edges lie outside.
    EXPECT_EQ(parent.HitTest(wxPoint(110, 60)), nullptr);
}

TEST_F(ControlTree, PageIsNeverHitItselfOnlyItsControls) {
    ThreePages doc;
    CtrlRoot root(&doc.document, nullptr);
    CtrlPage* page = root.GetChild(0);
    // The point is on the page but outside the image frame, which starts at (5, 5), and the page
    // does not offer itself as a fallback the way a plain control does.
    EXPECT_EQ(page->HitTest(wxPoint(1, 1)), nullptr);
    EXPECT_EQ(page->HitTest(wxPoint(50, 50)), page->GetChild(0));
}

TEST_F(ControlTree, PressingAnotherControlMovesTheFocusWithOneFocusLost) {
    SideBySide frames;
    ParameterFrame& a = frames.a;
    ParameterFrame& b = frames.b;
    // The common parent has no node and is not hit. It is there because its children share one
    // focus record through it.
    CtrlFrame top(nullptr, nullptr, false);
    auto* first = new CountingFocus(&top, &a);
    auto* second = new CountingFocus(&top, &b);
    top.AppendChild(first);
    top.AppendChild(second);
    first->OnPointerDown(wxPoint(5, 5));
    first->OnPointerUp(wxPoint(5, 5));
    EXPECT_TRUE(first->HasFocus());
    second->OnPointerDown(wxPoint(25, 5));
    EXPECT_TRUE(second->HasFocus());
    EXPECT_FALSE(first->HasFocus());
    EXPECT_EQ(first->lost, 1);
    EXPECT_EQ(second->lost, 0);
    // Pressing the control that already has the focus must not count as a loss for either of them.
    second->OnPointerDown(wxPoint(25, 5));
    EXPECT_EQ(first->lost, 1);
    EXPECT_EQ(second->lost, 0);
    // The focused control going leaves the focus empty, without a call.
    delete second;
    EXPECT_EQ(top.GetFocus()->item, nullptr);
}

TEST_F(ControlTree, ToolBarsStackSoThatDeactivatingTheLastShowsThePreviousAgain) {
    ParameterRoot document;
    ParameterPage* page = AddPage(document);
    auto* a = AddImageFrame(page, wxRect(5, 30, 100, 100), 1);
    auto* b = AddImageFrame(page, wxRect(105, 30, 100, 100), 1);
    auto* c = AddImageFrame(page, wxRect(5, 150, 100, 100), 1);
    // The three controls share the stack of tool-bar owners kept by this common parent.
    CtrlFrame top(nullptr, nullptr, false);
    auto* controlA = new CtrlImage(&top, a, 0, nullptr);
    auto* controlB = new CtrlImage(&top, b, 0, nullptr);
    auto* controlC = new CtrlImage(&top, c, 0, nullptr);
    for (CtrlImage* control : {controlA, controlB, controlC})
        top.AppendChild(control);
    const auto shown = [](const CtrlFrame* control) { return control->GetShownToolbar() != nullptr; };

    controlA->Activate();
    EXPECT_TRUE(shown(controlA));
    controlB->Activate();
    EXPECT_FALSE(shown(controlA));
    EXPECT_TRUE(shown(controlB));
    controlB->Deactivate();
    EXPECT_TRUE(shown(controlA));
    EXPECT_FALSE(shown(controlB));
    controlA->Deactivate();
    EXPECT_FALSE(shown(controlA));
    EXPECT_TRUE(top.GetToolbarOwners()->GetOwners().empty());

    // A control going from the middle of the stack takes only its own entry.
    controlA->Activate();
    controlB->Activate();
    controlC->Activate();
    // The stack is A, B, C before and A, C after, so the next deactivation has to fall back to A
    // and not to the deleted control.
    delete controlB;
    ASSERT_EQ(top.GetToolbarOwners()->GetOwners().size(), 2u);
    controlC->Deactivate();
    EXPECT_TRUE(shown(controlA));
}

TEST_F(ControlTree, ButtonShowsItsDisabledPicturesAndRunsItsCommandOnRelease) {
    // The pictures differ in size, so a size alone tells which of them a result was made from.
    wxImage enabled(4, 4), disabled(6, 5);
    auto off = std::make_shared<CountingCommand>(false);
    CtrlFrame top(nullptr, nullptr, false);
    CtrlButton button(&top, off, enabled, disabled, "Tip");
    // The size comes from the enabled picture although the command is disabled.
    EXPECT_EQ(button.GetRect().GetSize(), wxSize(4, 4));
    EXPECT_EQ(button.GetLabel(), "Tip");
    EXPECT_FALSE(button.IsPrintable());
    // Addresses are compared, not pixels: the button has to hand out the very picture it keeps for
    // that state.
    EXPECT_EQ(&button.GetImage(), &button.GetDisabledImage());
    button.Activate();
    EXPECT_EQ(&button.GetImage(), &button.GetDisabledActiveImage());
    EXPECT_EQ(button.GetDisabledActiveImage().GetSize(), wxSize(6, 5));
    // The release alone runs the command, with no press before it, and it does so even though
    // IsEnabled answers false. The button leaves that decision to the command.
    button.OnPointerUp(wxPoint(1, 1));
    EXPECT_EQ(off->runs, 1);
    auto on = std::make_shared<CountingCommand>(true);
    CtrlButton shown(&top, on, enabled, disabled, "");
    EXPECT_EQ(&shown.GetImage(), &shown.GetEnabledImage());
    EXPECT_EQ(shown.GetHighlightColour(), wxColour(255, 0, 0, 255));
    EXPECT_FALSE(shown.IsHighlighted());
}

TEST_F(ControlTree, PointerCaptureIsHeldFromPressToReleaseInPressOrder) {
    SideBySide frames;
    ParameterFrame& a = frames.a;
    ParameterFrame& b = frames.b;
    ThreePages doc;
    CtrlRoot root(&doc.document, nullptr);
    CtrlPage* pageControl = root.GetChild(0);
    // These nodes belong to another document than the page control; only their rectangles matter
    // here. They are declared before the root and so outlive the controls built on them.
    auto* first = new CtrlFrame(pageControl, &a, true);
    auto* second = new CtrlFrame(pageControl, &b, true);
    pageControl->AppendChild(first);
    pageControl->AppendChild(second);
    const CaptureRecord& capture = *root.GetCaptureRecord();
    first->OnPointerDown(wxPoint(5, 5));
    second->OnPointerDown(wxPoint(25, 5));
    EXPECT_EQ(capture.GetStack(), (std::vector<CtrlFrame*>{first, second}));
    // Only the top is popped.
    first->OnPointerUp(wxPoint(5, 5));
    // The first control is released while the second is on top, so this release removes nothing.
    // The first has to be released again once it is on top.
    EXPECT_EQ(capture.GetStack().size(), 2u);
    second->OnPointerUp(wxPoint(25, 5));
    first->OnPointerUp(wxPoint(5, 5));
    EXPECT_TRUE(capture.GetStack().empty());
    // A control that goes while it holds the capture leaves the record.
    second->OnPointerDown(wxPoint(25, 5));
    delete second;
    EXPECT_TRUE(capture.GetStack().empty());
}

TEST_F(ControlTree, PrintedLayoutsGetOnePageControlPerSheetAndNoToolBars) {
    auto first = FcTest::Frame(100, 100, 1, 1);
    // The name ties the image series to the layout: the slot below asks for the view of the same
    // name.
    first->GetInfo().SetSourceName("1.2.3");
    DataObjectPool pool;
    pool.Add(FcTest::Container({first, FcTest::Frame(100, 100, 1, 1), FcTest::Frame(100, 100, 1, 1)}));
    PageLayout series, empty;
    ImageSlot slot;
    slot.view = "1.2.3";
    slot.width = slot.height = 1.0;
    // One slot and three images give three sheets, and the layout without slots still gives one,
    // hence the indexes 0, 1, 2, 0.
    series.frames = {slot};
    series.footerTables = {{{TextCell{"PageNumber", 1}}}};
    // The pool is declared before the document that is built from it and therefore outlives it.
    const auto document = BuildParameterRoot(wxSize(210, 297), {series, empty}, &pool);
    CtrlRoot root(document.get(), nullptr);
    EXPECT_EQ(SubIndexes(root), (std::vector<int>{0, 1, 2, 0}));
    for (const CtrlPage* page : root.GetChildren()) {
        EXPECT_EQ(page->GetToolbar(), nullptr);
        EXPECT_TRUE(page->GetPrintFlag());
    }
    // The image control and the footer's text control of each sheet.
    EXPECT_EQ(root.GetChild(1)->GetChildCount(), 2u);
    // The empty layout's page has neither an image nor a footer to show.
    EXPECT_TRUE(root.GetChild(3)->GetChildren().empty());
}
