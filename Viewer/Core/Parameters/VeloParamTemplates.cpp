#include "Core/Parameters/VeloParamTemplates.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

using namespace VeloKeys::Templates;

namespace {

// The number a text holds, either decimal separator, truncated toward zero; 0 for no number.
int CountOf(const wxString& text) {
    double number = 0.0;
    ToDoubleAnySeparator(text, number);
    return TruncateToInt(number);
}

} // namespace

VeloParamTemplates::VeloParamTemplates() : VeloParameter(wxS("Templates")) {
    SetDefaults();
}

void VeloParamTemplates::SetDefaults() {
    m_Quadrant3D = 0;
    m_ReviewColumnCount = 5;
    m_ReviewMaxColumnCount = 8;
}

bool VeloParamTemplates::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    bool whole = paths.ReadString(Template4Views.GetKey(), text, true);
    if (whole)
        m_Quadrant3D = StringTo3DQuadrant(text);
    whole = paths.ReadString(wxS("PrintTemplates"), text, true) && whole;
    whole = paths.ReadString(wxS("VisuTemplates"), text, true) && whole;
    const bool haveCount = paths.ReadString(ReviewColumnCount.GetKey(), text, true);
    if (whole && haveCount)
        m_ReviewColumnCount = CountOf(text);
    const bool haveMaximum = paths.ReadString(ReviewMaxColumnCount.GetKey(), text, true);
    whole = whole && haveCount && haveMaximum;
    if (whole)
        m_ReviewMaxColumnCount = CountOf(text);
    return whole;
}
