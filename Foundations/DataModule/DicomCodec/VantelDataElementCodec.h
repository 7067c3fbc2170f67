#pragma once

#include <cstdint>
#include <string>

#include "DicomCodec/ElementBytesCodec.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class VantelDataElement;
class DicomDataSetElement;

// The element codec of the own DICOM data set and Part 10 stream. It reads and writes the raw
// value bytes of the bound element's stored element directly: binary numbers little endian (the
// stream swaps them for big-endian files), texts padded to even length with the VR's pad
// character, multiple values joined with backslashes. Pixel data are not held in memory: a Pixel
// Data decode reads one frame from the file the element was read from.
//
// As every codec, it reports nothing: an unsuitable VR or attribute decodes the neutral value of
// the type (numbers 0 and not null, which the base gives null) and writes nothing; numbers out of
// a binary VR's range are clamped.
class VantelDataElementCodec : public ElementBytesCodec {
public:
    VantelDataElementCodec();
    explicit VantelDataElementCodec(VantelDataElement* element);
    ~VantelDataElementCodec() override;

    void SetElement(VantelDataElement* element);

    using ElementBytesCodec::Encode;
    VantelDataElementCodec& Encode(const CodecValue::Frame& frame) override;

    // How many bytes of the last Pixel Data frame read were missing from the file and read as zero
    // (a cut file); 0 when the frame was whole.
    std::int64_t GetLastFrameShortfall() const override {
        return m_LastFrameShortfall;
    }

protected:
    bool ReadValue(ValueBytes& value) const override;
    bool WriteValue(const void* bytes, std::uint32_t count) override;
    void SetVR(std::int32_t vr) override;
    PointerDataType ReadPayload(CodecListRules::Payload payload) const override;
    // The document keeps the element's VR, whose pad character evens its length.
    void WriteDocument(const void* bytes, std::uint32_t count) override;

private:
    // Stores `count` bytes, padding an odd count with the pad character of `vr` (a zero byte for
    // VR 0 or a VR that is not padded).
    bool WritePadded(const void* bytes, std::uint32_t count, std::int32_t vr);
    DicomDataSetElement* GetHolder() const;
    PointerDataType WholeCopy(bool wordFlagFromVR) const;
    PointerDataType ReadFrame() const;

    VantelDataElement* m_Vantel = nullptr;
    mutable std::int64_t m_LastFrameShortfall = 0;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
