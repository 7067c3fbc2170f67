#pragma once

#include "DataSet/DataRow.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// A product line of a manufacturer in the implant catalogue, with the colour its implants are
// drawn in. A new row carries an identifier of its own.
class ImplantBrandDataRow : public DataRow {
public:
    ImplantBrandDataRow();
    ~ImplantBrandDataRow() override;
    // Every value with its flags; a null identifier of the source leaves the target's own.
    ImplantBrandDataRow& operator=(const ImplantBrandDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    WStringDataType m_Name;
    NumberDataType<unsigned char> m_Red;
    NumberDataType<unsigned char> m_Green;
    NumberDataType<unsigned char> m_Blue;
    // Stored as the catalogue gives it.
    WStringDataType m_Model;
    UIDDataType m_Identifier;
};

} // namespace Orvane::DataModule
