/*
 * Feeds four two-character tooth codes to TiffImageInfo and checks which teeth it keeps, how many
 * it counts and what it traces. The outcome depends on a notation preference in the registry,
 * which the fixture redirects to a temporary folder through an environment variable. Prefer
 * therefore has to run before DetermineToothNumbers. TracedImageInfo swaps the trace for a
 * RecordingTrace, so the report texts end up in its records vector for comparison.
 */
#include "DicomFile/TiffImageInfo.h"
#include "DicomFile/ToothNotationPreference.h"
#include "FileUtils/RegistryValues.h"
#include "TraceLog/NxDebuggerString.h"
#include "Win32/RegistryKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "ScopedTempDir.h"

using namespace Orvane::DataModule;
namespace Win32 = Platform::Win32;

namespace {

constexpr const char* RegistryVariable = "ORVANE_REGISTRY_USER_DIR";

// Keeps every trace record it is sent, without the line end that closes each one.
class RecordingTrace : public NxDebuggerString {
public:
    // Holds only a reference to the vector, which must outlive this trace.
    explicit RecordingTrace(std::vector<std::string>& records)
        : NxDebuggerString(nullptr, -1, TiffImageInfo::TraceName), m_Records(records) {}

protected:
    void Output(const std::string& text) override {
        // Only a text that is exactly one line end is dropped. A report with line ends inside it
        // stays a single record, so the tests can count reports by counting records.
        if (text != "\n")
            m_Records.push_back(text);
    }

private:
    std::vector<std::string>& m_Records;
};

class TracedImageInfo : public TiffImageInfo {
public:
    // Mutable because NewTrace is const but has to hand out a reference that can be written
    // through.
    mutable std::vector<std::string> records;

protected:
    // Each trace made here appends to the same vector, so records of one object stay in the order
    // they were sent.
    std::unique_ptr<NxDebuggerString> NewTrace() const override {
        return std::make_unique<RecordingTrace>(records);
    }
};

// Each test has a registry of its own: cases run in parallel processes.
class ToothNumbering : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because the setenv below may invalidate the pointer from getenv. If
        // the variable is not set, m_Previous stays empty.
        if (const char* previous = std::getenv(RegistryVariable))
            m_Previous = previous;
        setenv(RegistryVariable, m_Dir.File("registry").c_str(), 1);
    }
    void TearDown() override {
        // An unset variable is removed again rather than set to an empty text, which would be a
        // different state.
        if (m_Previous)
            setenv(RegistryVariable, m_Previous->c_str(), 1);
        else
            unsetenv(RegistryVariable);
    }
    // Stores the preference, or removes it.
    static void Prefer(std::optional<int32_t> preference) {
        if (preference) {
            ASSERT_TRUE(
                FileUtilsUTF8::WriteRegistryInt(0, ToothNotationKey, ToothNotationValue, *preference, false));
            return;
        }
        // Widens the names one char at a time, which is correct for ASCII names only.
        const std::string path = ToothNotationKey;
        const std::string name = ToothNotationValue;
        Win32::RegistryKey key;
        // In a fresh registry there may be no key to open; then there is nothing to delete, and
        // the check below still confirms the state.
        if (key.Open(Win32::RegistryKey::Root(Win32::RegistryRoot::CurrentUser),
                     std::u16string(path.begin(), path.end()),
                     Win32::RegistryWrite) == Win32::RegistryStatus::Success)
            key.DeleteValue(std::u16string(name.begin(), name.end()));
        // -1 is what the reader gives when no preference is stored.
        ASSERT_EQ(ReadToothNotationPreference(), -1);
    }
    static std::string Record(const std::string& message) {
        return std::string(TiffImageInfo::TraceName) + " : " + message;
    }

    // As a member it is destroyed after TearDown, so the variable has stopped pointing at the
    // folder by then.
    OrvaneTest::ScopedTempDir m_Dir;
    std::optional<std::string> m_Previous;
};

// Accepts arrays of exactly 9 chars: four codes of two chars and one closing char. Another length
// does not compile.
const uint8_t* Codes(const char (&codes)[9]) {
    return reinterpret_cast<const uint8_t*>(codes);
}

// Lists the teeth by position, with Unknown where none was kept, so the result has a fixed length
// and also shows gaps. Keeping 36 and 47 from the first two codes gives T_36, T_47, Unknown,
// Unknown.
std::vector<ToothNumber::Enum> Kept(const TiffImageInfo& info, unsigned positions = 4) {
    std::vector<ToothNumber::Enum> teeth;
    for (unsigned i = 0; i < positions; ++i)
        teeth.push_back(info.GetToothNumbers().Contains(i) ? info.GetToothNumbers().GetValue(i).GetEnum()
                                                           : ToothNumber::Unknown);
    return teeth;
}

} // namespace

TEST_F(ToothNumbering, PreferenceOrMajorityDecidesAndTheReportSaysWhy) {
    // Two codes that only ISO knows, one that only US knows, and an empty position.
    const char codes[9] = {'3', '6', '4', '7', 'A', ' ', '\0', '\0', '\0'};
    const std::string toothLines =
        "Tooth 0 of 4 '36' is ISO encoded [Mandibular left first molar tooth [SRT]]\n"
        "Tooth 1 of 4 '47' is ISO encoded [Mandibular right second molar tooth [SRT]]\n"
        "Tooth 2 of 4 'A' is US encoded [Deciduous maxillary right second molar tooth [SRT]]\n"
        "Tooth 3 of 4 '' is invalid, empty or unknown";
    const std::string isoText = "'T-54390' (Mandibular left first molar tooth [SRT])\\"
                                "'T-54510' (Mandibular right second molar tooth [SRT])";
    // A backslash separates positions. The US tooth sits at position 2, so two separators for the
    // empty positions 0 and 1 come first; empty positions at the end add none.
    const std::string usText = "\\\\'T-54650' (Deciduous maxillary right second molar tooth [SRT])";
    const std::vector<ToothNumber::Enum> iso = {ToothNumber::T_36, ToothNumber::T_47, ToothNumber::Unknown,
                                                ToothNumber::Unknown};
    const std::vector<ToothNumber::Enum> us = {ToothNumber::Unknown, ToothNumber::Unknown, ToothNumber::T_55,
                                               ToothNumber::Unknown};
    // Two ISO codes against one US code decide for ISO.
    const std::string majority = "ISO tooth numbering determined by a majority of ISO encoded teeth.\n"
                                 "Here is the source data we could not interpret:\n"
                                 " 36 47 A";
    // 0 forces ISO and 1 forces US. Another number, such as 7, counts as no preference and leaves
    // the choice to the majority.
    const struct {
        std::optional<int32_t> preference;
        std::vector<ToothNumber::Enum> kept;
        std::string decision;
    } cases[] = {
        {std::nullopt, iso, majority},
        {7, iso, majority},
        {0, iso,
         "ISO tooth numbering forced by Pelagor6 preference.\nSome US encoded teeth were ignored:\n" +
             usText},
        {1, us, "US tooth numbering forced by Pelagor6 preference.\n" + isoText},
    };
    for (const auto& c : cases) {
        Prefer(c.preference);
        TracedImageInfo info;
        // An empty optional never equals 1, so the case without a preference expects the two ISO
        // teeth.
        EXPECT_EQ(info.DetermineToothNumbers(Codes(codes)), c.preference == 1 ? 1u : 2u);
        EXPECT_TRUE(info.HasTeeth());
        EXPECT_EQ(Kept(info), c.kept);
        // The first record lists the codes and the second is the warning, which repeats that list
        // as its source data. The check is fatal because both are indexed below.
        ASSERT_EQ(info.records.size(), 2u);
        EXPECT_EQ(info.records[0], Record(toothLines));
        EXPECT_EQ(info.records[1], Record("\nWarning about TIFF tooth numbering determination:\n" +
                                          c.decision + "\nSource data:\n" + toothLines));
    }
}

TEST_F(ToothNumbering, TieBetweenIsoAndUsKeepsNoTooth) {
    // "11" and "12" are ISO numbers and US numbers alike.
    const char codes[9] = {'1', '1', '1', '2', ' ', ' ', '\0', ' ', '\0'};
    // No preference is stored here, so the count decides: two ISO readings against two US
    // readings.
    TracedImageInfo info;
    EXPECT_EQ(info.DetermineToothNumbers(Codes(codes)), 0u);
    // Stays true although no tooth was kept, so it tells that codes were recognised, not that any
    // was chosen.
    EXPECT_TRUE(info.HasTeeth());
    EXPECT_EQ(info.GetToothNumbers().Count(), 0u);
    // An ambiguous code gets two lines with the same position, ISO first. Spaces, a NUL and a mix
    // of both all show as an empty code.
    const std::string toothLines =
        "Tooth 0 of 4 '11' is ISO encoded [Maxillary right central incisor tooth [SRT]]\n"
        "Tooth 0 of 4 '11' is US encoded [Maxillary left canine tooth [SRT]]\n"
        "Tooth 1 of 4 '12' is ISO encoded [Maxillary right lateral incisor tooth [SRT]]\n"
        "Tooth 1 of 4 '12' is US encoded [Maxillary left first premolar tooth [SRT]]\n"
        "Tooth 2 of 4 '' is invalid, empty or unknown\n"
        "Tooth 3 of 4 '' is invalid, empty or unknown";
    ASSERT_EQ(info.records.size(), 2u);
    EXPECT_EQ(info.records[0], Record(toothLines));
    EXPECT_EQ(info.records[1], Record("\nWarning about TIFF tooth numbering determination:\n"
                                      "All teeth from this image were ignored\n"
                                      "because it is impossible to determine whether\n"
                                      "they were US or ISO encoded.\n"
                                      "Here is the source data we could not interpret:\n"
                                      " 11 12\n"
                                      "Source data:\n" +
                                      toothLines));
}

TEST_F(ToothNumbering, OneNumberingAloneIsTakenWithoutAWarning) {
    // One-character codes may be padded with a space or a NUL, and the lower-case 't' is read too.
    // The code "11" is T_11 in ISO but T_23 in US, so the last two cases need the preference to
    // settle it.
    const struct {
        const char* name;
        char codes[9];
        std::optional<int32_t> preference;
        std::vector<ToothNumber::Enum> kept;
    } cases[] = {
        {"US letters and digits",
         {'A', ' ', '5', '\0', 't', ' ', '\0', '\0', '\0'},
         std::nullopt,
         {ToothNumber::T_55, ToothNumber::T_14, ToothNumber::T_85, ToothNumber::Unknown}},
        {"ISO only",
         {'\0', '\0', '8', '5', '\0', '\0', '3', '8', '\0'},
         std::nullopt,
         {ToothNumber::Unknown, ToothNumber::T_85, ToothNumber::Unknown, ToothNumber::T_38}},
        {"both alike, ISO preferred",
         {'1', '1', ' ', ' ', ' ', ' ', ' ', ' ', '\0'},
         0,
         {ToothNumber::T_11, ToothNumber::Unknown, ToothNumber::Unknown, ToothNumber::Unknown}},
        {"both alike, US preferred",
         {'1', '1', ' ', ' ', ' ', ' ', ' ', ' ', '\0'},
         1,
         {ToothNumber::T_23, ToothNumber::Unknown, ToothNumber::Unknown, ToothNumber::Unknown}},
    };
    for (const auto& c : cases) {
        Prefer(c.preference);
        TracedImageInfo info;
        info.DetermineToothNumbers(Codes(c.codes));
        EXPECT_EQ(Kept(info), c.kept) << c.name;
        // One record means the per-tooth lines alone, with no warning after them.
        EXPECT_EQ(info.records.size(), 1u) << c.name;
    }
}

TEST_F(ToothNumbering, NoCodesNoTeethAndNoReport) {
    // None of "99", "X", "00" and "-1" is a tooth in either numbering.
    const char codes[9] = {'9', '9', 'X', ' ', '0', '0', '-', '1', '\0'};
    TracedImageInfo info;
    EXPECT_EQ(info.DetermineToothNumbers(Codes(codes)), 0u);
    EXPECT_FALSE(info.HasTeeth());
    EXPECT_EQ(info.records.size(), 1u) << "only the per-tooth lines";

    TracedImageInfo none;
    // A null pointer ends without any trace, whereas unreadable codes still leave their per-tooth
    // lines.
    EXPECT_EQ(none.DetermineToothNumbers(nullptr), 0u);
    EXPECT_FALSE(none.HasTeeth());
    EXPECT_TRUE(none.records.empty());
}

TEST_F(ToothNumbering, PreferenceIsMinusOneUnlessTheValueReadsAsANumber) {
    EXPECT_EQ(ReadToothNotationPreference(), -1) << "no key";
    // Writing a different value creates the key, which separates a missing value from the missing
    // key checked before.
    ASSERT_TRUE(FileUtilsUTF8::WriteRegistryInt(0, ToothNotationKey, "Other", 1, false));
    EXPECT_EQ(ReadToothNotationPreference(), -1) << "no value";
    ASSERT_TRUE(FileUtilsUTF8::WriteRegistryString(0, ToothNotationKey, ToothNotationValue, "1", false));
    EXPECT_EQ(ReadToothNotationPreference(), -1) << "a text";
    // The reader returns a stored number as it is, even 5, which names no numbering. A stored -1
    // cannot be told from a missing value.
    for (int32_t stored : {0, 1, 5, -1}) {
        ASSERT_TRUE(FileUtilsUTF8::WriteRegistryInt(0, ToothNotationKey, ToothNotationValue, stored, false));
        EXPECT_EQ(ReadToothNotationPreference(), stored);
    }
}
