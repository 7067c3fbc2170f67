/*
 * Stores a view's slab integration in the application's own group, with the view type and mode as
 * text keys and the thickness as a number. Load overwrites all three fields whatever it finds, and
 * Save relies on that to compare the stored section with this one before it writes. Both first
 * select the group on the shared VeloConfigPaths instance, since the reads and writes pass only a
 * key name.
 */
#include "Core/Parameters/VeloParamViewIntegration.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

using namespace VeloKeys::ViewIntegration;

VeloParamViewIntegration::VeloParamViewIntegration() : VeloParameter(wxS("Integration")) {
    SetDefaults();
}

VeloParamViewIntegration::VeloParamViewIntegration(int viewType, int thickness, int mode)
    : VeloParameter(wxS("Integration")), m_ViewType(viewType), m_Thickness(thickness), m_Mode(mode) {}

VeloParamViewIntegration::VeloParamViewIntegration(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamViewIntegration*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

bool VeloParamViewIntegration::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString type;
    wxString mode;
    double thickness = -1.0;
    // Three separate flags make sure that each key is read even when an earlier one is missing.
    const bool haveType = paths.ReadString(Type.GetKey(), type, true);
    const bool haveThickness = paths.ReadDouble(Thickness.GetKey(), thickness, true);
    const bool haveMode = paths.ReadString(Mode.GetKey(), mode, true);
    m_ViewType = StringToViewType(type);
    // The fraction is dropped, so a stored 2.9 loads as 2 and then equals a section of thickness
    // 2.
    m_Thickness = TruncateToInt(thickness);
    m_Mode = StringToProjection(mode);
    return haveType && haveThickness && haveMode;
}

bool VeloParamViewIntegration::Save(const wxString& suffix) {
    VeloParamViewIntegration stored;
    stored.Load(suffix);
    // Only the values decide, not Load's result: on an empty store the loaded thickness is -1, so
    // a section with the default 1 differs and gets written.
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteString(Type.GetKey(), ViewTypeToString(m_ViewType), true);
    written = paths.WriteDouble(Thickness.GetKey(), m_Thickness, true) && written;
    written = paths.WriteString(Mode.GetKey(), ProjectionToString(m_Mode), true) && written;
    return FinishSave(written);
}

wxString VeloParamViewIntegration::ToString() const {
    return TextEntry(Type, ViewTypeToString(m_ViewType)) + wxS("\n") +
           TextEntry(Thickness, FormatInteger(m_Thickness)) + wxS("\n") +
           TextEntry(Mode, ProjectionToString(m_Mode)) + wxS("\n");
}

void VeloParamViewIntegration::SetDefaults() {
    m_ViewType = 0;
    m_Thickness = 1;
    m_Mode = 0;
}

bool VeloParamViewIntegration::operator==(const VeloParamViewIntegration& other) const {
    return m_ViewType == other.m_ViewType && m_Thickness == other.m_Thickness && m_Mode == other.m_Mode;
}
