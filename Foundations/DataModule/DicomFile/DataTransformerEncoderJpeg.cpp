/*
 * Chooses a JPEG codec by the significant bits of the frame and runs it through EncodeWithCodec.
 * The transfer syntax given at construction decides between lossless and lossy, and the mode is
 * handed to each new codec object together with the quality. The encoder itself keeps no state
 * between frames.
 */
#include "DicomFile/DataTransformerEncoderJpeg.h"

#include "DicomFile/DataTransformerEncoderJpeg8.h"
#include "DicomFile/DataTransformerEncoderTemplate.h"
#include "Jpeg/NxEncoderJpeg12.h"
#include "Jpeg/NxEncoderJpeg16.h"
#include "Jpeg/NxJpegSettings.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

namespace {
// The library's mode for lossless coding.
constexpr int LosslessMode = 1;
constexpr int LossyMode = 0;
} // namespace

DataTransformerEncoderJpeg::DataTransformerEncoderJpeg(TransferSyntax::Enum syntax)
    : DataTransformerEncoder(true, syntax) {}

DataTransformerEncoderJpeg::~DataTransformerEncoderJpeg() = default;

bool DataTransformerEncoderJpeg::IsLossless() const {
    return GetTransferSyntax() == TransferSyntax::JPEGLosslessNonHierarchical_Process14 ||
           GetTransferSyntax() == TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
}

bool DataTransformerEncoderJpeg::EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const {
    out.Reset();
    const NumberDataType<unsigned int>& stored = frame.GetBitsStored();
    // A frame without bits stored is judged by its bits allocated: 12 stored in 16 allocated takes
    // the 12-bit codec, an unknown count in 16 allocated the 16-bit one.
    const std::uint32_t bits = stored.IsNull() ? frame.GetBitsAllocated().GetValue() : stored.GetValue();
    const int quality = GetJpegQuality();
    const int mode = IsLossless() ? LosslessMode : LossyMode;
    // EncodeWithCodec calls this after the adapter is built and before it encodes, so the settings
    // apply to this one codec object.
    const auto configure = [&](NxEncoderJpegBuild& encoder) { encoder.SetCompression(quality, mode); };
    if (bits == 0 || bits > 16) {
        return false;
    }
    if (bits <= 8) {
        return EncodeWithCodec<DataTransformerEncoderJpeg8>(frame, out, configure);
    }
    if (bits <= 12) {
        return EncodeWithCodec<DataTransformerEncoderJpegTemplate<NxEncoderJpeg12>>(frame, out, configure);
    }
    return EncodeWithCodec<DataTransformerEncoderJpegTemplate<NxEncoderJpeg16>>(frame, out, configure);
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
