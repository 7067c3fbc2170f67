#include "VisuCore/GeometryUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The rendering toolkit's SQL and geovis modules pull in the plain SQLite library, which must never meet
// the encrypting one in a program of ours: the library links the toolkit's modules it uses by name.
TEST(Linkage, TheVisualizationBaseLoadsNoSqliteLibrary) {
    double matrix[3][3];
    Visualization::RotationBetween({1, 0, 0}, {0, 1, 0}, matrix);
    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps.good());
    bool toolkitLoaded = false;
    std::string line;
    while (std::getline(maps, line)) {
        EXPECT_EQ(line.find("libsqlite3"), std::string::npos) << line;
        toolkitLoaded = toolkitLoaded || line.find("libvtkCommonCore") != std::string::npos;
    }
    EXPECT_TRUE(toolkitLoaded);
}

} // namespace
