#pragma once

#include <string>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/ModalityLUTType.h"
#include "DataTypes/NumberDataType.h"

namespace Orvane::DataModule {

// The linear modality transform: Rescale Intercept, Slope and Type.
class RescaleDataType {
public:
    RescaleDataType() = default;
    RescaleDataType(const RescaleDataType& other);
    RescaleDataType& operator=(const RescaleDataType& other);
    virtual ~RescaleDataType();

    void SetNull();
    // Intercept or slope missing.
    bool IsNull() const;
    // Slope and intercept both present in the source: written even without values.
    bool IsModified() const;
    void SetModified(bool modified);
    // Missing, or intercept 0 and slope 1.
    bool IsIdentity() const;
    // Intercept, slope and type, with the separator between them.
    std::string ToString(const std::string& separator) const;

    NumberDataType<double> m_Intercept;
    NumberDataType<double> m_Slope;
    CodedStringDataType<ModalityLUTType::Enum> m_Type;
};

} // namespace Orvane::DataModule
