#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::DataModule {

// One implant model of the implant catalogue, exchanged by value between the implant library, the
// implant graphic objects and the application. Lengths of -1 are unknown.
class ImplantModelDescription {
public:
    ImplantModelDescription();
    // The catalogue length fills both catalogue-length fields; the fourth text stays empty.
    ImplantModelDescription(const std::string& manufacturerName, const std::string& brandName,
                            const std::string& modelName, const std::string& catalogueVersion,
                            const std::string& modelVersion, const std::string& modelStatus,
                            const std::string& modelCode, double length, double lowerDiameter, double upperDiameter,
                            std::int32_t red, std::int32_t green, std::int32_t blue, bool firstFlag, bool systemFlag,
                            bool abutmentFlag, double catalogueLength, double headDiameter, double headLength);

    // Doubles are equal within an absolute 2^-52.
    bool operator==(const ImplantModelDescription& other) const;
    bool operator!=(const ImplantModelDescription& other) const { return !(*this == other); }
    // Names, model code and the seven dimensions.
    bool IsSameGeometry(const ImplantModelDescription& other) const;

    std::string m_ManufacturerName;
    std::string m_BrandName;
    std::string m_ModelName;
    std::string m_FourthText;
    std::string m_CatalogueVersion;
    std::string m_ModelVersion;
    std::string m_ModelStatus;
    std::string m_ModelCode;
    double m_Length = -1.0;
    double m_LowerDiameter = -1.0;
    double m_UpperDiameter = -1.0;
    std::int32_t m_Red = 200;
    std::int32_t m_Green = 200;
    std::int32_t m_Blue = 255;
    bool m_FirstFlag = false;
    bool m_SystemFlag = false;
    bool m_AbutmentFlag = false;
    double m_CatalogueLength = -1.0;
    double m_SecondCatalogueLength = -1.0;
    double m_HeadDiameter = -1.0;
    double m_HeadLength = -1.0;
};

// By manufacturer, brand, then model name: the order of model lists.
bool LessByNames(const ImplantModelDescription& a, const ImplantModelDescription& b);
// Catalogue groups (lists of models of one catalogue) by the integer of their first model's catalogue
// version; an empty group or a version that is not wholly an integer counts as -1.
bool LessByCatalogueVersion(const std::vector<ImplantModelDescription>& a, const std::vector<ImplantModelDescription>& b);

} // namespace Orvane::DataModule
