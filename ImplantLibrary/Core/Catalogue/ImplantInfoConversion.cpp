#include "Catalogue/ImplantInfoConversion.h"

namespace ImplantLibrary {

ImplantInfo ToImplantInfo(const Orvane::DataModule::ImplantModelDescription& description) {
    ImplantInfo info;
    info.manufacturerName = description.m_ManufacturerName;
    info.brandName = description.m_BrandName;
    info.modelName = description.m_ModelName;
    info.implantVersion = description.m_FourthText;
    info.manufacturerVersion = description.m_CatalogueVersion;
    info.modelVersion = description.m_ModelVersion;
    info.status = description.m_ModelStatus;
    info.templateId = description.m_ModelCode;
    info.length = description.m_Length;
    info.apicalDiameter = description.m_LowerDiameter;
    info.diameter = description.m_UpperDiameter;
    info.red = description.m_Red;
    info.green = description.m_Green;
    info.blue = description.m_Blue;
    info.favorite = description.m_FirstFlag;
    info.system = description.m_SystemFlag;
    info.withAbutment = description.m_AbutmentFlag;
    info.catalogLength = description.m_CatalogueLength;
    info.spareMeasure = description.m_SecondCatalogueLength;
    info.headDiameter = description.m_HeadDiameter;
    info.headLength = description.m_HeadLength;
    return info;
}

} // namespace ImplantLibrary
