#include "Visualization/Processing/ImageExport.h"

#include "Image/NxImage.h"
#include "LoadedLibraries.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

namespace {

// The toolkit's SQL and geovis modules pull in the plain SQLite library, which must never meet the
// encrypting one in a program of ours; the image I/O module this library uses must not bring it either.
TEST(Linkage, TheVolumeImportAndExportLoadNoSqliteLibrary) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(2, 2, 1);
    image->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    NxImage out;
    ASSERT_TRUE(Visualization::ExportGrayImage(image, 16, out));
    const auto libraries = OrvaneTest::LoadedLibraries();
    EXPECT_FALSE(OrvaneTest::HasLibrary(libraries, "libsqlite3"));
    EXPECT_TRUE(OrvaneTest::HasLibrary(libraries, "libvtkIOImage"));
}

} // namespace
