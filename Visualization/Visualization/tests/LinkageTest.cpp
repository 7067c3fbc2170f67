#include "Visualization/ImageExport.h"

#include "Image/NxImage.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The toolkit's SQL and geovis modules pull in the plain SQLite library, which must never meet the
// encrypting one in a program of ours; the image I/O module this library uses must not bring it either.
TEST(Linkage, TheVolumeImportAndExportLoadNoSqliteLibrary) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(2, 2, 1);
    image->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    NxImage out;
    ASSERT_TRUE(Visualization::ExportGrayImage(image, 16, out));
    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps.good());
    bool imageIoLoaded = false;
    std::string line;
    while (std::getline(maps, line)) {
        EXPECT_EQ(line.find("libsqlite3"), std::string::npos) << line;
        imageIoLoaded = imageIoLoaded || line.find("libvtkIOImage") != std::string::npos;
    }
    EXPECT_TRUE(imageIoLoaded);
}

} // namespace
