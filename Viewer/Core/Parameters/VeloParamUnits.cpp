/*
 * Moves the length unit and the measure label font size between memory and the configuration
 * store, which is one shared instance with a current path that SetPath selects before reads and
 * writes. Values come in layers: built-in constants, then the machine-wide store, then the user's
 * own entries in Load. Save compares this object with a freshly loaded copy and writes only when
 * that copy is incomplete or different.
 */
#include "Core/Parameters/VeloParamUnits.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::Units;

namespace {

const wxString SectionName = wxS("Conventions");

// Font sizes outside the open range are not taken.
bool IsFontSize(double size) {
    // Tested before truncation: 7.5 passes and then becomes 7, 28.9 becomes 28, while 7.0 and 29.0
    // are refused.
    return size > 7.0 && size < 29.0;
}

} // namespace

VeloParamUnits::VeloParamUnits() : VeloParameter(SectionName) {
    SetDefaults();
}

VeloParamUnits::VeloParamUnits(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamUnits*>(&other))
        *this = *same;
    else
        SetDefaults();
}

void VeloParamUnits::SetDefaults() {
    m_LengthUnit = VeloLengthUnit::Millimetre;
    m_MeasureFontSize = 12;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(wxString()), true);
    wxString unit;
    // The last argument, false, reads the machine-wide store; a missing entry leaves the value set
    // above.
    if (paths.ReadString(LengthUnit.GetKey(), unit, false)) {
        m_LengthUnit = LengthUnitFromKey(unit);
    }
    double size = 0.0;
    if (paths.ReadDouble(MeasureFontSize.GetKey(), size, false) && IsFontSize(size)) {
        m_MeasureFontSize = TruncateToInt(size);
    }
}

bool VeloParamUnits::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    const wxString formerPath = wxString::FromUTF8(Path);
    paths.SetPath(GetKeyPath(suffix), true);
    wxString unit;
    bool found = paths.ReadString(LengthUnit.GetKey(), unit, true);
    if (found) {
        m_LengthUnit = LengthUnitFromKey(unit);
    } else {
        paths.SetPath(formerPath, false);
        found = paths.ReadString(LengthUnit.GetKey(), unit, true);
        if (found) {
            paths.SetPath(GetKeyPath(suffix), true);
            found = paths.WriteString(LengthUnit.GetKey(), unit, true);
            paths.SetPath(formerPath, false);
            found = paths.DeleteGroup(formerPath, true, false) && found;
        }
        // The font size's former place.
        paths.SetPath(GetKeyPath(suffix), false);
        // A unit from the former group is taken over only if the move went through; otherwise the
        // default stays.
        if (found) {
            m_LengthUnit = LengthUnitFromKey(unit);
        }
    }
    double size = 0.0;
    const bool haveSize = paths.ReadDouble(MeasureFontSize.GetKey(), size, true);
    // A size outside the range is ignored but still counts as present: a stored 40 leaves the
    // default in place, and the result can be true.
    if (haveSize && IsFontSize(size)) {
        m_MeasureFontSize = TruncateToInt(size);
    }
    return found && haveSize;
}

bool VeloParamUnits::Save(const wxString& suffix) {
    VeloParamUnits stored;
    if (stored.Load(suffix) && stored == *this)
        return false;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    // Load may have left the path on the application group, so the shared group is selected again
    // before writing.
    paths.SetPath(GetKeyPath(suffix), true);
    bool written = paths.WriteString(LengthUnit.GetKey(), GetLengthUnitKey(m_LengthUnit), true);
    // The write stands left of && so that it is tried even after the first one failed.
    written = paths.WriteDouble(MeasureFontSize.GetKey(), m_MeasureFontSize, true) && written;
    return FinishSave(written);
}

bool VeloParamUnits::DeleteStored(const wxString& suffix) {
    return VeloConfigPaths::GetInstance().DeleteGroup(GetKeyPath(suffix), true, true);
}

wxString VeloParamUnits::ToString() const {
    const wxString end = wxS("\n");
    return TextEntry(LengthUnit, GetLengthUnitKey(m_LengthUnit)) + end +
           TextEntry(MeasureFontSize, FormatInteger(m_MeasureFontSize)) + end;
}

bool VeloParamUnits::operator==(const VeloParamUnits& other) const {
    return m_LengthUnit == other.m_LengthUnit && m_MeasureFontSize == other.m_MeasureFontSize;
}
