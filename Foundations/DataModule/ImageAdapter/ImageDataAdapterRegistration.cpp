#include "ImageAdapter/ImageDataAdapterRegistration.h"

#include "DataSet/DataAdapterFactory.h"
#include "ImageAdapter/JpegDataAdapter.h"
#include "ImageAdapter/TiffDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule {

bool RegisterImageDataAdapters() {
    const bool tiff = DataAdapterFactory::RegisterPathMaker(
        DataAdapterType::Tiff, MakeDataAdapterWithPath<TiffCodecModule::TiffDataAdapter>);
    const bool jpeg = DataAdapterFactory::RegisterPathMaker(
        DataAdapterType::Jpeg, MakeDataAdapterWithPath<JpegCodecModule::JpegDataAdapter>);
    return tiff && jpeg;
}

} // namespace Orvane::DataModule::DataAdapterModule
