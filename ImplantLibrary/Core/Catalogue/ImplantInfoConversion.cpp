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

Orvane::DataModule::ImplantModelDescription FromImplantInfo(const ImplantInfo& info) {
    Orvane::DataModule::ImplantModelDescription description;
    description.m_ManufacturerName = info.manufacturerName;
    description.m_BrandName = info.brandName;
    description.m_ModelName = info.modelName;
    description.m_FourthText = info.implantVersion;
    description.m_CatalogueVersion = info.manufacturerVersion;
    description.m_ModelVersion = info.modelVersion;
    description.m_ModelStatus = info.status;
    description.m_ModelCode = info.templateId;
    description.m_Length = info.length;
    description.m_LowerDiameter = info.apicalDiameter;
    description.m_UpperDiameter = info.diameter;
    description.m_Red = info.red;
    description.m_Green = info.green;
    description.m_Blue = info.blue;
    description.m_FirstFlag = info.favorite;
    description.m_SystemFlag = info.system;
    description.m_AbutmentFlag = info.withAbutment;
    description.m_CatalogueLength = info.catalogLength;
    description.m_SecondCatalogueLength = info.spareMeasure;
    description.m_HeadDiameter = info.headDiameter;
    description.m_HeadLength = info.headLength;
    return description;
}

} // namespace ImplantLibrary
