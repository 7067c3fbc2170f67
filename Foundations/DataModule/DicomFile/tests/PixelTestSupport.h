#pragma once

// Frames, pixel modules and files for the pixel-data transformer tests.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DicomFile/DataTransformerDecoder.h"
#include "DicomFile/DataTransformerEncoder.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "Dictionary/DicomAttributeId.h"

namespace PixelTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataTransformerModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;
using Frame = FrameContainerDataType::Frame;
using Id = DicomAttributeId;

// What the frames of a pixel module hold.
struct Geometry {
    unsigned rows = 1;
    unsigned columns = 1;
    unsigned samples = 1;
    unsigned bitsAllocated = 8;
    unsigned bitsStored = 8;
    PhotometricInterpretation::Enum photometric = PhotometricInterpretation::Monochrome2;
    bool isSigned = false;

    unsigned SampleBytes() const { return bitsAllocated / 8; }
    std::size_t FrameBytes() const { return std::size_t(rows) * columns * samples * SampleBytes(); }
};

// Grey (MONOCHROME2) or RGB frames.
inline Geometry Shape(unsigned rows, unsigned columns, unsigned samples, unsigned allocated, unsigned stored) {
    Geometry g;
    g.rows = rows;
    g.columns = columns;
    g.samples = samples;
    g.bitsAllocated = allocated;
    g.bitsStored = stored;
    g.photometric = samples == 3 ? PhotometricInterpretation::RGB : PhotometricInterpretation::Monochrome2;
    return g;
}
inline Geometry Grey(unsigned rows, unsigned columns, unsigned allocated = 8, unsigned stored = 8) {
    return Shape(rows, columns, 1, allocated, stored);
}
inline Geometry Rgb(unsigned rows, unsigned columns) {
    return Shape(rows, columns, 3, 8, 8);
}

// The pixel module and its container described for frames stored packed in `layout` (planar frames
// of several samples hold one plane per sample), with no frames yet.
inline void Describe(ImagePixelDataType& pixels, const Geometry& g, Interlacing::Enum layout) {
    pixels.m_SamplesPerPixel.SetValue(int(g.samples));
    pixels.m_PhotometricInterpretation.SetValue(g.photometric);
    pixels.m_Rows.SetValue(int(g.rows));
    pixels.m_Columns.SetValue(int(g.columns));
    pixels.m_BitsAllocated.SetValue(int(g.bitsAllocated));
    pixels.m_BitsStored.SetValue(int(g.bitsStored));
    pixels.m_HighBit.SetValue(int(g.bitsStored) - 1);
    pixels.m_PixelRepresentation.SetValue(g.isSigned ? PixelRepresentation::TwosComplement
                                                     : PixelRepresentation::UnsignedInteger);
    if (g.samples > 1)
        pixels.m_PlanarConfiguration.SetValue(layout == Interlacing::Planar ? PlanarConfiguration::ColorByPlane
                                                                            : PlanarConfiguration::ColorByPixel);
    FrameContainerDataType& frames = pixels.m_Frames;
    frames.m_Rows.SetValue(g.rows);
    frames.m_Columns.SetValue(g.columns);
    const bool planar = layout == Interlacing::Planar && g.samples > 1;
    frames.m_RowPitch.SetValue(int(g.columns * g.SampleBytes() * (planar ? 1 : g.samples)));
    frames.m_BitsAllocated.SetValue(g.bitsAllocated);
    frames.m_BitsStored.SetValue(g.bitsStored);
    frames.m_SamplesPerPixel.SetValue(g.samples);
    frames.m_Interlacing.SetValue(layout);
    frames.m_Signed.SetValue(g.isSigned);
}

// A new owned copy of the bytes, as the planes of frames hold them.
inline std::uint8_t* Copy(const std::string& bytes) {
    auto* block = new std::uint8_t[bytes.size() + 4]();
    std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

// Frame `number` holding the bytes: one plane, or equal planes over one block when the container is
// planar with several samples.
inline Frame& AddFrame(FrameContainerDataType& frames, std::uint32_t number, const std::string& bytes) {
    Frame& frame = *frames.AddFrame(number);
    std::uint8_t* block = Copy(bytes);
    const unsigned samples = frames.m_SamplesPerPixel.GetValue();
    const bool planar = !frames.m_Interlacing.IsNull() && frames.m_Interlacing.GetValue() == Interlacing::Planar &&
                        samples > 1;
    const std::int32_t size = std::int32_t(bytes.size() / (planar ? samples : 1));
    frame.SetPlane(block, size, 0, true);
    for (unsigned k = 1; planar && k < samples; ++k)
        frame.SetPlane(block + k * size, size, k, false);
    return frame;
}

inline std::string Bytes(const PointerDataType& value) {
    return value.IsNull() ? std::string() : value.GetBytes();
}

// One frame of the bytes, stored in `layout`, through the encoder; empty when it fails.
inline std::string Encoded(const DataTransformerEncoder& encoder, const Geometry& g, Interlacing::Enum layout,
                           const std::string& bytes) {
    ImagePixelDataType pixels;
    Describe(pixels, g, layout);
    AddFrame(pixels.m_Frames, 0, bytes);
    PointerDataType stream;
    return encoder.EncodeFrame(*pixels.m_Frames.GetFrame(0), stream) ? Bytes(stream) : std::string();
}

// The frame's samples row by row from the top, without padding, plane after plane when planar.
inline std::string Rows(const FrameContainerDataType& frames, std::uint32_t number) {
    const Frame* frame = frames.GetFrame(number);
    if (frame == nullptr)
        return std::string();
    const unsigned samples = frames.m_SamplesPerPixel.GetValue();
    const bool planar = frames.m_Interlacing.GetValue() == Interlacing::Planar && samples > 1;
    const std::int64_t pitch = frames.m_RowPitch.GetValue();
    const std::int64_t rowBytes = std::int64_t(frames.m_Columns.GetValue()) * (frames.m_BitsAllocated.GetValue() / 8) *
                                  (planar ? 1 : samples);
    const std::int64_t rows = frames.m_Rows.GetValue();
    std::string out;
    for (unsigned k = 0; k < (planar ? samples : 1u); ++k) {
        const auto* plane = static_cast<const char*>(frame->GetPlane(k));
        const PointerDataType* entry = frame->GetPlaneEntry(planar ? k : 0);
        if (plane == nullptr || entry == nullptr || entry->GetSize() < (rows - 1) * std::llabs(pitch) + rowBytes)
            return "<missing or short plane>";
        const char* top = pitch < 0 ? plane + (rows - 1) * -pitch : plane;
        for (std::int64_t row = 0; row < rows; ++row)
            out.append(top + row * pitch, std::size_t(rowBytes));
    }
    return out;
}

// Samples of `bytes` bytes, each stored little endian.
inline std::string Samples(const std::vector<std::uint32_t>& values, unsigned bytes) {
    std::string out;
    for (const std::uint32_t value : values) {
        out.push_back(char(value & 0xFF));
        if (bytes == 2)
            out.push_back(char((value >> 8) & 0xFF));
    }
    return out;
}

// A pattern every sample of which differs from its neighbours, within `bits` bits.
inline std::string Pattern(std::size_t samples, unsigned bytes, unsigned bits, unsigned seed = 0) {
    std::vector<std::uint32_t> values(samples);
    const std::uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    for (std::size_t i = 0; i < samples; ++i)
        values[i] = std::uint32_t((i * 2654435761u + seed * 40503u) >> 7) & mask;
    return Samples(values, bytes);
}

// Interleaved pixels from planar bytes of three planes (or the same bytes for one sample).
inline std::string Interleave(const std::string& planar, unsigned samples, unsigned bytes) {
    if (samples == 1)
        return planar;
    const std::size_t plane = planar.size() / samples;
    std::string out;
    for (std::size_t at = 0; at < plane; at += bytes)
        for (unsigned k = 0; k < samples; ++k)
            out.append(planar, k * plane + at, bytes);
    return out;
}

inline std::string Planarize(const std::string& interleaved, unsigned samples, unsigned bytes) {
    if (samples == 1)
        return interleaved;
    std::string out;
    for (unsigned k = 0; k < samples; ++k)
        for (std::size_t at = k * bytes; at < interleaved.size(); at += samples * bytes)
            out.append(interleaved, at, bytes);
    return out;
}

// The file adapter with its pixel-data members open to the tests.
class PixelAdapter : public VantelFileDataAdapter {
public:
    using VantelFileDataAdapter::VantelFileDataAdapter;
    using DicomFileDataAdapter::DecodeRowPixelData;
    using DicomFileDataAdapter::ReadImagePixelModule;
    using DicomFileDataAdapter::ReadPixelDataFrames;
    using DicomFileDataAdapter::RemoveReplacedElements;
    using DicomFileDataAdapter::WritePixelDataFrames;
    void UseEncoder(std::unique_ptr<DataTransformerEncoder> encoder) { SetTransformer(std::move(encoder)); }
};

// A single-instance image file of the pixel module's frames, written by the own back end through the
// encoder of `syntax` (the module's own description: samples, photometric interpretation, sizes, bits
// and planar configuration). False when any step fails.
bool WriteImageFile(const std::string& path, const ImagePixelDataType& pixels, TransferSyntax::Enum syntax);

// The image of a file read by Fill with the flags (every frame by default), decoded with the alignment
// and interlacing; null when Fill fails. The data set keeps the rows.
ImageDataRow* FillImage(const std::string& path, PatientDataSet& dataSet, std::int32_t alignment,
                        Interlacing::Enum interlacing, std::int32_t flags = DicomFileDataAdapter::ReadAllFrames);

// All frames of an image, packed rows top-down, frame after frame.
inline std::string AllRows(const FrameContainerDataType& frames) {
    std::string out;
    for (const std::uint32_t number : frames.GetFrameNumbers())
        out += Rows(frames, number);
    return out;
}

// A test name from a case's description: its letters and digits, the rest as underscores.
template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace PixelTest
