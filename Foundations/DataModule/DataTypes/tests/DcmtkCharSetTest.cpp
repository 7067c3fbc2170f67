/*
 * Decodes the same raw bytes with our data types and with an outside converter, then compares the
 * two as UTF-8. Plain text and the Korean name go through ToolkitToUtf8, the Japanese name through
 * a temporary file and the iconv program. On our side Sets turns the character-set text into the
 * object that tells the value how to read its bytes.
 */
#include <gtest/gtest.h>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcspchrs.h>
#include <string>

#include "AnnexExamples.h"
#include "DataTypes/PersonNameDataType.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

using namespace Orvane::DataModule;

// The DICOM toolkit's own character-set conversion (over the C library) and the iconv program read
// the same crafted values; our text must agree with them.
namespace {

MultiCharSetDataType Sets(const std::string& text) {
    MultiCharSetDataType sets;
    sets.FromString(text);
    return sets;
}

// Returns false when either the character sets cannot be selected or the bytes cannot be
// converted, and then leaves utf8 untouched.
bool ToolkitToUtf8(const std::string& charSets, const std::string& raw, std::string& utf8) {
    DcmSpecificCharacterSet converter;
    if (converter.selectCharacterSet(charSets.c_str(), "ISO_IR 192").bad()) {
        return false;
    }
    OFString out;
    // Backslash, caret and equals sign are passed as delimiters, at which the converter goes back
    // to the default set, so an escape sequence holds just up to the next one.
    if (converter.convertString(OFString(raw.data(), raw.size()), out, "\\^=").bad()) {
        return false;
    }
    utf8.assign(out.c_str(), out.length());
    return true;
}

} // namespace

TEST(ToolkitAgreement, TextValuesDecodeAsTheToolkitDecodesThem) {
    struct Case {
        std::string charSets;
        std::string raw;
    };
    // The leading backslash in the Korean case leaves the first character set empty; the second
    // one comes into use through the escape sequence in the raw bytes.
    const Case cases[] = {
        {"ISO_IR 100", "M\xFCller^Ren\xE9"},
        {"ISO_IR 144", "\xB1\xE3\xD7\xE1\xDD\xD8"},
        {"ISO_IR 101", "Wal\xEAsa"},
        {"ISO_IR 192", "Gr\xC3\xBC\xC3\x9F"},
        {"ISO_IR 13", "\xD4\xCF\xC0\xDE"},
        {"\\ISO 2022 IR 149", "\x1B$)C\xFB\xF3"},
        {"", "Smith"},
    };
    for (const auto& c : cases) {
        std::string expected;
        // A toolkit that cannot convert counts as a failure, not as a skipped case, but the
        // remaining cases still run.
        if (!ToolkitToUtf8(c.charSets, c.raw, expected)) {
            ADD_FAILURE() << "the toolkit cannot read " << c.charSets;
            continue;
        }
        WStringDataType value;
        value.SetValue(Sets(c.charSets), c.raw);
        EXPECT_EQ(value.GetValue(Encoding::UTF8), expected) << c.charSets;
    }
}

TEST(ToolkitAgreement, KoreanPersonNameDecodesAsTheToolkitDecodesIt) {
    // The example is picked by position, so reordering the table would silently change which name
    // is tested here and in the Japanese test.
    const auto& example = AnnexExamples::Examples[2];
    std::string expected;
    ASSERT_TRUE(ToolkitToUtf8(example.charSets, example.raw, expected));
    PersonNameDataType name;
    name.FromCharSetString(Sets(example.charSets), example.raw);
    EXPECT_EQ(name.ToString("^", "=", Encoding::UTF8), expected);
}

TEST(ToolkitAgreement, JapanesePersonNameDecodesAsTheIconvProgramDecodesIt) {
    // The toolkit over the C library has no JIS X 0208 converter; the iconv program reads the
    // whole ISO-2022-JP value, escape sequences included.
    const auto& example = AnnexExamples::Examples[0];
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("name.txt");
    OrvaneTest::WriteFile(path, example.raw);
    const OrvaneTest::ToolResult converted =
        OrvaneTest::RunTool({"iconv", "-f", "ISO-2022-JP", "-t", "UTF-8", path});
    // Skips just when the run failed and printed nothing. A failed run with some output still goes
    // to the comparison.
    if (converted.status != 0 && converted.output.empty()) {
        GTEST_SKIP() << "the iconv program is missing";
    }
    const std::string& expected = converted.output;
    PersonNameDataType name;
    name.FromCharSetString(Sets(example.charSets), example.raw);
    EXPECT_EQ(name.ToString("^", "=", Encoding::UTF8), expected);
}
