/*
 * Checks when two comparers, one strict and one tolerant about names, take two rows for the same
 * patient, study, series or instance. Rows match only within the same kind and with a usable
 * identifier, so most cases vary one property and hold the others equal. The constructor flag
 * decides whether instances with equal UIDs stay distinct; patient and study matching is tested
 * with it set.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataSet/BasicPatientDataSetComparer.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/LoosyPatientDataSetComparer.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;

namespace {

// A text value of nullptr stays null.
struct Patient {
    const char* id;
    const char* family;
    const char* given;
};

// Sets only the parts that are given, so a case can tell a null field from one holding an empty
// string.
void Fill(PatientDataRow& row, const Patient& patient) {
    if (patient.id != nullptr) {
        row.m_PatientID.SetValue(patient.id);
    }
    // Bound by reference, so the components set below land in the row itself.
    auto& name = row.m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic);
    if (patient.family != nullptr) {
        name[PersonNameComponent::FamilyName].SetValue(patient.family);
    }
    if (patient.given != nullptr) {
        name[PersonNameComponent::GivenName].SetValue(patient.given);
    }
}

struct PatientCase {
    const char* what;
    Patient a;
    Patient b;
    // The answers expected from the strict and the tolerant comparer for the same pair.
    bool basic;
    bool loose;
};

// The tolerant comparer ignores letter case in names and accepts given names that are blank or
// missing on both sides. Neither comparer relaxes the identifier: p1 and P1 are two patients, and
// a null, empty or blank identifier matches nothing, not even its equal.
const PatientCase kPatients[] = {
    {"same identifier and names", {"P1", "Doe", "Jane"}, {"P1", "Doe", "Jane"}, true, true},
    {"given name of a only blanks", {"P1", "Doe", " \t"}, {"P1", "Doe", " \t"}, false, true},
    {"family name in another case", {"P1", "DOE", "Jane"}, {"P1", "Doe", "Jane"}, false, true},
    {"given names missing", {"P1", "Doe", nullptr}, {"P1", "Doe", nullptr}, false, true},
    {"other identifier", {"P1", "Doe", "Jane"}, {"P2", "Doe", "Jane"}, false, false},
    {"identifier in another case", {"p1", "Doe", "Jane"}, {"P1", "Doe", "Jane"}, false, false},
    // Patients without a real identifier are told apart, or their studies would be mixed.
    {"empty identifiers", {"", "Doe", "Jane"}, {"", "Doe", "Jane"}, false, false},
    {"identifiers of blanks", {"  ", "Doe", "Jane"}, {"  ", "Doe", "Jane"}, false, false},
    {"identifiers of line ends", {"\r\n", "Doe", "Jane"}, {"\r\n", "Doe", "Jane"}, false, false},
    {"identifiers not set", {nullptr, "Doe", "Jane"}, {nullptr, "Doe", "Jane"}, false, false},
    {"one identifier not set", {nullptr, "Doe", "Jane"}, {"P1", "Doe", "Jane"}, false, false},
};

} // namespace

TEST(PatientComparers, MatchPatientsByIdentifierAndNames) {
    const BasicPatientDataSetComparer basic(true);
    const LoosyPatientDataSetComparer loose(true);
    for (const PatientCase& c : kPatients) {
        // Names the failing case in the output, since all cases share the two expectations below.
        SCOPED_TRACE(c.what);
        PatientDataRow a;
        PatientDataRow b;
        Fill(a, c.a);
        Fill(b, c.b);
        EXPECT_EQ(basic.Equals(&a, &b), c.basic);
        EXPECT_EQ(loose.Equals(&a, &b), c.loose);
    }
}

TEST(PatientComparers, StudiesAreTheSameOnlyWithOneSetUID) {
    const LoosyPatientDataSetComparer comparer(true);
    StudyDataRow a;
    StudyDataRow b;
    // Two null UIDs are equal as values but identify nothing, so they must not merge two studies.
    EXPECT_FALSE(comparer.Equals(&a, &b)) << "UIDs not set";
    a.m_StudyInstanceUID.SetValue("1.2.3");
    // One UID set and the other still null is no match either.
    EXPECT_FALSE(comparer.Equals(&a, &b));
    b.m_StudyInstanceUID.SetValue("1.2.3");
    EXPECT_TRUE(comparer.Equals(&a, &b));
    // A longer UID that begins with the other one is a different study, so a prefix must not be
    // enough.
    b.m_StudyInstanceUID.SetValue("1.2.3.0");
    EXPECT_FALSE(comparer.Equals(&a, &b));
}

TEST(PatientComparers, SeriesOfDifferentClassesAreNeverTheSame) {
    const LoosyPatientDataSetComparer comparer(true);
    DxSeriesDataRow dx;
    CtSeriesDataRow ct;
    CtSeriesDataRow otherCt;
    // The casts give the list a single element type, which a braced list in a range-based for
    // needs. All three rows get the same UID, so that only the row class can tell them apart.
    for (SeriesDataRow* series : {static_cast<SeriesDataRow*>(&dx), static_cast<SeriesDataRow*>(&ct),
                                  static_cast<SeriesDataRow*>(&otherCt)}) {
        series->m_SeriesInstanceUID.SetValue("1.2.3.4");
    }
    EXPECT_FALSE(comparer.Equals(&dx, &ct));
    EXPECT_TRUE(comparer.Equals(&ct, &otherCt));
    SeriesDataRow unset;
    SeriesDataRow alsoUnset;
    // Same class, but no UID on either side: still no match.
    EXPECT_FALSE(comparer.Equals(&unset, &alsoUnset));
}

TEST(PatientComparers, DistinctInstancesAreNeverTheSame) {
    InstanceDataRow a;
    InstanceDataRow b;
    a.m_SOPInstanceUID.SetValue("1.2.3.4.5");
    b.m_SOPInstanceUID.SetValue("1.2.3.4.5");
    // With the flag set, equal UIDs do not make instances the same; the next two lines show that
    // clearing it lets the UID decide for both comparers.
    EXPECT_FALSE(LoosyPatientDataSetComparer(true).Equals(&a, &b));
    EXPECT_TRUE(LoosyPatientDataSetComparer(false).Equals(&a, &b));
    EXPECT_TRUE(BasicPatientDataSetComparer(false).Equals(&a, &b));
    b.m_SOPInstanceUID.SetValue("1.2.3.4.6");
    EXPECT_FALSE(BasicPatientDataSetComparer(false).Equals(&a, &b));
}

TEST(PatientComparers, OtherFamiliesAndMixedFamiliesAreNeverTheSame) {
    // The flag is cleared here, so a false result cannot come from instances being kept distinct.
    const LoosyPatientDataSetComparer comparer(false);
    Testing::TypedRow<DataRowType::PresentationState> stateA;
    Testing::TypedRow<DataRowType::PresentationState> stateB;
    Testing::TypedRow<DataRowType::GrayscalePresentationState> grayscale;
    Testing::TypedRow<DataRowType::Equipment> equipmentA;
    Testing::TypedRow<DataRowType::Equipment> equipmentB;
    Testing::TypedRow<DataRowType::Report> report;
    EXPECT_FALSE(comparer.Equals(&stateA, &stateB));
    EXPECT_FALSE(comparer.Equals(&stateA, &grayscale));
    EXPECT_FALSE(comparer.Equals(&equipmentA, &equipmentB));
    // Even a row compared with itself is refused, because this kind of row has no rule for a
    // match.
    EXPECT_FALSE(comparer.Equals(&report, &report));

    PatientDataRow patient;
    StudyDataRow study;
    // Patient identifier and study UID hold the same text, so a comparison that looked at the text
    // alone would wrongly match.
    patient.m_PatientID.SetValue("1.2.3");
    study.m_StudyInstanceUID.SetValue("1.2.3");
    EXPECT_FALSE(comparer.Equals(&patient, &study));
    // A null on either side answers false and must not be dereferenced.
    EXPECT_FALSE(comparer.Equals(&patient, nullptr));
    EXPECT_FALSE(comparer.Equals(nullptr, &patient));
}

TEST(PatientComparers, ImagesCompareLikeInstancesAndPresentationStatesNever) {
    ImageDataRow imageA;
    ImageDataRow imageB;
    InstanceDataRow instance;
    PresentationStateDataRow stateA;
    PresentationStateDataRow stateB;
    // One UID for all five rows leaves the row kind and the flag as the only reasons for a
    // different result.
    for (InstanceDataRow* row :
         {static_cast<InstanceDataRow*>(&imageA), static_cast<InstanceDataRow*>(&imageB), &instance,
          static_cast<InstanceDataRow*>(&stateA), static_cast<InstanceDataRow*>(&stateB)}) {
        row->m_SOPInstanceUID.SetValue("1.2.3.4.5");
    }
    for (bool distinct : {true, false}) {
        SCOPED_TRACE(distinct);
        const LoosyPatientDataSetComparer comparer(distinct);
        // Images follow the flag: the same UID matches when distinct is false and not when it is
        // true.
        EXPECT_EQ(comparer.Equals(&imageA, &imageB), !distinct);
        EXPECT_FALSE(comparer.Equals(&imageA, &instance)) << "an image is no general instance";
        // Presentation states stay unequal under both settings, although their UIDs agree.
        EXPECT_FALSE(comparer.Equals(&stateA, &stateB));
    }
}
