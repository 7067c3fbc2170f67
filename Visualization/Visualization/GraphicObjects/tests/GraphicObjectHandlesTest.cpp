// Handles, references, lists, typed collections and descriptions: what every kind of graphic object is
// used through.
#include "TestGraphicObjects.h"
#include "TestRecorders.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectState.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace TestGraphicObjects;

std::vector<int> IdsOf(const ObjectList& list) {
    std::vector<int> ids;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        ids.push_back(list.GetAt(i)->GetId());
    return ids;
}

TEST(GraphicObjectHandles, ACopyKeepsTheObjectAliveUnderTheSameIdAndTheLastCopyDestroysItOnce) {
    DestroyedCounter destroyed;
    auto first = std::make_unique<TestShape>();
    destroyed.Watch(*first);
    const int id = first->GetId();
    {
        TestShape copy(*first);
        EXPECT_EQ(first->GetPimpl().GetHandleCount(), 2);
        first.reset();
        EXPECT_EQ(destroyed.count, 0);
        EXPECT_EQ(copy.GetId(), id);
        EXPECT_EQ(copy.GetPimpl().GetHandleCount(), 1);
    }
    EXPECT_EQ(destroyed.count, 1);
}

TEST(GraphicObjectHandles, AssigningOverTheOnlyHandleOfAnObjectDestroysThatObjectOnce) {
    DestroyedCounter destroyedA;
    DestroyedCounter destroyedB;
    TestShape a;
    TestShape b;
    destroyedA.Watch(a);
    destroyedB.Watch(b);
    const int idB = b.GetId();

    a = b;
    EXPECT_EQ(destroyedA.count, 1);
    EXPECT_EQ(destroyedB.count, 0);
    EXPECT_EQ(a.GetId(), idB);
    EXPECT_EQ(b.GetPimpl().GetHandleCount(), 2);
}

TEST(GraphicObjectHandles, SelfAssignmentOfAHandleAReferenceAndAListIsHarmless) {
    DestroyedCounter destroyed;
    TestShape shape;
    destroyed.Watch(shape);
    TestShape& same = shape;
    shape = same;
    EXPECT_EQ(shape.GetPimpl().GetHandleCount(), 1);
    EXPECT_EQ(destroyed.count, 0);

    GraphicObjectRef reference = RefTo(shape);
    const GraphicObjectRef& sameReference = reference;
    reference = sameReference;
    EXPECT_EQ(reference->GetId(), shape.GetId());
    EXPECT_EQ(shape.GetPimpl().GetHandleCount(), 2);

    ObjectList list;
    list.Append(reference);
    const ObjectList& sameList = list;
    list = sameList;
    EXPECT_EQ(IdsOf(list), std::vector<int>{shape.GetId()});
    EXPECT_EQ(destroyed.count, 0);
}

// Its slot fails.
class FailingListener : public VisuObject {
public:
    void OnDestroyed() { throw std::runtime_error("listener failed"); }
};

TEST(GraphicObjectHandles, AFailingDestroyedListenerIsLoggedAndTheObjectStillGoes) {
    TestRecorders::RecordingLogger logger;
    FailingListener failing;
    DestroyedCounter destroyed;
    {
        TestShape shape;
        shape.GetSignals().Destroyed.Connect(&failing, &FailingListener::OnDestroyed);
        destroyed.Watch(shape);
    }
    EXPECT_EQ(logger.errors, std::vector<std::string>{"listener failed"});
    // The implementation is freed all the same: the sanitizer's leak check holds the test to it.
}

TEST(GraphicObjectHandles, LiveObjectsNeverShareAnIdAndNoIdIsZeroOrMinusOne) {
    std::vector<TestShape> shapes(200);
    std::set<int> ids;
    for (const TestShape& shape : shapes) {
        EXPECT_NE(shape.GetId(), 0);
        EXPECT_NE(shape.GetId(), -1);
        ids.insert(shape.GetId());
    }
    EXPECT_EQ(ids.size(), shapes.size());
    TestMark mark;
    EXPECT_EQ(ids.count(mark.GetId()), 0u) << "ids are unique across kinds";
}

TEST(GraphicObjectReferences, TheLastReferenceDeletesItsHandleAndANullHandleIsRefused) {
    DestroyedCounter destroyed;
    {
        TestShape shape;
        destroyed.Watch(shape);
        GraphicObjectRef reference = RefTo(shape);
        {
            GraphicObjectRef other = RefTo(TestShape());
            other = reference;
            EXPECT_EQ(other->GetId(), shape.GetId());
        }
        EXPECT_EQ(shape.GetPimpl().GetHandleCount(), 2) << "the reference's handle lives while a copy does";
    }
    EXPECT_EQ(destroyed.count, 1);
    EXPECT_THROW(GraphicObjectRef(nullptr), Visualization::VisuNullPointerException);
}

TEST(ObjectLists, IndexesOutsideTheListAndAbsentIdsAreRefused) {
    ObjectList list;
    EXPECT_THROW(list.GetAt(0), Visualization::VisuOutOfBoundException) << "empty list";
    EXPECT_THROW(list.RemoveAt(0), Visualization::VisuOutOfBoundException);

    TestShape a;
    TestShape b;
    list.Append(RefTo(a));
    list.Append(RefTo(b));
    EXPECT_THROW(list.GetAt(list.GetCount()), Visualization::VisuOutOfBoundException)
        << "index equal to count";
    EXPECT_THROW(list.IndexOfId(TestShape().GetId()), Visualization::VisuOutOfBoundException);
    EXPECT_FALSE(list.ContainsId(-1));
    EXPECT_EQ(list.IndexOfId(b.GetId()), 1u);
    EXPECT_EQ(list.IndexOfObject(RefTo(a)), 0u);
}

TEST(ObjectLists, AListAppendedToItselfDoublesInOrder) {
    TestShape a;
    TestShape b;
    ObjectList list;
    list.Append(RefTo(a));
    list.Append(RefTo(b));

    list.AppendAll(list);
    EXPECT_EQ(IdsOf(list), (std::vector<int>{a.GetId(), b.GetId(), a.GetId(), b.GetId()}));

    ObjectList copy(list);
    copy.AppendAll(list);
    EXPECT_EQ(list.GetCount(), 8u) << "copies share one body";
}

TEST(ObjectLists, RemovingAndClearingReleaseTheObjects) {
    DestroyedCounter destroyed;
    ObjectList list;
    {
        TestShape a;
        TestShape b;
        destroyed.Watch(a);
        destroyed.Watch(b);
        list.Append(RefTo(a));
        list.Append(RefTo(b));
    }
    EXPECT_EQ(destroyed.count, 0);
    list.RemoveAt(0);
    EXPECT_EQ(destroyed.count, 1);
    std::vector<GraphicObjectRef> entries;
    list.GetEntries(entries);
    list.Clear();
    EXPECT_EQ(destroyed.count, 1) << "the caller's copies keep the last object";
    entries.clear();
    EXPECT_EQ(destroyed.count, 2);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(TypedCollections, GetAtAnswersTheKindsHandleAndRefusesBadIndexesAndOtherKinds) {
    TestShapeCollection shapes;
    EXPECT_THROW(shapes.GetAt(0), Visualization::VisuOutOfBoundException);
    TestShape shape;
    shapes.Add(shape);
    shapes.GetList().Append(RefTo(TestMark()));

    const TestShape got = shapes.GetAt(0);
    EXPECT_EQ(got.GetId(), shape.GetId());
    EXPECT_EQ(shape.GetPimpl().GetHandleCount(), 3) << "the collection's copy and the one answered";
    EXPECT_THROW(shapes.GetAt(1), std::bad_cast);
    EXPECT_THROW(shapes.GetAt(2), Visualization::VisuOutOfBoundException);
}

TEST(TypedCollections, ACopySharesTheObjectsButNotTheVisibility) {
    ClearTypeStates();
    TestShapeCollection original;
    TestShapeCollection copy(original);
    TestShape shape;
    copy.Add(shape);
    EXPECT_TRUE(original.Contains(shape.GetId()));
    EXPECT_EQ(original.IndexOf(shape), 0u);

    copy.SetVisible(false);
    EXPECT_TRUE(original.IsVisible());
    EXPECT_FALSE(copy.IsVisible());

    original.Remove(TestShape().GetId());
    EXPECT_EQ(original.GetCount(), 1u) << "removing an absent id changes nothing";
    ObjectList elsewhere;
    original.AppendTo(elsewhere);
    original.Remove(shape.GetId());
    EXPECT_EQ(copy.GetCount(), 0u);
    EXPECT_EQ(elsewhere.GetCount(), 1u);
}

TEST(TypedCollections, HidingAKindClearsTheSelectionOfItsObjectsAndShowingItDoesNotRestoreIt) {
    ClearTypeStates();
    TestShapeCollection shapes;
    TestShape shape;
    shape.GetState().SetState(true, true, false);
    shapes.Add(shape);

    shapes.SetVisible(false);
    EXPECT_FALSE(KindTypeState(GraphicObjectKind::Measure2D).IsVisible());
    EXPECT_TRUE(shape.GetState().IsVisible());
    EXPECT_FALSE(shape.GetState().IsSelected());

    shapes.SetVisible(true);
    EXPECT_TRUE(KindTypeState(GraphicObjectKind::Measure2D).IsVisible());
    EXPECT_FALSE(shape.GetState().IsSelected());
}

TEST(TypedCollections, AViewOfACollectionOfAnotherKindIsRefused) {
    class OtherKind : public GraphicObjectCollection {
    public:
        OtherKind() : GraphicObjectCollection(GraphicObjectKind::Note) {}
        void Read(const std::string&) override {}
        std::string Write() const override { return {}; }
    };
    EXPECT_THROW(TestShapeCollection{OtherKind()}, Visualization::VisuException);
}

// Counts the deletions of the records it makes.
class CountedRecord : public CMeasureObjectContainer {
public:
    explicit CountedRecord(int& deletions) : m_Deletions(deletions) {}
    ~CountedRecord() override { ++m_Deletions; }

private:
    int& m_Deletions;
};

TEST(ObjectDescriptions, ACopyOutlivesTheFirstAndTheLastCopyDeletesTheWholeRecordOnce) {
    int deletions = 0;
    auto first = std::make_unique<ObjectInfo>(new CountedRecord(deletions));
    first->GetContainer()->id = 42;
    ObjectInfo copy(*first);
    first.reset();
    EXPECT_EQ(deletions, 0);
    ASSERT_TRUE(copy.HasContainer());
    EXPECT_EQ(copy.GetContainer()->id, 42);
    EXPECT_NE(dynamic_cast<CMeasureObjectContainer*>(copy.GetContainer()), nullptr);

    ObjectInfo assigned;
    assigned = copy;
    assigned = assigned;
    copy = ObjectInfo();
    EXPECT_EQ(deletions, 0);
    assigned = ObjectInfo();
    EXPECT_EQ(deletions, 1) << "deleted through its own destructor, once";
}

TEST(ObjectDescriptions, ARecordSetOnASharedBodyShowsInEveryCopyAndReplacesTheOldOne) {
    int deletions = 0;
    ObjectInfo first(new CountedRecord(deletions));
    ObjectInfo second(first);
    auto* record = new CGraphicObjectContainer;
    record->id = 7;
    second.SetContainer(record);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(first.GetContainer(), record);
    EXPECT_EQ(first.GetContainer()->id, 7);

    second.SetContainer(record);
    EXPECT_EQ(first.GetContainer()->id, 7) << "setting the record it holds keeps it";
}

TEST(ObjectDescriptions, AnEmptyDescriptionHasNoRecordToGive) {
    const ObjectInfo empty;
    EXPECT_FALSE(empty.HasContainer());
    EXPECT_THROW(empty.GetContainer(), Visualization::VisuNullPointerException);
    const ObjectInfo none(nullptr);
    EXPECT_FALSE(none.HasContainer());
}

} // namespace
