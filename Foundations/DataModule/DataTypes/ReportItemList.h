#pragma once

#include <string>

#include "DataTypes/CoreMultiDataType.h"

namespace Orvane::DataModule {

// A list of report pages or page boxes under unsigned indexes, which need not be contiguous.
// Its text puts one separator per position step: a null element adds no text but still holds its
// position.
template <typename T> class ReportItemList : public CoreMultiDataType<T, unsigned int> {
public:
    virtual std::string ToString(const std::string& separator) const {
        std::string text;
        unsigned int previous = 0;
        for (const auto& [index, element] : this->m_Values) {
            for (unsigned int step = previous; step < index; ++step) {
                text += separator;
            }
            if (!element.IsNull()) {
                text += element.ToString();
            }
            previous = index;
        }
        return text;
    }
};

} // namespace Orvane::DataModule
