#pragma once

#include "DataSet/DataRow.h"
#include "DataTypes/CoreDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One implant of a brand in the implant catalogue: its measures, its colour and where it came
// from. System models come from the library the suite ships; user models are the user's own and
// the only ones written back. A new row carries an identifier of its own.
class ImplantModelDataRow : public DataRow {
public:
    ImplantModelDataRow();
    ~ImplantModelDataRow() override;
    // Every value with its flags; a null identifier of the source leaves the target's own.
    ImplantModelDataRow& operator=(const ImplantModelDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    WStringDataType m_Name;
    // The measures are stored and compared in the catalogue's own unit.
    NumberDataType<double> m_UpperDiameter;
    NumberDataType<double> m_LowerDiameter;
    NumberDataType<double> m_Length;
    NumberDataType<unsigned char> m_Red;
    NumberDataType<unsigned char> m_Green;
    NumberDataType<unsigned char> m_Blue;
    // Stored as the catalogue gives them.
    WStringDataType m_Model;
    NumberDataType<double> m_Sx;
    NumberDataType<double> m_Sy;
    NumberDataType<double> m_Sz;
    WStringDataType m_Version;
    WStringDataType m_Status;
    // False (set) for a new row.
    CoreDataType<bool> m_SystemModel;
    UIDDataType m_Identifier;
};

} // namespace Orvane::DataModule
