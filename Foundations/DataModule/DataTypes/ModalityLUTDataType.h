#pragma once

#include "DataTypes/LUTDataType.h"
#include "DataTypes/RescaleDataType.h"

namespace Orvane::DataModule {

// The modality transform: a look-up table (the Modality LUT Sequence item) or a rescale.
class ModalityLUTDataType {
public:
    ModalityLUTDataType() = default;
    ModalityLUTDataType(const ModalityLUTDataType& other);
    ModalityLUTDataType& operator=(const ModalityLUTDataType& other);
    virtual ~ModalityLUTDataType();

    void SetNull();
    // No table data and no rescale.
    bool IsNull() const;

    LUTDataType m_LUT;
    RescaleDataType m_Rescale;
};

} // namespace Orvane::DataModule
