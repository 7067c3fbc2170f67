#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "DataTypes/ValueListTypes.h"
#include "FcLib/Data/ImageDataInfo.h"

namespace Orvane::DataModule {
class EquipmentDataRow;
class ImageDataRow;
class PatientDataSet;
namespace DataAdapterModule {
class SimpleAllDataSetHelper;
}
} // namespace Orvane::DataModule

namespace FcLib {

// The detector models whose panoramic images need their pixel spacing corrected: two sets of two
// models whose images of the second panoramic generation get 0.096 / 1.22 and 0.104 / 1.22 mm, and one
// model whose images of the later generations are scaled by 1 / 1.27. They belong to the
// installation: the machine's settings ("FilmComposer/PixelSpacing" of the viewer's machine-wide
// store: "Pano096Models", "Pano104Models", texts of names separated by ";", and "ScaledPanoModel").
struct DetectorModelSets {
    std::vector<std::string> m_Pano096;
    std::vector<std::string> m_Pano104;
    std::string m_ScaledPano;

    static DetectorModelSets FromSettings();
};

// The machine's sets, read on first use.
const DetectorModelSets& GetDetectorModelSets();

// The image kinds the film composer reads: CR, DX and intra-oral X-ray (for presentation and
// processing), CT, enhanced CT, secondary capture, X-ray 3D craniofacial and VL endoscopic.
bool IsSupportedImageSopClass(int sopClass);

// The description of a DICOM image file, with the direction cosines of each frame and its size. False
// for a missing file or one that is no supported image: the description then holds 0.265 x 0.265 mm
// (not known), no type, one frame, 100 x 100 pixels. On the GUI thread.
bool ReadImageInfoFromFile(const wxString& path, ImageDataInfo& info, FrameCosinesList& frameCosines, int& columns,
                           int& rows);
bool ReadImageInfo(const wxString& path, ImageDataInfo& info, int& columns, int& rows);
// The description of the first image of the series of that UID in a data set the caller keeps; a
// series not found gives the fall-backs the conversion names. Always true.
bool ReadImageInfoFromDataSet(Orvane::DataModule::PatientDataSet* dataSet, const std::string& seriesUid,
                              ImageDataInfo& info, FrameCosinesList& frameCosines, int& columns, int& rows);
// The conversion proper; always true.
bool FillImageDataInfo(Orvane::DataModule::DataAdapterModule::SimpleAllDataSetHelper& source, ImageDataInfo& info,
                       FrameCosinesList& frameCosines, int& columns, int& rows);

// The pixel spacing trusted for an image (value 1 vertical, value 2 horizontal, mm), with the
// corrections some devices need; false when the image's kind gives none.
bool SelectPixelSpacing(const Orvane::DataModule::ImageDataRow* image,
                        const Orvane::DataModule::EquipmentDataRow* equipment,
                        Orvane::DataModule::PixelSpacingDataType& spacing,
                        const DetectorModelSets& models = GetDetectorModelSets());
// The frame's size, then the spacing of the source's image; false, the spacing cleared, without a size.
bool GetFrameSizeAndPixelSpacing(Orvane::DataModule::DataAdapterModule::SimpleAllDataSetHelper& source,
                                 Orvane::DataModule::PixelSpacingDataType& spacing, int& columns, int& rows,
                                 int frame);

} // namespace FcLib
