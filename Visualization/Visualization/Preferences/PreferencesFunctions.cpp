/*
 * Derives units, decimals, font sizes and cut-tool extents from the current preferences on each
 * call, so a result goes stale when the spacing or the unit changes. Functions that convert to
 * voxels first fetch the spacing through one helper and leave their outputs alone when it is not
 * valid. The only state kept here is the token of the installed trace hook.
 */
#include "Visualization/Preferences/PreferencesFunctions.h"

#include "VisuCore/Enums/CutToolType.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Preferences/CVisuPreferences.h"

namespace Visualization {
namespace {

// The hook SetTraceHook installed.
Orvane::ServiceToken& SetterInstallation() {
    static Orvane::ServiceToken token;
    return token;
}

// The preferences' spacing, false when it is not valid.
bool GetValidSpacing(Vector3d& spacing) {
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    // GetVoxelSpacing answers (1, 1, 1) for a spacing that is not valid, which would let
    // millimetres pass as voxels, so validity is tested first.
    if (!preferences.IsVoxelSpacingValid())
        return false;
    spacing = preferences.GetVoxelSpacing();
    return true;
}

} // namespace

double GetLengthUnitFactor(int lengthUnit) {
    // Tested before the unit, because without a spacing lengths count pixels: even UnitMils then
    // gives 1 and not 39.4.
    if (!CVisuPreferences::Instance().IsVoxelSpacingValid())
        return 1.0;
    switch (lengthUnit) {
    case CVisuPreferences::UnitMils:
        return 39.4;
    case CVisuPreferences::UnitInch:
        return 0.0394;
    default:
        return 1.0;
    }
}

double GetLengthUnitFactor() {
    return GetLengthUnitFactor(CVisuPreferences::Instance().GetLengthUnit());
}

std::string GetLengthUnitLabel() {
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    if (preferences.IsVoxelSpacingValid()) {
        switch (preferences.GetLengthUnit()) {
        case CVisuPreferences::UnitMillimetre:
            return "mm";
        case CVisuPreferences::UnitMils:
            return "mi";
        case CVisuPreferences::UnitInch:
            return "in";
        default:
            break;
        }
    }
    return "pxl";
}

int GetLengthDecimals() {
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    if (!preferences.IsVoxelSpacingValid())
        return 0;
    switch (preferences.GetLengthUnit()) {
    case CVisuPreferences::UnitMillimetre:
        return 1;
    case CVisuPreferences::UnitInch:
        return 2;
    default:
        return 0;
    }
}

int GetValueDecimals(double value) {
    // Written as a negated comparison so that NaN also ends here.
    if (!(value > 0.0))
        return 0;
    // In millimetres 0.05 gets 2 decimals, while 0.1 is not below the limit and gets 1.
    const int small = value < 0.1 ? 1 : 0;
    switch (CVisuPreferences::Instance().GetLengthUnit()) {
    case CVisuPreferences::UnitMillimetre:
        return 1 + small;
    case CVisuPreferences::UnitMils:
        return small;
    case CVisuPreferences::UnitInch:
        return 2 + small;
    default:
        return 0;
    }
}

std::string GetDegreeSymbol(bool utf8) {
    return utf8 ? std::string("\xC2\xB0") : std::string("\xB0");
}

// The limits are exclusive and tested in ascending order: 124 gives 6, 125 gives 8.
int GetOrientationFontSize(int size) {
    if (size < 125)
        return 6;
    if (size < 150)
        return 8;
    if (size < 175)
        return 10;
    if (size < 200)
        return 12;
    if (size < 250)
        return 14;
    return 16;
}

bool GetCutToolDefaultExtents(int cutToolType, double& first, double& second, double& third) {
    Vector3d s;
    if (!GetValidSpacing(s))
        return false;
    switch (cutToolType) {
    case CutToolType::e_Arch:
        // With a spacing of 0.2 in x and 0.25 in z this gives 180, 180 and 150 voxels.
        first = 45.0 / s.z, second = 45.0 / s.z, third = 30.0 / s.x;
        return true;
    case CutToolType::e_TemporalBone:
        first = 20.0 / s.z, second = 20.0 / s.z, third = 45.0 / s.z;
        return true;
    case CutToolType::e_Tmj:
        first = 20.0 / s.z, second = 40.0 / s.z, third = 30.0 / s.x;
        return true;
    case CutToolType::e_Ear:
        first = 20.0 / s.z, second = 20.0 / s.z, third = 45.0 / s.x;
        return true;
    default:
        return false;
    }
}

bool GetCutToolMinimumExtents(int cutToolType, double& first, double& second, double& third) {
    Vector3d s;
    if (!GetValidSpacing(s))
        return false;
    // Written before the row is checked, so first has changed even when the answer is false;
    // callers must go by the return value.
    first = 30.0 / s.z;
    switch (cutToolType) {
    case CutToolType::e_Tmj:
        second = 10.0 / s.x, third = 50.0 / s.x;
        return true;
    case CutToolType::e_Ear:
        second = 30.0 / s.x, third = 60.0 / s.x;
        return true;
    case CutToolType::e_Arch:
    case CutToolType::e_TemporalBone:
        // second and third keep whatever the caller put in them.
        return true;
    default:
        return false;
    }
}

bool GetCutToolDefaultThickness(int cutToolType, double& thickness) {
    Vector3d s;
    if (!GetValidSpacing(s))
        return false;
    const double millimetres =
        cutToolType == CutToolType::e_Arch ? CVisuPreferences::Instance().GetAutoClippingThreshold() : 30.0;
    thickness = millimetres / s.z;
    return true;
}

void SetTraceHook(TraceHook hook) {
    // The earlier hook goes first, so a null argument simply removes it and two hooks from this
    // setter are not installed together.
    SetterInstallation().Release();
    if (hook != nullptr)
        SetterInstallation() = Services::TraceHook().Install(hook);
}

void TraceRecord(const std::string& record) {
    if (!record.empty())
        Services::TraceHook().With([&record](auto& hook) { hook(record); });
}

} // namespace Visualization
