/*
 * Checks the containers from the bottom up: the plain pointer list, the layer that sorts by unit,
 * the set of layers walked with a processor, and the linking of a list into a parent and child
 * chain. Most objects live on the stack in containers that do not own them, so nothing may delete
 * them. Where deletion itself is tested, heap objects share a counter that shows how many were
 * destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AnnotationTesting.h"
#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Containers/LayerCallback.h"
#include "Annotation/Model/GraphicObjectChain.h"

using namespace Annotation;
using AnnotationTest::CountedPoint;
using AnnotationTest::PointAt;

namespace {

// Copies the entries into a vector so that order and duplicates can be compared in one
// expectation.
std::vector<GraphicObjectBase*> Listed(const ObjectContainerTemplateBase<GraphicObjectBase>& container) {
    return {container.GetObjects().begin(), container.GetObjects().end()};
}

// Lets a test supply the walk's answer as a lambda; call must be set before the walk, since an
// empty std::function throws when invoked.
struct FunctionCallback : CallbackBase<GraphicObjectBase> {
    std::function<bool(GraphicObjectBase*)> call;
    bool Call(GraphicObjectBase* object) override { return call(object); }
};

} // namespace

TEST(ObjectContainer, NullIsRefusedAndAPointerListedTwiceIsRemovedOncePerCall) {
    GraphicObjectPoint a = PointAt(1, 1);
    GraphicObjectPoint b = PointAt(2, 2);
    ObjectContainer container;
    EXPECT_TRUE(container.IsEmpty());
    EXPECT_FALSE(container.Add(nullptr));
    EXPECT_EQ(container.Count(), 0);
    ASSERT_TRUE(container.Add(&a));
    ASSERT_TRUE(container.Add(&b));
    ASSERT_TRUE(container.Add(&a));
    EXPECT_EQ(container.Count(), 3);

    // The first matching entry goes, not the last: {a, b, a} becomes {b, a}.
    EXPECT_TRUE(container.Remove(&a));
    EXPECT_EQ(Listed(container), (std::vector<GraphicObjectBase*>{&b, &a}));
    EXPECT_TRUE(container.Remove(&a));
    EXPECT_EQ(Listed(container), (std::vector<GraphicObjectBase*>{&b}));
    EXPECT_FALSE(container.Remove(&a));
    EXPECT_FALSE(container.Remove(nullptr));
    EXPECT_EQ(container.Count(), 1);
}

// Builds a chain of three by hand and lists only its head, so the other two can be reached for
// deletion only through the head.
TEST(ObjectContainer, ClearingDeletesWholeChainsOnlyWhenAsked) {
    int deletions = 0;
    ObjectContainer container(true);
    GraphicObjectBase* head = new CountedPoint(deletions);
    GraphicObjectBase* first = new CountedPoint(deletions);
    GraphicObjectBase* second = new CountedPoint(deletions);
    head->SetChild(first);
    first->SetParent(head);
    first->SetChild(second);
    second->SetParent(first);
    ASSERT_TRUE(container.Add(head));
    // CountChain counts the objects behind the given one, so three linked objects give 2.
    EXPECT_EQ(CountChain(head), 2);

    // The copy lists the same head without owning it; emptying it must leave the original's entry
    // and all three objects alone.
    ObjectContainer borrowed(container);
    EXPECT_EQ(borrowed.Clear(false), 0);
    EXPECT_EQ(deletions, 0);
    EXPECT_TRUE(borrowed.IsEmpty());
    EXPECT_EQ(container.Count(), 1);

    // The answer counts deleted objects, not list entries: one entry with two objects chained
    // behind it gives 3.
    EXPECT_EQ(container.Clear(true), 3);
    EXPECT_EQ(deletions, 3);
    EXPECT_TRUE(container.IsEmpty());
}

TEST(ObjectContainer, OnlyAnOwnerDeletesItsObjectsWhenDestroyed) {
    int deletions = 0;
    auto* kept = new CountedPoint(deletions);
    {
        ObjectContainer container(false);
        container.Add(kept);
    }
    EXPECT_EQ(deletions, 0);
    {
        ObjectContainer container(false);
        // The owner flag is read when the container is destroyed, so setting it after construction
        // is enough for kept to be deleted.
        container.SetOwner(true);
        container.Add(kept);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(ObjectContainer, ForEachVisitsInOrderAndStopsAtTheFirstFalse) {
    FunctionCallback callback;
    int calls = 0;
    // The first call compares 1 < 2 and continues, the second compares 2 < 2 and stops, so the
    // third object is not visited.
    callback.call = [&calls](GraphicObjectBase*) { return ++calls < 2; };

    ObjectContainer empty;
    EXPECT_TRUE(empty.ForEach(callback));
    EXPECT_EQ(calls, 0);

    GraphicObjectPoint a = PointAt(1, 1), b = PointAt(2, 2), c = PointAt(3, 3);
    ObjectContainer container;
    container.Add(&a);
    container.Add(&b);
    container.Add(&c);
    EXPECT_FALSE(container.ForEach(callback));
    EXPECT_EQ(calls, 2);

    std::vector<GraphicObjectBase*> seen;
    callback.call = [&seen](GraphicObjectBase* object) {
        seen.push_back(object);
        return true;
    };
    EXPECT_TRUE(container.ForEach(callback));
    EXPECT_EQ(seen, (std::vector<GraphicObjectBase*>{&a, &b, &c}));
}

TEST(Layer, SortsItsObjectsByUnitAndKeepsInsertionOrder) {
    GraphicObjectPoint pixel = PointAt(1, 1, GraphicObjectUnitPixel);
    GraphicObjectPoint display1 = PointAt(2, 2, GraphicObjectUnitDisplay);
    GraphicObjectPoint display2 = PointAt(3, 3, GraphicObjectUnitDisplay);
    GraphicObjectPoint stranger = PointAt(4, 4, GraphicObjectUnitPixel);
    // Unit 2 matches neither sub-container, which makes this the object that Add has to refuse.
    GraphicObjectPoint badUnit = PointAt(5, 5, 2);

    GraphicObjectContainerSorted layer(7);
    EXPECT_EQ(layer.GetId(), 7);
    EXPECT_EQ(layer.GetName(), "");
    EXPECT_FALSE(layer.IsTreatmentFree());
    ASSERT_TRUE(layer.Add(&display1));
    ASSERT_TRUE(layer.Add(&pixel));
    ASSERT_TRUE(layer.Add(&display2));
    EXPECT_FALSE(layer.Add(&badUnit));
    EXPECT_FALSE(layer.Add(nullptr));

    EXPECT_EQ(layer.Count(), 3);
    EXPECT_EQ(layer.CountPixelObjects(), 1);
    EXPECT_EQ(layer.CountDisplayObjects(), 2);
    // The main list keeps the mixed order of insertion, while each sub-container keeps that order
    // among its own unit only.
    EXPECT_EQ(Listed(layer), (std::vector<GraphicObjectBase*>{&display1, &pixel, &display2}));
    EXPECT_EQ(Listed(layer.GetDisplayObjects()), (std::vector<GraphicObjectBase*>{&display1, &display2}));

    // The stranger has a valid unit but was not added, so its sub-container does not find it and
    // the main list is left alone.
    EXPECT_FALSE(layer.Remove(&stranger));
    EXPECT_EQ(layer.Count(), 3);
    EXPECT_TRUE(layer.Remove(&display1));
    EXPECT_EQ(layer.CountDisplayObjects(), 1);
    EXPECT_EQ(Listed(layer), (std::vector<GraphicObjectBase*>{&pixel, &display2}));

    // Two entries are dropped, but the answer is 0 because nothing was deleted.
    EXPECT_EQ(layer.Clear(false), 0);
    EXPECT_EQ(layer.Count(), 0);
    EXPECT_TRUE(layer.GetPixelObjects().IsEmpty());
    EXPECT_TRUE(layer.GetDisplayObjects().IsEmpty());
    // Count adds up the sub-containers, so the main list needs this check of its own.
    EXPECT_TRUE(layer.GetObjects().empty());
}

TEST(LayerSet, IsWalkedLayerByLayerWithAProcessorUntilAVisitFails) {
    GraphicObjectPoint a = PointAt(1, 1), b = PointAt(2, 2, GraphicObjectUnitDisplay), c = PointAt(3, 3);
    GraphicObjectContainerSorted first(1), second(2);
    first.Add(&a);
    first.Add(&b);
    second.Add(&c);
    LayerSet layers;
    layers.Add(&first);
    layers.Add(&second);

    AnnotationTest::RecordingVisitor visitor;
    LayerCallback walk(&visitor);
    EXPECT_TRUE(layers.ForEach(walk));
    // Each layer is walked through its main list, so the pixel object a and the display object b
    // come in insertion order, before the second layer's c.
    EXPECT_EQ(visitor.objects, (std::vector<const GraphicObjectBase*>{&a, &b, &c}));

    // This visitor fails at its second visit. The false from b ends the first layer's walk and
    // then the walk of the set, so c in the second layer is not reached.
    AnnotationTest::RecordingVisitor failing(2);
    LayerCallback stopped(&failing);
    EXPECT_FALSE(layers.ForEach(stopped));
    EXPECT_EQ(failing.objects, (std::vector<const GraphicObjectBase*>{&a, &b}));
    EXPECT_FALSE(walk.Call(nullptr));
}

TEST(Chain, LinkingFollowsListOrderAndRefusesListsThatWouldLoseOrLoopObjects) {
    GraphicObjectPoint a = PointAt(1, 1), b = PointAt(2, 2), c = PointAt(3, 3), other = PointAt(4, 4);
    ObjectContainer container;
    // An empty container has nothing to link and is refused.
    EXPECT_FALSE(LinkChain(container));
    container.Add(&a);
    container.Add(&b);
    container.Add(&c);
    ASSERT_TRUE(LinkChain(container));
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_EQ(a.GetChild(), &b);
    EXPECT_EQ(b.GetParent(), &a);
    EXPECT_EQ(b.GetChild(), &c);
    EXPECT_EQ(c.GetParent(), &b);
    EXPECT_EQ(CountChain(&a), 2);
    EXPECT_EQ(CountChain(&c), 0);
    EXPECT_EQ(CountChain(nullptr), 0);
    EXPECT_TRUE(LinkChain(container)); // linking again changes nothing

    // Linking other, a, other in list order would lead the chain back to its own start.
    ObjectContainer twice;
    twice.Add(&other);
    twice.Add(&a);
    twice.Add(&other);
    EXPECT_FALSE(LinkChain(twice));

    ObjectContainer losing; // a already heads b and c
    losing.Add(&a);
    losing.Add(&other);
    // Making other the child of a would cut off b and c, which are not in this list. The refusal
    // leaves the existing link from a to b in place.
    EXPECT_FALSE(LinkChain(losing));
    EXPECT_EQ(a.GetChild(), &b);

    ObjectContainer looping; // c, then a, whose chain leads back to c
    looping.Add(&c);
    looping.Add(&a);
    // With a linked behind c, the chain would run c, a, b and back to c. The check below shows
    // that c gained no child from the refused call.
    EXPECT_FALSE(LinkChain(looping));
    EXPECT_EQ(c.GetChild(), nullptr);
}
