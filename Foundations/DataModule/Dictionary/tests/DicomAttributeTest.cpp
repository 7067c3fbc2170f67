/*
 * Tests the attribute record and the code tables it refers to. They cover splitting and rejoining
 * a tag, copying entries out of the process-wide dictionary, assignment through a derived class,
 * and the fallback for codes out of range. The expected identifiers and names are written out, so
 * a change in the dictionary's row order shows up here.
 */
#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

namespace {

// Records how assignment calls Clear. The inherited operator= has to be named in a using
// declaration, because the class's own implicit assignment would otherwise hide it and a plain
// DicomAttribute could not be assigned.
class CountingElement : public DicomAttribute {
public:
    using DicomAttribute::DicomAttribute;
    using DicomAttribute::operator=;
    void Clear(bool all) override {
        ++clears;
        lastFlag = all;
        // Follows the data elements' rule of acting only on a true flag, so the name is emptied
        // only then.
        if (all)
            DicomAttribute::Clear(all);
    }
    int clears = 0;
    bool lastFlag = false;
};

TEST(DicomAttributeRecord, SplitsTheTagAndKeepsTheFullSixteenBitRange) {
    const DicomAttribute record(0, 0xFFFFFFFFu, "Unknown", ValueRepresentation::UN, ValueMultiplicity::_1,
                                true);
    // With all 32 bits set, a lost or sign-extended bit in either half would show in these three
    // checks.
    EXPECT_EQ(record.Group, 0xFFFF);
    EXPECT_EQ(record.Element, 0xFFFF);
    EXPECT_EQ(record.Tag(), 0xFFFFFFFFu);

    const DicomAttribute other(5, 0x7FE00010u, "Pixel Data", ValueRepresentation::OX, ValueMultiplicity::_1,
                               false);
    EXPECT_EQ(other.Group, 0x7FE0);
    EXPECT_EQ(other.Element, 0x0010);
}

TEST(DicomAttributeRecord, BuiltFromAnIdentifierIsACopyOfTheDictionaryEntry) {
    const DicomAttribute name(DicomAttributeId::PatientsName);
    const DicomAttribute& stored = DicomDictionary::Find(199);
    // Different addresses prove a copy, so changing the record cannot reach the shared entry.
    EXPECT_NE(&name, &stored);
    EXPECT_EQ(name.Id, 199);
    EXPECT_EQ(name.Tag(), stored.Tag());
    EXPECT_EQ(name.Name, "Patient's Name");
    EXPECT_EQ(name.VR, ValueRepresentation::PN);

    // No identifier, a negative one and the first one past the table must all end at entry 0.
    for (const DicomAttribute& unknown : {DicomAttribute(), DicomAttribute(-5), DicomAttribute(2181)}) {
        EXPECT_EQ(unknown.Id, 0);
        EXPECT_EQ(unknown.Tag(), 0xFFFFFFFFu);
        EXPECT_EQ(unknown.Name, "Unknown");
        EXPECT_TRUE(unknown.Retired);
    }
}

TEST(DicomAttributeRecord, AssignmentClearsTheTargetThenCopiesEveryField) {
    // The target starts with another identifier, tag, name, VR and VM than the source, so a field
    // left uncopied is noticed.
    CountingElement target(3, 0x00000002u, "Affected SOP Class UID", ValueRepresentation::UI,
                           ValueMultiplicity::_1, false);
    const DicomAttribute source(DicomAttributeId::SpecificCharacterSet);
    target = source;
    // The counter is reached only through the virtual call in the base operator=; one call also
    // shows that the target is not cleared again after copying.
    EXPECT_EQ(target.clears, 1);
    EXPECT_TRUE(target.lastFlag);
    EXPECT_EQ(target.Id, 57);
    EXPECT_EQ(target.Tag(), 0x00080005u);
    EXPECT_EQ(target.Name, "Specific Character Set");
    EXPECT_EQ(target.VR, ValueRepresentation::CS);
    EXPECT_EQ(target.VM, ValueMultiplicity::_1_n);
    EXPECT_FALSE(target.Retired);

    DicomAttribute self(DicomAttributeId::PixelData);
    DicomAttribute& alias = self;
    // Both names refer to one object, which exercises the early return in operator=.
    self = alias;
    EXPECT_EQ(self.Name, "Pixel Data") << "assigning a record to itself must not lose its name";
}

TEST(DicomAttributeRecord, CodeTablesReadCodesOutsideTheirRangeAsCodeZero) {
    EXPECT_STREQ(ValueRepresentation::ToString(0), "??");
    EXPECT_STREQ(ValueRepresentation::ToString(ValueRepresentation::FL), "FL");
    EXPECT_STREQ(ValueRepresentation::ToString(ValueRepresentation::FD), "FD");
    EXPECT_STREQ(ValueRepresentation::ToString(28), "XS");
    EXPECT_STREQ(ValueRepresentation::ToString(29), "OX");
    EXPECT_STREQ(ValueRepresentation::ToString(30), "SW");
    // 30 is the last code, so 31 and -1 lie just outside the two ends.
    EXPECT_STREQ(ValueRepresentation::ToString(31), "??");
    EXPECT_STREQ(ValueRepresentation::ToString(-1), "??");

    struct Case {
        std::int32_t code;
        std::int32_t minimum;
        std::int32_t maximum;
        const char* text;
    };
    // Covers a plain bound, each of the three open-ended markers, the last code 17, and the codes
    // 18 and -1 just outside the range.
    const Case cases[] = {{0, 1, 1, "1"},       {6, 1, -1, "1-n"}, {9, 2, -2, "2-2n"},
                          {12, 3, -3, "3-3n"},  {17, 16, 16, "16"}, {18, 1, 1, "1"},
                          {-1, 1, 1, "1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ValueMultiplicity::Minimum(c.code), c.minimum) << c.code;
        EXPECT_EQ(ValueMultiplicity::Maximum(c.code), c.maximum) << c.code;
        EXPECT_STREQ(ValueMultiplicity::ToString(c.code), c.text) << c.code;
    }
}

} // namespace
