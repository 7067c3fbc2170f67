// The facade over the library's own object sets (graphic-objects documents), and the hand-over of the
// volume's set as the process's current document when its objects are loaded.
#include "FacadeTestSupport.h"
#include "TestGraphicObjects.h"

#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSetFactory.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using K = GraphicObjectKind;
using O = ObjectType;

// The library's object sets for the facade, installed above the fixture's fake ones; `made` keeps them in
// creation order.
class DocumentSets : public VisuGraphicObjectSetFactory {
public:
    // Installing hands out this object's address; the token keeps the installation until it is
    // released.
    DocumentSets() : m_Installation(Visualization::Services::GraphicObjectSets().Install(this)) {}
    // Released in the body, while the object is still whole, so the service never refers to a
    // factory whose members are already gone.
    ~DocumentSets() override { m_Installation.Release(); }
    // A copy would hold a token for an installation that points at another object.
    DocumentSets(const DocumentSets&) = delete;
    DocumentSets& operator=(const DocumentSets&) = delete;

    // Builds the set through the base class and notes its address before ownership passes to the
    // caller. The cast would note null for a set of another type.
    std::unique_ptr<IGraphicObjectSet> Create() override {
        std::unique_ptr<IGraphicObjectSet> set = VisuGraphicObjectSetFactory::Create();
        made.push_back(dynamic_cast<VisuGraphicObjectSet*>(set.get()));
        return set;
    }

    // Not owned: an entry is valid only as long as the facade keeps that set.
    std::vector<VisuGraphicObjectSet*> made;

private:
    Orvane::ServiceToken m_Installation;
};

// Runs the facade with real documents. The type states are reached by kind alone, without an
// object, and so outlast a test; they are cleared on both sides to keep tests independent.
class FacadeOverDocuments : public FacadeTest {
protected:
    FacadeOverDocuments() { ClearTypeStates(); }
    ~FacadeOverDocuments() override { ClearTypeStates(); }

    VisuGraphicObjects VolumeDocument() {
        // The sets are made along with the facade, so it has to exist before `made` is read.
        Facade();
        // The volume's set is created just before the set of reviewed images, which makes it the
        // last but one. With fewer than two sets the index wraps around and at() throws.
        return documents.made.at(documents.made.size() - 2)->GetDocument();
    }

    // Being a member of the derived fixture, it is installed after the base fixture is built and
    // released before that one goes.
    DocumentSets documents;
};

TEST_F(FacadeOverDocuments, TheObjectModeGivesTheDocumentItsVariantAndKindAndDropsTheObjectBeingMade) {
    VisuGraphicObjects document = VolumeDocument();
    ASSERT_TRUE(Facade().SetMode(O::e_Measure2D_Angle));
    EXPECT_EQ(document.GetMeasureVariant(), 0);
    EXPECT_EQ(document.GetMask(), 2);
    ASSERT_TRUE(Facade().SetAction(2));
    EXPECT_TRUE(KindTypeState(K::Measure2D).IsCreating());

    DestroyedCounter destroyed;
    {
        TestShape measure(K::Measure2D);
        destroyed.Watch(measure);
        document.SetCurrentObject(RefTo(measure));
    }
    ASSERT_TRUE(Facade().SetMode(O::e_Note_SimpleArrow));
    EXPECT_FALSE(document.HasCurrentObject());
    EXPECT_EQ(destroyed.count, 1) << "the measure under creation is gone";
    EXPECT_EQ(document.GetNoteVariant(), 0);
    // The create action stays in force across the mode change and moves from the old kind to the
    // new one.
    EXPECT_FALSE(KindTypeState(K::Measure2D).IsCreating());
    EXPECT_TRUE(KindTypeState(K::Note).IsCreating());

    EXPECT_FALSE(Facade().SetMode(O::e_Measure2D_Curved)) << "a measure type without a variant";
    EXPECT_EQ(Facade().GetLastError(), "VisuContext::SetMode: Visualization exception");
    // The refused mode leaves the mask of the note mode in place; the measure mode had given 2.
    EXPECT_EQ(document.GetMask(), 16);
}

TEST_F(FacadeOverDocuments, DeletingAnObjectRemovesItFromTheDocumentAndReportsIt) {
    VisuGraphicObjects document = VolumeDocument();
    DestroyedCounter destroyed;
    int id = 0;
    {
        TestShape implant(K::Implant);
        destroyed.Watch(implant);
        id = implant.GetId();
        document.GetCollection(K::Implant).GetList().Append(RefTo(implant));
    }
    ASSERT_TRUE(Facade().DeleteGraphicObject(1, id));
    EXPECT_FALSE(document.Contains(id));
    EXPECT_EQ(destroyed.count, 1);
    EXPECT_EQ(notes.CallsOf("OnDeletion"),
              std::vector<std::string>{"OnDeletion(" + std::to_string(O::e_Implant) + "," +
                                       std::to_string(id) + ")"});
    // A second deletion finds no such id and is refused.
    EXPECT_FALSE(Facade().DeleteGraphicObject(1, id)) << "gone";
}

TEST_F(FacadeOverDocuments, AChangedMeasureReportsItsValueTextOnce) {
    // The set of reviewed images is connected to the facade's reports when it is made; an image of a
    // view that is not reviewed brings no objects of its own.
    VisuImageContainer image;
    image.SetViewType(PipelineType::PL_Z);
    ASSERT_TRUE(Facade().SetImagesForReview(VisuImageCollection{image}));
    VisuGraphicObjects document = documents.made.back()->GetDocument();
    CVisuPreferences::Instance().SetVoxelSpacing(0.1, 0.1, 0.1);
    Measure2D segment = Measure2D::Create(Measure2D::Segment, PipelineType::PL_Z, 0);
    segment.AddPoint(Vector3d(0, 0, 0));
    segment.AddPoint(Vector3d(5, 0, 0));
    document.GetMeasures2D().Add(segment);
    // Attached twice on purpose: the move below must still give one report, not two.
    document.AttachObject(document.GetObjectById(segment.GetId()));
    document.AttachObject(document.GetObjectById(segment.GetId()));
    notes.calls.clear();

    // The length becomes 10.04 voxels of 0.1 mm, which is 1.004; the report carries that value in
    // full and its text rounded to 1.0mm.
    segment.MoveItem(1, Vector3d(10.04, 0, 0), 0);
    EXPECT_EQ(notes.CallsOf("OnMeasureValue"),
              std::vector<std::string>{"OnMeasureValue(1," + std::to_string(O::e_Measure2D_Segment) + "," +
                                       std::to_string(segment.GetId()) + ",1.004,1.0mm)"});
}

using FacadeHandOver = FacadeTest;

TEST_F(FacadeHandOver, LoadedObjectsMakeTheVolumesSetTheCurrentOneAndAFailedLoadDoesNot) {
    const std::array<double, 3> spacing{{1, 1, 1}};
    // The unreadable element makes the load fail, and the set must then not be published. The good
    // load after it publishes the volume's set once and leaves the review set alone.
    ASSERT_FALSE(
        Facade().LoadGraphicObjects(spacing.data(), "<GraphicObjects><Broken/></GraphicObjects>", nullptr));
    EXPECT_EQ(VolumeObjects().publications, 0);
    ASSERT_TRUE(Facade().LoadGraphicObjects(spacing.data(), "<GraphicObjects/>", nullptr));
    EXPECT_EQ(VolumeObjects().publications, 1);
    EXPECT_EQ(ReviewObjects().publications, 0);
}

} // namespace
