/*
 * Adds the sensor values to what a DX image row clears and copies. Each level handles its own
 * members and passes the rest to DxImageDataRow.
 */
#include "DataSet/IoImageDataRow.h"

namespace Orvane::DataModule {

IoImageDataRow::IoImageDataRow() {
    SetRowType(DataRowType::IoImage);
}

IoImageDataRow::~IoImageDataRow() {
    IoImageDataRow::Clear(false);
}

void IoImageDataRow::Clear(bool releaseCustomData) {
    m_SensaAimlokInformation.Clear();
    m_EnhancedLUT.SetNull();
    m_RoundedDetectorCornerSize.Clear();
    // With false the DX values stay, which suits operator=, where the DX assignment that follows
    // deals with them.
    if (releaseCustomData) {
        DxImageDataRow::Clear(true);
    }
}

IoImageDataRow& IoImageDataRow::operator=(const IoImageDataRow& other) {
    if (this == &other) {
        return *this;
    }
    IoImageDataRow::Clear(false);
    DxImageDataRow::operator=(other);
    m_SensaAimlokInformation = other.m_SensaAimlokInformation;
    m_EnhancedLUT = other.m_EnhancedLUT;
    m_RoundedDetectorCornerSize = other.m_RoundedDetectorCornerSize;
    return *this;
}

} // namespace Orvane::DataModule
