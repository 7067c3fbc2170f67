/*
 * Maps the purposes of reference to code values, a scheme designator and meanings, and code values
 * back to purposes, all through one table indexed by the enum value.
 */
#include "DataTypes/PurposeOfReference.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule {

namespace {

// Rows follow the enum, not the codes: "121349" stands before "121320". Swapping two rows would
// give both values the wrong code and meaning and still compile. Row 0 has no code, so no text can
// match it.
constexpr CodeRow kRows[] = {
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
// Catches a missing or extra row, but not a wrong order. A new value needs its enumerator, its row
// and a higher RowCount together.
static_assert(sizeof kRows / sizeof kRows[0] == PurposeOfReference::RowCount, "one row per value");
constexpr auto kTable = RowCodeTable(kRows);

} // namespace

std::string PurposeOfReference::ToCodeValue(const Enum& value, const std::string& fallback) {
    return kTable.ToCode(value, fallback);
}

std::string PurposeOfReference::ToCodingSchemeDesignator(const Enum& value) {
    // IsKnown rather than IsListed, because Unknown has a row too and would otherwise get "DCM".
    return kTable.IsKnown(value) ? "DCM" : "";
}

std::string PurposeOfReference::ToCodeMeaning(const Enum& value) {
    return kTable.ToName(value);
}

PurposeOfReference::Enum PurposeOfReference::FromCodeValue(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule
