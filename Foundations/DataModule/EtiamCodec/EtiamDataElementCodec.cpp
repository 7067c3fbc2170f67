#include "EtiamCodec/EtiamDataElementCodec.h"

#include "EtiamCodec/EtiamDataElement.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

// The access library holds binary values in the machine's byte order and takes every number as
// it comes.
ElementBytesCodec::Rules LibraryRules() {
    ElementBytesCodec::Rules rules;
    rules.order = CodecBytes::ByteOrder::Machine;
    rules.clampsNumbers = false;
    rules.writesTags = false;
    rules.blankIsNull = false;
    rules.keepsListPositions = false;
    return rules;
}

} // namespace

EtiamDataElementCodec::EtiamDataElementCodec() : ElementBytesCodec(LibraryRules()) {}

EtiamDataElementCodec::EtiamDataElementCodec(EtiamDataElement* element) : EtiamDataElementCodec() {
    SetElement(element);
}

EtiamDataElementCodec::~EtiamDataElementCodec() = default;

void EtiamDataElementCodec::SetElement(EtiamDataElement* element) {
    m_Etiam = element;
    DicomDataElementCodec::SetElement(element);
}

// ---- Library access ----

bool EtiamDataElementCodec::ReadValue(ValueBytes& value) const {
    value.held.clear();
    value.Hold();
    if (!m_Etiam || m_Etiam->GetNode() == nullptr)
        return false;
    const DcmAcc32Functions& library = DcmAcc32();
    const std::uint32_t length = library.dcAccGetLength(m_Etiam->GetNode());
    if (length == 0 || length == 0xFFFFFFFFu)
        return false;
    value.held.resize(length);
    const bool read = library.dcAccGetValue(m_Etiam->GetNode(), &value.held[0]) == 1;
    value.Hold();
    return read;
}

bool EtiamDataElementCodec::WriteValue(const void* bytes, std::uint32_t count) {
    if (!m_Etiam || m_Etiam->GetNode() == nullptr)
        return false;
    if (DcmAcc32().dcAccSetValue(m_Etiam->GetNode(), bytes, count) != 1)
        return false;
    m_Etiam->ValueLength = count;
    return true;
}

void EtiamDataElementCodec::SetVR(std::int32_t vr) {
    if (!m_Etiam || m_Etiam->GetNode() == nullptr)
        return;
    DcmAcc32().dcAccSetValueRep(m_Etiam->GetNode(), ToEtiamValueRepresentation(vr));
    m_Etiam->VR = vr;
}

void EtiamDataElementCodec::WriteDocument(const void* bytes, std::uint32_t count) {
    WriteValueWithVR(bytes, count, ValueRepresentation::OB);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
