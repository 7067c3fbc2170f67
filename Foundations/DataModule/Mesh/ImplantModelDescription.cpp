/*
 * Compares and orders descriptions of implant models. Full equality and the narrower geometry
 * comparison share one check of the dimensions, while the two ordering functions serve sorting:
 * one orders single descriptions by their names, the other orders whole groups by catalogue
 * number.
 */
#include "Mesh/ImplantModelDescription.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

namespace Orvane::DataModule {
namespace {

// The tolerance is absolute and about 2.2e-16. From 1 upwards neighbouring doubles lie at least
// that far apart, so for such sizes this amounts to exact equality. A NaN is near nothing, not
// even itself.
bool Near(double a, double b) {
    return std::fabs(a - b) < std::numeric_limits<double>::epsilon();
}

bool SameDimensions(const ImplantModelDescription& a, const ImplantModelDescription& b) {
    return Near(a.m_Length, b.m_Length) && Near(a.m_LowerDiameter, b.m_LowerDiameter) &&
           Near(a.m_UpperDiameter, b.m_UpperDiameter) && Near(a.m_CatalogueLength, b.m_CatalogueLength) &&
           Near(a.m_SecondCatalogueLength, b.m_SecondCatalogueLength) && Near(a.m_HeadDiameter, b.m_HeadDiameter) &&
           Near(a.m_HeadLength, b.m_HeadLength);
}

// Gives the number a group is sorted by, taken from its first description only, so the members of
// a group should share one catalogue version. An empty group, an empty text, a number too large
// for 32 bits and text that is not wholly a number all give -1.
std::int32_t CatalogueKey(const std::vector<ImplantModelDescription>& group) {
    if (group.empty()) {
        return -1;
    }
    const std::string& text = group.front().m_CatalogueVersion;
    std::int32_t value = -1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser must have used the whole text: "12" gives 12, while "12a" and "1.2" stop early
    // and give -1.
    return text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ? -1 : value;
}

} // namespace

ImplantModelDescription::ImplantModelDescription() = default;

// The one catalogue length fills both catalogue length members. The fourth text has no parameter
// and keeps its default.
ImplantModelDescription::ImplantModelDescription(
    const std::string& manufacturerName, const std::string& brandName, const std::string& modelName,
    const std::string& catalogueVersion, const std::string& modelVersion, const std::string& modelStatus,
    const std::string& modelCode, double length, double lowerDiameter, double upperDiameter, std::int32_t red,
    std::int32_t green, std::int32_t blue, bool firstFlag, bool systemFlag, bool abutmentFlag, double catalogueLength,
    double headDiameter, double headLength)
    : m_ManufacturerName(manufacturerName), m_BrandName(brandName), m_ModelName(modelName),
      m_CatalogueVersion(catalogueVersion), m_ModelVersion(modelVersion), m_ModelStatus(modelStatus),
      m_ModelCode(modelCode), m_Length(length), m_LowerDiameter(lowerDiameter), m_UpperDiameter(upperDiameter),
      m_Red(red), m_Green(green), m_Blue(blue), m_FirstFlag(firstFlag), m_SystemFlag(systemFlag),
      m_AbutmentFlag(abutmentFlag), m_CatalogueLength(catalogueLength), m_SecondCatalogueLength(catalogueLength),
      m_HeadDiameter(headDiameter), m_HeadLength(headLength) {}

// Takes in texts, colours, flags and dimensions, so two descriptions that differ only in colour
// are not equal.
bool ImplantModelDescription::operator==(const ImplantModelDescription& other) const {
    return std::tie(m_ManufacturerName, m_BrandName, m_ModelName, m_FourthText, m_CatalogueVersion, m_ModelVersion,
                    m_ModelStatus, m_ModelCode, m_Red, m_Green, m_Blue, m_FirstFlag, m_SystemFlag, m_AbutmentFlag) ==
               std::tie(other.m_ManufacturerName, other.m_BrandName, other.m_ModelName, other.m_FourthText,
                        other.m_CatalogueVersion, other.m_ModelVersion, other.m_ModelStatus, other.m_ModelCode,
                        other.m_Red, other.m_Green, other.m_Blue, other.m_FirstFlag, other.m_SystemFlag,
                        other.m_AbutmentFlag) &&
           SameDimensions(*this, other);
}

// Leaves out versions, status, colours and flags: the same model from two catalogue versions still
// matches. The names and the model code must agree as well as the dimensions.
bool ImplantModelDescription::IsSameGeometry(const ImplantModelDescription& other) const {
    return std::tie(m_ManufacturerName, m_BrandName, m_ModelName, m_ModelCode) ==
               std::tie(other.m_ManufacturerName, other.m_BrandName, other.m_ModelName, other.m_ModelCode) &&
           SameDimensions(*this, other);
}

// Manufacturer decides first, then brand, then model. Descriptions with equal names count as
// equivalent even if their dimensions differ.
bool LessByNames(const ImplantModelDescription& a, const ImplantModelDescription& b) {
    return std::tie(a.m_ManufacturerName, a.m_BrandName, a.m_ModelName) <
           std::tie(b.m_ManufacturerName, b.m_BrandName, b.m_ModelName);
}

// Compares as numbers, so version "9" comes before "10". Groups whose key is -1 come before those
// numbered from 0 up and are equivalent to each other.
bool LessByCatalogueVersion(const std::vector<ImplantModelDescription>& a, const std::vector<ImplantModelDescription>& b) {
    return CatalogueKey(a) < CatalogueKey(b);
}

} // namespace Orvane::DataModule
