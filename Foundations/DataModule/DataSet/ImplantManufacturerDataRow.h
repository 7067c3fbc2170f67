#pragma once

#include "DataSet/DataRow.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// A maker of implants in the implant catalogue. A new row carries an identifier of its own.
class ImplantManufacturerDataRow : public DataRow {
public:
    ImplantManufacturerDataRow();
    ~ImplantManufacturerDataRow() override;
    // Every value with its flags; a null identifier of the source leaves the target's own.
    ImplantManufacturerDataRow& operator=(const ImplantManufacturerDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    WStringDataType m_Name;
    UIDDataType m_Identifier;
    WStringDataType m_Version;
};

} // namespace Orvane::DataModule
