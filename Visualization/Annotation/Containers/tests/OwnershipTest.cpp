/*
 * Passes one set of heap-allocated points through containers, chains, shapes and layers, and
 * compares a deletion counter after the steps that may delete. The counter is local to a test and
 * runs on through it, so a later expected value includes the earlier deletions. It is declared
 * ahead of the containers, so it is destroyed after them and can still be written when their
 * destructors delete points. Inner scopes and explicit deletes fix the moment at which an owner
 * ends, so that the next line can read the result.
 */
#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/GraphicObjectChain.h"

// Every path along which annotation objects share pointers deletes each object exactly once: the
// counters see each deletion, and the sanitizers see any second one or any leak.

using namespace Annotation;
using AnnotationTest::CountedPoint;

namespace {

// The caller deletes the shape itself, so a test can read the counter right after it is gone.
// Whether the shape takes over the vertices depends on the list passed in.
GraphicObjectPolyLine* NewPolyLine(const PointList& points) {
    return new GraphicObjectPolyLine(points, 0, 0, GraphicObjectUnitPixel, OpaqueWhite(), 1, 1, 0);
}

} // namespace

// Each Remove drops one entry, not every entry with that pointer: after two Adds and one Remove
// the count is 1 and the object lives on.
TEST(Ownership, AnOwnerDeletesAPointerListedTwiceOnceWhenItsLastEntryGoes) {
    int deletions = 0;
    auto* point = new CountedPoint(deletions);
    {
        ObjectContainer container(true);
        container.Add(point);
        container.Add(point);
        EXPECT_TRUE(container.Remove(point));
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(container.Count(), 1);
    }
    EXPECT_EQ(deletions, 1);

    {
        // Here nothing is removed first, so the destructor itself meets the pointer twice and must
        // still delete it once: the counter goes from 1 to 2.
        ObjectContainer container(true);
        auto* twice = new CountedPoint(deletions);
        container.Add(twice);
        container.Add(twice);
    }
    EXPECT_EQ(deletions, 2);

    // The same point is now removed entry by entry while the container lives on: the first Remove
    // leaves the counter at 2, the second brings it to 3.
    auto* removed = new CountedPoint(deletions);
    ObjectContainer container(true);
    container.Add(removed);
    container.Add(removed);
    EXPECT_TRUE(container.Remove(removed));
    EXPECT_EQ(deletions, 2);
    EXPECT_TRUE(container.Remove(removed));
    EXPECT_EQ(deletions, 3);
}

// After LinkChain an object can be reached both through its entry and through its neighbour in the
// chain. Both ways of emptying an owner have to cope with that: the destructor (4 deletions) and
// Clear(true), which answers 3 and brings the total to 7.
TEST(Ownership, AnOwnerOfALinkedListDeletesEachObjectOnce) {
    int deletions = 0;
    {
        ObjectContainer container(true);
        for (int i = 0; i < 4; ++i)
            container.Add(new CountedPoint(deletions));
        ASSERT_TRUE(LinkChain(container));
    }
    EXPECT_EQ(deletions, 4);

    ObjectContainer container(true);
    for (int i = 0; i < 3; ++i)
        container.Add(new CountedPoint(deletions));
    ASSERT_TRUE(LinkChain(container));
    EXPECT_EQ(container.Clear(true), 3);
    EXPECT_EQ(deletions, 7);
}

TEST(Ownership, RemovingAChainedEntryDeletesOnlyWhatNoOtherEntryHolds) {
    int deletions = 0;
    ObjectContainer container(true);
    auto* head = new CountedPoint(deletions);
    auto* middle = new CountedPoint(deletions);
    auto* tail = new CountedPoint(deletions);
    container.Add(head);
    container.Add(middle);
    container.Add(tail);
    ASSERT_TRUE(LinkChain(container));

    // The middle stays chained behind the head: removing it from the list deletes nothing.
    EXPECT_TRUE(container.Remove(middle));
    EXPECT_EQ(deletions, 0);
    // The head goes; the middle, no longer held by any entry, goes with it; the tail is still listed.
    EXPECT_TRUE(container.Remove(head));
    EXPECT_EQ(deletions, 2);
    // The tail's parent was the middle, which has just been deleted, so the link has to be cut or
    // it would point to freed memory.
    EXPECT_EQ(tail->GetParent(), nullptr);
    EXPECT_EQ(container.Count(), 1);
    container.Clear(true);
    EXPECT_EQ(deletions, 3);
}

TEST(Ownership, ACopyOfAnOwnerSharesTheObjectsWithoutDeletingThem) {
    int deletions = 0;
    // Held by a unique_ptr so that the owner can be ended by reset() after the copy has gone,
    // which separates the effects of the two destructors.
    auto owner = std::make_unique<ObjectContainer>(true);
    owner->Add(new CountedPoint(deletions));
    {
        const ObjectContainer copy(*owner);
        EXPECT_FALSE(copy.IsOwner());
        // A copy does not own, yet it remembers that its objects belong to someone else. The
        // refusal of copied vertex lists in VerticesOwnedElsewhereAreRefused concerns such a copy.
        EXPECT_TRUE(copy.IsBorrowed());
        EXPECT_EQ(copy.Count(), 1);
    }
    EXPECT_EQ(deletions, 0);
    owner.reset();
    EXPECT_EQ(deletions, 1);
}

// The list is a plain PointList, so its own destructor deletes nothing; both deletions come from
// the shape, while the list still holds the two stale pointers.
TEST(Ownership, AShapeDeletesTheVerticesHandedToItInANonOwningList) {
    int deletions = 0;
    PointList points;
    points.Add(new CountedPoint(deletions));
    points.Add(new CountedPoint(deletions));
    delete NewPolyLine(points);
    EXPECT_EQ(deletions, 2);
}

TEST(Ownership, VerticesOwnedElsewhereAreRefused) {
    int deletions = 0;
    PointList owning(true);
    owning.Add(new CountedPoint(deletions));
    // The constructor refuses the owning list just as SetPoints does, but has no result to answer
    // with: the shape simply starts without vertices.
    GraphicObjectPolyLine* line = NewPolyLine(owning);
    EXPECT_TRUE(line->GetPoints().IsEmpty());
    EXPECT_FALSE(line->SetPoints(owning));
    EXPECT_TRUE(line->GetPoints().IsEmpty());

    PointList handed;
    handed.Add(new CountedPoint(deletions));
    ASSERT_TRUE(line->SetPoints(handed));
    // Another shape's vertex list, or a copy of it, would have two shapes delete the same vertices.
    GraphicObjectPolyLine* other = NewPolyLine(PointList());
    EXPECT_FALSE(other->SetPoints(line->GetPoints()));
    const PointList copy(line->GetPoints());
    EXPECT_FALSE(other->SetPoints(copy));
    EXPECT_TRUE(other->GetPoints().IsEmpty());

    delete other;
    delete line;
    // Only the handed vertex went with its shape. The refused one still belongs to the owning list
    // and is deleted by the Clear below, which makes 2.
    EXPECT_EQ(deletions, 1);
    owning.Clear(true);
    EXPECT_EQ(deletions, 2);
}

TEST(Ownership, NewVerticesReplaceAndDeleteTheOnesNoLongerListed) {
    int deletions = 0;
    auto* kept = new CountedPoint(deletions);
    PointList first;
    first.Add(kept);
    first.Add(new CountedPoint(deletions));
    GraphicObjectPolyLine* line = NewPolyLine(first);

    PointList second;
    second.Add(kept);
    second.Add(new CountedPoint(deletions));
    // The kept vertex is listed twice on purpose: the new list has 3 entries but 2 objects.
    // SetPoints deletes only the vertex missing from it (1), and deleting the shape then adds 2,
    // not 3.
    second.Add(kept);
    ASSERT_TRUE(line->SetPoints(second));
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(line->GetPoints().Count(), 3);
    delete line;
    EXPECT_EQ(deletions, 3);
}

TEST(Ownership, DeletingAChainEndsOnACircleAndUnlinksTheParentLeftBehind) {
    int deletions = 0;
    // Declared as base pointers instead of auto, because DeleteChain sets the caller's variable to
    // null and so needs a variable of exactly that type.
    GraphicObjectBase* a = new CountedPoint(deletions);
    GraphicObjectBase* b = new CountedPoint(deletions);
    a->SetChild(b);
    b->SetParent(a);
    b->SetChild(a);
    a->SetParent(b);
    EXPECT_EQ(CountChain(a), 1);
    EXPECT_EQ(DeleteChain(a), 2);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(deletions, 2);

    GraphicObjectBase* head = new CountedPoint(deletions);
    GraphicObjectBase* child = new CountedPoint(deletions);
    GraphicObjectBase* grandChild = new CountedPoint(deletions);
    head->SetChild(child);
    child->SetParent(head);
    child->SetChild(grandChild);
    grandChild->SetParent(child);
    // Starting in the middle deletes the child and the grandchild but not the head, whose child
    // link must then be null; otherwise the next DeleteChain would walk into freed objects.
    EXPECT_EQ(DeleteChain(child), 2);
    EXPECT_EQ(head->GetChild(), nullptr);
    EXPECT_EQ(DeleteChain(head), 1);
    EXPECT_EQ(deletions, 5);
    GraphicObjectBase* none = nullptr;
    EXPECT_EQ(DeleteChain(none), 0);
}

TEST(Ownership, OwningLayerSetsAndLayersFreeAWholeOverlay) {
    int deletions = 0;
    {
        LayerSet layers(true);
        for (int id = 1; id <= 2; ++id) {
            auto* layer = new GraphicObjectContainerSorted(id);
            layer->SetOwner(true);
            layer->Add(new CountedPoint(deletions, 1.0f, 1.0f, GraphicObjectUnitPixel));
            layer->Add(new CountedPoint(deletions, 2.0f, 2.0f, GraphicObjectUnitDisplay));
            layers.Add(layer);
        }
        // Lists the first layer a second time, so the set has 3 entries for 2 layers. The expected
        // 4 deletions show that each layer, with its two points, is freed once.
        layers.Add(layers.GetObjects().front());
        EXPECT_EQ(layers.Count(), 3);
    }
    EXPECT_EQ(deletions, 4);

    auto* layer = new GraphicObjectContainerSorted(3);
    layer->SetOwner(true);
    auto* point = new CountedPoint(deletions, 0.0f, 0.0f, GraphicObjectUnitDisplay);
    layer->Add(point);
    EXPECT_TRUE(layer->Remove(point));
    EXPECT_EQ(deletions, 5);
    LayerSet layers(true);
    layers.Add(layer);
    // The layer is empty by now, so no counter moves; a layer left undeleted would show up as a
    // leak.
    EXPECT_TRUE(layers.Remove(layer));
}
