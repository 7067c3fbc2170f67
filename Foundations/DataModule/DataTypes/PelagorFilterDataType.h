#pragma once

#include <string>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PelagorFilterClass.h"

namespace Orvane::DataModule {

// One image-processing filter the imaging software applied or is to apply: its class, type and
// strength. The type and strength numbers belong to that software and are carried as they are.
class PelagorFilterDataType {
public:
    PelagorFilterDataType();
    PelagorFilterDataType(const PelagorFilterDataType& other);
    PelagorFilterDataType& operator=(const PelagorFilterDataType& other);
    virtual ~PelagorFilterDataType();

    // Class, type or strength missing.
    bool IsNull() const;
    void Clear();
    // "SHARPNESS(3,-2)": the class's code text, then type and strength.
    std::string ToString() const;
    std::string ToDisplayString() const { return ToString(); }

    CodedStringDataType<PelagorFilterClass::Enum> m_Class;
    NumberDataType<int> m_Type;
    NumberDataType<int> m_Strength;
};

} // namespace Orvane::DataModule
