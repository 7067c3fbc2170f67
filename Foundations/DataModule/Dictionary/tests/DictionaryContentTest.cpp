/*
 * Checks the built-in attribute table through the dictionary's shared instance and static lookups,
 * comparing it with literals written here. The first test settles that identifiers run without
 * gaps and that tags are unique, which the later loops up to 2180 take for granted. The others
 * compare chosen rows, the answers for absent keys, the group length rows, the keyword rule and
 * the kept spellings. Lookups run both from identifier to entry and from tag to identifier, so the
 * two indexes are held against one another. The expected counts are literals, so adding or
 * removing a row means changing them here too.
 */
#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

namespace {

// Packs the group into the high half and the element into the low half: TagOf(0x0010, 0x0020)
// gives 0x00100020. The cast comes before the shift because a uint16_t would otherwise be promoted
// to int, where 0xFFFF shifted by 16 does not fit.
constexpr std::uint32_t TagOf(std::uint16_t group, std::uint16_t element) {
    return (static_cast<std::uint32_t>(group) << 16) | element;
}

TEST(DictionaryContent, HoldsContiguousIdentifiersAndDistinctTags) {
    // Identifiers 0 to 2180 make 2181 entries, row 0 being "Unknown". The tag count has to be the
    // same number, or some entry could not be reached by its tag.
    ASSERT_EQ(DicomDictionary::Count(), 2181u);
    ASSERT_EQ(DicomDictionary::Instance()->TagCount(), 2181u);
    // A set of the test's own, so that a repeated tag shows up without relying on the dictionary's
    // tag index.
    std::set<std::uint32_t> tags;
    for (std::int32_t id = 0; id <= 2180; ++id) {
        const DicomAttribute& entry = DicomDictionary::Find(id);
        // A wrong identifier ends the test here, as the checks that follow would then describe
        // some other row.
        ASSERT_EQ(entry.Id, id);
        EXPECT_TRUE(tags.insert(entry.Tag()).second) << "tag repeated at " << id;
        // Closes the round trip from identifier to tag and back. It holds for row 0 as well, whose
        // tag FFFFFFFF leads to identifier 0.
        EXPECT_EQ(DicomDictionary::FindByTag(entry.Tag()).Id, id);
        EXPECT_FALSE(entry.Name.empty()) << id;
    }
    EXPECT_EQ(tags.size(), 2181u);
    EXPECT_EQ(DicomAttributeIdCount, 2181);
}

// One expected row. A null name or keyword means that this column is not compared, while the other
// columns still are.
struct SpotRow {
    std::int32_t id;
    std::uint32_t tag;
    const char* name;
    std::int32_t vr;
    std::int32_t vm;
    bool retired;
    const char* keyword;
};

// Name and keyword are separate expectations because one cannot always be derived from the other:
// row 309 is named "Digital Image Forma tAcquired", yet its keyword is
// "DigitalImageFormatAcquired".
TEST(DictionaryContent, SpotRowsCarryTheirTagNameVrVmAndKeyword) {
    namespace VR = ValueRepresentation;
    namespace VM = ValueMultiplicity;
    // Identifiers are positions in the table, so a row added in the middle would shift those after
    // it and fail the later rows here.
    const SpotRow rows[] = {
        {0, TagOf(0xFFFF, 0xFFFF), "Unknown", VR::UN, VM::_1, true, "Unknown"},
        {1, TagOf(0x0000, 0x0000), "Group Length", VR::UL, VM::_1, false, "GroupLength_0000"},
        {9, TagOf(0x0000, 0x0800), "Data Set Type", VR::US, VM::_1, false, "DataSetType_0000"},
        {27, TagOf(0x0002, 0x0002), "Media Storage SOP Class UID", VR::UI, VM::_1, false,
         "MediaStorageSOPClassUID"},
        {29, TagOf(0x0002, 0x0010), "Transfer Syntax UID", VR::UI, VM::_1, false, "TransferSyntaxUID"},
        {57, TagOf(0x0008, 0x0005), "Specific Character Set", VR::CS, VM::_1_n, false,
         "SpecificCharacterSet"},
        {58, TagOf(0x0008, 0x0008), "Image Type", VR::CS, VM::_1_n, false, "ImageType"},
        {63, TagOf(0x0008, 0x0016), "SOP Class UID", VR::UI, VM::_1, false, "SOPClassUID"},
        {73, TagOf(0x0008, 0x002A), "Acquisition Datetime", VR::DT, VM::_1, false, "AcquisitionDateTime"},
        {82, TagOf(0x0008, 0x0042), "Nuclear MedicineSeries Type", VR::CS, VM::_1, true,
         "NuclearMedicineSeriesType"},
        {199, TagOf(0x0010, 0x0010), "Patient's Name", VR::PN, VM::_1, false, "PatientsName"},
        {200, TagOf(0x0010, 0x0020), "Patient ID", VR::LO, VM::_1, false, "PatientID"},
        {202, TagOf(0x0010, 0x0030), "Patient's Birth Date", VR::DA, VM::_1, false, "PatientsBirthDate"},
        {204, TagOf(0x0010, 0x0040), "Patient's Sex", VR::CS, VM::_1, false, "PatientsSex"},
        {306, TagOf(0x0018, 0x101B), "Hardcopy Device Manfuacturer's Model Name", VR::LO, VM::_1, false,
         "HardcopyDeviceManfuacturersModelName"},
        {309, TagOf(0x0018, 0x1023), "Digital Image Forma tAcquired", VR::LO, VM::_1, false,
         "DigitalImageFormatAcquired"},
        {379, TagOf(0x0018, 0x1153), "Exposure In uAs", VR::IS, VM::_1, false, "ExposureInuAs"},
        {720, TagOf(0x0018, 0x9295), "Chemical Shifts Minimum Integration Limit in ppm", VR::FD, VM::_1,
         false, "ChemicalShiftsMinimumIntegrationLimitInPpm"},
        {721, TagOf(0x0018, 0x9296), "Chemical Shifts Maximum Integration Limit in ppm", VR::FD, VM::_1,
         false, "ChemicalShiftsMaximumIntegrationLimitInPpm"},
        {722, TagOf(0x0018, 0x9240), nullptr, VR::US, VM::_1, false, nullptr},
        {864, TagOf(0x0022, 0x0001), nullptr, VR::US, VM::_2, false, nullptr},
        {865, TagOf(0x0022, 0x0002), nullptr, VR::US, VM::_1, false, nullptr},
        {922, TagOf(0x0028, 0x0106), nullptr, VR::XS, VM::_1, false, nullptr},
        {932, TagOf(0x0028, 0x0402), "Wrong Pixel Spacing Calibration Type (2007)", VR::CS, VM::_1, false,
         "WrongPixelSpacingCalibrationType"},
        {933, TagOf(0x0028, 0x0404), "Wrong Pixel Spacing Calibration Description (2007)", VR::LO,
         VM::_1, false, "WrongPixelSpacingCalibrationDescription"},
        {934, TagOf(0x0028, 0x0A02), "Pixel Spacing Calibration Type", VR::CS, VM::_1, false,
         "PixelSpacingCalibrationType"},
        {935, TagOf(0x0028, 0x0A04), "Pixel Spacing Calibration Description", VR::LO, VM::_1, false,
         "PixelSpacingCalibrationDescription"},
        {952, TagOf(0x0028, 0x1200), "Gray Lookup Table Data", VR::XS, VM::_1_n, true, nullptr},
        {969, TagOf(0x0028, 0x3006), "LUT Data", VR::SW, VM::_1_n, false, "LUTData"},
        {1113, TagOf(0x0040, 0x0295), "Measuring Unit sSequence", VR::SQ, VM::_1, false,
         "MeasuringUnitsSequence"},
        {1264, TagOf(0x0042, 0x0010), nullptr, VR::ST, VM::_1, false, nullptr},
        {1357, TagOf(0x0054, 0x1401), "Dead Time Correction Flag", VR::CS, VM::_1, false,
         "DeadTimeCorrectionFlag"},
        {1358, TagOf(0x0060, 0x0000), "Group Length", VR::UL, VM::_1, false, "GroupLength_0060"},
        {1656, TagOf(0x3006, 0x0085), "ROIObservationLabel", VR::SH, VM::_1, false, nullptr},
        {2015, TagOf(0x4000, 0x0010), "Arbitrary", VR::LT, VM::_1, true, "Arbitrary"},
        {2120, TagOf(0x7FE0, 0x0010), "Pixel Data", VR::OX, VM::_1, false, "PixelData"},
        {2123, TagOf(0xFFFE, 0xE000), "Item", VR::UN, VM::_1, false, "Item"},
        {2125, TagOf(0xFFFE, 0xE0DD), "Sequence Delimitation Item", VR::UN, VM::_1, false, nullptr},
        {2128, TagOf(0x0009, 0x1101), "Pelagor6 Mirror Effect", VR::CS, VM::_1, false,
         "Pelagor6MirrorEffect"},
        {2164, TagOf(0x0009, 0x1193), "Dental Arch Size", VR::US, VM::_2, false, "DentalArchSize"},
        {2165, TagOf(0x0009, 0x1194), "DentalArchShape", VR::CS, VM::_1, false, "DentalArchShape"},
        {2168, TagOf(0x0009, 0x111E), "Isocenter Projection Position in Decimal", VR::DS, VM::_2, false,
         nullptr},
        {2180, TagOf(0x0009, 0x117C), "Holder Position", VR::US, VM::_1, false, "HolderPosition"},
    };
    for (const SpotRow& row : rows) {
        // Adds the identifier to failure messages from this pass, since most of the checks below
        // do not say which row they belong to.
        SCOPED_TRACE(row.id);
        const DicomAttribute& entry = DicomDictionary::Find(row.id);
        EXPECT_EQ(entry.Id, row.id);
        EXPECT_EQ(entry.Tag(), row.tag);
        // A null pointer cannot be compared as text, so rows such as 722 and 864 skip this check.
        if (row.name != nullptr) {
            EXPECT_EQ(entry.Name, row.name);
        }
        // The codes are turned into text so that a failure shows representations such as "CS" and
        // "LO" instead of two numbers. The std::string on one side makes this a comparison of
        // characters, not of pointers.
        EXPECT_EQ(ValueRepresentation::ToString(entry.VR), std::string(ValueRepresentation::ToString(row.vr)));
        EXPECT_EQ(ValueMultiplicity::ToString(entry.VM), std::string(ValueMultiplicity::ToString(row.vm)));
        EXPECT_EQ(entry.Retired, row.retired);
        // Guarded apart from the name, because a row can give one without the other: row 952 has a
        // name but no expected keyword.
        if (row.keyword != nullptr) {
            EXPECT_STREQ(DicomDictionary::Keyword(row.id), row.keyword);
        }
        EXPECT_EQ(DicomDictionary::FindByTag(row.tag).Id, row.id);
    }
    // The identifiers are enumerators named by keyword.
    EXPECT_EQ(DicomAttributeId::PatientsName, 199);
    // Ties the compile-time enumerators to the numbers used in the rows above, where 2120 is also
    // Pixel Data.
    EXPECT_EQ(DicomAttributeId::PixelData, 2120);
    EXPECT_EQ(DicomAttributeId::HolderPosition, 2180);
}

TEST(DictionaryContent, IdentifiersAndTagsOutsideTheTableGiveUnknown) {
    // The reference is kept so that later checks can compare addresses: an absent key has to give
    // this very object, not merely an entry with equal fields.
    const DicomAttribute& unknown = DicomDictionary::Find(0);
    ASSERT_EQ(unknown.Id, 0);
    EXPECT_EQ(unknown.Tag(), 0xFFFFFFFFu);
    EXPECT_EQ(unknown.Name, "Unknown");
    EXPECT_EQ(unknown.VR, ValueRepresentation::UN);
    EXPECT_EQ(unknown.VM, ValueMultiplicity::_1);
    EXPECT_TRUE(unknown.Retired);

    // The values -1 and 2181 lie just outside the valid range of 0 to 2180, and the two INT32
    // limits would expose index arithmetic that overflows.
    for (std::int32_t id : {-1, 2181, 3000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(&DicomDictionary::Find(id), &unknown) << id;

    const std::uint32_t absentTags[] = {
        TagOf(0x0042, 0x0000), // group 0042 has no group length
        TagOf(0x6002, 0x3000), // repeating groups are held once, under 6000
        TagOf(0x5002, 0x0005), TagOf(0x0019, 0x1010), // an unlisted private tag
        TagOf(0x0009, 0x1102), TagOf(0xFFFE, 0x0000), TagOf(0x0001, 0x0000),
    };
    for (std::uint32_t tag : absentTags) {
        // Identifier 0 is the answer for an absent tag, so a caller tells a miss from a listed
        // attribute by comparing with 0.
        EXPECT_EQ(DicomDictionary::Instance()->FindIdByTag(tag), 0) << std::hex << tag;
        EXPECT_EQ(&DicomDictionary::FindByTag(tag), &unknown) << std::hex << tag;
    }
    // Unlike the tags above, this one is held by the table, as the tag of row 0, and it leads to
    // the same object as a miss.
    EXPECT_EQ(&DicomDictionary::FindByTag(0xFFFFFFFFu), &unknown);
    // The keyword lookup falls back in the same way, so a caller gets text for an identifier out
    // of range instead of a null pointer.
    EXPECT_STREQ(DicomDictionary::Keyword(-1), "Unknown");
    EXPECT_STREQ(DicomDictionary::Keyword(2181), "Unknown");
}

TEST(DictionaryContent, EveryGroupButTheItemGroupsAndGroup0042OpensWithItsGroupLength) {
    // The set folds the many rows of a group into one value, so a group is looked up once.
    std::set<std::uint16_t> groups;
    // Starting at 1 leaves out row 0, whose group FFFF belongs to the "Unknown" entry.
    for (std::int32_t id = 1; id <= 2180; ++id)
        groups.insert(DicomDictionary::Find(id).Group);
    for (std::uint16_t group : groups) {
        const DicomAttribute& entry = DicomDictionary::FindByTag(TagOf(group, 0));
        // Group FFFE, which holds item rows such as 2123 and 2125, falls under the upper bound.
        // For it and for 0042 the lookup of element 0000 has to miss and give row 0.
        if (group == 0x0042 || group >= 0xFFFA) {
            EXPECT_EQ(entry.Id, 0) << std::hex << group;
        } else {
            EXPECT_EQ(entry.Name, "Group Length") << std::hex << group;
            EXPECT_EQ(entry.VR, ValueRepresentation::UL);
            // A backward search from position 0 can match only at the start, so this is a prefix
            // test: "GroupLength_0060" gives 0, and a keyword without the prefix gives npos.
            EXPECT_EQ(std::string(DicomDictionary::Keyword(entry.Id)).rfind("GroupLength_", 0), 0u);
        }
    }
}

// The keyword rule, on the names it was written for: "(s)" gives "s", "&" the word "And",
// apostrophes go, words are cut at blanks, hyphens, slashes, commas and parentheses and capitalised.
TEST(DictionaryContent, KeywordsFollowTheRuleOnItsExamples) {
    struct Case {
        std::uint32_t tag;
        const char* name;
        const char* keyword;
    };
    // "Diffusion b-value" is cut into Diffusion, b and value, then joined as DiffusionBValue.
    // "Group Length" is the name of many rows, so its keyword also carries the group in four
    // hexadecimal digits, which keeps it distinct.
    const Case cases[] = {
        {TagOf(0x0008, 0x0090), "Referring Physician's Name", "ReferringPhysiciansName"},
        {TagOf(0x0008, 0x2130), "Event Elapsed Time(s)", "EventElapsedTimes"},
        {TagOf(0x0028, 0x1055), "Window Center & Width Explanation", "WindowCenterAndWidthExplanation"},
        {TagOf(0x0008, 0x2229), "Anatomic Structure, Space or Region Sequence",
         "AnatomicStructureSpaceOrRegionSequence"},
        {TagOf(0x0020, 0x0032), "Image Position (Patient)", "ImagePositionPatient"},
        {TagOf(0x0018, 0x9087), "Diffusion b-value", "DiffusionBValue"},
        {TagOf(0x003A, 0x0000), "Group Length", "GroupLength_003A"},
        {TagOf(0x0018, 0x1240), "Upper/Lower Pixel Values", "UpperLowerPixelValues"},
    };
    for (const Case& c : cases) {
        const DicomAttribute& entry = DicomDictionary::FindByTag(c.tag);
        // The name is compared as well, so that a failure shows whether the keyword or the row
        // itself differs.
        EXPECT_EQ(entry.Name, c.name);
        EXPECT_STREQ(DicomDictionary::Keyword(entry.Id), c.keyword);
    }
}

// Keywords serve as enumerator names, so they need a leading letter, then letters, digits or
// underscores, and no repeats.
TEST(DictionaryContent, KeywordsAreDistinctIdentifiers) {
    std::set<std::string> seen;
    for (std::int32_t id = 0; id <= 2180; ++id) {
        const std::string keyword = DicomDictionary::Keyword(id);
        ASSERT_FALSE(keyword.empty());
        // The cast keeps the argument within what isalpha accepts; passing a negative char would
        // be undefined behaviour.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(keyword[0]))) << keyword;
        for (char c : keyword)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << keyword;
        EXPECT_TRUE(seen.insert(keyword).second) << keyword;
    }
}

// Retired names and VRs of the 2004/2007 registry, and the UN rows, are kept as the system has them.
TEST(DictionaryContent, KeepsTheSystemsNamesAndUnknownVrRows) {
    struct Case {
        std::uint32_t tag;
        const char* name;
    };
    // Names are matched letter for letter, so "Staturation Recovery" has to keep this spelling
    // both here and in the table.
    const Case names[] = {
        {TagOf(0x0018, 0x9024), "Staturation Recovery"},
        {TagOf(0x0018, 0x9531), "Reconstruction Desccription"},
        {TagOf(0x0018, 0xA002), "Contibution DateTime"},
        {TagOf(0x0040, 0x1011), "Intented Recipients of Results Identification Sequence"},
        {TagOf(0x0070, 0x0312), "Countour Uncertainty Radius"},
        {TagOf(0x3008, 0x00E0), "Treatmen tSummary Measured Dose Reference Sequence"},
        {TagOf(0x300A, 0x00BA), "Source to Beam Limiting Devic eDistance"},
        {TagOf(0x0018, 0x8150), "Exposure Time in uS"},
        {TagOf(0x0018, 0x8151), "X-Ray Tube Current in uA"},
        {TagOf(0x0040, 0xA030), "Verification DateTime"},
        {TagOf(0x0008, 0x0001), "Length To End"},
    };
    for (const Case& c : names)
        EXPECT_EQ(DicomDictionary::FindByTag(c.tag).Name, c.name);

    int unknownVr = 0;
    int retired = 0;
    for (std::int32_t id = 1; id <= 2180; ++id) {
        const DicomAttribute& entry = DicomDictionary::Find(id);
        // The comparison adds 0 or 1.
        unknownVr += entry.VR == ValueRepresentation::UN;
        // Retired rows are counted up to identifier 1357 alone: row 952 counts, while row 2015,
        // also retired, does not.
        retired += entry.Retired && id <= 1357;
        // UN is an accepted representation in the table, whereas the separate code Unknown must
        // not occur in it.
        EXPECT_NE(entry.VR, ValueRepresentation::Unknown) << id;
    }
    // Rows 2123 and 2125 are among the 27. Row 0 is UN too, but the loop starts after it.
    EXPECT_EQ(unknownVr, 27);
    EXPECT_EQ(retired, 78); // 79 with "Unknown"
}

} // namespace
