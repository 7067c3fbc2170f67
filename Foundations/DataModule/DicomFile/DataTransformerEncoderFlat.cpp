/*
 * Packs one frame into a new contiguous buffer. EncodeFrame works out the row and total size of
 * the result, takes memory through NewBuffer and leaves the copying to MoveSamples of the flat
 * decoder. The layout is fixed at construction, and the codec adapters take the same path to
 * flatten a frame before they compress it.
 */
#include "DicomFile/DataTransformerEncoderFlat.h"

#include "DataTypes/PlanarConfiguration.h"
#include "DataTypes/PointerDataType.h"
#include "DicomFile/DataTransformerDecoderFlat.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerEncoderFlat::DataTransformerEncoderFlat(TransferSyntax::Enum syntax, int planarConfiguration)
    : DataTransformerEncoder(false, syntax), m_Interleaved(planarConfiguration == PlanarConfiguration::ColorByPixel) {}

DataTransformerEncoderFlat::DataTransformerEncoderFlat(int planarConfiguration)
    : DataTransformerEncoderFlat(TransferSyntax::ExplicitVRLittleEndian, planarConfiguration) {}

DataTransformerEncoderFlat::~DataTransformerEncoderFlat() = default;

bool DataTransformerEncoderFlat::EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const {
    out.Reset();
    if (frame.IsIncomplete()) {
        return false;
    }
    const std::int64_t samples = frame.GetSamplesPerPixel().GetValue();
    // A planar row holds one sample per column, an interleaved row all samples of each pixel: 512
    // columns of 8-bit RGB give 512 bytes planar and 1536 interleaved. Fewer than 8 bits allocated
    // divide to 0 bytes and are refused below.
    const std::int64_t rowBytes = std::int64_t(frame.GetColumns().GetValue()) *
                                  (frame.GetBitsAllocated().GetValue() / 8) * (m_Interleaved ? samples : 1);
    const std::int64_t size =
        samples * (frame.GetBitsAllocated().GetValue() / 8) * frame.GetRows().GetValue() * frame.GetColumns().GetValue();
    if (rowBytes <= 0 || rowBytes > INT32_MAX) {
        return false;
    }
    std::uint8_t* buffer = NewBuffer(size, out, false);
    const Interlacing::Enum layout = m_Interleaved ? Interlacing::Interlaced : Interlacing::Planar;
    if (buffer == nullptr ||
        !DataTransformerDecoderFlat::MoveSamples(frame, layout, buffer, static_cast<std::int32_t>(rowBytes))) {
        out.Reset();
        return false;
    }
    return true;
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
