/*
 * Reads and writes value bytes directly in the stored element that the bound view points to. Reads
 * hand out a pointer into that element, limited to the bytes it holds. Writes pass through
 * WritePadded, which keeps lengths even and updates the length in both the stored element and the
 * view.
 */
#include "DicomCodec/VantelDataElementCodec.h"

#include "DicomCodec/DicomDataSetElement.h"
#include "DicomCodec/VantelDataElement.h"
#include "Dictionary/ValueRepresentation.h"

#include <algorithm>
#include <cstring>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;

namespace {

// The own data set keeps the file's byte order; numbers beyond a VR's range are clamped, and its
// empty elements read as null values.
ElementBytesCodec::Rules OwnRules() {
    ElementBytesCodec::Rules rules;
    rules.order = CodecBytes::ByteOrder::LittleEndian;
    rules.clampsNumbers = true;
    rules.writesTags = true;
    rules.blankIsNull = true;
    rules.keepsListPositions = true;
    return rules;
}

} // namespace

VantelDataElementCodec::VantelDataElementCodec() : ElementBytesCodec(OwnRules()) {}

VantelDataElementCodec::VantelDataElementCodec(VantelDataElement* element) : VantelDataElementCodec() {
    SetElement(element);
}

VantelDataElementCodec::~VantelDataElementCodec() = default;

void VantelDataElementCodec::SetElement(VantelDataElement* element) {
    m_Vantel = element;
    // The base keeps its own pointer to the element, so both must change together; otherwise the
    // shared decoders and the byte access here would work on different elements.
    DicomDataElementCodec::SetElement(element);
}

// ---- Element access ----

void VantelDataElementCodec::SetVR(std::int32_t vr) {
    if (!m_Vantel)
        return;
    m_Vantel->VR = vr;
    // The view and the stored element each have a VR, and both are set so that they agree. A view
    // without an element still takes the new VR.
    if (DicomDataSetElement* holder = GetHolder())
        holder->VR = vr;
}

DicomDataSetElement* VantelDataElementCodec::GetHolder() const {
    return m_Vantel ? m_Vantel->GetElement() : nullptr;
}

bool VantelDataElementCodec::ReadValue(ValueBytes& value) const {
    value.data = nullptr;
    value.count = 0;
    const DicomDataSetElement* holder = GetHolder();
    if (!holder || holder->Length == 0 || holder->Value().Size() == 0)
        return false;
    // The bytes are not copied, so the pointer must not be used after the stored value is cleared
    // or resized.
    value.data = holder->GetBytes();
    // Never more than the bytes held, whatever length the header claims.
    value.count = holder->IsUndefinedLength() ? holder->Value().Size()
                                              : std::min(holder->Length, holder->Value().Size());
    return value.data != nullptr;
}

bool VantelDataElementCodec::WriteValue(const void* bytes, std::uint32_t count) {
    // VR 0 makes the pad a zero byte; texts arrive here already evened by WriteText.
    return WritePadded(bytes, count, 0);
}

bool VantelDataElementCodec::WritePadded(const void* bytes, std::uint32_t count, std::int32_t vr) {
    DicomDataSetElement* holder = GetHolder();
    // The highest length marks an undefined length in DICOM. Refusing counts this close to it
    // keeps the evened length below the marker.
    if (!holder || count >= DicomDataSetElement::UndefinedLength - 1)
        return false;
    // A count of 5 is stored as 6, and a count of 4 stays 4.
    const std::uint32_t stored = count + (count & 1u);
    if (stored == 0) {
        holder->Value().Clear();
    } else {
        std::uint8_t* data = holder->GetBuffer(stored);
        // Both length fields are still unchanged at this point, and the caller learns from false
        // that nothing was written.
        if (!data)
            return false;
        std::memcpy(data, bytes, count);
        if (count & 1u)
            data[count] = (vr != 0 && VR::IsPadded(vr)) ? static_cast<std::uint8_t>(VR::PadCharacter(vr)) : 0;
    }
    holder->Length = stored;
    m_Vantel->ValueLength = stored;
    return true;
}

void VantelDataElementCodec::WriteDocument(const void* bytes, std::uint32_t count) {
    WritePadded(bytes, count, GetVR());
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
