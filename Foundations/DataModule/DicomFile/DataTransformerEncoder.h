#pragma once

#include <cstdint>
#include <memory>

#include "DataTypes/FrameContainerDataType.h"
#include "DataTypes/TransferSyntax.h"
#include "DicomFile/DataTransformer.h"

namespace Orvane {
namespace DataModule {
class DataRow;
class ImageDataRow;
class ImagePixelDataType;
class PointerDataType;
namespace DataTransformerModule {

// Turns one frame of plain samples (any row pitch, row order and sample layout) into the bytes a
// transfer syntax stores for it: packed native rows, or one compressed stream. Encoders hold nothing
// but what they were made with: one object may encode any number of frames, on several threads at
// once.
class DataTransformerEncoder : public DataTransformer {
public:
    DataTransformerEncoder(bool jpegFamily, TransferSyntax::Enum syntax);
    ~DataTransformerEncoder() override;

    // The encoder of a transfer syntax for frames of the pixel module (which decides only whether
    // native colour frames are written interleaved); null for a syntax without one.
    static std::unique_ptr<DataTransformerEncoder> Create(const ImagePixelDataType& pixels,
                                                          const TransferSyntax::Enum& syntax);
    static bool CanEncode(const TransferSyntax::Enum& syntax);
    // Create for the pixel module a row writes: an image's own, a raw-data row's icon; null for any
    // other row.
    static std::unique_ptr<DataTransformerEncoder> CreateForRow(const DataRow& row,
                                                                const TransferSyntax::Enum& syntax);

    TransferSyntax::Enum GetTransferSyntax() const { return m_TransferSyntax; }

    // The frame of that number of the image's own pixels; false when there is none.
    virtual bool EncodeFrame(const ImageDataRow& row, PointerDataType& out, std::uint32_t frameNumber) const;
    // One frame into a new buffer that `out` owns; `out` is empty after a failure.
    virtual bool EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const = 0;
    // Rows are written frame by frame through the file adapter: false.
    virtual bool EncodeRow(const DataRow& row) const;

private:
    const TransferSyntax::Enum m_TransferSyntax;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
