#include "DataTypes/PanoramicImageType.h"

#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule::PanoramicImageType {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown"},
        {{"FULL", "FP"}, "Full Panoramic"},
        {{"REDUCED", "RP"}, "Reduced Panoramic"},
        {{"MOLAR_L", "MLB"}, "Left Molar Region"},
        {{"MOLAR_R", "MRB"}, "Right Molar Region"},
        {{"MOLAR", "MLRB"}, "Molar Region"},
        {{"INCISOR", "IB"}, "Incisor Region"},
        {{"INCISOR_MOLAR_L", "IB-MLB"}, "Incisor Region and Left Molar Region"},
        {{"INCISOR_MOLAR_R", "IB-MRB"}, "Incisor Region and Right Molar Region"},
        {{"SINUS", "S"}, "Sinus"},
        {{"TMJ_L", "TMJ-LA"}, "Lateral Temporomandibular Joint"},
        {{"TMJ_PA", "TMJ-PA"}, "Posterior/Anterior Temporomandibular Joint"},
        {{"TMJ_LPA", "TMJ-LA-PA"}, "Lateral and Posterior/Anterior Temporomandibular Joint"},
        {{"TP_DMI", "TP-DMI"}, "Dose Measurement on incisor"},
    });
    return table;
}

std::string ToCode(const Enum& value, const std::string& kept) {
    return GetTable().ToCode(value, kept);
}

std::string ToDescription(const Enum& value) {
    return GetTable().ToDescription(value);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return GetTable().ToDisplayString(value, kept);
}

Enum FromCode(const std::string& text) {
    return static_cast<Enum>(GetTable().FromCode(text));
}

} // namespace Orvane::DataModule::PanoramicImageType
