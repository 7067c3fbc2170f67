// The conversions between the application's identifiers and the visualization library's table rows,
// and the orientation letters and cut-plane keys of the canvas.
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"

#include "ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace VeloViewType;
using VeloTest::FreshStores;

// Packs both counts into one number so that a table row can hold them: 1 and 3 become 13. This
// stays unambiguous while the second count is below 10.
int Split(int format) {
    // Starting from zero shows whether the conversion writes its results: the 11 expected for an
    // unknown format cannot come from untouched variables.
    int first = 0, second = 0;
    LayoutFormatToSplit(format, first, second);
    return first * 10 + second;
}

// Gives the table test its fixture, as that test saves settings. The tests further down save
// nothing and use plain TEST.
class Conversions : public FreshStores {};

// Several conversions lose information, so going there and back need not return the start.
// View3DPano becomes PL_3D, which comes back as View3D; GetTemplate3DViewType needs the view mode
// as well, and gives View3DPano for 4100 and View3DOrient for 4102. Likewise LYT_3DACS_4 becomes
// 4097, whose layout then follows the stored quadrant.
TEST_F(Conversions, TableOfIdentifiersAndLibraryRows) {
    // Saved before the table, because the calls in its rows run while the array is being built.
    // Quadrant 1 is what makes four views, mode 4097, come out as LYT_3DACS_1.
    VeloParamTemplates templates;
    templates.m_Quadrant3D = 1;
    templates.Save(wxString());
    // Results are held as int, so yes-or-no answers are expected as 1 or 0. Fallbacks differ by
    // setting: quality 7 becomes 1, mapper -1 becomes 3 and length unit 3 becomes 0. For the
    // maximised axial view the layout is the last argument: in 4104 the current mode decides,
    // 16402 giving 16404 and 4104 giving 16403, while in 4097 the result is 16388 even from 16402.
    const struct {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        // Views and library views: the three plain 3D views are one library view, which comes back as
        // the first.
        {"3D to pipeline", ViewTypeToPipelineType(View3D), PipelineType::PL_3D},
        {"3DOrient to pipeline", ViewTypeToPipelineType(View3DOrient), PipelineType::PL_3D},
        {"3DPano to pipeline", ViewTypeToPipelineType(View3DPano), PipelineType::PL_3D},
        {"PL_3D to view", PipelineTypeToViewType(PipelineType::PL_3D), View3D},
        {"PL_PATH_LEFT has no view", PipelineTypeToViewType(PipelineType::PL_PATH_LEFT), 0},
        {"oblique slice type", ViewTypeToSliceType(Oblique), 5},
        {"oblique is of slice type 8", IsViewTypeOfSliceType(Oblique, 8), 1},
        {"oblique 1 is of slice type 6", IsViewTypeOfSliceType(Oblique1, 6), 1},
        {"axial is not of slice type 12", IsViewTypeOfSliceType(Axial, 12), 0},
        // View modes.
        {"implant shows no axial", IsViewTypeInViewMode(4101, Axial), 0},
        {"implant owns itself", IsSingleViewOfViewMode(4101, 4101), 1},
        {"maximised 3D owns single axial", IsSingleViewOfViewMode(16385, 8198), 1},
        {"segment side 2 owns no single segment 1", IsSingleViewOfViewMode(16398, 8206), 0},
        {"single axial, oriented", ViewTypeToSingleViewMode(Axial, 4102), 0},
        {"single axial, panoramic 3D", ViewTypeToSingleViewMode(Axial, 4100), 8210},
        {"single axial, four views", ViewTypeToSingleViewMode(Axial, 4097), 8198},
        {"single oblique 2", ViewTypeToSingleViewMode(Oblique2, 4097), 8209},
        {"single of no view type", ViewTypeToSingleViewMode(3, 4097), 0},
        {"maximised axial from 3D side 2", ViewTypeToMaximisedViewMode(Axial, 16402, 4104), 16404},
        {"maximised axial in four views", ViewTypeToMaximisedViewMode(Axial, 16402, 4097), 16388},
        {"maximised axial, panoramic", ViewTypeToMaximisedViewMode(Axial, 4099, 4100), 16389},
        {"maximised axial from segment", ViewTypeToMaximisedViewMode(Axial, 4104, 4104), 16403},
        {"maximised coronal", ViewTypeToMaximisedViewMode(Coronal, 0, 4100), 16390},
        {"maximised oblique 2", ViewTypeToMaximisedViewMode(Oblique2, 0, 4104), 16400},
        {"maximised 3D segment 1", ViewTypeToMaximisedViewMode(View3DSeg1, 0, 4104), 16401},
        {"maximised of no view type", ViewTypeToMaximisedViewMode(7, 0, 4097), 0},
        {"view of maximised axial, segment 2", MaximisedViewModeToViewType(16404), Axial},
        {"view of maximised oblique 1", MaximisedViewModeToViewType(16399), Oblique1},
        {"view of a layout", MaximisedViewModeToViewType(4097), 0},
        {"layout of single axial pano", ViewModeToLayoutType(8210), LayoutType::LYT_NONE},
        {"layout of single axial seg", ViewModeToLayoutType(8211), LayoutType::LYT_NONE},
        {"layout of four views, stored top left", ViewModeToLayoutType(4097), LayoutType::LYT_3DACS_1},
        {"layout of maxi oblique 2", ViewModeToLayoutType(16400), LayoutType::LYT_SEGMENT},
        {"layout of single sagittal", ViewModeToLayoutType(8200), LayoutType::LYT_2DX},
        {"layout of unknown mode", ViewModeToLayoutType(12345), LayoutType::LYT_NONE},
        {"template bottom left", Template4ViewsToLayoutType(3), LayoutType::LYT_3DACS_3},
        {"template undefined", Template4ViewsToLayoutType(4), LayoutType::LYT_NONE},
        {"mode of LYT_3DACS_4", LayoutTypeToViewMode(LayoutType::LYT_3DACS_4), 4097},
        {"3D of PL_3D in panoramic 3D", GetTemplate3DViewType(PipelineType::PL_3D, 4100), View3DPano},
        {"3D of PL_3D in four views", GetTemplate3DViewType(PipelineType::PL_3D, 4097), View3D},
        {"3D of PL_3D in oriented", GetTemplate3DViewType(PipelineType::PL_3D, 4102), View3DOrient},
        {"PL_Z in oriented", GetTemplate3DViewType(PipelineType::PL_Z, 4102), 0},
        // Graphic objects.
        {"cylinder implant kind", GraphicObjectKindToObjectType(2049), ObjectType::e_Implant_Cylinder},
        {"clip surface kind", GraphicObjectKindToObjectType(262144), ObjectType::e_ClipSurface},
        {"kind of no object type", GraphicObjectKindToObjectType(0x100 | 9), 0},
        {"overlay has no kind", ObjectTypeToGraphicObjectKind(ObjectType::e_Overlay), 0},
        {"note family", GraphicObjectFamilyToObjectType(131072), ObjectType::e_Note},
        {"a variant is no family", GraphicObjectFamilyToObjectType(2049), 0},
        {"clip surfaces have no family flag", GraphicObjectFamilyToObjectType(262144), 0},
        {"measure of root canal", ObjectTypeToMeasureType(ObjectType::e_RootCanal), 4},
        {"measure of a 3D segment", ObjectTypeToMeasureType(ObjectType::e_Measure3D_Segment), 5},
        {"object of length", MeasureTypeToObjectType(1), ObjectType::e_Measure2D_Polyline},
        {"object of undefined measure", MeasureTypeToObjectType(5), 0},
        // Other settings.
        {"split 3 x 5", SplitToLayoutFormat(3, 5), 0},
        {"split 5 x 1", SplitToLayoutFormat(5, 1), LayoutFormat::LYT_FMT_5x1},
        {"split of no format", Split(0), 11},
        {"split of the list format", Split(LayoutFormat::LYT_FMT_LIST), 11},
        {"split of 1 x 3", Split(LayoutFormat::LYT_FMT_1x3), 13},
        {"synchronisation 9", SynchronizationModeToVisu(9), 9},
        {"synchronisation 10", SynchronizationModeToVisu(10), 0},
        {"length unit inches", LengthUnitToVisu(2), 2},
        {"length unit 3", LengthUnitToVisu(3), 0},
        {"cut-plane 3D mode 3", CutPlanes3DModeToVisu(3), 0},
        {"quality medium", RenderingQualityToVisu(1), 1},
        {"quality 7", RenderingQualityToVisu(7), 1},
        {"quality high", RenderingQualityToVisu(2), 2},
        {"mapper -1", VolumeMapperToVisu(-1), 3},
        {"action insert point", InteractionActionToVisu(2), 4},
        {"action 4", InteractionActionToVisu(4), 0},
        {"library inactive", InteractionActionFromVisu(0), 4},
        {"library insert point", InteractionActionFromVisu(4), 2},
        {"library action 6", InteractionActionFromVisu(6), 5},
        // Cut-plane keys of the canvas's log and settings.
        {"cut-plane key 7", CutPlaneModeToString(7) == "UnDef", 1},
        {"cut-plane key -1", CutPlaneModeToString(-1) == "UnDef", 1},
        {"cut-plane lower-case key", StringToCutPlaneMode("wire"), 3},
    };
    // A failed expectation does not end the loop, so one run reports all wrong rows, each named by
    // its text.
    for (const auto& test : cases)
        EXPECT_EQ(test.got, test.expected) << test.what;
    // Modes 0 to 3 must survive being written and read. The table above covers the numbers outside
    // them, -1 and 7, which are written as "UnDef".
    for (int mode = 0; mode <= 3; ++mode)
        EXPECT_EQ(StringToCutPlaneMode(CutPlaneModeToString(mode)), mode);
}

// Not the inverse of ViewTypeToSliceType: slice type 8 lists Oblique here, while the table above
// expects 5 for Oblique. A slice type with no view gives an empty list, so callers must not take
// the first element unchecked.
TEST(ConversionLists, SliceTypesGiveTheirViewsInOrder) {
    // The order in the vector is part of the check: the first oblique or segment view comes before
    // the second.
    EXPECT_EQ(SliceTypeToViewTypes(6), (std::vector<int>{Oblique1, Oblique2}));
    EXPECT_EQ(SliceTypeToViewTypes(7), (std::vector<int>{Segment1, Segment2}));
    EXPECT_EQ(SliceTypeToViewTypes(8), (std::vector<int>{Oblique}));
    EXPECT_EQ(SliceTypeToViewTypes(11), (std::vector<int>{Orient3}));
    EXPECT_TRUE(SliceTypeToViewTypes(12).empty());
    EXPECT_TRUE(SliceTypeToViewTypes(0).empty());
}

// Walks the maximised modes as one unbroken run, so a mode added inside it needs a view type too.
// For all views but the axial one the way back must give the same mode.
TEST(ConversionLists, EveryMaximisedModeComesBackFromItsViewType) {
    for (int mode = VeloViewMode::FirstMaximised; mode <= VeloViewMode::LastMaximised; ++mode) {
        const int viewType = MaximisedViewModeToViewType(mode);
        // Stops the test at once, as the checks below mean nothing for view type 0.
        ASSERT_NE(viewType, 0) << mode;
        // The axial view's maximised mode depends on where it is maximised from.
        if (viewType != Axial) {
            // The zeros stand for no current mode and no layout, so these view types must find
            // their maximised mode without either. The axial view cannot: the table above has
            // 16388, 16389, 16403 and 16404 for it.
            EXPECT_EQ(ViewTypeToMaximisedViewMode(viewType, 0, 0), mode);
        }
        // Holds for the axial view too: a maximised mode must count its own view among those it
        // shows.
        EXPECT_TRUE(IsViewTypeInViewMode(mode, viewType)) << mode;
    }
}

// Codes 1 and 7 share the letter L, so a code cannot be recovered from its letter. The two numbers
// next to the range, -1 and 8, give a dash and not an empty text.
TEST(OrientationLetters, CodesZeroToSevenHaveLettersAndOthersADash) {
    const std::string letters[] = {"R", "L", "A", "P", "F", "H", "B", "L"};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(OrientationCodeToLetter(code), letters[code]) << code;
    EXPECT_EQ(OrientationCodeToLetter(8), "-");
    EXPECT_EQ(OrientationCodeToLetter(-1), "-");
}

} // namespace
