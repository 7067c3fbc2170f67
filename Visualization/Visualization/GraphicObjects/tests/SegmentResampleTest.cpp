#include "FakeDataImporter.h"
#include "LayoutTestSupport.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/Resample.h"
#include "Visualization/GraphicObjects/Segment.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <gtest/gtest.h>
#include <vtkRenderer.h>

#include <string>

namespace {

using namespace Visualization::GraphicObjects;
using LayoutTestSupport::FakeCutPlanes;

CGraphicObjectContainer Described(const GraphicObject& object) {
    return *object.GetObjectInfo().GetContainer();
}

class SegmentResampleTest : public ::testing::Test {
protected:
    ~SegmentResampleTest() override {
        KindTypeState(GraphicObjectKind::Resample).SetState(true, false, false);
        KindTypeState(GraphicObjectKind::Segment).SetState(true, false, false);
    }
    FakeCutPlanes cutPlanes;
};

TEST_F(SegmentResampleTest, AnEarSegmentRoundTripsWithItsFixedColour) {
    Segment ear = Segment::Create(1);
    ear.SetColor(Visualization::Entities::Color(0.0, 0.0, 1.0));
    const CGraphicObjectContainer record = Described(ear);
    EXPECT_EQ(record.objectType, ObjectType::e_Segment_Ear);
    EXPECT_EQ(record.red, 1.0);
    EXPECT_EQ(record.green, 0.3);
    SegmentsCollection segments;
    segments.Add(ear);
    const std::string text = segments.Write();
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    EXPECT_NE(text.find("objecttype=\"e_Segment_Ear\""), std::string::npos) << text;
    EXPECT_NE(text.find("active=\"1\""), std::string::npos);
    SegmentsCollection read;
    read.Read(text);
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    EXPECT_EQ(read.GetAt(0).GetVariant(), 1);
    EXPECT_TRUE(Described(read.GetAt(0)).visible);
}

TEST_F(SegmentResampleTest, TheKindsObjectTypesGiveTheVariantsAndOthersFail) {
    struct Case {
        const char* objectType;
        int segment;
        int resample;
    };
    // -1: refused.
    const Case cases[] = {{"e_Segment", 0, -1},          {"e_Segment_Tmj", 0, -1}, {"e_Segment_Ear", 1, -1},
                          {"e_Resample", -1, 0},         {"e_Resample_Arch", -1, 0},
                          {"e_Resample_TemporalBone", -1, 1}, {"e_Implant", -1, -1}};
    for (const Case& c : cases) {
        Segment segment;
        const std::string segmentText = std::string("<Segment objecttype=\"") + c.objectType + "\"/>";
        if (c.segment < 0) {
            EXPECT_THROW(segment.Read(segmentText), Visualization::VisuException) << c.objectType;
        } else {
            segment.Read(segmentText);
            EXPECT_EQ(segment.GetVariant(), c.segment) << c.objectType;
        }
        Resample resample;
        const std::string resampleText =
            std::string("<Resample version=\"2\" objecttype=\"") + c.objectType + "\"/>";
        if (c.resample < 0) {
            EXPECT_THROW(resample.Read(resampleText), Visualization::VisuException) << c.objectType;
        } else {
            resample.Read(resampleText);
            EXPECT_EQ(resample.GetVariant(), c.resample) << c.objectType;
        }
    }
}

TEST_F(SegmentResampleTest, ResamplesReadAsTheirCollectionsVersion) {
    ResampleCollection read;
    read.Read("<Resamples><Resample objecttype=\"e_Resample_TemporalBone\" visibility=\"1\"/></Resamples>");
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    EXPECT_EQ(read.GetAt(0).GetVariant(), 1);
    Resample alone;
    EXPECT_THROW(alone.Read("<Resample objecttype=\"e_Resample_Arch\"/>"), Visualization::VisuException);
    EXPECT_EQ(Described(read.GetAt(0)).objectSet, 0);
}

TEST_F(SegmentResampleTest, TheManagersCutShowsWhileItsObjectIsShownOrSelected) {
    TypeState& kind = KindTypeState(GraphicObjectKind::Resample);
    Resample resample = Resample::Create(0);
    kind.SetVisible(false);
    EXPECT_TRUE(cutPlanes.pano.visible) << "a selected resample keeps the cut shown";
    resample.GetState().SetSelected(false);
    EXPECT_FALSE(cutPlanes.pano.visible);
    kind.SetVisible(true);
    EXPECT_TRUE(cutPlanes.pano.visible);
    resample.GetState().SetVisible(false);
    EXPECT_FALSE(cutPlanes.pano.visible);

    Segment segment = Segment::Create(0);
    segment.GetState().SetState(false, false, false);
    EXPECT_FALSE(cutPlanes.segment.visible);
}

TEST_F(SegmentResampleTest, DeletingASegmentResetsItsManagerAndPropWalksRefuseThem) {
    VisuGraphicObjects document;
    Segment segment = Segment::Create(0);
    Resample resample = Resample::Create(1);
    document.GetCollection(GraphicObjectKind::Segment).GetList().Append(GraphicObjectRef(new Segment(segment)));
    document.GetCollection(GraphicObjectKind::Resample).GetList().Append(GraphicObjectRef(new Resample(resample)));
    document.DeleteObject(segment.GetId());
    EXPECT_EQ(cutPlanes.segment.resets, 1);
    EXPECT_EQ(cutPlanes.pano.resets, 0);
    document.DeleteObject(resample.GetId());
    EXPECT_EQ(cutPlanes.pano.resets, 1);

    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    EXPECT_THROW(segment.HasActorsIn(renderer), Visualization::VisuNotImplementedException);
    EXPECT_THROW(resample.RemoveActor(renderer, nullptr), Visualization::VisuNotImplementedException);
}

} // namespace
