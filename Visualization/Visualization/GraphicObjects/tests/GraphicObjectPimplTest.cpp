// The implementation base: the tags of the props that draw an object, their search and removal in a
// renderer, and the reactions to the object's and the kind's state.
#include "TestGraphicObjects.h"

#include "Visualization/GraphicObjects/GraphicObjectSignals.h"
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/PropTags.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkInformation.h>
#include <vtkInformationIntegerKey.h>
#include <vtkNew.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <vector>

namespace {

using namespace TestGraphicObjects;

class ChangedCounter : public VisuObject {
public:
    void Watch(const GraphicObject& object) {
        object.GetSignals().Changed.Connect(this, &ChangedCounter::OnChanged);
    }
    void OnChanged() { ++count; }
    int count = 0;
};

TEST(GraphicObjectProps, ATaggedPropLeadsBackToItsObjectAndItem) {
    TestShape shape;
    vtkNew<vtkActor> prop;
    shape.GetPimpl().TagProp(prop, 3, 2);
    EXPECT_EQ(shape.GetPimpl().GetPropObjectId(prop), shape.GetId());
    EXPECT_EQ(shape.GetPimpl().GetPropItemId(prop), 3);
    EXPECT_EQ(shape.GetPimpl().GetPropItemType(prop), 2);
    // The tags are the library's: a picked prop is read with the tag readers.
    EXPECT_EQ(Visualization::Core::GetGraphicObjectId(prop), shape.GetId());

    shape.GetPimpl().TagProp(prop, 5);
    EXPECT_EQ(shape.GetPimpl().GetPropItemId(prop), 5);
    EXPECT_EQ(shape.GetPimpl().GetPropItemType(prop), -1) << "the keys are replaced, not merged";
    shape.GetPimpl().TagProp(prop);
    EXPECT_EQ(shape.GetPimpl().GetPropItemId(prop), -1);
    EXPECT_EQ(shape.GetPimpl().GetPropObjectId(prop), shape.GetId());
}

TEST(GraphicObjectProps, TheReadersAnswerMinusOneForNullPropsAndMissingTags) {
    TestShape shape;
    EXPECT_EQ(shape.GetPimpl().GetPropObjectId(nullptr), -1);
    EXPECT_EQ(shape.GetPimpl().GetPropItemId(nullptr), -1);
    EXPECT_EQ(shape.GetPimpl().GetPropItemType(nullptr), -1);

    vtkNew<vtkActor> bare;
    EXPECT_EQ(shape.GetPimpl().GetPropObjectId(bare), -1);
    vtkNew<vtkInformation> keys;
    bare->SetPropertyKeys(keys);
    EXPECT_EQ(shape.GetPimpl().GetPropItemId(bare), -1);
}

// A prop carrying the object tag of a kind named "OtherKind" with that value; the key is made once, as
// a kind makes its keys.
vtkSmartPointer<vtkActor> PropOfOtherKind(int id) {
    static vtkInformationIntegerKey* const key =
        new vtkInformationIntegerKey("GraphicObject.Id", "OtherKind");
    vtkNew<vtkInformation> keys;
    keys->Set(key, id);
    auto prop = vtkSmartPointer<vtkActor>::New();
    prop->SetPropertyKeys(keys);
    return prop;
}

TEST(GraphicObjectProps, APropOfAnotherKindIsNotFoundEvenWithAnEqualId) {
    TestShape shape;
    vtkNew<vtkRenderer> renderer;
    const vtkSmartPointer<vtkActor> foreign = PropOfOtherKind(shape.GetId());
    renderer->AddViewProp(foreign);
    ASSERT_EQ(Visualization::Core::GetGraphicObjectId(foreign), shape.GetId());

    EXPECT_EQ(shape.GetPimpl().GetPropObjectId(foreign), -1);
    EXPECT_TRUE(shape.GetPimpl().CollectOwnProps(renderer).empty());
    EXPECT_FALSE(shape.HasActorsIn(renderer));
    shape.RemoveActor(renderer, foreign);
    EXPECT_FALSE(shape.RemoveFromRenderer(renderer));
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), 1) << "another kind's prop stays";
}

TEST(GraphicObjectProps, AnObjectFindsAndRemovesOnlyItsOwnPropsAndSaysSoOnce) {
    TestShape shape;
    TestShape other;
    ChangedCounter changed;
    changed.Watch(shape);
    vtkNew<vtkRenderer> renderer;
    std::vector<vtkSmartPointer<vtkActor>> props;
    for (int i = 0; i < 4; ++i) {
        props.push_back(vtkSmartPointer<vtkActor>::New());
        (i % 2 == 0 ? shape : other).GetPimpl().TagProp(props.back(), i);
        renderer->AddViewProp(props.back());
    }
    vtkNew<vtkActor> untagged;
    renderer->AddViewProp(untagged);

    const std::vector<vtkProp*> own = shape.GetPimpl().CollectOwnProps(renderer);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], props[0].Get());
    EXPECT_EQ(own[1], props[2].Get());
    EXPECT_TRUE(shape.HasActorsIn(renderer));

    EXPECT_TRUE(shape.RemoveFromRenderer(renderer));
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(shape.HasActorsIn(renderer));
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), 3);
    EXPECT_TRUE(other.HasActorsIn(renderer));

    EXPECT_FALSE(shape.RemoveFromRenderer(renderer)) << "nothing left to remove";
    EXPECT_FALSE(shape.RemoveFromRenderer(nullptr));
    EXPECT_EQ(changed.count, 1) << "a renderer without own props and a null one emit nothing";

    other.RemoveActor(renderer, props[1]);
    EXPECT_EQ(other.GetPimpl().CollectOwnProps(renderer).size(), 1u);
    other.RemoveActor(renderer, untagged);
    other.RemoveActor(nullptr, props[3]);
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), 2);
}

TEST(GraphicObjectStates, AChangeOfTheObjectsOrTheKindsStateIsAChangeOfTheObject) {
    ClearTypeStates();
    TestShape shape(GraphicObjectKind::Note);
    ChangedCounter changed;
    changed.Watch(shape);
    shape.GetState().SetVisible(true);
    EXPECT_EQ(changed.count, 1);
    KindTypeState(GraphicObjectKind::Note).SetCreating(true);
    EXPECT_EQ(changed.count, 2);
    KindTypeState(GraphicObjectKind::Grid).SetCreating(true);
    EXPECT_EQ(changed.count, 2) << "another kind's state";

    shape.GetPimpl().ConnectStateSignals();
    shape.GetState().SetVisible(false);
    EXPECT_EQ(changed.count, 3) << "connected once however often asked";
    EXPECT_EQ(&shape.GetTypeState(), &KindTypeState(GraphicObjectKind::Note));
    ClearTypeStates();
}

TEST(GraphicObjectStates, AnObjectDestroyedNoLongerHearsItsKind) {
    ClearTypeStates();
    { TestShape shape(GraphicObjectKind::Grid); }
    KindTypeState(GraphicObjectKind::Grid).SetVisible(true);
    EXPECT_FALSE(KindTypeState(GraphicObjectKind::Grid).StateChanged.HasConnections());
    ClearTypeStates();
}

TEST(GraphicObjectBase, ANewImplementationIsIdleAndItsBaseCutDescriptionDrawsNothing) {
    TestShape shape;
    GraphicObjectPimpl& pimpl = shape.GetPimpl();
    EXPECT_EQ(pimpl.GetKindName(), "TestShape");
    EXPECT_EQ(pimpl.GetInteractionState(), 0);
    pimpl.SetInteractionState(1);
    EXPECT_EQ(pimpl.GetInteractionState(), 1);
    EXPECT_EQ(shape.GetViewIndex(), 0);
    EXPECT_EQ(pimpl.GetIntersectorInfo(), nullptr);
    EXPECT_FALSE(pimpl.UpdatePropSpecial(nullptr));

    ObjectIntersectorInfo base;
    EXPECT_EQ(base.GetLookupTable(), nullptr);
    EXPECT_EQ(base.GetInputConnection(), nullptr);
    EXPECT_EQ(base.voxelSpacing[0], 0.0);
}

TEST(GraphicObjectBase, TheVoxelSpacingIsThePreferences) {
    CVisuPreferences::Instance().SetVoxelSpacing(0.2, 0.3, 0.4);
    const Vector3d spacing = GraphicObjectPimpl::GetVoxelSpacing();
    EXPECT_EQ(spacing.x, 0.2);
    EXPECT_EQ(spacing.z, 0.4);
    CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
    EXPECT_EQ(GraphicObjectPimpl::GetVoxelSpacing().y, 1.0) << "no valid spacing";
}

TEST(GraphicObjectBase, DisplayPixelsBecomeWorldLengthThroughTheCamera) {
    vtkNew<vtkRenderWindow> window;
    window->SetSize(200, 100);
    vtkNew<vtkRenderer> renderer;
    window->AddRenderer(renderer);
    vtkCamera* camera = renderer->GetActiveCamera();
    camera->ParallelProjectionOn();
    // 100 pixels of height show 2 x 25 world units.
    camera->SetParallelScale(25.0);
    EXPECT_NEAR(GraphicObjectPimpl::DisplayLengthToWorld(renderer, 20.0), 10.0, 1e-9);
    EXPECT_EQ(GraphicObjectPimpl::DisplayLengthToWorld(renderer, 0.0), 0.0);
    EXPECT_EQ(GraphicObjectPimpl::DisplayLengthToWorld(nullptr, 20.0), 0.0);
}

} // namespace
