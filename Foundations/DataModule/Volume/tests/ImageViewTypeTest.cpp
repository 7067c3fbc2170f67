// The view an image of a volume shows, read from its Image Type by the kind of its row.
#include "Volume/ImageViewType.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane::DataModule;
using Orvane::DataModule::DataAdapterModule::GetImageViewType;

namespace {

template <class Row> void SetImageType(Row& row, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        row.m_ImageType[static_cast<ImageTypeCharacteristics::Enum>(i)].FromString(values[i]);
}

} // namespace

TEST(ImageViewType, TheFifthValueAndTheAngularKindAtTheRowsOwnPosition) {
    const std::vector<std::string> xrayAngular = {"ORIGINAL", "PRIMARY", "ANGULAR", "RESAMPLED", "AXIAL"};
    const std::vector<std::string> ctAngular = {"DERIVED", "PRIMARY", "AXIAL", "ANGULAR", "CORONAL"};

    XRay3DCraniofacialImageDataRow volume;
    SetImageType(volume, xrayAngular);
    bool angular = false;
    EXPECT_EQ(GetImageViewType(&volume, angular), ImageType::Axial);
    EXPECT_TRUE(angular);

    // On a CT image the kind is the fourth value: the X-ray 3D image's third says nothing there.
    CtImageDataRow slice;
    SetImageType(slice, xrayAngular);
    angular = true;
    EXPECT_EQ(GetImageViewType(&slice, angular), ImageType::Axial);
    EXPECT_FALSE(angular);
    SetImageType(slice, ctAngular);
    EXPECT_EQ(GetImageViewType(&slice, angular), ImageType::Coronal);
    EXPECT_TRUE(angular);

    // Missing values read as none.
    CtImageDataRow bare;
    angular = true;
    EXPECT_EQ(GetImageViewType(&bare, angular), ImageType::Unknown);
    EXPECT_FALSE(angular);
}

TEST(ImageViewType, OtherRowsAndNoRowLeaveTheAngularFlag) {
    ScImageDataRow capture;
    SetImageType(capture, {"DERIVED", "SECONDARY", "ANGULAR", "ANGULAR", "AXIAL"});
    bool angular = true;
    EXPECT_EQ(GetImageViewType(&capture, angular), ImageType::Unknown);
    EXPECT_TRUE(angular);
    angular = false;
    EXPECT_EQ(GetImageViewType(nullptr, angular), ImageType::Unknown);
    EXPECT_FALSE(angular);
}
