#pragma once

#include <string>

#include "CharSet/Iso2022Split.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// A multi-valued DICOM text: one WStringDataType per position. A separator inside a multi-byte
// character (a JIS X 0208 run) does not cut the value.
template <typename Index>
class MultiCodedWStringDataType : public MultiCodedStringDataType<WStringDataType, Index> {
public:
    using Base = MultiCodedStringDataType<WStringDataType, Index>;
    using Base::FromString;
    using Base::ToDisplayString;

    // A plain text is UTF-8.
    std::size_t FromString(const std::string& text, const std::string& separator) override {
        return FromCharSetString(MultiCharSetDataType(CharSet::ISO_IR_192), text, separator);
    }

    // Replaces the contents; each non-empty piece i is read into the element under i. Returns the
    // number of pieces.
    virtual std::size_t FromCharSetString(const MultiCharSetDataType& charSets, const std::string& raw,
                                          const std::string& separator) {
        this->Clear();
        TextList pieces;
        const std::size_t count = SplitIso2022(raw, separator, pieces);
        for (std::size_t i = 0; i < count; ++i) {
            if (!pieces[i].empty()) {
                (*this)[static_cast<Index>(i)].SetValue(charSets, pieces[i]);
            }
        }
        return count;
    }

    // Every element moves the position; each non-null one adds its text in the encoding.
    virtual std::string ToEncodedString(const std::string& separator, StringEncoding encoding) const {
        return Write(separator,
                     [encoding](const WStringDataType& element) { return element.GetValue(encoding); });
    }

    std::string ToDisplayString(const std::string& separator) const override {
        return ToEncodedString(separator, Encoding::UTF8);
    }

    // The raw DICOM bytes for a data set with these character sets; an element that encodes to
    // nothing still keeps its position.
    virtual std::string ToCharSetString(const MultiCharSetDataType& charSets,
                                        const std::string& separator) const {
        return Write(separator,
                     [&charSets](const WStringDataType& element) { return element.GetValue(charSets); });
    }

protected:
    template <typename Text> std::string Write(const std::string& separator, Text text) const {
        std::string result;
        Index last = Index();
        bool first = true;
        for (const auto& [index, element] : this->m_Values) {
            this->AppendSeparators(result, separator, last, index, first);
            if (!element.IsNull()) {
                result += text(element);
            }
            last = index;
            first = false;
        }
        return result;
    }
};

} // namespace Orvane::DataModule
