// The element value readers and writers of the file adapter: one typed value at a time between an
// element of the open file and a field of a row, through the codec of the element's back end.
#include "DicomFile/DicomFileDataAdapter.h"

#include <string>
#include <type_traits>

#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomCodec/DicomDataElementCodec.h"
#include "DicomFile/TypedValueState.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

// The codec's decode operation of each value type.
template <typename T> struct CodecDecode;
#define ORVANE_DEFINE_CODEC_DECODE(type, name)                                                               \
    template <> struct CodecDecode<CodecValue::type> {                                                       \
        static CodecValue::type Run(const DicomDataElementCodec& codec) { return codec.Decode##name(); }     \
    };
ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DEFINE_CODEC_DECODE)
#undef ORVANE_DEFINE_CODEC_DECODE

using TypedValueState::IsMarkedModified;
using TypedValueState::MakeAbsent;
using TypedValueState::MarkModified;

} // namespace

template <typename T>
bool DicomFileDataAdapter::ReadElementValue(const std::int32_t& id, T& value, DicomDataElement* parent) {
    MakeAbsent(value);
    std::unique_ptr<DicomDataElement> element = FindElement(id, parent, 0);
    if (!element) {
        return true;
    }
    value = CodecDecode<T>::Run(element->GetCodec());
    MarkModified(value, true, 0);
    return true;
}

template <typename T>
bool DicomFileDataAdapter::WriteElementValue(const std::int32_t& id, const T& value,
                                             const std::int32_t& valueRepresentation,
                                             DicomDataElement* parent) {
    const bool null = value.IsNull();
    if (null && !IsMarkedModified(value, 0)) {
        return true;
    }
    std::unique_ptr<DicomDataElement> element = AddElement(id, parent, false, valueRepresentation);
    if (!element) {
        return true;
    }
    if (null) {
        return true;
    }
    // Single texts and names go out in the character set the write runs in; lists carry the one
    // their element was made with.
    if constexpr (std::is_same_v<T, WStringDataType> || std::is_same_v<T, PersonNameDataType>) {
        GiveCharacterSet(*element, GetCharacterSet());
    }
    element->GetCodec().Encode(value);
    return true;
}

template <typename T>
bool DicomFileDataAdapter::WriteElementValue(const std::int32_t& id, const T& value,
                                             DicomDataElement* parent) {
    return WriteElementValue(id, value, 0, parent);
}

bool DicomFileDataAdapter::ReadDateTimePair(const std::int32_t& dateId, const std::int32_t& timeId,
                                            DateTimeDataType& value, DicomDataElement* parent) {
    MakeAbsent(value);
    std::unique_ptr<DicomDataElement> date = FindElement(dateId, parent, 0);
    if (!date) {
        return true;
    }
    value.FromString(date->GetCodec().DecodeText(), DateTimeKind::Date);
    value.SetModified(true);
    date.reset();
    if (std::unique_ptr<DicomDataElement> time = FindElement(timeId, parent, 0)) {
        value.FromString(time->GetCodec().DecodeText(), DateTimeKind::Time);
    }
    return true;
}

bool DicomFileDataAdapter::ReadFrameBytes(const std::int32_t& id, const std::uint32_t& frameNumber,
                                          const std::uint32_t& frameLength, PointerDataType& value,
                                          DicomDataElement* parent) {
    MakeAbsent(value);
    std::unique_ptr<DicomDataElement> element = FindElement(id, parent, 0);
    if (!element) {
        return true;
    }
    element->FrameIndex = static_cast<std::int32_t>(frameNumber);
    element->FrameLength = static_cast<std::int32_t>(frameLength);
    const DicomDataElementCodec& codec = element->GetCodec();
    value = codec.DecodePointer();
    if (const std::int64_t missing = codec.GetLastFrameShortfall(); missing > 0 && !value.IsNull()) {
        const std::int64_t size = value.GetSize();
        MakeAbsent(value);
        // The file the frame was read from gone or changed under the read is told as such: what was read
        // of it is not of the file the header came from.
        if (!TellFileFault())
            GetError().Set(PixelDataCutShort, 0, DescribeCutFrame(GetFileName(), frameNumber, size, missing));
        return false;
    }
    value.SetPresent(true);
    return true;
}

std::string DicomFileDataAdapter::DescribeUnreadableFile(const std::string& fileName,
                                                         const std::string& reason) {
    return "The DICOM file " + fileName + " cannot be read: " + reason;
}

std::string DicomFileDataAdapter::DescribeCutFrame(const std::string& fileName, std::uint32_t frameNumber,
                                                   std::int64_t frameSize, std::int64_t missing) {
    // Frames are told as a user counts them, from 1.
    return "The pixel data of " + fileName + " are cut short: frame " + std::to_string(std::uint64_t(frameNumber) + 1) +
           " lacks " + std::to_string(missing) + " of its " + std::to_string(frameSize) + " bytes";
}

#define ORVANE_INSTANTIATE_ELEMENT_VALUE(type, name)                                                         \
    template bool DicomFileDataAdapter::ReadElementValue<CodecValue::type>(                                  \
        const std::int32_t&, CodecValue::type&, DicomDataElement*);                                          \
    template bool DicomFileDataAdapter::WriteElementValue<CodecValue::type>(                                 \
        const std::int32_t&, const CodecValue::type&, const std::int32_t&, DicomDataElement*);               \
    template bool DicomFileDataAdapter::WriteElementValue<CodecValue::type>(                                 \
        const std::int32_t&, const CodecValue::type&, DicomDataElement*);
ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_INSTANTIATE_ELEMENT_VALUE)
#undef ORVANE_INSTANTIATE_ELEMENT_VALUE

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
