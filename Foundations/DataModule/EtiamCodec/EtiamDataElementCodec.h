#pragma once

#include <cstdint>
#include <string>

#include "DicomCodec/ElementBytesCodec.h"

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
class EtiamDataElementCodec : public ElementBytesCodec {
public:
    EtiamDataElementCodec();
    explicit EtiamDataElementCodec(EtiamDataElement* element);
    ~EtiamDataElementCodec() override;

    void SetElement(EtiamDataElement* element);

    using ElementBytesCodec::Encode;
    EtiamDataElementCodec& Encode(const CodecValue::Frame& frame) override;

protected:
    // The whole value; false without element, node or value, or when the library fails.
    bool ReadValue(ValueBytes& value) const override;
    // Replaces the value; false without element or node, or when the library refuses.
    bool WriteValue(const void* bytes, std::uint32_t count) override;
    void SetVR(std::int32_t vr) override;
    PointerDataType ReadPayload(CodecListRules::Payload payload) const override;
    // A document is stored as OB.
    void WriteDocument(const void* bytes, std::uint32_t count) override;

private:
    // The whole value handed over as a byte buffer, with its flags.
    PointerDataType ReadBlock(bool present, bool wordFlagFromVR) const;
    PointerDataType ReadPixelFrame() const;

    EtiamDataElement* m_Etiam = nullptr;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
