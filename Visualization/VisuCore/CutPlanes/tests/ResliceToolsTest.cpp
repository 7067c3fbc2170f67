/*
 * Tests CutPlaneToolList, which holds resample cuts and segment cuts as records and stores them as
 * XML. The usual path is: Resample or Segment builds a record, the list takes it, WrittenTools
 * writes the list into a document, and ReadBack parses the text of that document into a second
 * list for comparison. The trip is not free of loss: inactive resample cuts are dropped, and
 * segment cuts share one active flag per group. The remaining tests cover the rules for absent
 * elements and attributes, the point helpers and the flags in VisuGOFlags.
 */
#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CCutPlaneSegmentsTool.h"
#include "VisuCore/CutPlanes/CutPlaneToolFactory.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/VisuPointXml.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VisuUtils::XmlHandler;
using VisuUtils::XmlHandlerAccessor;

// Sets the fields that identify a cut, its type and its active flag; everything else keeps its
// default. Tests change further fields on the returned record before handing it to a list.
CCutPlaneResamplesTool Resample(int toolId, int id, int type, bool active) {
    CCutPlaneResamplesTool tool;
    tool.toolId = toolId;
    tool.id = id;
    tool.type = type;
    tool.active = active;
    return tool;
}

// The same for a segment cut. Here the type is part of the identity, as the first test shows.
CCutPlaneSegmentsTool Segment(int toolId, int id, int type, bool active) {
    CCutPlaneSegmentsTool tool;
    tool.toolId = toolId;
    tool.id = id;
    tool.type = type;
    tool.active = active;
    return tool;
}

// The list's two elements under a root, as a parsed document.
struct WrittenTools {
    // Both elements go under one root, as ReadBack expects them. The list is read only here, so
    // later changes to it do not show in the document.
    explicit WrittenTools(const CutPlaneToolList& list) {
        pugi::xml_node root = XmlHandlerAccessor(handler).GetDocument().append_child("VolumeContext");
        list.WriteResamplesTools(root);
        list.WriteSegmentsTools(root);
    }
    pugi::xml_node Root() { return XmlHandlerAccessor(handler).GetRootNode(); }
    // An XPath query without leading slashes starts at the root element, so it begins with the
    // name of a child. One starting with // searches the whole document.
    size_t Count(const char* query) { return Root().select_nodes(query).size(); }
    // Nodes obtained through Root are handles into the document behind this handler, so they must
    // not be used after this object is gone.
    XmlHandler handler;
};

// A failed ASSERT leaves only this function, and the calling test carries on. That is why the
// callers check the number of records or the result of a lookup next. The parsed document ends
// with this function too, so the list has to hold values of its own.
void ReadBack(const std::string& text, CutPlaneToolList& list) {
    XmlHandler handler(text);
    const pugi::xml_node root = XmlHandlerAccessor(handler).GetRootNode();
    ASSERT_TRUE(list.ReadResamplesTools(root));
    ASSERT_TRUE(list.ReadSegmentsTools(root));
}

// A resample cut is identified by tool id and id. The second (1, 0) is refused although its type
// differs.
TEST(ResliceTools, ResampleToolsAreTheSameCutByToolIdAndIdWhateverTheirType) {
    CutPlaneToolList list;
    EXPECT_TRUE(list.AddTool(Resample(1, 0, CutToolType::e_Arch, true)));
    EXPECT_FALSE(list.AddTool(Resample(1, 0, CutToolType::e_TemporalBone, true)));
    EXPECT_TRUE(list.AddTool(Resample(1, 1, CutToolType::e_Arch, false)));
    EXPECT_TRUE(list.AddTool(Resample(7, 0, CutToolType::e_Arch, false)));
    EXPECT_EQ(list.GetRecords().size(), 3u);

    // Segment cuts of another specific type are other cuts.
    EXPECT_TRUE(list.AddTool(Segment(2, 0, CutToolType::e_Tmj, true)));
    EXPECT_TRUE(list.AddTool(Segment(2, 0, CutToolType::e_Ear, true)));
    EXPECT_FALSE(list.AddTool(Segment(2, 0, CutToolType::e_Ear, false)));
    EXPECT_EQ(list.GetToolsOfKind(CutToolType::e_Segment).size(), 2u);

    // The same ids as a record already held: the record is replaced and the total stays at 3 + 2 =
    // 5.
    CCutPlaneResamplesTool replacement = Resample(1, 1, CutToolType::e_Arch, true);
    replacement.offset = 12;
    EXPECT_TRUE(list.AddOrReplaceTool(replacement));
    EXPECT_EQ(list.GetRecords().size(), 5u);
    CCutPlaneResamplesTool found;
    ASSERT_TRUE(list.GetResampleTool(1, 1, found));
    EXPECT_EQ(found.offset, 12);
    EXPECT_TRUE(found.active);

    // Removes every resample cut with tool id 1, so both (1, 0) and (1, 1) go and the one with
    // tool id 7 stays.
    list.RemoveTools(1, CutToolType::e_Resample);
    EXPECT_EQ(list.GetToolsOfKind(CutToolType::e_Resample).size(), 1u);
    list.RemoveToolsOfKind(CutToolType::e_Segment);
    EXPECT_TRUE(list.GetToolsOfKind(CutToolType::e_Segment).empty());
    CCutPlaneSegmentsTool segment;
    EXPECT_FALSE(list.GetSegmentTool(2, 0, segment));
}

// Records are copied on the way in and on the way out, including the vector of points. A caller
// has to hand a changed record back to the list for the change to count.
TEST(ResliceTools, CallersGetCopiesOfTheHeldRecords) {
    CutPlaneToolList list;
    CCutPlaneResamplesTool tool = Resample(1, 3, CutToolType::e_Arch, true);
    tool.curvePlane.points = {{1, 2, 3}, {4, 5, 6}};
    ASSERT_TRUE(list.AddTool(tool));
    tool.curvePlane.points.clear();

    CCutPlaneResamplesTool copy;
    ASSERT_TRUE(list.GetResampleTool(1, 3, copy));
    ASSERT_EQ(copy.curvePlane.points.size(), 2u);
    copy.curvePlane.points.clear();
    // The pointers returned here lead to copies as well: the 99 written through one is not seen by
    // the next lookup, which still finds 0.
    list.GetToolsOfKind(CutToolType::e_Resample).front()->offset = 99;
    ASSERT_TRUE(list.GetResampleTool(1, 3, copy));
    EXPECT_EQ(copy.curvePlane.points.size(), 2u);
    EXPECT_EQ(copy.offset, 0);
    EXPECT_FALSE(list.GetResampleTool(1, 4, copy));
    CCutPlaneSegmentsTool segment;
    // The ids exist, but as a resample cut; a lookup for one kind does not find the other.
    EXPECT_FALSE(list.GetSegmentTool(1, 3, segment));

    // The factory works by kind. A specific type such as e_Arch is no kind and gives a null
    // pointer, so callers that pass an arbitrary value have to check the result.
    EXPECT_EQ(Visualization::CreateTool(CutToolType::e_Arch), nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<CCutPlaneSegmentsTool>(Visualization::CreateTool(CutToolType::e_Segment)),
        nullptr);
}

TEST(ResliceTools, OnlyActiveResampleToolsAreWrittenEachInAnElementOfItsOwn) {
    CutPlaneToolList list;
    CCutPlaneResamplesTool first = Resample(1, 0, CutToolType::e_Arch, true);
    first.offset = -4;
    // These numbers need no more than six significant digits, so rounding in the text like that
    // checked for point lists below cannot disturb the comparison.
    first.curvePlane.points = {{10.5, 20.25, 30}, {11, 21, 31}};
    first.curvePlane.origin = {1, 2, 3};
    first.curvePlane.height = 45.5;
    first.curvePlane.bottom = 2.125;
    // Starts from a default CPathPlane, so that just the four values set below differ from it.
    first.pathPlane = CPathPlane();
    first.pathPlane.position = 17;
    first.pathPlane.width = 30;
    first.pathPlane.height = 12.5;
    first.pathPlane.angle = 0.25;
    list.Append(std::make_shared<CCutPlaneResamplesTool>(first));
    list.Append(std::make_shared<CCutPlaneResamplesTool>(Resample(1, 1, CutToolType::e_Arch, true)));
    list.Append(std::make_shared<CCutPlaneResamplesTool>(Resample(1, 2, CutToolType::e_Arch, false)));

    WrittenTools written(list);
    EXPECT_STREQ(written.Root().child("ResamplesTools").attribute("version").value(), "1.1");
    // Two cuts of the same tool and type still give two ResamplesTool elements with one Resample
    // each. The third cut is inactive and leaves no trace.
    EXPECT_EQ(written.Count("ResamplesTools/ResamplesTool"), 2u);
    EXPECT_EQ(written.Count("ResamplesTools/ResamplesTool/Resample"), 2u);
    const pugi::xml_node tool = written.Root().child("ResamplesTools").child("ResamplesTool");
    EXPECT_STREQ(tool.attribute("type").value(), "e_Arch");
    EXPECT_STREQ(tool.attribute("idTool").value(), "1");
    EXPECT_STREQ(tool.attribute("active").value(), "1");
    EXPECT_STREQ(tool.child("Resample").attribute("offset").value(), "-4");

    CutPlaneToolList read;
    // The trip goes through text and not just through the node tree, so the formatting and parsing
    // of the numbers are tested too.
    ReadBack(written.handler.DocumentToString(), read);
    ASSERT_EQ(read.GetRecords().size(), 2u);
    CCutPlaneResamplesTool back;
    ASSERT_TRUE(read.GetResampleTool(1, 0, back));
    EXPECT_TRUE(back.active);
    EXPECT_EQ(back.type, CutToolType::e_Arch);
    EXPECT_EQ(back.offset, -4);
    ASSERT_EQ(back.curvePlane.points.size(), 2u);
    EXPECT_DOUBLE_EQ(back.curvePlane.points[0].y, 20.25);
    EXPECT_DOUBLE_EQ(back.curvePlane.origin.z, 3);
    EXPECT_DOUBLE_EQ(back.curvePlane.height, 45.5);
    EXPECT_DOUBLE_EQ(back.curvePlane.bottom, 2.125);
    EXPECT_EQ(back.pathPlane.position, 17);
    EXPECT_DOUBLE_EQ(back.pathPlane.width, 30);
    EXPECT_DOUBLE_EQ(back.pathPlane.height, 12.5);
    EXPECT_DOUBLE_EQ(back.pathPlane.angle, 0.25);
}

// Segment cuts of one tool and type share a SegmentsTool element, unlike resample cuts. One active
// cut is enough for the whole group to be written, marked active.
TEST(ResliceTools, SegmentGroupsAreWrittenWhenOneOfTheirCutsIsActive) {
    CutPlaneToolList list;
    list.Append(std::make_shared<CCutPlaneSegmentsTool>(Segment(2, 0, CutToolType::e_Tmj, false)));
    list.Append(std::make_shared<CCutPlaneSegmentsTool>(Segment(2, 1, CutToolType::e_Tmj, true)));
    list.Append(std::make_shared<CCutPlaneSegmentsTool>(Segment(2, 2, CutToolType::e_Tmj, false)));
    // A group without an active cut is not written.
    list.Append(std::make_shared<CCutPlaneSegmentsTool>(Segment(2, 0, CutToolType::e_Ear, false)));

    WrittenTools written(list);
    EXPECT_STREQ(written.Root().child("SegmentsTools").attribute("version").value(), "2");
    ASSERT_EQ(written.Count("SegmentsTools/SegmentsTool"), 1u);
    const pugi::xml_node group = written.Root().child("SegmentsTools").child("SegmentsTool");
    EXPECT_STREQ(group.attribute("type").value(), "e_Tmj");
    EXPECT_STREQ(group.attribute("active").value(), "1");
    // The inactive cuts 0 and 2 are written along with the active one, in the order of the list.
    std::vector<std::string> ids;
    for (const pugi::xml_node& segment : group.children("Segment"))
        ids.push_back(segment.attribute("id").value());
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "2"}));

    // Read back, every cut of the group takes the group's active flag.
    CutPlaneToolList read;
    ReadBack(written.handler.DocumentToString(), read);
    // Cuts 0 and 2 went in inactive and come back active, because the flag is taken from the
    // group.
    ASSERT_EQ(read.GetRecords().size(), 3u);
    for (const CutPlaneToolPtr& tool : read.GetRecords())
        EXPECT_TRUE(tool->active);
}

TEST(ResliceTools, ASegmentWithoutNormalReadsBackWithTheDefaultNormal) {
    CutPlaneToolList list;
    CCutPlaneSegmentsTool tool = Segment(2, 5, CutToolType::e_Ear, true);
    // A zero normal stands for no normal and is left out of the document. On reading, the default
    // normal with y = 1 takes its place, so a zero normal does not survive the trip.
    tool.plane.normal = {0, 0, 0};
    tool.plane.point = {1, 2, 3};
    tool.plane.axis1 = {0, 1, 0};
    tool.plane.width = 22;
    tool.plane.height = 33;
    // The path height is left unset and the angle set to 1.5, to show that neither is taken from
    // here when the cut is read back.
    tool.pathPlane.position = 4;
    tool.pathPlane.width = 8;
    tool.pathPlane.angle = 1.5;
    list.Append(std::make_shared<CCutPlaneSegmentsTool>(tool));

    WrittenTools written(list);
    EXPECT_EQ(written.Count("//Plane/Normal"), 0u);
    EXPECT_EQ(written.Count("//Plane/Axis2"), 1u);
    CutPlaneToolList read;
    ReadBack(written.handler.DocumentToString(), read);
    CCutPlaneSegmentsTool back;
    ASSERT_TRUE(read.GetSegmentTool(2, 5, back));
    EXPECT_DOUBLE_EQ(back.plane.normal.y, 1.0);
    EXPECT_DOUBLE_EQ(back.plane.point.z, 3.0);
    EXPECT_DOUBLE_EQ(back.plane.axis1.y, 1.0);
    EXPECT_DOUBLE_EQ(back.plane.width, 22);
    // The path takes the plane's height and no angle.
    EXPECT_DOUBLE_EQ(back.pathPlane.height, 33);
    EXPECT_DOUBLE_EQ(back.pathPlane.angle, 0.0);
    EXPECT_EQ(back.pathPlane.position, 4);
    EXPECT_DOUBLE_EQ(back.pathPlane.width, 8);
}

// Six cuts stand in the text and two end up in the list. No record comes from the Resample without
// an id, the one without a Path, the one whose tool has no idTool, or the Segment without a Plane.
// Reading still reports success, so a caller cannot tell from the result that cuts were passed
// over.
TEST(ResliceTools, ReadingFillsWhatTheDocumentLeavesOut) {
    const std::string text = R"(<VolumeContext>
  <ResamplesTools version="1.1">
    <ResamplesTool type="e_TemporalBone" idTool="1" active="yes">
      <Resample id="4294967295"><CurveSurface bottom="5"><Point x="2"/><Point/></CurveSurface><Path/></Resample>
      <Resample><CurveSurface/><Path/></Resample>
      <Resample id="2"><CurveSurface/></Resample>
    </ResamplesTool>
    <ResamplesTool type="e_Arch"><Resample id="3"><CurveSurface/><Path/></Resample></ResamplesTool>
  </ResamplesTools>
  <SegmentsTools>
    <SegmentsTool type="bogus" idTool="2" active="0">
      <Segment id="1" offset="3"><Plane><Origin y="4"/></Plane><Path position="6"/></Segment>
      <Segment id="2"><Path/></Segment>
    </SegmentsTool>
  </SegmentsTools>
</VolumeContext>)";
    CutPlaneToolList list;
    ReadBack(text, list);
    ASSERT_EQ(list.GetRecords().size(), 2u);

    CCutPlaneResamplesTool resample;
    // The id 4294967295 is 2^32 - 1, the unsigned form of -1, and is found again as -1. The flag
    // "yes" reads as true.
    ASSERT_TRUE(list.GetResampleTool(1, -1, resample));
    EXPECT_TRUE(resample.active);
    EXPECT_EQ(resample.type, CutToolType::e_TemporalBone);
    EXPECT_DOUBLE_EQ(resample.curvePlane.bottom, 5);
    // The document gives no height; it comes out as 5, the same as the bottom.
    EXPECT_DOUBLE_EQ(resample.curvePlane.height, 5);
    ASSERT_EQ(resample.curvePlane.points.size(), 2u);
    // The first point has just x = 2, and y and z take that value. The point without attributes is
    // kept and is zero.
    EXPECT_DOUBLE_EQ(resample.curvePlane.points[0].x, 2);
    EXPECT_DOUBLE_EQ(resample.curvePlane.points[0].y, 2);
    EXPECT_DOUBLE_EQ(resample.curvePlane.points[0].z, 2);
    EXPECT_DOUBLE_EQ(resample.curvePlane.points[1].z, 0);
    EXPECT_EQ(resample.pathPlane.position, 0);
    // An absent path width reads as -1, which no real width can be, while an absent position reads
    // as 0.
    EXPECT_DOUBLE_EQ(resample.pathPlane.width, -1);

    CCutPlaneSegmentsTool segment;
    ASSERT_TRUE(list.GetSegmentTool(2, 1, segment));
    EXPECT_FALSE(segment.active);
    // An unknown type name does not discard the cut; it is kept with e_None. The missing version
    // on SegmentsTools does not prevent reading either.
    EXPECT_EQ(segment.type, CutToolType::e_None);
    EXPECT_EQ(segment.offset, 3);
    // A missing x keeps the point's own; y and z default to it.
    EXPECT_DOUBLE_EQ(segment.plane.origin.x, 0);
    EXPECT_DOUBLE_EQ(segment.plane.origin.y, 4);
    EXPECT_DOUBLE_EQ(segment.plane.origin.z, 0);
    EXPECT_DOUBLE_EQ(segment.plane.width, 10);
    EXPECT_DOUBLE_EQ(segment.pathPlane.width, -1);
    EXPECT_EQ(segment.pathPlane.position, 6);
}

TEST(ResliceTools, NamedPointsAndPointListsKeepTheirValues) {
    XmlHandler handler("<P><Point x='2'/><Named y='7'/></P>");
    const pugi::xml_node root = XmlHandlerAccessor(handler).GetRootNode();
    CVisuPoint point(5, 6, 7);
    // A missing element returns false and leaves the point untouched, so a caller can set its
    // default beforehand.
    EXPECT_FALSE(VisuUtils::ReadNamedPoint(root, "Missing", point));
    EXPECT_DOUBLE_EQ(point.x, 5);
    // Only y is given. x keeps its 5, but z does not keep its 7: it takes the value of x and
    // becomes 5.
    ASSERT_TRUE(VisuUtils::ReadNamedPoint(root, "Named", point));
    EXPECT_DOUBLE_EQ(point.x, 5);
    EXPECT_DOUBLE_EQ(point.y, 7);
    EXPECT_DOUBLE_EQ(point.z, 5);

    std::vector<CVisuPoint> points;
    // Only elements called Point are collected, so Named is passed over and one point remains.
    VisuUtils::ReadPointList(root, points);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0].z, 2);

    XmlHandler out;
    pugi::xml_node node = XmlHandlerAccessor(out).GetDocument().append_child("P");
    // Numbers are written with six significant digits: 0.1234567 becomes 0.123457, while 1e-7
    // keeps its value in exponent form. Coordinates with more digits lose them when stored.
    VisuUtils::WritePointList(node, {{0.1234567, -2, 1e-7}});
    VisuUtils::WriteNamedPoint(node, "Origin", CVisuPoint(1, 2, 3));
    EXPECT_STREQ(node.child("Point").attribute("x").value(), "0.123457");
    EXPECT_STREQ(node.child("Point").attribute("z").value(), "1e-07");
    EXPECT_STREQ(node.child("Origin").attribute("z").value(), "3");
}

// The attribute names and their order are part of the check, so renaming or reordering them in the
// writer fails here. The object type is stored by its name and not as a number.
TEST(ResliceTools, DisplayFlagsOfGraphicObjectsRoundTrip) {
    VisuGOFlags flags;
    flags.objectType = ObjectType::e_Implant_Cylinder;
    flags.pipelineType = PipelineType::PL_SEG2;
    flags.active = true;
    flags.visibility = false;
    flags.red = 0.25;
    flags.green = 1;
    flags.blue = 0.1;
    XmlHandler out;
    pugi::xml_node node = XmlHandlerAccessor(out).GetDocument().append_child("GO");
    ASSERT_TRUE(VisuGOFlags::Write(node, flags));
    std::vector<std::string> names;
    for (const pugi::xml_attribute& attribute : node.attributes())
        names.push_back(attribute.name());
    EXPECT_EQ(names, (std::vector<std::string>{"objecttype", "pipelinetype", "active", "visibility", "R", "G",
                                               "B"}));
    EXPECT_STREQ(node.attribute("objecttype").value(), "e_Implant_Cylinder");

    VisuGOFlags back;
    // Set to the opposite beforehand, so that the false checked below must come from the node.
    back.visibility = true;
    ASSERT_TRUE(VisuGOFlags::Read(node, back));
    EXPECT_EQ(back.objectType, flags.objectType);
    EXPECT_EQ(back.pipelineType, flags.pipelineType);
    EXPECT_TRUE(back.active);
    EXPECT_FALSE(back.visibility);
    EXPECT_DOUBLE_EQ(back.red, 0.25);

    // Absent flags read as false, absent colours stay; a missing node is refused.
    XmlHandler partial("<GO objecttype='e_Note' R='0.5'/>");
    VisuGOFlags kept;
    kept.active = true;
    kept.green = 0.75;
    ASSERT_TRUE(VisuGOFlags::Read(XmlHandlerAccessor(partial).GetRootNode(), kept));
    EXPECT_EQ(kept.objectType, ObjectType::e_Note);
    EXPECT_FALSE(kept.active);
    EXPECT_DOUBLE_EQ(kept.red, 0.5);
    EXPECT_DOUBLE_EQ(kept.green, 0.75);
    EXPECT_FALSE(VisuGOFlags::Read(pugi::xml_node(), kept));
}

} // namespace
