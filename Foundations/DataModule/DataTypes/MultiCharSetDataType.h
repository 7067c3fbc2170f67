#pragma once

#include <string>

#include "CharSet/CharSet.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/MultiCodedStringDataType.h"

namespace Orvane::DataModule {

template <> struct CodeTable<CharSet::Enum> {
    static std::string ToCode(CharSet::Enum v, const std::string& kept) { return CharSet::ToCode(v, kept); }
    static std::string ToDisplayString(CharSet::Enum v, const std::string& kept) {
        return CharSet::ToDisplay(v, kept);
    }
    static CharSet::Enum FromCode(const std::string& text) { return CharSet::FromCode(text); }
};

// The values of Specific Character Set (0008,0005), by position.
class MultiCharSetDataType
    : public MultiCodedStringDataType<CodedStringDataType<CharSet::Enum>, unsigned int> {
public:
    using Base = MultiCodedStringDataType<CodedStringDataType<CharSet::Enum>, unsigned int>;
    using Base::FromString;

    MultiCharSetDataType() = default;
    // The multi-byte ISO 2022 sets come after "ISO 2022 IR 6"; every other value stands alone.
    explicit MultiCharSetDataType(CharSet::Enum value);

    // An empty text reads as the default repertoire; a text that starts with the separator has
    // "ISO 2022 IR 6" at position 0. Returns the number of elements.
    std::size_t FromString(const std::string& text, const std::string& separator) override;

    // Without check, true; with check, false for no value or the default repertoire alone.
    bool IsSpecific(bool check) const;

    // The value at a position; a missing or null element counts as the default repertoire.
    CharSet::Enum ValueAt(unsigned int position) const;
};

} // namespace Orvane::DataModule
