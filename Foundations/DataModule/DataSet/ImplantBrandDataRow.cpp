/*
 * Gives a brand row its type and a fresh identifier, and empties or copies its values; Clear
 * reaches the DataRow part only when called with true.
 */
#include "DataSet/ImplantBrandDataRow.h"

namespace Orvane::DataModule {

ImplantBrandDataRow::ImplantBrandDataRow() {
    SetRowType(DataRowType::ImplantBrand);
    m_Identifier.SetValue(UIDGenerator::NewUID(UIDGenerator::ImplantBrand));
}

ImplantBrandDataRow::~ImplantBrandDataRow() {
    ImplantBrandDataRow::Clear(false);
}

void ImplantBrandDataRow::Clear(bool releaseCustomData) {
    m_Name.SetNull();
    m_Red.SetNull();
    m_Green.SetNull();
    m_Blue.SetNull();
    m_Model.SetNull();
    // No new identifier is drawn here, so a cleared row has none until one is assigned.
    m_Identifier.SetNull();
    if (releaseCustomData) {
        DataRow::Clear(true);
    }
}

ImplantBrandDataRow& ImplantBrandDataRow::operator=(const ImplantBrandDataRow& other) {
    // Assigning a row to itself must stop here, before Clear empties it.
    if (this == &other) {
        return *this;
    }
    ImplantBrandDataRow::Clear(false);
    DataRow::operator=(other);
    m_Name = other.m_Name;
    m_Red = other.m_Red;
    m_Green = other.m_Green;
    m_Blue = other.m_Blue;
    m_Model = other.m_Model;
    m_Identifier = other.m_Identifier;
    return *this;
}

} // namespace Orvane::DataModule
