/*
 * Carries the synchronisation mode from sender to receiver and gives its text form. A default
 * section starts at DefaultMode.
 */
#include "Core/Parameters/VeloParamSynchronizeMode.h"

#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ParameterKeys.h"

namespace {
constexpr int DefaultMode = 2;
}

VeloParamSynchronizeMode::VeloParamSynchronizeMode() : VeloParameter(wxS("SynchronizeMode")) {
    SetDefaults();
}

VeloParamSynchronizeMode::VeloParamSynchronizeMode(int mode)
    : VeloParameter(wxS("SynchronizeMode")), m_Mode(mode) {}

VeloParamSynchronizeMode::VeloParamSynchronizeMode(const VeloParameter& other) : VeloParameter(other) {
    // For another kind of section the initialiser's 0 stands, not DefaultMode; call SetDefaults
    // afterwards if 2 is wanted.
    if (const auto* same = dynamic_cast<const VeloParamSynchronizeMode*>(&other)) {
        *this = *same;
    }
}

wxString VeloParamSynchronizeMode::ToString() const {
    return TextEntry(VeloKeys::SynchronizeMode::Mode, SynchronizationModeToString(m_Mode)) + wxS("\n");
}

void VeloParamSynchronizeMode::SetDefaults() {
    m_Mode = DefaultMode;
}
