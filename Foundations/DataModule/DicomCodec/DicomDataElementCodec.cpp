/*
 * Supplies the behaviour a back end inherits for the value types it does not override. One macro
 * is expanded over the list that also declares the operations in the header, so a type added to
 * that list gets its neutral decode and its do-nothing encode here without further work. Binding
 * an element decides the character sets that encoding uses.
 */
#include "DicomCodec/DicomDataElementCodec.h"

#include "DicomCodec/DicomDataElement.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomDataElementCodec::DicomDataElementCodec() : m_CharSets(CharSet::DefaultRepertoire) {}

DicomDataElementCodec::DicomDataElementCodec(DicomDataElement* element) : DicomDataElementCodec() {
    SetElement(element);
}

DicomDataElementCodec::~DicomDataElementCodec() = default;

// The list is taken when the element is bound: a later change of the element's
// SpecificCharacterSet reaches m_CharSets only through another SetElement. Binding null keeps the
// list of the element bound before.
void DicomDataElementCodec::SetElement(DicomDataElement* element) {
    m_Element = element;
    if (element)
        m_CharSets = element->SpecificCharacterSet;
}

namespace {
template <typename T> T Neutral() {
    return T();
}
// The one type whose default construction (an empty list) is not its neutral value.
template <> MultiCharSetDataType Neutral<MultiCharSetDataType>() {
    return MultiCharSetDataType(CharSet::DefaultRepertoire);
}
} // namespace

#define ORVANE_DEFINE_NEUTRAL_OPERATIONS(type, name)                                               \
    CodecValue::type DicomDataElementCodec::Decode##name() const { return Neutral<CodecValue::type>(); } \
    DicomDataElementCodec& DicomDataElementCodec::Encode(const CodecValue::type&) { return *this; }
ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DEFINE_NEUTRAL_OPERATIONS)
#undef ORVANE_DEFINE_NEUTRAL_OPERATIONS

DicomDataElementCodec& DicomDataElementCodec::Encode(const CodecValue::Frame&) {
    return *this;
}

std::string DicomDataElementCodec::DecodeText() const {
    return std::string();
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
