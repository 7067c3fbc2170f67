#include "DataTypes/PanoramicImageType.h"

namespace Orvane::DataModule {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& PanoramicImageType::GetTable() {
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

} // namespace Orvane::DataModule
