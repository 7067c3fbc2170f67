/*
 * Sets up, clears and copies a manufacturer row. The constructor sets the row type and a fresh
 * identifier; the destructor and the assignment both go through Clear(false), which nulls the
 * three values here and leaves the DataRow part alone.
 */
#include "DataSet/ImplantManufacturerDataRow.h"

namespace Orvane::DataModule {

ImplantManufacturerDataRow::ImplantManufacturerDataRow() {
    SetRowType(DataRowType::ImplantManufacturer);
    m_Identifier.SetValue(UIDGenerator::NewUID(UIDGenerator::ImplantManufacturer));
}

ImplantManufacturerDataRow::~ImplantManufacturerDataRow() {
    ImplantManufacturerDataRow::Clear(false);
}

void ImplantManufacturerDataRow::Clear(bool releaseCustomData) {
    m_Name.SetNull();
    m_Identifier.SetNull();
    m_Version.SetNull();
    if (releaseCustomData) {
        DataRow::Clear(true);
    }
}

ImplantManufacturerDataRow& ImplantManufacturerDataRow::operator=(const ImplantManufacturerDataRow& other) {
    // Without this test a self-assignment would null the values before copying them.
    if (this == &other) {
        return *this;
    }
    ImplantManufacturerDataRow::Clear(false);
    DataRow::operator=(other);
    m_Name = other.m_Name;
    m_Identifier = other.m_Identifier;
    m_Version = other.m_Version;
    return *this;
}

} // namespace Orvane::DataModule
