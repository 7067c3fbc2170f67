#pragma once

#include <cstdint>
#include <string>

#include "DicomCodec/DicomDataElementCodec.h"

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
class VantelDataElementCodec : public DicomDataElementCodec {
public:
    VantelDataElementCodec() = default;
    explicit VantelDataElementCodec(VantelDataElement* element);
    ~VantelDataElementCodec() override;

    void SetElement(VantelDataElement* element);

#define ORVANE_DECLARE_CODEC_OVERRIDES(type, name)                                                 \
    CodecValue::type Decode##name() const override;                                                \
    VantelDataElementCodec& Encode(const CodecValue::type& value) override;
    ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DECLARE_CODEC_OVERRIDES)
#undef ORVANE_DECLARE_CODEC_OVERRIDES

    VantelDataElementCodec& Encode(const CodecValue::Frame& frame) override;
    std::string DecodeText() const override;

    // How many bytes of the last Pixel Data frame read were missing from the file and read as zero
    // (a cut file); 0 when the frame was whole.
    std::int64_t GetLastFrameShortfall() const override {
        return m_LastFrameShortfall;
    }

private:
    // The stored bytes in place and their count; false without element, value holder or value.
    bool ReadValue(const std::uint8_t*& bytes, std::uint32_t& count) const;
    // Stores `count` bytes, padding an odd count with the pad character of `vr` (a zero byte for
    // VR 0 or a VR that is not padded).
    bool WriteValue(const void* bytes, std::uint32_t count, std::int32_t vr);
    // WriteValue, then the element and its value holder take the VR.
    bool WriteValueWithVR(const void* bytes, std::uint32_t count, std::int32_t vr);
    // Stores a text padded to even length with the element VR's pad character.
    bool WriteText(const std::string& text);
    void WriteInteger(std::int32_t value);
    void WriteDouble(double value);
    void WriteUnsigned(std::uint32_t value);
    std::int32_t ReadInteger() const;
    double ReadDouble() const;
    std::uint32_t ReadUnsigned() const;

    std::int32_t GetVR() const;
    void SetVR(std::int32_t vr);
    bool IsMultiValued() const;
    std::int32_t GetId() const;
    DicomDataSetElement* GetHolder() const;
    // The stored bytes up to the first NUL; "" without a value.
    std::string ValueText() const;
    // ValueText with the VR's pad character removed from both ends.
    std::string TrimmedText() const;
    // The number lists act only on a numeric VR whose multiplicity allows several values.
    bool NumberListApplies() const;
    // A number list as the text or the binary units its VR keeps.
    template <typename List> VantelDataElementCodec& EncodeNumberList(const List& value);
    PointerDataType WholeCopy(bool wordFlagFromVR) const;
    PointerDataType ReadFrame() const;

    VantelDataElement* m_Vantel = nullptr;
    mutable std::int64_t m_LastFrameShortfall = 0;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
