#pragma once

#include "DataTypes/AnatomicModifier.h"
#include "DataTypes/CodeSequenceEnumeratedDataType.h"
#include "DataTypes/CoreMultiDataType.h"

namespace Orvane::DataModule {

// An anatomic code sequence item (a region or a tooth) with its modifiers.
template <typename T> class AnatomicElementDataType : public CodeSequenceEnumeratedDataType<T> {
public:
    using Enum = typename T::Enum;
    using Modifiers = CoreMultiDataType<CodeSequenceEnumeratedDataType<AnatomicModifier>, unsigned int>;

    AnatomicElementDataType() = default;
    AnatomicElementDataType(const Enum& value) : CodeSequenceEnumeratedDataType<T>(value) {}
    AnatomicElementDataType(const AnatomicElementDataType& other) = default;
    AnatomicElementDataType& operator=(const AnatomicElementDataType& other) {
        if (this != &other) {
            CodeSequenceEnumeratedDataType<T>::operator=(other);
            m_Modifiers = other.m_Modifiers;
        }
        return *this;
    }

    // The modifiers always go; the code only with all.
    void SetNull(bool all) override {
        m_Modifiers.Clear();
        if (all) {
            CodeSequenceDataType::SetNull(all);
        }
    }

    Modifiers m_Modifiers;
};

} // namespace Orvane::DataModule
