#pragma once

#include <cstdint>
#include <string>

#include "DicomCodec/DicomCodecValueTypes.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataElement;

// The one interface through which the value of a DICOM data element becomes a typed attribute
// value and back. A codec is bound to one element and converts, for each value type of
// ORVANE_DICOM_CODEC_VALUE_TYPES, with Decode<Name>() (element to value) and Encode(value) (value
// into the element; returns the codec so that calls chain).
//
// This base converts nothing: a decode gives the value type's neutral value (null, its default,
// not modified: a UID's default is a new UID, a character-set list holds the default repertoire,
// lists are empty), an encode writes nothing and DecodeText gives "". A back end overrides what it
// supports, so a caller asking for a type its back end does not handle gets a null value and no
// error. Codecs never report errors and never throw for bad data.
class DicomDataElementCodec {
public:
    DicomDataElementCodec();
    explicit DicomDataElementCodec(DicomDataElement* element);
    virtual ~DicomDataElementCodec();
    DicomDataElementCodec(const DicomDataElementCodec&) = delete;
    DicomDataElementCodec& operator=(const DicomDataElementCodec&) = delete;

    // Binds the codec (null allowed); a non-null element's Specific Character Set becomes the
    // list the encode operations write text in.
    void SetElement(DicomDataElement* element);
    DicomDataElement* GetElement() const { return m_Element; }
    const MultiCharSetDataType& GetCharSets() const { return m_CharSets; }

#define ORVANE_DECLARE_CODEC_OPERATIONS(type, name)                                                \
    virtual CodecValue::type Decode##name() const;                                                 \
    virtual DicomDataElementCodec& Encode(const CodecValue::type& value);
    ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DECLARE_CODEC_OPERATIONS)
#undef ORVANE_DECLARE_CODEC_OPERATIONS

    // Stores one pixel frame into the Pixel Data element of a data set being written.
    virtual DicomDataElementCodec& Encode(const CodecValue::Frame& frame);
    // The element's value as plain text.
    virtual std::string DecodeText() const;
    // How many bytes of the last Pixel Data frame decoded were missing from a file cut short and
    // read as zero; 0 when it was whole, and always for a back end that never reads a cut value.
    virtual std::int64_t GetLastFrameShortfall() const {
        return 0;
    }

protected:
    DicomDataElement* m_Element = nullptr;
    MultiCharSetDataType m_CharSets;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
