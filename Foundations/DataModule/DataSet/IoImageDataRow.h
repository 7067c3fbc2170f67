#pragma once

#include "DataSet/DxImageDataRow.h"

namespace Orvane::DataModule {

// An intra-oral X-ray image: a DX image with the private values of the intra-oral sensors.
class IoImageDataRow : public DxImageDataRow {
public:
    using SensorPositioning = MultiCodedStringDataType<NumberDataType<double>, SensaAimlokInformation::Enum>;

    IoImageDataRow();
    ~IoImageDataRow() override;
    IoImageDataRow& operator=(const IoImageDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // Written only as a complete set of six values.
    SensorPositioning m_SensaAimlokInformation;
    // Read only.
    NumberDataType<int> m_EnhancedLUT;
    // Read only.
    IntegerListDataType m_RoundedDetectorCornerSize;
};

} // namespace Orvane::DataModule
