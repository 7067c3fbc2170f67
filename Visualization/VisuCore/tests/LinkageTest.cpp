#include "VisuCore/GeometryUtils.h"

#include "LoadedLibraries.h"

#include <gtest/gtest.h>

namespace {

// The rendering toolkit's SQL and geovis modules pull in the plain SQLite library, which must never meet
// the encrypting one in a program of ours: the library links the toolkit's modules it uses by name.
TEST(Linkage, TheVisualizationBaseLoadsNoSqliteLibrary) {
    double matrix[3][3];
    Visualization::RotationBetween({1, 0, 0}, {0, 1, 0}, matrix);
    const auto libraries = OrvaneTest::LoadedLibraries();
    EXPECT_FALSE(OrvaneTest::HasLibrary(libraries, "libsqlite3"));
    EXPECT_TRUE(OrvaneTest::HasLibrary(libraries, "libvtkCommonCore"));
}

} // namespace
