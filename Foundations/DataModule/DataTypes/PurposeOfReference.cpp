#include "DataTypes/PurposeOfReference.h"

namespace Orvane::DataModule {

namespace {

struct Row {
    const char* codeValue;
    const char* codeMeaning;
};
const Row kRows[] = {
    {nullptr, "Unknown"},
    {"122400", "Simultaneously Acquired"},
    {"122401", "Same Anatomy"},
    {"122402", "Same Indication"},
    {"122403", "For Attenuation Correction"},
    {"121311", "Localizer"},
    {"121312", "Biopsy Localizer"},
    {"121313", "Other partial views"},
    {"121314", "Other image of biplane pair"},
    {"121315", "Other image of stereoscopic pair"},
    {"121316", "Images related to standalone object"},
    {"121317", "Spectroscopy"},
    {"121338", "Anatomic image"},
    {"121339", "Functional image"},
    {"121340", "Spectral Filtered Image"},
    {"121341", "Device localizer"},
    {"121346", "Acquisition frames corresponding to volume"},
    {"121347", "Volume corresponding to spatially-related acquisition frames"},
    {"121348", "Temporal predecessor"},
    {"121349", "Temporal successor"},
    {"121320", "Uncompressed predecessor"},
    {"121321", "Mask image for image processing operation"},
    {"121322", "Source image for image processing operation"},
    {"121329", "Source image for montage"},
    {"121330", "Lossy compressed predecessor"},
    {"121358", "For Processing predecessor"},
};
static_assert(sizeof kRows / sizeof kRows[0] == PurposeOfReference::RowCount, "one row per value");

bool IsListed(const PurposeOfReference::Enum& value) {
    return value > PurposeOfReference::Unknown && value < PurposeOfReference::RowCount;
}

} // namespace

std::string PurposeOfReference::ToCodeValue(const Enum& value, const std::string& fallback) {
    return IsListed(value) ? kRows[value].codeValue : fallback;
}

std::string PurposeOfReference::ToCodingSchemeDesignator(const Enum& value) {
    return IsListed(value) ? "DCM" : "";
}

std::string PurposeOfReference::ToCodeMeaning(const Enum& value) {
    return IsListed(value) ? kRows[value].codeMeaning : "Unknown";
}

PurposeOfReference::Enum PurposeOfReference::FromCodeValue(const std::string& text) {
    for (int32_t value = 1; value < RowCount; ++value) {
        if (text == kRows[value].codeValue) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule
