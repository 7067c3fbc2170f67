/*
 * Checks how version texts are split into numeric components, how missing ones read, and how
 * versions are compared with 2.6.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataSet/VersionInfo.h"

namespace Orvane::DataModule {
namespace {

std::vector<int32_t> Components(const VersionInfo& version) {
    std::vector<int32_t> components;
    for (std::size_t i = 0; i < version.GetComponentCount(); ++i) {
        components.push_back(version.GetComponent(i));
    }
    return components;
}

TEST(VersionInfo, ReadsComponentsAtPointsOrElseAtCommas) {
    struct Case {
        const char* text;
        std::vector<int32_t> components;
    };
    // One point anywhere makes the point the separator. "1,5.2" therefore splits into "1,5" and
    // "2", and the first part is read up to the comma, giving 1 and 2. A part without digits, as
    // in "2.x", reads 0.
    const Case cases[] = {
        {"2.6.1", {2, 6, 1}}, {"3,1", {3, 1}}, {"7", {7}},     {"2.x", {2, 0}},
        {"1,5.2", {1, 2}},   {"", {}},         {"4.0.0.12", {4, 0, 0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VersionInfo version;
        version.Parse(c.text);
        EXPECT_EQ(Components(version), c.components);
    }
}

TEST(VersionInfo, ParsingAppendsAndMissingComponentsReadZero) {
    VersionInfo version;
    version.Parse("2.6");
    // An empty text adds nothing, so the next call appends 1 as the third component.
    version.Parse("");
    version.Parse("1");
    EXPECT_EQ(Components(version), (std::vector<int32_t>{2, 6, 1}));
    EXPECT_EQ(version.GetMajor(), 2);
    EXPECT_EQ(version.GetRevision(), 1);
    EXPECT_EQ(version.GetBuild(), 0);
    EXPECT_EQ(version.GetComponent(9), 0);
    EXPECT_EQ(version.ToString("."), "2.6.1");
    EXPECT_EQ(version.ToString(", "), "2, 6, 1");
    EXPECT_EQ(VersionInfo().ToString("."), "");
}

TEST(VersionInfo, VersionsBeforeTwoPointSixAreTold) {
    struct Case {
        const char* text;
        bool before;
    };
    // Components compare as numbers: 2.10 is not before 2.6, since 10 exceeds 6. "2" and the empty
    // text count as before, because their missing parts read 0.
    const Case cases[] = {{"1.9", true},  {"2.5", true},  {"", true},   {"2", true},
                          {"2.6", false}, {"2.10", false}, {"3.0", false}, {"2,7", false}};
    for (const Case& c : cases) {
        VersionInfo version;
        version.Parse(c.text);
        EXPECT_EQ(IsVersionBefore2_6(version), c.before) << c.text;
    }
}

} // namespace
} // namespace Orvane::DataModule
