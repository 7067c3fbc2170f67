/*
 * Sets up, clears and copies an implant model row. Construction gives it its type, a new
 * identifier and a system flag of false. Assignment first nulls this class's values through
 * Clear(false), then lets DataRow copy its own part, then copies value by value. A field added to
 * the class has to be added to both Clear and operator=.
 */
#include "DataSet/ImplantModelDataRow.h"

namespace Orvane::DataModule {

ImplantModelDataRow::ImplantModelDataRow() : m_SystemModel(false) {
    SetRowType(DataRowType::ImplantModel);
    m_Identifier.SetValue(UIDGenerator::NewUID(UIDGenerator::ImplantModel));
}

ImplantModelDataRow::~ImplantModelDataRow() {
    ImplantModelDataRow::Clear(false);
}

void ImplantModelDataRow::Clear(bool releaseCustomData) {
    m_Name.SetNull();
    m_UpperDiameter.SetNull();
    m_LowerDiameter.SetNull();
    m_Length.SetNull();
    m_Red.SetNull();
    m_Green.SetNull();
    m_Blue.SetNull();
    m_Model.SetNull();
    m_Sx.SetNull();
    m_Sy.SetNull();
    m_Sz.SetNull();
    m_Version.SetNull();
    m_Status.SetNull();
    // Null from here on, not the false a new row starts with.
    m_SystemModel.SetNull();
    m_Identifier.SetNull();
    if (releaseCustomData) {
        DataRow::Clear(true);
    }
}

ImplantModelDataRow& ImplantModelDataRow::operator=(const ImplantModelDataRow& other) {
    // Must come before Clear, which would empty the source too.
    if (this == &other) {
        return *this;
    }
    ImplantModelDataRow::Clear(false);
    DataRow::operator=(other);
    m_Name = other.m_Name;
    m_UpperDiameter = other.m_UpperDiameter;
    m_LowerDiameter = other.m_LowerDiameter;
    m_Length = other.m_Length;
    m_Red = other.m_Red;
    m_Green = other.m_Green;
    m_Blue = other.m_Blue;
    m_Model = other.m_Model;
    m_Sx = other.m_Sx;
    m_Sy = other.m_Sy;
    m_Sz = other.m_Sz;
    m_Version = other.m_Version;
    m_Status = other.m_Status;
    m_SystemModel = other.m_SystemModel;
    m_Identifier = other.m_Identifier;
    return *this;
}

} // namespace Orvane::DataModule
