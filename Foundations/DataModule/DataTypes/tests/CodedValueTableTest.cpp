/*
 * Checks the coded-value tables that turn DICOM texts and UIDs into enum values, and the names,
 * flags and display texts given back for those values. Some tests go through a coded attribute,
 * using the Read helper, while others call the table functions directly, where the caller passes
 * the fallback text itself. Many expectations are plain numbers, so they fix the position of a row
 * as well as its content, and moving a row fails them. Values just past the end of a table,
 * negative values and texts that match no row are tried as well. One test changes the configured
 * UID root, which other code reads too, and puts it back at its end.
 */
#include <gtest/gtest.h>

#include "DataTypes/AlgorithmType.h"
#include "DataTypes/AnatomicModifier.h"
#include "DataTypes/BodyPart.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/ConversionType.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/Modality.h"
#include "DataTypes/PatientPosition.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/TransferSyntax.h"
#include "DataTypes/UIDRoot.h"
#include "DataTypes/VolumeBasedCalculationTechnique.h"
#include "DataTypes/VolumetricProperties.h"

using namespace Orvane::DataModule;

namespace {

// Reads a text into a coded attribute and gives what it writes back and displays.
template <typename E> struct ReadBack {
    E value;
    std::string written;
    std::string displayed;
};
// Sends the text through the same attribute object for all three results. The enum alone could not
// give back a text that matched no row, so `written` shows whether the attribute kept the
// original: "ct" reads as Unknown but still writes "ct".
template <typename E> ReadBack<E> Read(const std::string& text) {
    CodedStringDataType<E> attribute;
    attribute.FromString(text);
    return {attribute.GetValue(), attribute.ToString(), attribute.ToDisplayString()};
}

} // namespace

TEST(ModalityCodes, KnownCodeReadsAsItsValueAndShowsItsName) {
    const auto ct = Read<Modality::Enum>("CT");
    // Comparing with 2 rather than Modality::CT pins the number itself, so a row inserted ahead of
    // CT is noticed.
    EXPECT_EQ(ct.value, 2);
    EXPECT_EQ(ct.written, "CT");
    EXPECT_EQ(ct.displayed, "'CT' (Computed Tomography)");
}

TEST(ModalityCodes, CodesAreCaseSensitiveAndUnknownTextIsWrittenBackUnchanged) {
    const auto lower = Read<Modality::Enum>("ct");
    EXPECT_EQ(lower.value, Modality::Unknown);
    EXPECT_EQ(lower.written, "ct");
    // The quoted part is the text that was read, while the bracketed part comes from the Unknown
    // value.
    EXPECT_EQ(lower.displayed, "'ct' (Unknown Modality)");
}

TEST(ModalityCodes, KeepsTheSystemsOwnSpellingsAndRetiredFlags) {
    // Names are compared letter for letter, including the "(retired)" suffix, so a change of
    // wording in the table must be made here as well.
    EXPECT_EQ(Modality::ToName(Modality::DS), "Digital Substraction Angiography (retired)");
    EXPECT_EQ(Modality::ToName(Modality::CP), "Culposcopy (retired)");
    EXPECT_EQ(Modality::ToName(Modality::IO), "Intra_oral Radiography");
    EXPECT_EQ(Modality::FromCode("IVOCT"), 58);
    EXPECT_EQ(Modality::FromCode("OPR"), 76);
    // Unknown counts as retired too, so code that skips retired rows also skips Unknown.
    EXPECT_TRUE(Modality::GetEntry(Modality::Unknown).retired);
    EXPECT_FALSE(Modality::GetEntry(Modality::IVOCT).retired);
    EXPECT_TRUE(Modality::GetEntry(Modality::DS).retired);
    EXPECT_TRUE(Modality::GetEntry(Modality::OPR).retired);
}

TEST(ModalityCodes, ValueOutsideTheTableGivesFallbackAndUnknownName) {
    // 80 lies past the last row. The calls below must cope with it without reading beyond the
    // table.
    const auto outside = static_cast<Modality::Enum>(80);
    EXPECT_FALSE(Modality::IsValid(outside));
    EXPECT_FALSE(Modality::IsKnown(Modality::Unknown));
    EXPECT_EQ(Modality::ToCode(outside, "kept"), "kept");
    EXPECT_EQ(Modality::ToName(outside), "Unknown Modality");
    // ToCode hands back the caller's fallback, but GetCode takes none and answers with two
    // question marks, even for a negative value. The two adjacent literals join into one string.
    EXPECT_EQ(Modality::GetCode(static_cast<Modality::Enum>(-3)), "?"
                                                                  "?");
}

TEST(BodyPartCodes, KeepsMisspeltCodeAndRejectsLongerOne) {
    const auto gall = Read<BodyPart::Enum>("GALLBLADER");
    EXPECT_EQ(gall.value, 57);
    EXPECT_EQ(gall.written, "GALLBLADER");
    // The display uses the row's description, "Gall Blader", and not its name, "Gallblader", which
    // is checked on the next line.
    EXPECT_EQ(gall.displayed, "'GALLBLADER' (Gall Blader)");
    EXPECT_STREQ(BodyPart::GetEntry(BodyPart::Gallblader).name, "Gallblader");

    // The whole text has to match a code. With a second D there is no such row, so the value is
    // Unknown and the text survives only because the attribute keeps it.
    const auto longer = Read<BodyPart::Enum>("GALLBLADDER");
    EXPECT_EQ(longer.value, BodyPart::Unknown);
    EXPECT_EQ(longer.written, "GALLBLADDER");
}

TEST(BodyPartCodes, EmptyTextIsUnknownAndWrittenBackEmpty) {
    // An empty text is not replaced by a placeholder code: it is written back empty and displays
    // as an empty pair of quotes.
    const auto empty = Read<BodyPart::Enum>("");
    EXPECT_EQ(empty.value, BodyPart::Unknown);
    EXPECT_EQ(empty.written, "");
    EXPECT_EQ(empty.displayed, "'' (Unknown Body Part)");
}

TEST(BodyPartCodes, RowsCarryNameCodeAndDescription) {
    // Name and description are separate columns: for Iac the name is "Iac" and the description
    // "Internal Auditory Canal".
    struct Case {
        BodyPart::Enum value;
        const char* name;
        const char* code;
        const char* description;
    };
    const Case cases[] = {
        {BodyPart::Skull, "Skull", "SKULL", "Skull"},
        {BodyPart::CSpine, "CSpine", "CSPINE", "Cervical Spine"},
        {BodyPart::Wholebody, "Wholebody", "WHOLEBODY", "Entire Body"},
        {BodyPart::Iac, "Iac", "IAC", "Internal Auditory Canal"},
        {BodyPart::NeckChestAbdPelv, "NeckChestAbdPelv", "NECKCHESTABDPELV",
         "Neck, Chest, Abdomen and Pelvis"},
        {BodyPart::Zygoma, "Zygoma", "ZYGOMA", "Zygomatic Arch"},
    };
    for (const Case& c : cases) {
        const BodyPart::Entry* entry = BodyPart::FindEntry(c.value);
        // ASSERT leaves the test here on a null row, because the lines below dereference the
        // pointer.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->name, c.name);
        EXPECT_STREQ(entry->code, c.code);
        EXPECT_STREQ(entry->description, c.description);
        // Closes the circle: the code found from the value must lead back to the same value.
        EXPECT_EQ(BodyPart::FromCode(c.code), c.value);
    }
    // 111 is still a row and 112 is the first value outside. FindEntry then gives null, so its
    // callers must check, whereas ToName still gives a printable text.
    EXPECT_EQ(BodyPart::Zygoma, 111);
    EXPECT_EQ(BodyPart::FindEntry(static_cast<BodyPart::Enum>(112)), nullptr);
    EXPECT_EQ(BodyPart::ToName(static_cast<BodyPart::Enum>(112)), "Unknown Body Part");
}

TEST(CodedValueTables, QuestionMarksReadAsUnknownAndAreWrittenBack) {
    // Written as two literals that the compiler joins, so the text looked up is two question
    // marks.
    const std::string unknown = "?"
                                "?";
    EXPECT_EQ(Read<Modality::Enum>(unknown).written, unknown);
    EXPECT_EQ(Read<Modality::Enum>(unknown).value, 0);
    EXPECT_EQ(Read<BodyPart::Enum>(unknown).value, 0);
    EXPECT_EQ(Read<PatientPosition::Enum>(unknown).value, 0);
    EXPECT_EQ(Read<ConversionType::Enum>(unknown).value, 0);
    EXPECT_EQ(Read<VolumetricProperties::Enum>(unknown).value, 0);
    EXPECT_EQ(Read<VolumeBasedCalculationTechnique::Enum>(unknown).value, 0);
    EXPECT_EQ(Read<AlgorithmType::Enum>(unknown).written, unknown);
    EXPECT_EQ(Read<Laterality::Enum>(unknown).written, unknown);
    EXPECT_EQ(AnatomicModifier::FromCodeValue(unknown), AnatomicModifier::Unknown);
}

TEST(CodedValueTables, SameCodeInTwoTablesHasEachTablesOwnValue) {
    // "MIXED" is 4 in one table and 8 in the other, so a number is meaningful only together with
    // the table it came from.
    EXPECT_EQ(VolumetricProperties::FromCode("MIXED"), 4);
    EXPECT_EQ(VolumeBasedCalculationTechnique::FromCode("MIXED"), 8);
    EXPECT_EQ(ConversionType::FromCode("DF"), ConversionType::DF);
    EXPECT_EQ(AlgorithmType::FromCode("ITERATIVE"), 2);
    EXPECT_EQ(PatientPosition::FromCode("FFS"), 8);
}

TEST(CodedValueTables, OutOfRangeValuesGiveEachTablesOwnTexts) {
    // For a value outside this table the caller's fallback is ignored: code and name are both
    // empty, which makes the display "'' ()".
    const auto volumetric = static_cast<VolumetricProperties::Enum>(7);
    EXPECT_EQ(VolumetricProperties::ToCode(volumetric, "kept"), "");
    EXPECT_EQ(VolumetricProperties::ToName(volumetric), "");
    EXPECT_EQ(VolumetricProperties::ToDisplay(volumetric, "kept"), "'' ()");
    EXPECT_EQ(VolumeBasedCalculationTechnique::ToDisplay(
                  static_cast<VolumeBasedCalculationTechnique::Enum>(-1), "k"),
              "'' ()");
    // Here the fallback is used, because Unknown has no code of its own to show.
    EXPECT_EQ(AlgorithmType::ToDisplay(AlgorithmType::Unknown, "kept"), "'kept' (Unknown)");

    EXPECT_EQ(PatientPosition::ToDisplay(PatientPosition::Unknown, "XYZ"), "'XYZ' (Unknown)");
    // 9 follows FFS, which is 8, and is treated like Unknown: the fallback is quoted and the name
    // is "Unknown". This differs from the empty texts of the volumetric tables above.
    EXPECT_EQ(PatientPosition::ToDisplay(static_cast<PatientPosition::Enum>(9), "XYZ"), "'XYZ' (Unknown)");
    EXPECT_EQ(ConversionType::ToDisplay(ConversionType::WSD, ""), "'WSD' (Workstation)");
    // NoTechnique is a real row with the code "NONE", not a missing value, so the empty fallback
    // plays no part.
    EXPECT_EQ(VolumeBasedCalculationTechnique::ToDisplay(VolumeBasedCalculationTechnique::NoTechnique, ""),
              "'NONE' (None)");
}

TEST(AnatomicModifierCodes, FillsCodeSequenceTexts) {
    // Unknown has a meaning but neither a code value nor a scheme designator, so code that writes
    // a code sequence has to treat it separately.
    EXPECT_EQ(AnatomicModifier::ToCodeValue(AnatomicModifier::Unknown, ""), "");
    EXPECT_EQ(AnatomicModifier::ToCodingSchemeDesignator(AnatomicModifier::Unknown), "");
    EXPECT_EQ(AnatomicModifier::ToCodeMeaning(AnatomicModifier::Unknown), "Unknown");
    // The three texts of one row belong together: a code value such as "G-A147" identifies
    // something only within its scheme, here "SRT".
    const auto axial = static_cast<AnatomicModifier::Enum>(34);
    EXPECT_EQ(AnatomicModifier::ToCodeValue(axial, ""), "G-A147");
    EXPECT_EQ(AnatomicModifier::ToCodingSchemeDesignator(axial), "SRT");
    EXPECT_EQ(AnatomicModifier::ToCodeMeaning(axial), "Axial");
    EXPECT_EQ(AnatomicModifier::FromCodeValue("T-5100D"), AnatomicModifier::Occlusal);
    EXPECT_EQ(AnatomicModifier::Occlusal, 54);
    // Occlusal is 54, so 55 is the first value outside. It gives the fallback, an empty designator
    // and the meaning "Unknown".
    const auto outside = static_cast<AnatomicModifier::Enum>(55);
    EXPECT_EQ(AnatomicModifier::ToCodeValue(outside, "fb"), "fb");
    EXPECT_EQ(AnatomicModifier::ToCodingSchemeDesignator(outside), "");
    EXPECT_EQ(AnatomicModifier::ToCodeMeaning(outside), "Unknown");
}

TEST(TransferSyntaxCodes, LookupsFlagsAndOutOfRangeValue) {
    using namespace TransferSyntax;
    EXPECT_EQ(FromCode("1.2.840.10008.1.2.4.70"), 22);
    EXPECT_TRUE(IsCompressed(FromCode("1.2.840.10008.1.2.4.70")));
    EXPECT_FALSE(IsImplicitVRLittleEndian(FromCode("1.2.840.10008.1.2.4.70")));
    EXPECT_EQ(FromCode("1.2.840.10008.1.2"), 1);
    EXPECT_FALSE(IsCompressed(ImplicitVRLittleEndian));
    EXPECT_TRUE(IsImplicitVRLittleEndian(FromCode("1.2.840.10008.1.2")));
    // Deflated Explicit VR Little Endian counts as compressed, although its UID extends that of
    // the plain explicit syntax.
    EXPECT_TRUE(IsCompressed(FromCode("1.2.840.10008.1.2.1.99")));
    // The lookup does not trim, so one trailing space makes a known UID Unknown. Padding has to be
    // removed before the call.
    EXPECT_EQ(FromCode("1.2.840.10008.1.2 "), Unknown);

    const auto outside = static_cast<Enum>(30);
    EXPECT_FALSE(IsValid(outside));
    EXPECT_EQ(FindEntry(outside), nullptr);
    EXPECT_EQ(ToName(outside), "Unknown Transfer Syntax");
    EXPECT_EQ(ToCode(outside, "fallback"), "fallback");
    // An outside value reads as not compressed, so a false answer does not prove that the syntax
    // is a known one.
    EXPECT_FALSE(IsCompressed(outside));
    EXPECT_TRUE(IsValid(Tiff));
    EXPECT_FALSE(IsKnown(Unknown));
    EXPECT_EQ(ToDisplay(RLELossless, ""), "'1.2.840.10008.1.2.5' (RLE Lossless)");
}

TEST(TransferSyntaxCodes, CompressedRowsAreExactlyThoseWithEncapsulatedPixelData) {
    for (int32_t value = 0; value < TransferSyntax::RowCount; ++value) {
        const auto syntax = static_cast<TransferSyntax::Enum>(value);
        // Rows 0, 1, 2 and 4 are expected to be false, while 3 and everything from 5 up are
        // expected to be true. A new row past 5 is therefore expected to be compressed, and this
        // formula must change if it is not.
        const bool expected = value == 3 || value >= 5;
        EXPECT_EQ(TransferSyntax::IsCompressed(syntax), expected) << value;
        EXPECT_EQ(TransferSyntax::IsEncapsulated(syntax), expected) << value;
        // Compares addresses: both functions must give the very same row, not an equal copy.
        EXPECT_EQ(TransferSyntax::FindEntry(syntax), &TransferSyntax::GetEntry(syntax));
        // Unknown and the rows from Tiff on are left out of the round trip from value to UID and
        // back.
        if (value > 0 && value < TransferSyntax::Tiff) {
            EXPECT_EQ(TransferSyntax::FromCode(TransferSyntax::ToCode(syntax, "")), syntax);
        }
    }
}

TEST(SOPClassCodes, LooksUidsUpExactly) {
    EXPECT_EQ(SOPClass::FromCode("1.2.840.10008.5.1.4.1.1.2"), 52);
    EXPECT_EQ(SOPClass::FromCode("1.2.840.10008.5.1.4.1.1.2 "), SOPClass::Unknown);
    // The UID has 25 characters, so a length of 26 takes in one null byte, the padding DICOM uses
    // for UIDs of odd length. Without the explicit length the string would end before it and
    // match.
    EXPECT_EQ(SOPClass::FromCode(std::string("1.2.840.10008.5.1.4.1.1.2\0", 26)), SOPClass::Unknown);
    EXPECT_EQ(SOPClass::FromCode(""), SOPClass::Unknown);
    // The bare DICOM root maps to UnknownImageStorage, which is a different value from Unknown: it
    // has a code to write, while Unknown needs the fallback.
    EXPECT_EQ(SOPClass::FromCode("1.2.840.10008"), SOPClass::UnknownImageStorage);
}

TEST(SOPClassCodes, CodesAndNamesOfKnownUnknownAndOutsideValues) {
    const auto outside = static_cast<SOPClass::Enum>(200);
    EXPECT_EQ(SOPClass::ToCode(SOPClass::Unknown, "fb"), "fb");
    EXPECT_EQ(SOPClass::ToCode(outside, "fb"), "fb");
    EXPECT_EQ(SOPClass::ToCode(SOPClass::UnknownImageStorage, "fb"), "1.2.840.10008");
    EXPECT_EQ(SOPClass::ToName(outside), "Unknown SOP Class");
    EXPECT_EQ(SOPClass::FindEntry(outside), nullptr);
    EXPECT_STREQ(SOPClass::FindEntry(SOPClass::XRay3DCraniofacialImageStorage)->name,
                 "XRay3DCraniofacialImageStorage");

    const auto unknown = Read<SOPClass::Enum>("1.2.3.4");
    EXPECT_EQ(unknown.value, SOPClass::Unknown);
    EXPECT_EQ(unknown.written, "1.2.3.4");
    EXPECT_EQ(unknown.displayed, "'1.2.3.4' (Unknown SOP Class)");
}

TEST(SOPClassCodes, ImageStorageFlagDecidesNonImage) {
    // 200 and -1 are not rows at all, yet they count as non-image, just like Unknown. A true
    // answer therefore does not show that the class is known.
    for (const int32_t value : {0, 2, 90, 121, 164, 165, 200, -1}) {
        EXPECT_TRUE(SOPClass::IsNonImage(static_cast<SOPClass::Enum>(value))) << value;
    }
    for (const int32_t value : {1, 52, 87}) {
        EXPECT_FALSE(SOPClass::IsNonImage(static_cast<SOPClass::Enum>(value))) << value;
    }
}

TEST(SOPClassCodes, StorageClassFromModality) {
    // DX gives the same result as an unknown modality, so UnknownImageStorage does not tell a
    // caller that the modality was unrecognised.
    EXPECT_EQ(SOPClass::FromModality(Modality::DX), SOPClass::UnknownImageStorage);
    EXPECT_EQ(SOPClass::FromModality(Modality::Unknown), SOPClass::UnknownImageStorage);
    EXPECT_EQ(SOPClass::FromModality(Modality::CT), SOPClass::CTImageStorage);
    EXPECT_EQ(SOPClass::FromModality(Modality::OT), SOPClass::SecondaryCaptureImageStorage);
    EXPECT_EQ(SOPClass::FromModality(Modality::XA), 82);
    EXPECT_EQ(SOPClass::FromModality(Modality::US), 61);
}

TEST(SOPClassCodes, PrivateReportClassLiesUnderTheConfiguredRoot) {
    // The root is shared by all code in the process, so it is saved first. A failed EXPECT does
    // not leave the test, which lets the last line restore the root even then.
    const std::string before = UIDRoot::Get();
    SOPClass::FromCode("1.2.840.10008.1.1"); // the map is built before the root is configured
    ASSERT_TRUE(UIDRoot::Set("1.2.3.77"));
    // The UID is the configured root plus ".20.1", so it has to be built after the root is set and
    // cannot be a fixed text in the table.
    EXPECT_EQ(SOPClass::ToCode(SOPClass::VantelReportSOPClass, ""), "1.2.3.77.20.1");
    EXPECT_EQ(SOPClass::FromCode("1.2.3.77.20.1"), SOPClass::VantelReportSOPClass);
    // The UID under the earlier root must stop matching, which fails if the lookup keeps the entry
    // it built before the change.
    EXPECT_EQ(SOPClass::FromCode(before + ".20.1"), SOPClass::Unknown);
    EXPECT_EQ(SOPClass::ToName(SOPClass::VantelReportSOPClass), "Vantel Private Report SOP Class");
    ASSERT_TRUE(UIDRoot::Set(before));
}

TEST(ImageTypeCodes, EmptyTextAndCaseMismatchReadAsUnknown) {
    EXPECT_EQ(ImageType::FromCode(""), ImageType::Unknown);
    EXPECT_EQ(ImageType::FromCode("original"), ImageType::Unknown);
    EXPECT_EQ(ImageType::FromCode("ORIGINAL"), ImageType::Original);
    // The empty text is this row's real code, so the fallback is not used. The way back differs:
    // an empty text reads as Unknown, not as Empty.
    EXPECT_EQ(ImageType::ToCode(ImageType::Empty, "fallback"), "");
    // 171 is still a row and 172 is the first value outside.
    EXPECT_EQ(ImageType::ToName(static_cast<ImageType::Enum>(171)), "Implant");
    EXPECT_EQ(ImageType::ToName(static_cast<ImageType::Enum>(172)), "Unknown");
    EXPECT_EQ(ImageType::ToCode(static_cast<ImageType::Enum>(172), "fb"), "fb");
    EXPECT_EQ(ImageType::ToDisplay(ImageType::Unknown, "x"), "'x' (Unknown ImageType)");
}

TEST(ImageTypeCodes, SpellingVariantsAreDistinctValuesWithOneName) {
    EXPECT_EQ(ImageType::FromCode("T1 MAP"), 27);
    EXPECT_EQ(ImageType::FromCode("T1_MAP"), 66);
    // Two values share one name, so a name cannot be turned back into a value. The code keeps them
    // apart: "T1 MAP" is 27 and "T1_MAP" is 66.
    EXPECT_EQ(ImageType::ToName(ImageType::T1Map), ImageType::ToName(ImageType::T1_Map));
    EXPECT_EQ(ImageType::FromCode("PHASE SUBSTRACT"), 34);
    // Codes are compared as text, so the leading zero is part of the code.
    EXPECT_EQ(ImageType::FromCode("0100"), 132);
    EXPECT_EQ(ImageType::FromCode("RedFree"), 146);
    EXPECT_EQ(ImageType::FromCode("VOLUME"), ImageType::Volume);
}

TEST(LateralityCodes, UnknownLettersAndQuestionMarksAreWrittenBack) {
    EXPECT_EQ(Laterality::FromCode("R"), Laterality::Right);
    EXPECT_EQ(Laterality::FromCode("B"), 4);
    const auto unknownLetter = Read<Laterality::Enum>("X");
    EXPECT_EQ(unknownLetter.value, Laterality::Unknown);
    EXPECT_EQ(unknownLetter.written, "X");
    const auto questionMarks = Read<Laterality::Enum>("?"
                                                      "?");
    EXPECT_EQ(questionMarks.value, Laterality::Unknown);
    EXPECT_EQ(questionMarks.written, "?"
                                     "?");
    // The literal is split on purpose: two question marks followed by an apostrophe form a
    // trigraph, which compilers that honour trigraphs replace with a caret.
    EXPECT_EQ(questionMarks.displayed, "'?"
                                       "?' (Unknown)");
    EXPECT_EQ(Laterality::ToDisplay(Laterality::Both, ""), "'B' (Both left and right)");
    // Both is 4, so 5 is the first value outside and is named like Unknown.
    EXPECT_EQ(Laterality::ToName(static_cast<Laterality::Enum>(5)), "Unknown");
}
