/*
 * Checks the fixed code tables and the typed value that wraps them: a text is looked up to an
 * enumerator, and the enumerator gives back a code, a description and a display text. Texts that a
 * table does not list have to survive being read and written again. The tables differ in how they
 * treat blanks, case and numbers outside their range, so each is checked for its own answers. The
 * transfer syntax table also depends on the UID root, which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CollimatorShape.h"
#include "DataTypes/LossyCompressionMethod.h"
#include "DataTypes/PhotometricInterpretation.h"
#include "DataTypes/PlanarConfiguration.h"
#include "DataTypes/TransferSyntax.h"
#include "DataTypes/UIDRoot.h"

using namespace Orvane::DataModule;

TEST(TransferSyntaxTable, LooksUidsUpExactly) {
    struct Case {
        std::string uid;
        TransferSyntax::Enum expected;
    };
    // Matching is exact to the last character. The 18-character string is the 17-character UID
    // plus a NUL kept by the explicit length, so it is a different key; a plain literal would have
    // lost the NUL and matched.
    const Case cases[] = {
        {"1.2.840.10008.1.2.4.70", TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14},
        {"1.2.840.10008.1.2.1.99", TransferSyntax::DeflatedExplicitVRLittleEndian},
        {"1.2.840.10008.1.2", TransferSyntax::ImplicitVRLittleEndian},
        {"1.2.840.10008.1.2.4.70 ", TransferSyntax::Unknown},
        {"1.2.840.10008.1.2.1.99 ", TransferSyntax::Unknown},
        {std::string("1.2.840.10008.1.2\0", 18), TransferSyntax::Unknown},
        {"", TransferSyntax::Unknown},
    };
    // First use from several threads at once must see the whole table.
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // Captures cases by reference, so the threads have to be joined before the array leaves
        // scope.
        threads.emplace_back([&cases] {
            for (const Case& c : cases) {
                EXPECT_EQ(TransferSyntax::FromCode(c.uid), c.expected) << "'" << c.uid << "'";
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

TEST(TransferSyntaxTable, WritesAnUnknownUidBackUnchanged) {
    CodedStringDataType<TransferSyntax::Enum> syntax;
    // A new value is null and still has a usable enumerator, so callers need IsNull to tell a
    // default from one that was read.
    EXPECT_EQ(syntax.GetValue(), TransferSyntax::ImplicitVRLittleEndian);
    EXPECT_TRUE(syntax.IsNull());
    syntax.FromString("1.2.3.4.5");
    EXPECT_EQ(syntax.GetValue(), TransferSyntax::Unknown);
    EXPECT_EQ(syntax.ToString(), "1.2.3.4.5");
    EXPECT_EQ(syntax.ToDisplayString(), "'1.2.3.4.5' (Unknown Transfer Syntax)");
    syntax.FromString("1.2.840.10008.1.2.4.91");
    EXPECT_EQ(syntax.ToDisplayString(), "'1.2.840.10008.1.2.4.91' (JPEG 2000 Image Compression)");
}

TEST(TransferSyntaxTable, RowsCarryEveryColumn) {
    using namespace TransferSyntax;
    EXPECT_STREQ(GetEntry(JPEGLSLosslessImageCompression).name, "JPEGLSLosslessImageCompression");
    // The Unknown row counts as retired.
    EXPECT_TRUE(GetEntry(Unknown).retired);
    EXPECT_FALSE(GetEntry(ExplicitVRBigEndian).compressed);
    EXPECT_TRUE(GetEntry(JPEGExtended_Process3_5).retired);
    EXPECT_FALSE(GetEntry(JPEGLosslessNonHierarchical_Process14).retired);
    // Deflated data counts as encapsulated, so this is not simply a test for compressed pixel
    // data.
    EXPECT_TRUE(IsEncapsulated(DeflatedExplicitVRLittleEndian));
    EXPECT_FALSE(IsEncapsulated(ExplicitVRBigEndian));
    EXPECT_TRUE(IsEncapsulated(Tiff));
    EXPECT_TRUE(IsImplicitVRLittleEndian(ImplicitVRLittleEndian));
    // 30 lies outside the table and gets the Unknown description, while ToCode hands back the text
    // it was given.
    const auto outside = static_cast<Enum>(30);
    EXPECT_EQ(ToDescription(outside), "Unknown Transfer Syntax");
    EXPECT_EQ(ToCode(outside, "kept"), "kept");
    EXPECT_FALSE(IsEncapsulated(outside));
    EXPECT_FALSE(GetEntry(outside).compressed);
}

TEST(TransferSyntaxTable, PrivateTiffSyntaxLiesUnderTheConfiguredRoot) {
    // The root is process-wide state. It is saved here and put back at the end, or later tests
    // would see 1.2.3.99. The checks are EXPECT, not ASSERT, so a failure still reaches the
    // restoring call.
    const std::string before = UIDRoot::Get();
    EXPECT_EQ(TransferSyntax::ToCode(TransferSyntax::Tiff, ""), before + ".100.1");
    TransferSyntax::FromCode("1.2.840.10008.1.2"); // the table is built before the root is configured
    UIDRoot::Set("1.2.3.99");
    EXPECT_EQ(TransferSyntax::FromCode("1.2.3.99.100.1"), TransferSyntax::Tiff);
    // Once the root changes, the UID under the former root no longer matches, even though the
    // table was already in use.
    EXPECT_EQ(TransferSyntax::FromCode(before + ".100.1"), TransferSyntax::Unknown);
    EXPECT_EQ(TransferSyntax::ToCode(TransferSyntax::Tiff, ""), "1.2.3.99.100.1");
    UIDRoot::Set(before);
}

TEST(PhotometricInterpretationTable, AnUnlistedTermSurvivesARewrite) {
    CodedStringDataType<PhotometricInterpretation::Enum> photometric;
    photometric.FromString("YBR_FULL_444");
    EXPECT_EQ(photometric.GetValue(), PhotometricInterpretation::Unknown);
    EXPECT_EQ(photometric.ToString(), "YBR_FULL_444");
    EXPECT_EQ(photometric.ToDisplayString(), "'YBR_FULL_444' (Unknown Photometric Interpretation)");

    CodedStringDataType<PhotometricInterpretation::Enum> unknown(PhotometricInterpretation::Unknown);
    EXPECT_EQ(unknown.ToDisplayString(), "'?"
                                         "?' (Unknown Photometric Interpretation)");
    photometric.FromString("MONOCHROME2");
    EXPECT_EQ(photometric.ToString(), "MONOCHROME2");
}

TEST(PhotometricInterpretationTable, StoredSamplesPerPixel) {
    using namespace PhotometricInterpretation;
    EXPECT_EQ(ToStoredSamplesPerPixel(Monochrome1), 1);
    EXPECT_EQ(ToStoredSamplesPerPixel(RGB), 3);
    // In 4:2:2 two pixels share one pair of colour samples: 2 + 1 + 1 = 4 samples for 2 pixels, so
    // 2 each.
    EXPECT_EQ(ToStoredSamplesPerPixel(YBRFull422), 2);
    // 4:2:0 averages 1.5 samples per pixel, which no whole number expresses; the answer is 0, as
    // it is for a value outside the table.
    EXPECT_EQ(ToStoredSamplesPerPixel(YBRPartial420), 0);
    EXPECT_EQ(ToStoredSamplesPerPixel(static_cast<Enum>(-1)), 0);
    // Unlike the transfer syntax table, this one ignores the text passed in when the value is out
    // of range.
    EXPECT_EQ(ToCode(static_cast<Enum>(-1), "x"), "");
    EXPECT_EQ(ToDescription(static_cast<Enum>(14)), "Unknown");
}

TEST(CodedTables, DisplayTextsAndOutOfRangeValues) {
    using LCM = LossyCompressionMethod::Enum;
    EXPECT_EQ(LossyCompressionMethod::ToDisplayString(LossyCompressionMethod::ISO_14495_1, ""),
              "'ISO_14495_1' (JPEG-LS Near-lossless Compression)");
    // Unknown keeps the text it was read from, whereas 9, outside the table, drops it and shows
    // empty quotes.
    EXPECT_EQ(LossyCompressionMethod::ToDisplayString(LossyCompressionMethod::Unknown, "kept"),
              "'kept' (Unknown)");
    EXPECT_EQ(LossyCompressionMethod::FromCode("??"), LossyCompressionMethod::Unknown);
    EXPECT_EQ(LossyCompressionMethod::ToDisplayString(static_cast<LCM>(9), "kept"), "'' (Unknown)");

    CodedStringDataType<CollimatorShape::Enum> shape(std::string("rectangular"));
    EXPECT_EQ(shape.GetValue(), CollimatorShape::Unknown); // case matters
    EXPECT_EQ(shape.ToString(), "rectangular");
    EXPECT_EQ(CollimatorShape::FromCode("CIRCULAR"), CollimatorShape::Circular);
    EXPECT_EQ(CollimatorShape::ToDisplayString(static_cast<CollimatorShape::Enum>(7), "x"), "'' ()");
}

TEST(CodedTables, PlanarConfigurationReadsTheLeadingNumber) {
    using namespace PlanarConfiguration;
    EXPECT_EQ(FromCode("1"), ColorByPlane);
    EXPECT_EQ(FromCode(" 1 "), ColorByPlane);
    // Text without digits reads as 0, which is a valid configuration, so it is not reported as
    // Unknown. 7 is a number without a row and is.
    EXPECT_EQ(FromCode("abc"), ColorByPixel); // no number reads as 0
    EXPECT_EQ(FromCode("7"), Unknown);
    // Codes are numbers here, so the kept value is passed as an int and comes back as text.
    EXPECT_EQ(ToCode(Unknown, 7), "7");
    EXPECT_EQ(ToDescription(static_cast<Enum>(3)), "Unknown");
}
