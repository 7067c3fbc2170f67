#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "DicomCodec/CodecBytes.h"
#include "DicomCodec/CodecListRules.h"
#include "DicomCodec/DicomDataElementCodec.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The element codec of a back end that holds each element's value as a run of bytes: every value
// type is read from and written to those bytes here, through the few accessors a back end supplies
// (read the value, replace it, change the VR, hand over a payload). Binary numbers are units in the
// back end's byte order; texts are padded to even length with the VR's pad character, multiple values
// joined with backslashes.
//
// The back ends differ in a few rules, which each states when it is made (Rules). As every codec, it
// reports nothing: an unbound element, an element without value, an unsuitable VR or attribute decode
// the neutral value of the type and write nothing.
class ElementBytesCodec : public DicomDataElementCodec {
public:
    ~ElementBytesCodec() override;

#define ORVANE_DECLARE_BYTES_CODEC_OVERRIDES(type, name)                                                     \
    CodecValue::type Decode##name() const override;                                                          \
    ElementBytesCodec& Encode(const CodecValue::type& value) override;
    ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DECLARE_BYTES_CODEC_OVERRIDES)
#undef ORVANE_DECLARE_BYTES_CODEC_OVERRIDES
    using DicomDataElementCodec::Encode;

    std::string DecodeText() const override;

    // Where the back ends part ways.
    struct Rules {
        // The order of the bytes of binary units.
        CodecBytes::ByteOrder order = CodecBytes::ByteOrder::LittleEndian;
        // A number beyond the range of a binary VR is clamped, and an XS element takes SS or US by
        // the number's sign; otherwise the low bytes of the number are written.
        bool clampsNumbers = false;
        // An unsigned number goes into an AT element too (group first); otherwise only into UL.
        bool writesTags = false;
        // A coded value, string, UID, boolean or date read from an empty element, and a coded number
        // read from an element without value, is null; otherwise built from "" or 0.
        bool blankIsNull = false;
        // A list indexed by an enumeration keeps the positions of the plain list it is read as, holes
        // included; otherwise it takes the items from 0 to the plain list's count, a hole as a null item.
        bool keepsListPositions = false;
    };

protected:
    // The value bytes as a back end hands them: in place, or a copy it holds.
    struct ValueBytes {
        const std::uint8_t* data = nullptr;
        std::size_t count = 0;
        std::string held;
        // `count` bytes from the start of `held`.
        void Hold() {
            data = reinterpret_cast<const std::uint8_t*>(held.data());
            count = held.size();
        }
    };

    explicit ElementBytesCodec(const Rules& rules);

    // ---- What each back end supplies ----
    // The element's value; false without element, node or value, or when the back end fails.
    virtual bool ReadValue(ValueBytes& value) const = 0;
    // Replaces the value with the bytes as they are; false when nothing was written.
    virtual bool WriteValue(const void* bytes, std::uint32_t count) = 0;
    // The element takes the VR.
    virtual void SetVR(std::int32_t vr) = 0;
    // A byte payload of the kind: a whole block, or the frame of pixel data the element names.
    virtual PointerDataType ReadPayload(CodecListRules::Payload payload) const = 0;
    // Stores an encapsulated document's bytes.
    virtual void WriteDocument(const void* bytes, std::uint32_t count) = 0;

    // ---- Shared with the back ends ----
    std::int32_t GetVR() const;
    std::int32_t GetId() const;
    bool IsMultiValued() const;
    // WriteValue, then the VR, when the value was taken.
    bool WriteValueWithVR(const void* bytes, std::uint32_t count, std::int32_t vr);

private:
    bool HasValue() const;
    // The text, one pad character of the element's VR added to an odd length.
    bool WriteText(const std::string& text);
    // The value up to its first zero byte; "" without one.
    std::string ValueText() const;
    // ValueText without the VR's pad character at both ends.
    std::string TrimmedText() const;
    std::int32_t ReadInteger() const;
    double ReadDouble() const;
    std::uint32_t ReadUnsigned() const;
    void WriteInteger(std::int32_t value);
    void WriteDouble(double value);
    void WriteUnsigned(std::uint32_t value);
    void WriteUnits(const std::string& bytes);
    // The value of a coded value, string, UID, boolean or date from the element's text.
    template <typename Value> Value FromText(const std::string& text) const;
    // The number lists act only on a numeric VR whose multiplicity allows several values.
    bool NumberListApplies() const;
    // A number list as the text or the binary units its VR keeps.
    template <typename List> ElementBytesCodec& EncodeNumberList(const List& value);
    // A list indexed by an enumeration from the plain list of the same numbers.
    template <typename Indexed, typename Plain> Indexed ByEnumerator(const Plain& plain) const;

    Rules m_Rules;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
