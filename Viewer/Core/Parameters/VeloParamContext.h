#pragma once

#include "Core/Config/VeloParameter.h"

// The analysis context that the views of a medical object show ("Context"): its name, the unique
// identifier of the analysis. The payload of notifications 2 and 3; kept in the per-user store under
// "ContextUID".
class VeloParamContext : public VeloParameter {
public:
    VeloParamContext();
    explicit VeloParamContext(const wxString& contextName);
    // The section name of the other; its name when it is a context section, else empty.
    explicit VeloParamContext(const VeloParameter& other);

    // The stored name; an empty name and false when the key is missing.
    bool Load(const wxString& suffix) override;
    // Writes the name unless the stored one is the same (an empty stored name counts as one).
    bool Save(const wxString& suffix) override;
    // The key's translated label, " : " and the name, with no line end.
    wxString ToString() const override;
    void SetDefaults() override;

    // Same length and characters, case counting.
    bool operator==(const VeloParamContext& other) const { return m_ContextName == other.m_ContextName; }
    bool operator!=(const VeloParamContext& other) const { return !(*this == other); }

    wxString m_ContextName;
};
