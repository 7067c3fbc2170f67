#include "DataTypes/AnatomicModifier.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule {

namespace {

constexpr CodeRow kRows[] = {
    {nullptr, "Unknown"},        {"G-A100", "Right"},          {"G-A101", "Left"},
    {"G-A102", "Bilateral"},     {"G-A103", "Unilateral"},     {"G-A104", "Lateral"},
    {"G-A105", "Anterior"},      {"G-A106", "Posterior"},      {"G-A107", "Cephalic"},
    {"G-A108", "Caudal"},        {"G-A109", "Medial"},         {"G-A110", "Central"},
    {"G-A111", "Peripheral"},    {"G-A112", "External"},       {"G-A113", "Internal"},
    {"G-A114", "Intermediate"},  {"G-A115", "Inferior"},       {"G-A116", "Superior"},
    {"G-A117", "Transverse"},    {"G-A118", "Proximal"},       {"G-A119", "Distal"},
    {"G-A120", "Postaxial"},     {"G-A121", "Preaxial"},       {"G-A122", "Apical"},
    {"G-A123", "Basal"},         {"G-A127", "Afferent"},       {"G-A128", "Efferent"},
    {"G-A138", "Coronal"},       {"G-A139", "Superficial"},    {"G-A140", "Deep"},
    {"G-A142", "Horizontal"},    {"G-A143", "Longitudinal"},   {"G-A144", "Vertical"},
    {"G-A145", "Sagittal"},      {"G-A147", "Axial"},          {"G-A151", "Extra-articular"},
    {"G-A168", "Surface"},       {"G-A169", "Gutter"},         {"G-A170", "Hilar"},
    {"G-A171", "Capsular"},      {"G-A172", "Subcapsular"},    {"G-A174", "Edge"},
    {"G-A180", "Anterolateral"}, {"G-A182", "Posterolateral"}, {"G-A15A", "Intra-articular"},
    {"G-A428", "Marginal"},      {"T-51005", "Anterior 1"},    {"T-51006", "Anterior 2"},
    {"T-51007", "Anterior 3"},   {"T-51008", "Premolar 1"},    {"T-51009", "Premolar 2"},
    {"T-5100A", "Molar 1"},      {"T-5100B", "Molar 2"},       {"T-5100C", "Molar 3"},
    {"T-5100D", "Occlusal"},
};
constexpr auto kTable = RowCodeTable(kRows);

} // namespace

std::string AnatomicModifier::ToCodeValue(const Enum& value, const std::string& fallback) {
    return kTable.ToCode(value, fallback);
}

std::string AnatomicModifier::ToCodingSchemeDesignator(const Enum& value) {
    return kTable.IsKnown(value) ? "SRT" : "";
}

std::string AnatomicModifier::ToCodeMeaning(const Enum& value) {
    return kTable.ToName(value);
}

AnatomicModifier::Enum AnatomicModifier::FromCodeValue(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule
