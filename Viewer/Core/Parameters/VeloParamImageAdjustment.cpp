/*
 * Holds a grey-level adjustment in two alternative forms and moves only brightness and contrast to
 * and from the settings store and XML. Load treats the two numbers as a pair, while Save first
 * loads what is stored into a second object and uses the equality operator to decide whether to
 * write. That operator picks its form from the mode flags of both sides, so a change to it also
 * changes when settings are saved.
 */
#include "Core/Parameters/VeloParamImageAdjustment.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace VeloKeys::ImageAdjustment;

namespace {
const wxString SectionName = wxS("ImageAdjustement");
// Windows closer than this many grey levels are the same adjustment.
constexpr double WindowTolerance = 0.1;

// Whether two window values differ by less than the tolerance, a difference that is the tolerance up
// to the rounding of the two values counting as the tolerance: 100.1 and 100.0 are a tenth apart,
// although their doubles differ by a little less.
bool WithinWindowTolerance(double a, double b) {
    // The slack grows with the larger magnitude and never drops below the one for 1.0. For 100.1
    // and 100.0 it is about 8.9e-14, more than the roughly 5.7e-15 by which their difference falls
    // short of 0.1, so the two count as different.
    const double rounding = 4.0 * DBL_EPSILON * std::max({std::fabs(a), std::fabs(b), 1.0});
    return std::fabs(a - b) < WindowTolerance - rounding;
}
} // namespace

VeloParamImageAdjustment::VeloParamImageAdjustment() : VeloParameter(SectionName) {}

VeloParamImageAdjustment::VeloParamImageAdjustment(double brightness, double contrast,
                                                   bool brightnessContrastMode, double windowCenter,
                                                   double windowWidth, bool hasWindow, int origin,
                                                   const std::string& presetName, bool modified)
    : VeloParameter(SectionName), m_Brightness(brightness), m_Contrast(contrast),
      m_BrightnessContrastMode(brightnessContrastMode), m_WindowCenter(windowCenter),
      m_WindowWidth(windowWidth), m_HasWindow(hasWindow), m_Origin(origin), m_PresetName(presetName),
      m_Modified(modified) {}

VeloParamImageAdjustment::VeloParamImageAdjustment(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamImageAdjustment*>(&other)) {
        *this = *same;
    } else {
        // Repeats the member initialisers, so the outcome is the same as for a default-constructed
        // adjustment.
        SetDefaults();
    }
}

bool VeloParamImageAdjustment::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    const bool haveBrightness = paths.ReadDouble(Brightness.GetKey(), m_Brightness, true);
    const bool haveContrast = paths.ReadDouble(Contrast.GetKey(), m_Contrast, true);
    // Both reads have run by now and one may already have replaced its member; the reset keeps a
    // stored brightness from being paired with an unrelated contrast.
    if (!haveBrightness || !haveContrast) {
        SetDefaults();
        return false;
    }
    return true;
}

bool VeloParamImageAdjustment::Save(const wxString& suffix) {
    VeloParamImageAdjustment stored;
    // The answer can be ignored, because an incomplete store leaves the defaults in the object. In
    // brightness-contrast mode, saving 0.5 and 0.5 over an empty store therefore writes nothing.
    stored.Load(suffix);
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteDouble(Brightness.GetKey(), m_Brightness, true);
    // The write stands before the && so that it still runs when the previous one failed.
    written = paths.WriteDouble(Contrast.GetKey(), m_Contrast, true) && written;
    return FinishSave(written);
}

wxString VeloParamImageAdjustment::ToString() const {
    return TextEntry(Brightness, FormatNumber(m_Brightness)) + wxS("\n") +
           TextEntry(Contrast, FormatNumber(m_Contrast)) + wxS("\n");
}

void VeloParamImageAdjustment::SetDefaults() {
    m_Brightness = 0.5;
    m_Contrast = 0.5;
    m_BrightnessContrastMode = true;
    m_WindowCenter = 0.0;
    m_WindowWidth = 0.0;
    m_HasWindow = false;
    m_Origin = 2;
    m_PresetName.clear();
    m_Modified = false;
}

void VeloParamImageAdjustment::ReadXml(const wxXmlNode* element) {
    // Resetting first means that a null or differently named element leaves defaults, not the
    // values of an earlier read.
    SetDefaults();
    if (element == nullptr || element->GetName() != SectionName) {
        return;
    }
    GetXmlValue(element, Brightness.GetKey(), m_Brightness, true);
    GetXmlValue(element, Contrast.GetKey(), m_Contrast, true);
}

std::unique_ptr<wxXmlNode> VeloParamImageAdjustment::WriteXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, SectionName);
    AddXmlValue(element.get(), Brightness.GetKey(), m_Brightness, true);
    AddXmlValue(element.get(), Contrast.GetKey(), m_Contrast, true);
    return element;
}

bool VeloParamImageAdjustment::operator==(const VeloParamImageAdjustment& other) const {
    // One side in window mode is enough to compare windows: centre 40 and width 400 equals centre
    // 40.05 and width 400, whatever the brightness of either.
    if (m_BrightnessContrastMode && other.m_BrightnessContrastMode) {
        return IsNearlyEqual(m_Brightness, other.m_Brightness) && IsNearlyEqual(m_Contrast, other.m_Contrast);
    }
    return WithinWindowTolerance(m_WindowCenter, other.m_WindowCenter) &&
           WithinWindowTolerance(m_WindowWidth, other.m_WindowWidth);
}
