/*
 * Presents the pages of a TIFF file as frames and lets the metadata record, when there is one,
 * override what the file itself says. ChooseSOPClass loads the record into m_Metadata and
 * FinishRows applies it later, so the first must run before the second on the same adapter.
 */
#include "ImageAdapter/TiffDataAdapter.h"

#include "DataSet/ImageDataRow.h"
#include "ImageAdapter/MetadataTiffPelagor6.h"
#include "Tiff/NxDecoderTiff.h"
#include "TraceLog/TextRoutines.h"

namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule {

TiffDataAdapter::TiffDataAdapter(const std::string& path)
    : ImageFileDataAdapter(path), m_Metadata(std::make_unique<MetadataTiffPelagor6>()) {}

TiffDataAdapter::~TiffDataAdapter() = default;

TransferSyntax::Enum TiffDataAdapter::GetFileTransferSyntax() const {
    return TransferSyntax::Tiff;
}

SOPClass::Enum TiffDataAdapter::ChooseSOPClass(SOPClass::Enum) {
    // The result can be ignored: without a valid record GetSOPClass answers Secondary Capture.
    m_Metadata->Read(GetPath());
    return m_Metadata->GetSOPClass();
}

bool TiffDataAdapter::ReadImage(ImageDataRow& image, std::int32_t frame, bool withFrameData) {
    // This count stands if the file does not open; otherwise the page count replaces it.
    image.m_NumberOfFrames.SetValue(1);
    NxDecoderTiff decoder(nullptr);
    decoder.frameIndex = frame;
    if (!decoder.OpenFile(GetPath(), true)) {
        return false;
    }
    image.m_NumberOfFrames.SetValue(decoder.GetPageCount());
    if (!DescribeImage(image, decoder.width, decoder.height, decoder.channels, decoder.bitsAllocated, decoder.bits,
                       frame, withFrameData)) {
        return false;
    }
    // With a valid record, FinishRows later replaces these comments with the record's description.
    const std::string& description = decoder.GetText(0);
    if (Foundations::TraceLog::IsUtf8(description)) {
        image.m_ImageComments.SetValue(description);
    } else {
        image.m_ImageComments.SetValue(description, Encoding::CP1252);
    }
    return true;
}

void TiffDataAdapter::FinishRows(ImageFileRows& rows) {
    if (m_Metadata->IsValid()) {
        m_Metadata->Apply(rows);
    }
}

} // namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule
