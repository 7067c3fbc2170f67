/*
 * Checks patient orientations, which hold one set of direction letters for the rows and one for
 * the columns, and the records of 3D X-ray images built from many members. Orientations are read
 * from text, turned or mirrored, and compared as text again. For the records the tests pin down
 * which members decide whether a record is null, and how the present and shared flags behave apart
 * from the content when a record is copied or emptied. These rules differ between the types, so a
 * change to one can't be carried over to another unchecked.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataTypes/PatientOrientationDataType.h"
#include "DataTypes/XRay3DCraniofacialAcquisitionDataType.h"
#include "DataTypes/XRay3DCraniofacialFunctionalGroupsDataType.h"
#include "DataTypes/XRay3DReconstructionDataType.h"

using namespace Orvane::DataModule;

namespace {
PatientOrientationDataType Orientation(const std::string& text) {
    PatientOrientationDataType orientation;
    orientation.FromString(text);
    return orientation;
}
} // namespace

TEST(PatientOrientation, ReadsAndWritesTheTwoDirections) {
    PatientOrientationDataType orientation = Orientation("L\\P");
    EXPECT_EQ(orientation.GetValue(DirectionAxes::Row).GetPrimary(), PatientOrientation::Left);
    EXPECT_EQ(orientation.GetValue(DirectionAxes::Column).GetPrimary(), PatientOrientation::Posterior);
    EXPECT_EQ(orientation.ToString("\\"), "L\\P");

    // The fourth letter is cut off, not refused, and the column direction after the separator is
    // still read.
    EXPECT_EQ(Orientation("AFHR\\P").ToString("\\"), "AFH\\P") << "three letters at most";

    PatientOrientationDataType lower = Orientation("l\\P");
    const PatientOrientationSetDataType& row = lower.GetValue(DirectionAxes::Row);
    // Letters are matched by case: l is not Left but Unknown, and the original letter is kept for
    // writing and display.
    EXPECT_EQ(row.GetPrimary(), PatientOrientation::Unknown);
    EXPECT_EQ(lower.ToString("\\"), "l\\P");
    EXPECT_EQ(row.ToDisplayString(), "'l' ('l' (Unknown))");

    PatientOrientationSetDataType set;
    set.FromString("AF");
    EXPECT_EQ(set.ToDisplayString(), "'AF' ('A' (Anterior), 'F' (Foot))");
    EXPECT_TRUE(set.Contains(PatientOrientation::Foot));
    set.Clear();
    EXPECT_TRUE(set.IsNull());
    EXPECT_EQ(set.GetLetter(PatientOrientationRank::Tertiary), PatientOrientation::Unknown);
}

TEST(PatientOrientation, TurnsAndMirrors) {
    const PatientOrientationDataType start = Orientation("AF\\R");
    PatientOrientationDataType turned(start);
    // One turn moves the old row to the column and puts the opposite of the old column into the
    // row: AF\R gives L\AF, then PH\L, then R\PH, and the fourth turn is back at AF\R.
    turned.RotateQuarterTurns(1);
    EXPECT_EQ(turned.ToString("\\"), "L\\AF") << "what pointed down now points left";
    turned.RotateQuarterTurns(3);
    EXPECT_EQ(turned.ToString("\\"), "AF\\R");
    for (const int count : {4, -4, 0}) {
        EXPECT_EQ(PatientOrientationDataType(start, count).ToString("\\"), "AF\\R") << count;
    }
    PatientOrientationDataType half(start, 2);
    EXPECT_EQ(half.ToString("\\"), "PH\\L");
    half.RotateQuarterTurns(2);
    EXPECT_EQ(half.ToString("\\"), "AF\\R");
    // Negative counts turn the other way, so -1 must end where 3 does.
    EXPECT_EQ(PatientOrientationDataType(start, -1).ToString("\\"),
              PatientOrientationDataType(start, 3).ToString("\\"));

    // The type of the second argument picks the constructor: an int is a number of quarter turns,
    // a bool mirrors. With true the row is reversed (AF to PH), with false the column (R to L).
    // Passing 1 in place of true would turn the image directions instead.
    EXPECT_EQ(PatientOrientationDataType(start, true).ToString("\\"), "PH\\R");
    EXPECT_EQ(PatientOrientationDataType(start, false).ToString("\\"), "AF\\L");

    // Two empty directions must stay empty when turned; no letter may appear from reversing an
    // unknown one.
    PatientOrientationDataType empty = Orientation("\\");
    empty.RotateQuarterTurns(1);
    EXPECT_TRUE(empty.IsNull());

    PatientOrientationSetDataType primaryOnly;
    primaryOnly.SetValue(PatientOrientation::Head);
    const PatientOrientationSetDataType opposite = primaryOnly.GetOpposite();
    EXPECT_EQ(opposite.ToString(), "F");
    // The opposite is formed letter by letter, and a rank without a letter stays Unknown.
    EXPECT_EQ(opposite.GetLetter(PatientOrientationRank::Secondary), PatientOrientation::Unknown);
}

TEST(XRay3DRecords, NullAndPrivateNullRules) {
    XRay3DCraniofacialAcquisitionDataType acquisition;
    EXPECT_TRUE(acquisition.IsNull() && acquisition.IsPrivateNull());
    // The trajectory version lifts both kinds of null, while the tube voltage below lifts only the
    // ordinary one.
    acquisition.m_TrajectoryVersion.SetValue("2.1");
    EXPECT_FALSE(acquisition.IsNull());
    EXPECT_FALSE(acquisition.IsPrivateNull());
    acquisition.SetNull();
    acquisition.m_KVP.SetValue(90.0);
    EXPECT_FALSE(acquisition.IsNull());
    EXPECT_TRUE(acquisition.IsPrivateNull());
    // The record has no text of its own; the dots merely stand in for its content.
    EXPECT_EQ(acquisition.ToString(), "...");

    XRay3DReconstructionDataType reconstruction;
    reconstruction.m_ReconstructionDescription.SetValue("Volume");
    reconstruction.m_AcquisitionIndex.FromString("1");
    // A description and an acquisition index do not make a reconstruction count as filled, but the
    // application name does.
    EXPECT_TRUE(reconstruction.IsNull());
    reconstruction.m_ApplicationName.SetValue("Viewer");
    EXPECT_FALSE(reconstruction.IsNull());

    XRay3DFrameTypeDataType frameType;
    frameType.m_ReconstructionIndex.SetValue(1);
    EXPECT_TRUE(frameType.IsNull());

    PixelMeasuresDataType measures;
    measures.m_SliceThickness.SetValue(0.2);
    EXPECT_FALSE(measures.IsNull());

    PlanePositionDataType position;
    // Three empty pieces store no elements, so the lines below insert null coordinates through
    // operator[]. The record must be null in both situations, with no elements and with three
    // empty ones.
    position.m_ImagePosition.FromString("\\\\");
    EXPECT_EQ(position.m_ImagePosition.Count(), 0u);
    position.m_ImagePosition[PositionCoordinates::X];
    position.m_ImagePosition[PositionCoordinates::Y];
    position.m_ImagePosition[PositionCoordinates::Z];
    EXPECT_TRUE(position.IsNull()) << "three null coordinates";
}

TEST(XRay3DRecords, PresentFlagIsClearedByNullingAndTakenOverByAssignment) {
    XRay3DCraniofacialAcquisitionDataType source;
    // The flag is set on a record without content, so copying has to carry it even when there is
    // nothing else to copy.
    source.SetPresent(true);
    XRay3DCraniofacialAcquisitionDataType copy;
    copy = source;
    EXPECT_TRUE(copy.IsPresent());
    EXPECT_TRUE(XRay3DCraniofacialAcquisitionDataType(source).IsPresent());
    copy.SetNull();
    EXPECT_FALSE(copy.IsPresent());
}

TEST(FunctionalGroups, FrameAnatomyCountsLateralityAndRegionOnly) {
    FrameAnatomyDataType anatomy;
    anatomy.m_PrimaryAnatomicStructures[0].SetValue(ToothNumber::T_11);
    anatomy.m_AnatomicRegion.m_Modifiers[0].SetValue(AnatomicModifier::Left);
    EXPECT_TRUE(anatomy.IsNull()) << "teeth alone";
    anatomy.m_FrameLaterality.FromString("R");
    EXPECT_FALSE(anatomy.IsNull());

    FrameAnatomyDataType copy;
    copy = anatomy;
    // The copy must include teeth and modifiers although IsNull ignores them; copying only what
    // counts for null would lose them.
    EXPECT_EQ(copy.m_PrimaryAnatomicStructures.GetValue(0).GetEnum(), ToothNumber::T_11);
    EXPECT_EQ(copy.m_AnatomicRegion.m_Modifiers.Count(), 1u);
    anatomy.SetNull();
    EXPECT_EQ(anatomy.m_AnatomicRegion.m_Modifiers.Count(), 0u);
    EXPECT_EQ(anatomy.m_PrimaryAnatomicStructures.Count(), 0u);
}

TEST(FunctionalGroups, SharedGroupIgnoresFrameContentAndKeepsItsFlags) {
    XRay3DCraniofacialFunctionalGroupsDataType group;
    group.m_FrameContent.Item().m_FrameComments.SetValue("first frame");
    EXPECT_FALSE(group.IsNull());
    // No content changes here, only the flag, and the answer of IsNull flips with it. The flag
    // therefore has to be set before the null state of a group is relied on.
    group.SetShared(true);
    EXPECT_TRUE(group.IsNull()) << "frame content belongs to the frames";

    // Three separate present flags are raised: on the group, on the sequence inside it and on the
    // item of that sequence. The copies must carry them at each level.
    group.SetPresent(true);
    group.m_PlanePosition.SetPresent(true);
    group.m_PlanePosition.Item().SetPresent(true);
    XRay3DCraniofacialFunctionalGroupsDataType copy;
    copy = group;
    EXPECT_TRUE(copy.IsShared() && copy.IsPresent());
    EXPECT_TRUE(copy.m_PlanePosition.IsPresent()) << "an empty sequence found in a file is written again";
    EXPECT_TRUE(XRay3DCraniofacialFunctionalGroupsDataType(group).m_PlanePosition.Item().IsPresent());

    group.SetNull();
    // Emptying the group keeps its own flags and that of the sequence, but drops the flag of the
    // item. The acquisition record above behaves differently and loses its present flag in
    // SetNull.
    EXPECT_TRUE(group.IsShared() && group.IsPresent());
    EXPECT_TRUE(group.m_PlanePosition.IsPresent());
    EXPECT_FALSE(group.m_PlanePosition.Item().IsPresent());
    EXPECT_TRUE(group.m_FrameContent.Item().IsNull());
    EXPECT_EQ(group.ToString(), "...");

    CoreMultiCodedStringDataType<XRay3DCraniofacialFunctionalGroupsDataType, unsigned int> perFrame;
    perFrame[0].m_FrameContent.Item().m_FrameComments.SetValue("a");
    // Index 1 is skipped, so the joined text shows an empty place between the two groups.
    perFrame[2].m_FrameContent.Item().m_FrameComments.SetValue("b");
    EXPECT_EQ(perFrame.ToString("\\"), "...\\\\...");
}
