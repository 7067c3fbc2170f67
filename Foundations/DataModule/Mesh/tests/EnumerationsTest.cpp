/*
 * Pins the fixed texts of the mesh part, scan setting and mesh buffer enumerations, which are
 * stored in documents and custom data. The tests convert values to text and back, and then check
 * single texts literally, since a round trip alone would not notice two swapped entries. Values
 * outside a table and texts that do not match exactly must fall back to the unknown value.
 */
#include "Mesh/MeshBufferType.h"
#include "Mesh/MeshPartType.h"
#include "Mesh/ScanEnumerations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Orvane::ObjectsIO;

namespace {

TEST(MeshPartTypeText, EveryValueHasItsOwnTextAndReadsBack) {
    // Texts have to be unique, or reading one back could not tell which value it came from; insert
    // reports false in second when a text was seen before.
    std::set<std::string> texts;
    for (MeshPartType value = 0; value < MeshPartTypeCount; ++value) {
        const std::string text = MeshPartTypeToText(value);
        EXPECT_TRUE(texts.insert(text).second) << text;
        EXPECT_EQ(MeshPartTypeFromText(text), value) << text;
    }
    // The anchors sit at the ends of the numbered runs: 31 to 46 are the 16 upper permanent teeth,
    // 47 to 62 the 16 lower ones and 63 to 82 the 20 deciduous ones. An entry inserted or dropped
    // in between would shift the later anchors.
    const struct {
        MeshPartType value;
        const char* text;
    } anchors[] = {{0, "Unknown Mesh Part"},
                   {30, "GuideFiducial"},
                   {31, "Maxillary right third molar tooth"},
                   {46, "Maxillary left third molar tooth"},
                   {47, "Mandibular left third molar tooth"},
                   {53, "Mandibular left lateral tooth"},
                   {62, "Mandibular right third molar tooth"},
                   {63, "Deciduous maxillary right second molar tooth"},
                   {82, "Deciduous mandibular right second molar tooth"}};
    for (const auto& anchor : anchors) {
        EXPECT_EQ(MeshPartTypeToText(anchor.value), anchor.text);
    }
}

TEST(MeshPartTypeText, OnlyTheExactTextOfAValueInTheTableCounts) {
    // 83 is the first number after the last deciduous tooth, so this also catches a table that is
    // one entry too long.
    for (const MeshPartType outside : {83, -1, 1000}) {
        EXPECT_EQ(MeshPartTypeToText(outside), "Unknown Mesh Part") << outside;
    }
    // Near misses are refused too: the table's text for 53 is "Mandibular left lateral tooth",
    // without "incisor". Case, trailing blanks and line breaks are not evened out.
    for (const char* text : {"Mandibular left lateral incisor tooth", "maxillary", "Maxillary ", "", "Jaw\n"}) {
        EXPECT_EQ(MeshPartTypeFromText(text), 0) << text;
    }
}

// Gathers the same five functions of one enumeration, so a single loop can test them all. The
// field last is the highest known value and has to be raised when an enumeration grows; otherwise
// the check on last + 1 fails.
struct ScanFunctions {
    const char* name;
    std::string (*toKey)(std::int32_t, const std::string&);
    std::string (*toDisplay)(std::int32_t);
    std::string (*describe)(std::int32_t, const std::string&);
    std::int32_t (*fromKey)(const std::string&);
    std::int32_t last;
};

const ScanFunctions Enumerations[] = {
    {"ScanObject", ScanObjectToKey, ScanObjectToDisplayText, ScanObjectDescribe, ScanObjectFromKey, 18},
    {"ScanMode", ScanModeToKey, ScanModeToDisplayText, ScanModeDescribe, ScanModeFromKey, 2},
    {"FunctionMode", FunctionModeToKey, FunctionModeToDisplayText, FunctionModeDescribe, FunctionModeFromKey, 5},
    {"ScanQuality", ScanQualityToKey, ScanQualityToDisplayText, ScanQualityDescribe, ScanQualityFromKey, 3},
    {"CollimatorMode", CollimatorModeToKey, CollimatorModeToDisplayText, CollimatorModeDescribe,
     CollimatorModeFromKey, 2},
    {"ScanOrientation", ScanOrientationToKey, ScanOrientationToDisplayText, ScanOrientationDescribe,
     ScanOrientationFromKey, 4},
};

TEST(ScanEnumerationTexts, KeysReadBackAndUnknownValuesFallBack) {
    for (const ScanFunctions& e : Enumerations) {
        SCOPED_TRACE(e.name);
        // The loop starts at 1 because 0 is the unknown value, which has no key and gives the
        // caller's fallback.
        for (std::int32_t value = 1; value <= e.last; ++value) {
            const std::string key = e.toKey(value, "fallback");
            EXPECT_NE(key, "fallback");
            EXPECT_EQ(e.fromKey(key), value) << key;
            EXPECT_NE(e.toDisplay(value), "Unknown");
        }
        for (const std::int32_t unknown : {0, e.last + 1, -3}) {
            EXPECT_EQ(e.toKey(unknown, ""), "");
            EXPECT_EQ(e.toKey(unknown, "fallback"), "fallback");
        }
        // The two texts really differ: 0 is shown as "Unknow", a value beyond the table as
        // "Unknown". The spelling is part of what is checked, so correcting it on one side only
        // breaks this test.
        EXPECT_EQ(e.toDisplay(0), "Unknow");
        EXPECT_EQ(e.toDisplay(e.last + 1), "Unknown");
        // Neither display text of an unknown value is a key; like any other unmatched text they
        // read as 0.
        for (const char* text : {"??", "", "Unknow", "Unknown"}) {
            EXPECT_EQ(e.fromKey(text), 0) << text;
        }
    }
}

TEST(ScanEnumerationTexts, KeyAndDisplayTextsAreNotInterchangeable) {
    // Results that are numbers are turned into text so that one table can hold both directions.
    const struct {
        const char* what;
        std::string actual;
        std::string expected;
    } cases[] = {
        {"scan object by display text", std::to_string(ScanObjectFromKey("Wax Bite")), "0"},
        {"scan object by key", std::to_string(ScanObjectFromKey("BiteWax")), "4"},
        {"scan object display of 0", ScanObjectToDisplayText(0), "Unknow"},
        {"scan object display of 19", ScanObjectToDisplayText(19), "Unknown"},
        {"collimator key of 3", CollimatorModeToKey(3, ""), ""},
        {"collimator key of 1", CollimatorModeToKey(1, ""), "Static"},
        {"orientation with a backslash", std::to_string(ScanOrientationFromKey("Bucco\\H")), "1"},
        {"orientation with a slash", std::to_string(ScanOrientationFromKey("Bucco/H")), "0"},
        {"function mode display of 5", FunctionModeToDisplayText(5), "Calibration"},
        {"function mode key of 5", FunctionModeToKey(5, ""), "Calib"},
        {"scan mode described", ScanModeDescribe(1, ""), "'FullScan' (Full Scan)"},
        {"unknown described", ScanQualityDescribe(0, "?"), "'?' (Unknow)"},
    };
    // Scan object 4 shows the difference: its key "BiteWax" reads back as 4, while its display
    // text "Wax Bite" reads as 0. The orientation key has one real backslash, so the form with a
    // slash is not found. A description puts the key, or the given fallback, in quotes and the
    // display text in brackets.
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST(MeshBufferTexts, OutsideValuesAndTextsReadAsZero) {
    const struct {
        MeshBufferType value;
        const char* text;
    } types[] = {{0, "UNKNOWN"}, {1, "VTK_FILE"}, {2, "XML_FILE"}, {3, "ZIP_XML_FILE"}, {4, "STL_FILE"}, {5, "PLY_FILE"}};
    for (const auto& t : types) {
        EXPECT_EQ(MeshBufferTypeToText(t.value), t.text);
        EXPECT_EQ(MeshBufferTypeFromText(t.text), t.value);
    }
    EXPECT_EQ(MeshBufferTypeToText(9), "UNKNOWN");
    // Matching is case-sensitive for buffer types and, below, for protocols.
    EXPECT_EQ(MeshBufferTypeFromText("stl_file"), 0);
    EXPECT_EQ(MeshBufferProtocolToText(1), "SECUREDATA1");
    EXPECT_EQ(MeshBufferProtocolToText(7), "NONE");
    EXPECT_EQ(MeshBufferProtocolFromText("SECUREDATA1"), 1);
    EXPECT_EQ(MeshBufferProtocolFromText("securedata1"), 0);
}

} // namespace
