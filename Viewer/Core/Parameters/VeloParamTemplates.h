#pragma once

#include "Core/Config/VeloParameter.h"

#include <map>

// The templates section ("Templates", per-user store): where the 3D view sits among four views, the
// print template each layout prints with, the layout description file that replaces the built-in one
// of a view mode, and the column counts of the review layout. Each entry counts only while every entry
// stored before it ("Template4Views", "PrintTemplates", "VisuTemplates", "ReviewColumnCount",
// "ReviewMaxColumnCount") was present.
class VeloParamTemplates : public VeloParameter {
public:
    VeloParamTemplates();
    // The section name of the other, and its values when it is a templates section too.
    explicit VeloParamTemplates(const VeloParameter& other);

    // Top right; the ten print templates of the built-in layouts; no layout template; five columns,
    // eight at most.
    void SetDefaults() override;
    // True when all five entries were present; the review counts then also go to the visualization
    // preferences. A print template is stored without its extension.
    bool Load(const wxString& suffix) override;
    // Writes the five entries when the stored section did not load whole or differs; false when nothing
    // was written or a write failed.
    bool Save(const wxString& suffix) override;
    // The 3D quadrant's line, without a line break.
    wxString ToString() const override;

    // Hands the two review counts to the visualization preferences (which take each as at least 1).
    void ApplyReviewColumns() const;

    bool operator==(const VeloParamTemplates& other) const;
    bool operator!=(const VeloParamTemplates& other) const { return !(*this == other); }

    int m_Quadrant3D = 0;
    // Layout name ("4 Views", "ST Implants"...) to print template name, without extension.
    std::map<wxString, wxString> m_PrintTemplates;
    // View mode to the path of a layout description file.
    std::map<int, wxString> m_LayoutTemplates;
    int m_ReviewColumnCount = 5;
    int m_ReviewMaxColumnCount = 8;
};
