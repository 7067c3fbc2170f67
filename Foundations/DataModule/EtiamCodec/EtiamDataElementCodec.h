#pragma once

#include <cstdint>
#include <string>

#include "DicomCodec/DicomDataElementCodec.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class EtiamDataElement;

// The element codec of data sets held by the DICOM access library. Every decode reads the node's
// current value from the library, every encode replaces it there at once: the codec keeps no copy.
// Binary numbers travel in the machine's byte order, as the library hands them over; texts are
// padded to even length with the VR's pad character, multiple values joined with backslashes.
//
// Its own rules, where they differ from the own codec's: numbers are never clamped (a binary VR
// takes the low bytes of the value), a number that does not parse is 0, a coded value, UID, string
// or boolean is built from the element's text even when it is empty, numbers decode as 0 (not null)
// without a value, and a DS list is written in scientific notation with a three-digit exponent
// ("5.00000000E-001").
//
// It only runs on elements that an adapter of the library made after binding it. As every codec, it
// reports nothing: an unbound element, a node without value, an unsuitable VR or attribute decode
// the neutral value of the type and write nothing.
class EtiamDataElementCodec : public DicomDataElementCodec {
public:
    EtiamDataElementCodec() = default;
    explicit EtiamDataElementCodec(EtiamDataElement* element);
    ~EtiamDataElementCodec() override;

    void SetElement(EtiamDataElement* element);

#define ORVANE_DECLARE_ETIAM_CODEC_OVERRIDES(type, name)                                                     \
    CodecValue::type Decode##name() const override;                                                          \
    EtiamDataElementCodec& Encode(const CodecValue::type& value) override;
    ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DECLARE_ETIAM_CODEC_OVERRIDES)
#undef ORVANE_DECLARE_ETIAM_CODEC_OVERRIDES

    EtiamDataElementCodec& Encode(const CodecValue::Frame& frame) override;
    std::string DecodeText() const override;

private:
    // The whole value; false without element, node or value, or when the library fails.
    bool ReadRawValue(std::string& bytes) const;
    // Replaces the value; false without element or node, or when the library refuses.
    bool WriteRawValue(const void* bytes, std::uint32_t length);
    // WriteRawValue, then the VR, when the value was taken.
    bool WriteRawValueWithVR(const void* bytes, std::uint32_t length, std::int32_t vr);
    // The text, one pad character of the element's VR added to an odd length.
    void WriteText(const std::string& text);
    // The value up to its first zero byte; "" without one.
    std::string ValueText() const;
    // ValueText without the VR's pad character at both ends.
    std::string TrimmedText() const;

    std::int32_t ReadInteger() const;
    void WriteInteger(std::int32_t value);
    double ReadDouble() const;
    void WriteDouble(double value);
    std::uint32_t ReadUnsigned32() const;
    void WriteUnsigned32(std::uint32_t value);

    std::int32_t GetVR() const;
    std::int32_t GetId() const;
    bool IsMultiValued() const;
    // The number lists act only on a numeric VR whose multiplicity allows several values.
    bool NumberListApplies() const;
    // A number list as the text or the binary units its VR keeps.
    template <typename List> EtiamDataElementCodec& EncodeNumberList(const List& value);
    // The whole value handed over as a byte buffer, with its flags.
    PointerDataType ReadBlock(bool present, bool wordFlagFromVR) const;
    PointerDataType ReadPixelFrame() const;

    EtiamDataElement* m_Etiam = nullptr;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
