#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CurvedCutToVtk.h"

#include "LoadedLibraries.h"

#include <vtkPoints.h>

#include <gtest/gtest.h>

namespace {

// The rendering toolkit's SQL and geovis modules pull in the plain SQLite library, which must never meet
// the encrypting one in a program of ours: the library links the toolkit's modules it uses by name.
TEST(Linkage, TheVisualizationBaseLoadsNoSqliteLibrary) {
    // The library makes a toolkit object here, so the toolkit's core is loaded whatever the linker
    // drops from a program that would not use it.
    const auto points = Visualization::Core::CurvedCutToVtk::BuildSamplePoints(Visualization::Core::CurvedCut(), 0.0);
    ASSERT_NE(points, nullptr);
    const auto libraries = OrvaneTest::LoadedLibraries();
    EXPECT_FALSE(OrvaneTest::HasLibrary(libraries, "libsqlite3"));
    EXPECT_TRUE(OrvaneTest::HasLibrary(libraries, "libvtkCommonCore"));
}

} // namespace
