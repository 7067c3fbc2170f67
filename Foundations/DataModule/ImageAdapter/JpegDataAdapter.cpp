/*
 * Reads a single-frame JPEG-family file by trying three decoders in turn and passing the header of
 * the first that opens it to the base class's DescribeImage. The base class's Fill drives the
 * overrides: the SOP class is chosen first, the new rows are completed, and then the image is
 * read. No decoder is kept between calls, so each read opens the file again.
 */
#include "ImageAdapter/JpegDataAdapter.h"

#include <memory>

#include "DataSet/ImageDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataTypes/ConversionType.h"
#include "DataTypes/LossyCompressionMethod.h"
#include "DataTypes/Modality.h"
#include "Jpeg/NxDecoderJpeg.h"
#include "Jpeg2000/NxDecoderJpeg2000.h"
#include "JpegLs/NxDecoderJpegLS.h"

namespace Orvane::DataModule::DataAdapterModule::JpegCodecModule {

namespace {

// The first of the JPEG, JPEG-LS and JPEG 2000 decoders that reads the file's header.
std::unique_ptr<NxDecoder> OpenHeader(const std::string& path) {
    std::unique_ptr<NxDecoder> decoders[] = {std::make_unique<NxDecoderJpeg>(nullptr),
                                             std::make_unique<NxDecoderJpegLS>(nullptr),
                                             std::make_unique<NxDecoderJpeg2000>(nullptr)};
    // The array order is the order of trial: a JPEG 2000 file is reached only after the JPEG and
    // JPEG-LS decoders have refused it. The decoders not returned are destroyed with the array.
    for (std::unique_ptr<NxDecoder>& decoder : decoders) {
        if (decoder->OpenFile(path, true)) {
            return std::move(decoder);
        }
    }
    return nullptr;
}

} // namespace

JpegDataAdapter::JpegDataAdapter(const std::string& path) : ImageFileDataAdapter(path) {}

JpegDataAdapter::~JpegDataAdapter() = default;

TransferSyntax::Enum JpegDataAdapter::GetFileTransferSyntax() const {
    return TransferSyntax::JPEGBaseline_Process1;
}

SOPClass::Enum JpegDataAdapter::ChooseSOPClass(SOPClass::Enum requested) {
    return requested != SOPClass::Unknown ? requested : SOPClass::SecondaryCaptureImageStorage;
}

void JpegDataAdapter::CompleteRows(ImageFileRows& rows) {
    if (rows.series->m_Modality.IsNull()) {
        rows.series->m_Modality.SetValue(Modality::OT);
    }
    // An equipment row of another type fails the cast and simply gets no conversion type.
    if (auto* sc = dynamic_cast<ScEquipmentDataRow*>(rows.equipment)) {
        sc->m_ConversionType.SetValue(ConversionType::WSD);
    }
}

bool JpegDataAdapter::ReadImage(ImageDataRow& image, std::int32_t frame, bool withFrameData) {
    // These three values are set before anything can fail, and are the same whichever decoder
    // opens the file.
    image.m_LossyImageCompression.SetValue(true);
    image.m_LossyImageCompressionMethod[0].SetValue(LossyCompressionMethod::ISO_10918_1);
    image.m_NumberOfFrames.SetValue(1);
    // A request for frame 1 ends here, before the file is touched.
    if (frame != 0) {
        return false;
    }
    const std::unique_ptr<NxDecoder> decoder = OpenHeader(GetPath());
    return decoder != nullptr && DescribeImage(image, decoder->width, decoder->height, decoder->channels,
                                               decoder->bitsAllocated, decoder->bits, frame, withFrameData);
}

} // namespace Orvane::DataModule::DataAdapterModule::JpegCodecModule
