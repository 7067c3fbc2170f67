#pragma once

#include <string>

#include "ImageAdapter/ImageFileDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::JpegCodecModule {

// A JPEG, JPEG-LS or JPEG 2000 file as one lossy image instance under JPEG Baseline (the pixel
// decoder tells the three streams apart), Secondary Capture unless the caller names a SOP class.
// Only frame 0 exists.
class JpegDataAdapter : public ImageFileDataAdapter {
public:
    explicit JpegDataAdapter(const std::string& path);
    ~JpegDataAdapter() override;

protected:
    TransferSyntax::Enum GetFileTransferSyntax() const override;
    SOPClass::Enum ChooseSOPClass(SOPClass::Enum requested) override;
    bool ReadImage(ImageDataRow& image, std::int32_t frame, bool withFrameData) override;
    void CompleteRows(ImageFileRows& rows) override;
};

} // namespace Orvane::DataModule::DataAdapterModule::JpegCodecModule
