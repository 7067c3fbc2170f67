/*
 * Checks code sequence items, which carry a code value, scheme designator and meaning for one
 * enumerator, and the references built on them. Regions, teeth and purposes go in as enumerators
 * and are read back through their code, so shared codes and unlisted values matter. The later
 * tests cover instance, series, image and zone references: when each is null, what it prints, and
 * how a series looks up its instances and their frames. Each test builds its own objects, so they
 * do not depend on order.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/ImageReferenceDataType.h"
#include "DataTypes/ImageZoneDataType.h"
#include "DataTypes/RelatedSeriesDataType.h"
#include "DataTypes/SeriesReferenceDataType.h"
#include "DataTypes/ToothNumber.h"

using namespace Orvane::DataModule;

namespace {
// Lets a test name a region by its number, including numbers outside the table such as 207.
AnatomicRegion::Enum Region(int value) {
    return static_cast<AnatomicRegion::Enum>(value);
}

// Fills both the class and the UID, because AddInstance refuses a reference that has neither.
InstanceReferenceDataType Instance(const std::string& uid) {
    InstanceReferenceDataType reference;
    reference.m_SOPClass.FromString("1.2.840.10008.5.1.4.1.1.2");
    reference.m_SOPInstanceUID.SetValue(uid);
    return reference;
}
} // namespace

TEST(AnatomicRegions, SharedCodesReadBackAsTheLowestValue) {
    // Each pair is a value and what it reads back as. 36 and 107 carry the same code as 13, so
    // both come back as 13.
    const std::pair<int, int> shared[] = {{8, 5},    {29, 6},   {121, 12}, {36, 13}, {107, 13}, {153, 16},
                                          {193, 17}, {177, 19}, {81, 20},  {73, 30}, {76, 38},  {98, 38}};
    for (const auto& [value, readBack] : shared) {
        CodeSequenceEnumeratedDataType<AnatomicRegion> item(Region(value));
        // The item is built from 8 yet answers 5: its enumerator follows the code it holds, not
        // the value it was given.
        EXPECT_EQ(item.GetEnum(), readBack) << "region " << value;
    }
    for (int value = 1; value < AnatomicRegion::RowCount; ++value) {
        const AnatomicRegion::Enum back =
            AnatomicRegion::FromCodeValue(AnatomicRegion::ToCodeValue(Region(value), ""));
        // For a shared code the lookup may land on an earlier row but not a later one, and the
        // code must then be identical.
        EXPECT_LE(back, value);
        EXPECT_EQ(AnatomicRegion::ToCodeValue(back, ""), AnatomicRegion::ToCodeValue(Region(value), ""));
        EXPECT_EQ(AnatomicRegion::ToCodingSchemeDesignator(Region(value)), "SRT");
    }
}

TEST(AnatomicRegions, TextsOfTheItemAndOfTheTable) {
    CodeSequenceEnumeratedDataType<AnatomicRegion> jaws(AnatomicRegion::MaxillaAndMandible);
    EXPECT_EQ(jaws.ToString(), "'T-D1217' (Maxilla and mandible [SRT])");
    EXPECT_TRUE(jaws.m_CodingSchemeVersion.IsNull());

    EXPECT_EQ(AnatomicRegion::ToName(Region(118)), "Hand [SRT]");
    EXPECT_EQ(AnatomicRegion::ToName(AnatomicRegion::Unknown), "Unknown []");
    EXPECT_EQ(AnatomicRegion::ToName(Region(207)), "Unknown [???]");
    EXPECT_EQ(AnatomicRegion::ToCodeMeaning(Region(207)), "???");
    EXPECT_EQ(AnatomicRegion::ToDisplay(Region(207), "X"), "'X' (Unknown [???])");
    EXPECT_EQ(AnatomicRegion::ToCodeValue(Region(35), ""), "T-D14000");
    EXPECT_EQ(AnatomicRegion::ToCodeMeaning(Region(151)), "Pelvis and lower extremeties");
}

TEST(AnatomicRegions, OnlyTheExactCodeIsRecognised) {
    // Neither case nor blanks are forgiven, and a prefix does not match: T-D1400 is the code of
    // region 35, T-D14000, without its last digit.
    for (const char* text : {"t-d1217", " T-D1217", "T-D1217 ", "T-D1400", "??", ""}) {
        EXPECT_EQ(AnatomicRegion::FromCodeValue(text), AnatomicRegion::Unknown) << "'" << text << "'";
    }
    EXPECT_EQ(AnatomicRegion::FromCodeValue("T-D14000"), 35);

    CodeSequenceEnumeratedDataType<AnatomicRegion> unknown(AnatomicRegion::Unknown);
    // An item built from Unknown is not null although its code value and designator are empty; its
    // meaning still holds text.
    EXPECT_FALSE(unknown.IsNull());
    EXPECT_EQ(unknown.m_CodeValue.ToString(), "");
    EXPECT_EQ(unknown.m_CodingSchemeDesignator.ToString(), "");
    EXPECT_EQ(unknown.m_CodeMeaning.ToString(), "Unknown");
}

TEST(AnatomicElements, ModifiersGoWithAPartialResetAndTravelWithCopies) {
    AnatomicElementDataType<AnatomicRegion> region(Region(137));
    // Indexes 0 and 3 leave a gap on purpose: the count below is 2, so modifiers are kept by index
    // and unused places are not counted.
    region.m_Modifiers[0].SetValue(AnatomicModifier::Left);
    region.m_Modifiers[3].SetValue(AnatomicModifier::Occlusal);

    AnatomicElementDataType<AnatomicRegion> copy(region);
    // Construction and assignment are separate paths, and both have to carry the modifiers along
    // with the code.
    AnatomicElementDataType<AnatomicRegion> assigned;
    assigned = region;
    for (const auto* element : {&copy, &assigned}) {
        ASSERT_EQ(element->m_Modifiers.Count(), 2u);
        EXPECT_EQ(element->m_Modifiers.GetValue(3).GetEnum(), AnatomicModifier::Occlusal);
        EXPECT_EQ(element->GetEnum(), 137);
    }

    // SetNull(false) drops the modifiers but keeps the code, so the region is still 137; Clear
    // then empties the code too.
    region.SetNull(false);
    EXPECT_EQ(region.m_Modifiers.Count(), 0u);
    EXPECT_EQ(region.GetEnum(), 137);
    region.Clear();
    EXPECT_TRUE(region.IsNull());

    CodeSequenceEnumeratedDataType<AnatomicRegion> plain(Region(137));
    plain.SetNull(false);
    EXPECT_EQ(plain.GetEnum(), 137);

    AnatomicElementDataType<ToothCodeSequenceTable> tooth(ToothNumber::T_11);
    EXPECT_EQ(tooth.GetEnum(), ToothNumber::T_11);
    EXPECT_EQ(tooth.m_CodingSchemeDesignator.ToString(), "SRT");
}

TEST(References, NewReferencesAndTheirNullAndModifiedRules) {
    InstanceReferenceDataType instance;
    RelatedSeriesDataType related;
    SeriesReferenceDataType series;
    EXPECT_TRUE(instance.IsNull() && related.IsNull() && series.IsNull());
    EXPECT_FALSE(instance.IsModified() || related.IsModified() || series.IsModified());
    EXPECT_EQ(instance.ToString(), "WIP....");
    EXPECT_EQ(related.ToString(), "WIP....");
    EXPECT_EQ(series.ToString(), "WIP....");

    instance.SetModified(true);
    EXPECT_TRUE(instance.IsModified()) << "even though its frame list was never read";

    ImageReferenceDataType image;
    // The purpose is printed but does not count towards being non-null.
    image.m_Purpose.SetValue(PurposeOfReference::Localizer);
    EXPECT_TRUE(image.IsNull()) << "a purpose alone";
    EXPECT_EQ(image.ToString(), "WIP.... '121311' (Localizer [DCM])");

    related.m_StudyInstanceUID.SetValue("1.2.3");
    EXPECT_FALSE(related.IsNull());

    ImageZoneDataType zone;
    // A position without a width leaves the zone null.
    zone.m_Position.SetValue(10);
    EXPECT_TRUE(zone.IsNull());
    zone.m_Width.SetValue(20);
    EXPECT_EQ(zone.ToString(), "Position: 10, Width: 20");
}

TEST(References, SeriesRefusesADuplicateInstanceAndFindsFrames) {
    SeriesReferenceDataType series;
    EXPECT_FALSE(series.AddInstance(InstanceReferenceDataType())) << "no class or UID";
    InstanceReferenceDataType first = Instance("1.2.3.1");
    // The literal holds one backslash, giving the two frames 1 and 4.
    first.m_FrameNumbers.FromString("1\\4");
    ASSERT_TRUE(series.AddInstance(first));
    ASSERT_TRUE(series.AddInstance(Instance("1.2.3.2")));
    // This reference has no frame list, unlike the first one with the same class and UID, and is
    // still refused: frames do not make an instance distinct.
    EXPECT_FALSE(series.AddInstance(Instance("1.2.3.1")));
    EXPECT_EQ(series.m_Instances.Count(), 2u);
    EXPECT_TRUE(series.m_Instances.Contains(1));

    EXPECT_TRUE(series.ContainsInstance(UIDDataType("1.2.3.2")));
    EXPECT_FALSE(series.ContainsInstance(UIDDataType("1.2.3.9")));
    EXPECT_TRUE(series.ContainsFrame(UIDDataType("1.2.3.1"), 4));
    EXPECT_FALSE(series.ContainsFrame(UIDDataType("1.2.3.1"), 2));
    // A missing frame list matches no frame here, not even number 0.
    EXPECT_FALSE(series.ContainsFrame(UIDDataType("1.2.3.2"), 0)) << "no frame list";
}

TEST(References, PurposeCodes) {
    CodeSequenceEnumeratedDataType<PurposeOfReference> localizer(PurposeOfReference::Localizer);
    EXPECT_EQ(localizer.m_CodeValue.ToString(), "121311");
    EXPECT_EQ(localizer.m_CodingSchemeDesignator.ToString(), "DCM");
    EXPECT_EQ(localizer.m_CodeMeaning.ToString(), "Localizer");
    // Both 0 and the unlisted 40 give empty codes with the meaning Unknown.
    for (const int value : {0, 40}) {
        CodeSequenceEnumeratedDataType<PurposeOfReference> other(
            static_cast<PurposeOfReference::Enum>(value));
        EXPECT_EQ(other.m_CodeValue.ToString(), "");
        EXPECT_EQ(other.m_CodingSchemeDesignator.ToString(), "");
        EXPECT_EQ(other.m_CodeMeaning.ToString(), "Unknown");
    }
    EXPECT_EQ(PurposeOfReference::FromCodeValue("??"), PurposeOfReference::Unknown);
    EXPECT_EQ(PurposeOfReference::FromCodeValue("121358"), PurposeOfReference::ForProcessingPredecessor);
}
