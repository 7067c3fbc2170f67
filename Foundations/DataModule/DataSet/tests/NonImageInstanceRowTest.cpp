/*
 * Checks the data rows for DICOM objects that are not images: raw data, encapsulated PDF,
 * presentation states and reports. The first half is data: sets of lambdas fill a row, confirm the
 * values and confirm the empty state, and a table joins them to each row class for the shared
 * parameterized checks. Separate tests then cover what differs by class, such as a preset or
 * generated value that outlives clearing or assignment. The last half builds a small patient data
 * set in a fixture and checks how a presentation state records, refuses and finds references to
 * its images.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataSet/EncapsulatedPDFDataRow.h"
#include "DataSet/GrayscalePresentationStateDataRow.h"
#include "DataSet/InstanceDataTable.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/VantelReportDataRow.h"
#include "InstanceRowClassChecks.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::Testing;

namespace {

// The lambdas come in a fixed order: fill the row, test that the filled values are there, test
// that the row is empty. The second must accept what the first wrote, so a field added to one
// belongs in the other, and in the third if clearing is to be covered.
const ClassValues kRawData = {
    "raw data",
    [](InstanceDataRow& row) {
        auto& raw = As<RawDataDataRow>(row);
        raw.m_ContentDateTime.FromString("20240102103000");
        raw.m_CreatorVersionUID.SetValue("1.2.826.0.1.50");
        raw.m_XRayTubeCurrentInuA.SetValue(6000.0);
        // Index 15 is the last cell of a four by four matrix counted row by row (3 * 4 + 3), so a
        // matrix with too few cells would show up here.
        raw.m_ImageToEquipmentMappingMatrix[15].SetValue(1.0);
        // The backslash separates the values of a multi-valued DICOM string. These six parts give
        // the Count() of 6 checked below.
        raw.m_ImageOrientationPatient.FromString("1\\0\\0\\0\\1\\0");
        raw.m_SliceThickness.SetValue(0.15);
        raw.m_AnatomicRegionSequence.SetValue(AnatomicRegion::Maxilla);
        raw.m_AnatomicRegionSequence.m_Modifiers[0].SetValue(AnatomicModifier::Right);
        raw.m_PrimaryAnatomicStructureSequence[0].SetValue(ToothNumber::T_11);
        raw.m_IconImage.m_Rows.SetValue(64);
        raw.m_IconImage.m_PixelData = PointerDataType(std::string(64, 'i'));
    },
    [](const InstanceDataRow& row) {
        const auto& raw = As<RawDataDataRow>(row);
        return raw.m_ContentDateTime.ToString() == "20240102103000" &&
               raw.m_CreatorVersionUID == std::string("1.2.826.0.1.50") && raw.m_XRayTubeCurrentInuA == 6000.0 &&
               raw.m_ImageToEquipmentMappingMatrix.GetValue(15) == 1.0 &&
               raw.m_ImageOrientationPatient.Count() == 6 && raw.m_SliceThickness == 0.15 &&
               raw.m_AnatomicRegionSequence.GetEnum() == AnatomicRegion::Maxilla &&
               raw.m_AnatomicRegionSequence.m_Modifiers.Count() == 1 &&
               raw.m_PrimaryAnatomicStructureSequence.GetValue(0).GetEnum() == ToothNumber::T_11 &&
               raw.m_IconImage.m_Rows == 64 && raw.m_IconImage.m_PixelData.GetBytes() == std::string(64, 'i') &&
               raw.m_IconImage.m_Icon;
    },
    [](const InstanceDataRow& row) {
        const auto& raw = As<RawDataDataRow>(row);
        // Null and zero are different states: m_KVP is null, yet GetValue() still returns 0.0. In
        // the same way the matrix reports 4 rows while holding no values, and m_IconImage.m_Icon
        // is true both here and in the filled row, so it says nothing about whether an icon is
        // present.
        return raw.m_ContentDateTime.IsNull() && raw.m_AcquisitionDateTime.IsNull() &&
               raw.m_CreatorVersionUID.IsNull() && raw.m_KVP.IsNull() && raw.m_KVP.GetValue() == 0.0 &&
               raw.m_XRayTubeCurrentInuA.IsNull() && raw.m_ImageToEquipmentMappingMatrix.Count() == 0 &&
               raw.m_ImageToEquipmentMappingMatrix.Rows() == 4 && raw.m_ImagePositionPatient.Count() == 0 &&
               raw.m_ImageOrientationPatient.Count() == 0 && raw.m_PixelSpacing.Count() == 0 &&
               raw.m_SliceThickness.IsNull() && raw.m_AnatomicRegionSequence.IsNull() &&
               raw.m_AnatomicRegionSequence.m_Modifiers.Count() == 0 &&
               raw.m_PrimaryAnatomicStructureSequence.Count() == 0 && raw.m_IconImage.IsNull() &&
               raw.m_IconImage.m_Rows.IsNull() && raw.m_IconImage.m_Icon;
    },
};

// Works through the EncapsulatedDocumentDataRow base, so the set does not depend on the PDF class.
// It has a fourth lambda because a new PDF row differs from an emptied one: its MIME type is
// already set.
const ClassValues kDocument = {
    "encapsulated document",
    [](InstanceDataRow& row) {
        auto& document = As<EncapsulatedDocumentDataRow>(row);
        document.m_DocumentTitle.SetValue("implant plan");
        // Differs from the preset "application/pdf", so the check cannot pass on the value a new
        // row already has.
        document.m_MIMETypeOfEncapsulatedDocument.SetValue("text/plain");
        document.m_EncapsulatedDocument = PointerDataType(std::string("plan"));
    },
    [](const InstanceDataRow& row) {
        const auto& document = As<EncapsulatedDocumentDataRow>(row);
        return document.m_DocumentTitle.ToString() == "implant plan" &&
               document.m_MIMETypeOfEncapsulatedDocument.ToString() == "text/plain" &&
               document.m_EncapsulatedDocument.GetBytes() == "plan";
    },
    [](const InstanceDataRow& row) {
        const auto& document = As<EncapsulatedDocumentDataRow>(row);
        return document.m_DocumentTitle.IsNull() && document.m_MIMETypeOfEncapsulatedDocument.IsNull() &&
               document.m_MIMETypeOfEncapsulatedDocument.ToString().empty() &&
               document.m_EncapsulatedDocument.IsNull();
    },
    // A new PDF row knows its MIME type.
    [](const InstanceDataRow& row) {
        const auto& document = As<EncapsulatedDocumentDataRow>(row);
        return document.m_DocumentTitle.IsNull() && !document.m_MIMETypeOfEncapsulatedDocument.IsNull() &&
               document.m_MIMETypeOfEncapsulatedDocument.ToString() == "application/pdf" &&
               document.m_EncapsulatedDocument.IsNull();
    },
};

const ClassValues kPresentationState = {
    "presentation state",
    [](InstanceDataRow& row) {
        auto& state = As<PresentationStateDataRow>(row);
        state.m_ContentLabel.SetValue("MEASURES");
        // One component of one representation is enough to make the whole name non-null, which is
        // what the next lambda tests.
        state.m_ContentCreatorName.GetRepresentation(0)[PersonNameComponent::FamilyName].SetValue("Roe");
    },
    [](const InstanceDataRow& row) {
        const auto& state = As<PresentationStateDataRow>(row);
        return state.m_ContentLabel.ToString() == "MEASURES" && !state.m_ContentCreatorName.IsNull();
    },
    [](const InstanceDataRow& row) {
        const auto& state = As<PresentationStateDataRow>(row);
        return state.m_ContentLabel.IsNull() && state.m_ContentCreatorName.IsNull();
    },
};

// Holds just what the grayscale class adds. The label and creator name are covered by
// kPresentationState, and the table below lists both sets for this class.
const ClassValues kGrayscalePresentationState = {
    "grayscale presentation state",
    [](InstanceDataRow& row) {
        auto& state = As<GrayscalePresentationStateDataRow>(row);
        // The non-const operator[] creates a missing entry and returns the existing one on later
        // use, so this line and the next fill the same series reference. The const checks read
        // through GetValue() instead.
        state.m_ReferencedSeriesSequence[0].m_SeriesInstanceUID.SetValue("1.2.3");
        state.m_ReferencedSeriesSequence[0].m_Instances[0].m_SOPInstanceUID.SetValue("1.2.3.1");
        state.m_ReferencedSeriesSequence[1].m_SeriesInstanceUID.SetValue("1.2.4");
    },
    [](const InstanceDataRow& row) {
        const auto& state = As<GrayscalePresentationStateDataRow>(row);
        return state.m_ReferencedSeriesSequence.Count() == 2 &&
               state.m_ReferencedSeriesSequence.GetValue(0).ContainsInstance(UIDDataType("1.2.3.1")) &&
               state.m_ReferencedSeriesSequence.GetValue(1).m_SeriesInstanceUID == std::string("1.2.4");
    },
    [](const InstanceDataRow& row) {
        return As<GrayscalePresentationStateDataRow>(row).m_ReferencedSeriesSequence.Count() == 0;
    },
};

const ClassValues kReport = {
    "report",
    [](InstanceDataRow& row) {
        auto& report = As<VantelReportDataRow>(row);
        // Two numbers split at the backslash, hence the Count() of 2 on the box's numbers below.
        report.m_Pages[0].ImageBoxes[0].GetNumbers().FromString("1\\2");
        // Looks like a statement without effect, but indexing creates page 2 and its text box 1.
        // Page 1 is skipped on purpose: Count() is then 2 for the keys 0 and 2, so it counts the
        // entries held and is not the highest key plus one.
        report.m_Pages[2].TextBoxes[1];
    },
    [](const InstanceDataRow& row) {
        const auto& report = As<VantelReportDataRow>(row);
        return report.m_Pages.Count() == 2 && report.m_Pages.GetValue(0).ImageBoxes.Count() == 1 &&
               report.m_Pages.GetValue(0).ImageBoxes.GetValue(0).GetNumbers().Count() == 2 &&
               report.m_Pages.GetValue(2).TextBoxes.GetValue(1).GetKind() == 2;
    },
    [](const InstanceDataRow& row) { return As<VantelReportDataRow>(row).m_Pages.Count() == 0; },
};

// One entry per concrete row class. The value sets run from the common instance values to those of
// the class itself, and the Assign instantiation must name the same class as the SOP class and row
// type beside it. To cover a new class, add its value set above and an entry here.
const InstanceRowClass kNonImageClasses[] = {
    {"RawData", SOPClass::RawDataStorage, DataRowType::RawData, DataRowCategory::RawData,
     {kInstanceValues, kRawData}, 1, &InstanceDataTable::Assign<RawDataDataRow>},
    {"EncapsulatedPDF", SOPClass::EncapsulatedPDFStorage, DataRowType::EncapsulatedPDFDocument,
     DataRowCategory::EncapsulatedDocument, {kInstanceValues, kDocument}, 0,
     &InstanceDataTable::Assign<EncapsulatedPDFDataRow>},
    {"GrayscalePresentationState", SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass,
     DataRowType::GrayscalePresentationState, DataRowCategory::PresentationState,
     {kInstanceValues, kPresentationState, kGrayscalePresentationState}, 1,
     &InstanceDataTable::Assign<GrayscalePresentationStateDataRow>},
    {"VantelReport", SOPClass::VantelReportSOPClass, DataRowType::VantelReport, DataRowCategory::Report,
     {kInstanceValues, kReport}, 1, &InstanceDataTable::Assign<VantelReportDataRow>},
};

} // namespace

// The entry's name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(NonImageInstances, InstanceRowClasses, ::testing::ValuesIn(kNonImageClasses),
                         [](const auto& info) { return std::string(info.param.name); });

// The generated UID acts as the fallback behind a null value. Setting "1.2.826.0.1.50" hides it,
// Clear(false) makes the field null again, and GetValue() then returns the generated UID. Code
// that needs to know whether a UID was really set must ask IsNull().
TEST(RawDataRow, ClearAndANullSourceUIDLeaveTheGeneratedOne) {
    RawDataDataRow row;
    const std::string generated = row.m_CreatorVersionUID.GetValue();
    row.m_CreatorVersionUID.SetValue("1.2.826.0.1.50");
    row.Clear(false);
    EXPECT_TRUE(row.m_CreatorVersionUID.IsNull());
    EXPECT_EQ(row.m_CreatorVersionUID.GetValue(), generated);

    RawDataDataRow source;
    source.m_KVP.SetValue(80.0);
    // The source's own UID is null, so assignment must carry over the 80.0 without disturbing the
    // UID the target falls back to.
    row = source;
    EXPECT_EQ(row.m_CreatorVersionUID.GetValue(), generated) << "a null source UID leaves the target's";
    EXPECT_EQ(row.m_KVP.GetValue(), 80.0);
}

// The MIME type is preset as a value, not as a default. That is why Clear(false) has to leave it
// alone, and why Clear(true) ends in a null field that reads as "" and not as "application/pdf".
TEST(EncapsulatedPDFRow, KeepsItsMIMETypeUntilItsBaseValuesAreCleared) {
    EncapsulatedPDFDataRow row;
    EXPECT_EQ(row.m_MIMETypeOfEncapsulatedDocument.GetDefault(), "") << "only the value is preset";
    row.Clear(false);
    EXPECT_FALSE(row.m_MIMETypeOfEncapsulatedDocument.IsNull());
    EXPECT_EQ(row.m_MIMETypeOfEncapsulatedDocument.ToString(), "application/pdf");

    EncapsulatedPDFDataRow source;
    source.m_MIMETypeOfEncapsulatedDocument.SetValue("application/x-pdf");
    row = source;
    EXPECT_EQ(row.m_MIMETypeOfEncapsulatedDocument.ToString(), "application/x-pdf") << "assignment copies it";
    row.Clear(true);
    EXPECT_TRUE(row.m_MIMETypeOfEncapsulatedDocument.IsNull());
    EXPECT_EQ(row.m_MIMETypeOfEncapsulatedDocument.ToString(), "");
}

// Assignment replaces the pages and does not merge them. The target starts with pages 1 and 2 and
// ends with the source's 0 and 2. Page 2 exists on both sides, so it shows that a shared key does
// not keep the old boxes: image box 5 goes and text box 3 arrives under its own key.
TEST(ReportRow, CopiedPagesReplaceEveryPageOfTheTarget) {
    VantelReportDataRow source;
    source.m_Pages[0].ImageBoxes[0];
    source.m_Pages[0].TextBoxes[0];
    source.m_Pages[2].TextBoxes[3];
    VantelReportDataRow target;
    target.m_Pages[1].ImageBoxes[0];
    target.m_Pages[2].ImageBoxes[5];
    target = source;

    std::string keys;
    for (const auto& page : target.m_Pages.GetValues()) {
        keys += std::to_string(page.first) + " ";
    }
    EXPECT_EQ(keys, "0 2 ");
    EXPECT_EQ(target.m_Pages.GetValue(0).ImageBoxes.Count(), 1u);
    EXPECT_EQ(target.m_Pages.GetValue(0).TextBoxes.Count(), 1u);
    EXPECT_EQ(target.m_Pages.GetValue(2).ImageBoxes.Count(), 0u) << "the target's page 2 is gone";
    EXPECT_TRUE(target.m_Pages.GetValue(2).TextBoxes.Contains(3));
    EXPECT_EQ(DataRowTypeToString(target.GetRowType()), "Vantel Report");
}

// A presentation state with the images of a patient data set it can reference.
class PresentationStateReferences : public ::testing::Test {
protected:
    // Builds the tree from the top down, since each Add call takes the parent row. The images and
    // the state get separate series of one study. Checks here are EXPECT_ because googletest's
    // ASSERT_ macros return from the function and cannot be used in a constructor.
    PresentationStateReferences() {
        PatientDataRow* patient = m_Set.NewPatientRow();
        EXPECT_TRUE(m_Set.AddPatient(patient, false));
        StudyDataRow* study = m_Set.NewStudyRow();
        EXPECT_TRUE(m_Set.AddStudy(patient, study, false));
        m_Series = m_Set.NewSeriesRow(SOPClass::CTImageStorage);
        m_Series->m_SeriesInstanceUID.SetValue("1.2.3");
        EXPECT_TRUE(m_Set.AddSeries(study, m_Series, false));
        SeriesDataRow* states = m_Set.NewSeriesRow(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
        EXPECT_TRUE(m_Set.AddSeries(study, states, false));
        // The data set chooses the row class from the SOP class, and the cast gives null if it
        // chose another one.
        m_State = dynamic_cast<GrayscalePresentationStateDataRow*>(
            m_Set.NewInstanceRow(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass));
        EXPECT_NE(m_State, nullptr);
        EXPECT_TRUE(m_Set.AddInstance(states, m_State, false));
    }

    // Each call makes a new row and adds it to the CT series, so call it once per UID and keep the
    // pointer if the image is needed again.
    InstanceDataRow* Image(const char* uid) {
        InstanceDataRow* image = m_Set.NewInstanceRow(SOPClass::CTImageStorage);
        image->m_SOPInstanceUID.SetValue(uid);
        EXPECT_TRUE(m_Set.AddInstance(m_Series, image, false));
        return image;
    }
    // The keys of the series references, and of the images of each.
    std::string Keys() const {
        // For example "0:01 1:0 " means series reference 0 with images 0 and 1, then series
        // reference 1 with image 0. Image keys are written without a separator, so the text is
        // clear only while they have one digit.
        std::string keys;
        for (const auto& series : m_State->m_ReferencedSeriesSequence.GetValues()) {
            keys += std::to_string(series.first) + ":";
            for (const auto& image : series.second.m_Instances.GetValues()) {
                keys += std::to_string(image.first);
            }
            keys += " ";
        }
        return keys;
    }

    // The rows below are made by this data set and nothing here deletes them, so the pointers are
    // for use during the fixture's life.
    PatientDataSet m_Set;
    SeriesDataRow* m_Series = nullptr;
    GrayscalePresentationStateDataRow* m_State = nullptr;
};

TEST_F(PresentationStateReferences, GroupsImagesBySeriesInTheOrderMet) {
    ASSERT_TRUE(m_State->AddReferencedImage(*Image("1.2.3.1")));
    // Same series as the first image, so it becomes image 1 under series reference 0. It is
    // limited to frame 2, which the queries at the end of the test rely on.
    ASSERT_TRUE(m_State->AddReferencedImage(*Image("1.2.3.2"), 2u));
    EXPECT_EQ(Keys(), "0:01 ");
    const SeriesReferenceDataType& first = m_State->m_ReferencedSeriesSequence.GetValue(0);
    EXPECT_EQ(first.m_SeriesInstanceUID.GetValue(), "1.2.3");
    EXPECT_EQ(first.m_Instances.GetValue(1).m_SOPClass.GetValue(), SOPClass::CTImageStorage);

    // This overload takes bare UIDs. No series "1.2.4" was added to the data set, so a reference
    // does not need a matching row there.
    ASSERT_TRUE(m_State->AddReferencedImage(UIDDataType("1.2.4"), UIDDataType("1.2.4.1"),
                                            SOPClass::DigitalXRayImageStorage_ForPresentation));
    EXPECT_EQ(Keys(), "0:01 1:0 ");
    EXPECT_EQ(m_State->m_ReferencedSeriesSequence.GetValue(0).m_SeriesInstanceUID.GetValue(), "1.2.3");
    EXPECT_EQ(m_State->m_ReferencedSeriesSequence.GetValue(1).m_SeriesInstanceUID.GetValue(), "1.2.4");

    // The data set finds the state through the images it references.
    DataCollection<InstanceDataRow*> states;
    ASSERT_TRUE(m_Set.GetPresentationStates(UIDDataType("1.2.3.2"), 2u, states));
    EXPECT_TRUE(states.Contains(m_State));
    // Frame 3 is not referenced. The call still returns true, and the collection that held m_State
    // is now empty, so test the count and not the return value to learn whether a state was found.
    ASSERT_TRUE(m_Set.GetPresentationStates(UIDDataType("1.2.3.2"), 3u, states));
    EXPECT_EQ(states.GetCount(), 0u);
}

// An image is unique within its series reference, not within the state. The second attempt with
// frame 4 is refused and not merged into the first, while the same image UID under "1.2.9" opens
// series reference 1.
TEST_F(PresentationStateReferences, RefusesAnImageTwiceInASeriesAndChangesNothing) {
    const UIDDataType series("1.2.3");
    const UIDDataType image("1.2.3.1");
    ASSERT_TRUE(m_State->AddReferencedImage(series, image, SOPClass::CTImageStorage));
    EXPECT_FALSE(m_State->AddReferencedImage(series, image, SOPClass::CTImageStorage, 4u))
        << "refused even with frame numbers of its own";
    EXPECT_TRUE(m_State->AddReferencedImage(UIDDataType("1.2.9"), image, SOPClass::CTImageStorage))
        << "another series may reference the same image";
    EXPECT_EQ(Keys(), "0:0 1:0 ");

    // Without an instance UID: refused before any series reference is made, so that no series
    // without images is ever written.
    EXPECT_FALSE(m_State->AddReferencedImage(UIDDataType("1.2.10"), UIDDataType(), SOPClass::CTImageStorage));
    InstanceDataRow* unnamed = m_Set.NewInstanceRow(SOPClass::CTImageStorage);
    ASSERT_TRUE(m_Set.AddInstance(m_Series, unnamed, false));
    EXPECT_FALSE(m_State->AddReferencedImage(*unnamed));
    EXPECT_FALSE(m_State->IsImageReferenced(*unnamed)) << "a null UID matches nothing";
    // Unchanged after both refusals. A series reference left behind for "1.2.10" would appear here
    // as an extra "2: ".
    EXPECT_EQ(Keys(), "0:0 1:0 ");
}

TEST_F(PresentationStateReferences, ANewSeriesNeverTakesTheKeyOfOneAlreadyHeld) {
    // As a reader may leave them: one series reference, under a key past a gap.
    m_State->m_ReferencedSeriesSequence[2].m_SeriesInstanceUID.SetValue("1.2.9");
    ASSERT_TRUE(m_State->AddReferencedImage(*Image("1.2.3.1")));
    // The new series takes 3, one past the highest key, and does not fill the gap at 0 or 1. A key
    // taken from the count could collide: with a single entry under key 1 the count is also 1, and
    // indexing would return the entry already held.
    EXPECT_EQ(Keys(), "2: 3:0 ");
    EXPECT_EQ(m_State->m_ReferencedSeriesSequence.GetValue(2).m_SeriesInstanceUID.GetValue(), "1.2.9");
}

// No frame numbers means the whole image, so frames 1 and 250 both match. An image referenced with
// frame 3 matches 3 and not 4.
TEST_F(PresentationStateReferences, AnImageWithoutFrameNumbersAppliesToEveryFrame) {
    InstanceDataRow* whole = Image("1.2.3.1");
    InstanceDataRow* single = Image("1.2.3.2");
    ASSERT_TRUE(m_State->AddReferencedImage(*whole));
    ASSERT_TRUE(m_State->AddReferencedImage(*single, 3u));
    struct Case {
        const InstanceDataRow* image;
        unsigned int frame;
        bool referenced;
    };
    const Case cases[] = {
        {whole, 1u, true}, {whole, 250u, true}, {single, 3u, true}, {single, 4u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image->m_SOPInstanceUID.GetValue() + " frame " + std::to_string(c.frame));
        EXPECT_EQ(m_State->IsImageReferenced(*c.image, c.frame), c.referenced);
        EXPECT_EQ(m_State->IsImageReferenced(c.image->m_SOPInstanceUID, c.frame), c.referenced);
        // Without a frame the question is whether the image is referenced at all, so this holds
        // even for the case where frame 4 is not.
        EXPECT_TRUE(m_State->IsImageReferenced(*c.image));
    }
    EXPECT_FALSE(m_State->IsImageReferenced(UIDDataType("1.2.3.3")));
    EXPECT_FALSE(m_State->IsImageReferenced(UIDDataType("1.2.3.3"), 1u));
}

// Both rows have an instance UID, so the refusals come from the missing series and not from a null
// UID. One row was built outside any data set; the other was made by it but not yet added to a
// series.
TEST_F(PresentationStateReferences, AnImageOutsideAPatientDataSetOrSeriesIsRefused) {
    InstanceDataRow loose;
    loose.m_SOPInstanceUID.SetValue("1.2.3.7");
    EXPECT_FALSE(m_State->AddReferencedImage(loose));
    EXPECT_FALSE(m_State->AddReferencedImage(loose, 1u));

    InstanceDataRow* made = m_Set.NewInstanceRow(SOPClass::CTImageStorage);
    made->m_SOPInstanceUID.SetValue("1.2.3.8");
    // The third way to give frames: a keyed set of numbers instead of a single one. It is held to
    // the same rule.
    PresentationStateDataRow::FrameNumbers frames;
    frames[0].SetValue(1);
    EXPECT_FALSE(m_State->AddReferencedImage(*made, frames)) << "made by the data set, in no series yet";
    // A refused image must not leave an empty series reference behind.
    EXPECT_EQ(m_State->m_ReferencedSeriesSequence.Count(), 0u);
}
