#pragma once

#include <string>

#include "ImageAdapter/ImageFileDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule {

class MetadataTiffPelagor6;

// A TIFF file as one image instance under the suite's private TIFF transfer syntax, frame n being
// page n. Its SOP class and many values come from the imaging software's metadata record when the
// file carries one; otherwise it is a Secondary Capture image whose comments are the file's
// ImageDescription.
class TiffDataAdapter : public ImageFileDataAdapter {
public:
    explicit TiffDataAdapter(const std::string& path);
    ~TiffDataAdapter() override;

protected:
    TransferSyntax::Enum GetFileTransferSyntax() const override;
    SOPClass::Enum ChooseSOPClass(SOPClass::Enum requested) override;
    bool ReadImage(ImageDataRow& image, std::int32_t frame, bool withFrameData) override;
    void FinishRows(ImageFileRows& rows) override;

private:
    std::unique_ptr<MetadataTiffPelagor6> m_Metadata;
};

} // namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule
