/*
 * Chooses the encoder for a transfer syntax and gives the encoders their common entry points.
 * Create maps the syntax to a concrete class; CanEncode and CreateForRow both go through it, so
 * that one switch decides what can be encoded. EncodeFrame for a row finds the numbered frame and
 * passes it to the overload that takes a frame.
 */
#include "DicomFile/DataTransformerEncoder.h"

#include "DataSet/DataRow.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/PointerDataType.h"
#include "DicomFile/DataTransformerEncoderFlat.h"
#include "DicomFile/DataTransformerEncoderJpeg.h"
#include "DicomFile/DataTransformerEncoderJpeg2000.h"
#include "DicomFile/DataTransformerEncoderTiff.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerEncoder::DataTransformerEncoder(bool jpegFamily, TransferSyntax::Enum syntax)
    : DataTransformer(jpegFamily), m_TransferSyntax(syntax) {}

DataTransformerEncoder::~DataTransformerEncoder() = default;

std::unique_ptr<DataTransformerEncoder> DataTransformerEncoder::Create(const ImagePixelDataType& pixels,
                                                                       const TransferSyntax::Enum& syntax) {
    switch (syntax) {
    case TransferSyntax::ImplicitVRLittleEndian:
    case TransferSyntax::ExplicitVRLittleEndian:
    case TransferSyntax::ExplicitVRBigEndian: {
        // Colour frames interleaved only when the module says colour by pixel; a planar configuration
        // never set (-1) writes planes.
        const bool mono = !pixels.m_SamplesPerPixel.IsNull() && pixels.m_SamplesPerPixel.GetValue() == 1;
        // One sample per pixel has no colour order to keep, so the module's planar configuration
        // is not consulted for it.
        const int layout = mono ? PlanarConfiguration::ColorByPlane : pixels.m_PlanarConfiguration.GetValue();
        return std::make_unique<DataTransformerEncoderFlat>(syntax, layout);
    }
    case TransferSyntax::JPEGBaseline_Process1:
    case TransferSyntax::JPEGExtended_Process2_4:
    case TransferSyntax::JPEGLosslessNonHierarchical_Process14:
    case TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14:
        // One class serves all four syntaxes and is told which one to write.
        return std::make_unique<DataTransformerEncoderJpeg>(syntax);
    case TransferSyntax::JPEG2000ImageCompressionLosslessOnly:
    case TransferSyntax::JPEG2000ImageCompression:
        return std::make_unique<DataTransformerEncoderJpeg2000>(syntax);
    case TransferSyntax::Tiff:
        return std::make_unique<DataTransformerEncoderTiff>();
    default:
        // A null result is how a syntax without an encoder is reported, so callers must test for
        // it.
        return nullptr;
    }
}

bool DataTransformerEncoder::CanEncode(const TransferSyntax::Enum& syntax) {
    ImagePixelDataType scratch;
    // One sample takes the mono branch in Create, so the unset planar configuration is not read.
    // The encoder built here is dropped at once.
    scratch.m_SamplesPerPixel.SetValue(1);
    return Create(scratch, syntax) != nullptr;
}

std::unique_ptr<DataTransformerEncoder> DataTransformerEncoder::CreateForRow(const DataRow& row,
                                                                             const TransferSyntax::Enum& syntax) {
    // The category and the class must both match; a row that claims a category but is of another
    // class falls through to null.
    if (row.IsOfCategory(DataRowCategory::Image)) {
        if (const auto* image = dynamic_cast<const ImageDataRow*>(&row)) {
            return Create(image->m_ImagePixel, syntax);
        }
    } else if (row.IsOfCategory(DataRowCategory::RawData)) {
        if (const auto* raw = dynamic_cast<const RawDataDataRow*>(&row)) {
            // For raw data the icon image is what gets encoded, so its pixel module decides the
            // layout.
            return Create(raw->m_IconImage, syntax);
        }
    }
    return nullptr;
}

bool DataTransformerEncoder::EncodeFrame(const ImageDataRow& row, PointerDataType& out,
                                         std::uint32_t frameNumber) const {
    const FrameContainerDataType::Frame* frame = row.m_ImagePixel.m_Frames.GetFrame(frameNumber);
    if (frame == nullptr) {
        // A missing frame number empties the output, so the caller cannot take an earlier frame
        // for this one.
        out.Reset();
        return false;
    }
    return EncodeFrame(*frame, out);
}

// This default encodes nothing and answers false for every row.
bool DataTransformerEncoder::EncodeRow(const DataRow&) const {
    return false;
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
