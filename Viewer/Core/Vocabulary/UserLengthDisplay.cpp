/*
 * Finds the user's length unit by probing the settings stores from the most specific place to the
 * most general, and hands conversion and formatting to the viewer's global length functions. The
 * probes share the path of the VeloConfigPaths singleton, so a path must be set before its read,
 * and the last one set stays in force afterwards.
 */
#include "Core/Vocabulary/UserLengthDisplay.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ParameterKeys.h"

namespace VeloCore {

namespace {

// The section of the measurement conventions, in the shared group.
constexpr const char* ConventionsPath = "/Conventions";

} // namespace

int UserLengthDisplay::GetLengthUnit() const {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    const wxString key = VeloKeys::Units::LengthUnit.GetKey();
    wxString text;
    paths.SetPath(wxString::FromUTF8(ConventionsPath), true);
    if (paths.ReadString(key, text, true)) {
        return LengthUnitFromKey(text);
    }
    paths.SetPath(wxString::FromUTF8(VeloKeys::Units::Path), false);
    if (paths.ReadString(key, text, true)) {
        return LengthUnitFromKey(text);
    }
    paths.SetPath(wxString::FromUTF8(ConventionsPath), true);
    if (paths.ReadString(key, text, false)) {
        return LengthUnitFromKey(text);
    }
    return VeloLengthUnit::Millimetre;
}

double UserLengthDisplay::GetInchPerMillimetre() const {
    // The leading :: is needed, as the bare name would find this method and recurse.
    return ::GetInchPerMillimetre();
}

wxString UserLengthDisplay::FormatLength(int unit, double length) const {
    return ::FormatLength(unit, length);
}

} // namespace VeloCore
