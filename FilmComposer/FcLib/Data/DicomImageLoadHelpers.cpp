/*
 * Decodes one stored frame of a series into a new picture, falling back to the caller's default
 * image.
 */
#include "FcLib/Data/DicomImageLoadHelpers.h"

#include "DataSet/ImageDataRow.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "Image/NxImage.h"
#include "Volume/SimpleAllDataSetHelper.h"

namespace FcLib {

std::shared_ptr<NxImage> LoadFrameFromDataSet(Orvane::DataModule::PatientDataSet* dataSet,
                                              const std::string& seriesUid, int frame,
                                              const std::shared_ptr<NxImage>& defaultImage) {
    // The same series and first image the description of the series is read from.
    Orvane::DataModule::DataAdapterModule::SimpleAllDataSetHelper source(dataSet, seriesUid);
    const Orvane::DataModule::ImageDataRow* image = source.GetImageRow();
    // The sign is tested before the cast below, which would turn -1 into a huge frame number.
    // Decoding fills a new picture, so a failed one never reaches the caller.
    if (image == nullptr || frame < 0)
        return defaultImage;
    auto picture = std::make_shared<NxImage>();
    if (!DicomImageLoader::LoadFrame(image->m_ImagePixel, *picture, static_cast<unsigned>(frame)))
        return defaultImage;
    return picture;
}

} // namespace FcLib
