/*
 * Carries a single text, the name of an analysis context, between memory and the store. Unlike a
 * section with built-in defaults, it reports through Load whether a name was stored at all.
 */
#include "Core/Parameters/VeloParamContext.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

using VeloKeys::Context::ContextUid;

namespace {
const wxString SectionName = wxS("Context");
}

VeloParamContext::VeloParamContext() : VeloParameter(SectionName) {}

VeloParamContext::VeloParamContext(const wxString& contextName)
    : VeloParameter(SectionName), m_ContextName(contextName) {}

// Needs no branch for other sections, as the name starts out empty.
VeloParamContext::VeloParamContext(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamContext*>(&other)) {
        m_ContextName = same->m_ContextName;
    }
}

bool VeloParamContext::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    if (!paths.ReadString(ContextUid.GetKey(), text, true)) {
        // Clears any name held before, so a failed load cannot leave the previous context in
        // place.
        SetDefaults();
        return false;
    }
    m_ContextName = text;
    return true;
}

bool VeloParamContext::Save(const wxString& suffix) {
    VeloParamContext stored;
    // The result is ignored on purpose of the comparison: a missing key gives an empty name, so
    // saving an empty name then writes nothing.
    stored.Load(suffix);
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    return FinishSave(paths.WriteString(ContextUid.GetKey(), m_ContextName, true));
}

wxString VeloParamContext::ToString() const {
    return TextEntry(ContextUid, m_ContextName);
}

void VeloParamContext::SetDefaults() {
    m_ContextName.clear();
}
