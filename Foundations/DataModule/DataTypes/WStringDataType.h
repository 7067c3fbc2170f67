#pragma once

#include <string>

#include "CharSet/EncodedStringList.h"
#include "DataTypes/MultiCharSetDataType.h"
#include "DataTypes/StringDataType.h"

namespace Orvane::DataModule {

// DICOM text in the character sets of its data set. It keeps the bytes as given (ToString), the
// character sets they are in, and the text cut into segments that each carry their encoding; the
// segments are converted only when the value is read. The rest of the system reads and writes it
// as UTF-8.
class WStringDataType : public StringDataType {
public:
    using StringDataType::GetValue;

    // Null, no segments, the default repertoire as its only character set.
    WStringDataType();
    explicit WStringDataType(const std::string& utf8);

    // One segment in the given encoding; the character sets stay.
    void SetValue(const std::string& text, StringEncoding encoding);
    void SetValue(const std::string& utf8) { SetValue(utf8, Encoding::UTF8); }
    // Raw DICOM bytes read under the character sets. With several sets the bytes are cut at their
    // escape sequences; bytes before the first one are in the initial set of the first value.
    void SetValue(const MultiCharSetDataType& charSets, const std::string& raw);

    // The segments converted and joined; stops at the first segment that cannot be converted.
    std::string GetValue(StringEncoding encoding) const;
    // All or nothing: false (and out emptied) when a segment cannot be converted or there is none.
    bool GetValue(std::string& out, StringEncoding encoding) const;
    // The bytes for a data set whose Specific Character Set holds these sets, with the escape
    // sequences that switch between them.
    std::string GetValue(const MultiCharSetDataType& charSets) const;

    WStringDataType ConvertedTo(StringEncoding encoding) const;

    const EncodedStringList& GetSegments() const { return m_Segments; }
    const MultiCharSetDataType& GetCharSets() const { return m_CharSets; }

    std::string ToString() const override { return StringDataType::GetValue(); }
    std::string ToDisplayString() const override { return GetValue(Encoding::UTF8); }

    // Neither null, equal bytes and equal segments: the same text in two encodings is unequal.
    bool operator==(const WStringDataType& other) const;
    bool operator!=(const WStringDataType& other) const { return !(*this == other); }

protected:
    // A value set null forgets its text entirely: the segments go with the bytes, so a null value
    // never reads as its last text.
    void OnClear() override;

private:
    EncodedStringList m_Segments;
    MultiCharSetDataType m_CharSets;
};

// Pieces of a plain multi-valued text are UTF-8.
template <>
inline void MultiValueReading::Read<WStringDataType>(WStringDataType& element, const std::string& piece) {
    element.SetValue(piece);
}

} // namespace Orvane::DataModule
