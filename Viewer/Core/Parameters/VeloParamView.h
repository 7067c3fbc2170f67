#pragma once

#include "Core/Config/VeloParameter.h"

// A view and its scrolling within its virtual size (notifications 19, 20 and 23).
class VeloParamView : public VeloParameter {
public:
    VeloParamView();
    // The other four values are 0.
    VeloParamView(int viewMode, int viewType);
    // The view mode is 0.
    VeloParamView(int viewType, int currentColumnCount, int maxAuthorizedColumnCount,
                  double positionInVirtualSize, double percentOfVirtualSize);
    // The section name of the other; its values when it is a view section, else zeros.
    explicit VeloParamView(const VeloParameter& other);

    // The four counts and positions, one line each; the view mode and view type are not written.
    wxString ToString() const override;
    // All six values 0.
    void SetDefaults() override;

    // The integers exactly, the two doubles within the double epsilon.
    bool operator==(const VeloParamView& other) const;
    bool operator!=(const VeloParamView& other) const { return !(*this == other); }

    int m_ViewMode = 0;
    int m_ViewType = 0;
    int m_CurrentColumnCount = 0;
    int m_MaxAuthorizedColumnCount = 0;
    double m_PositionInVirtualSize = 0.0;
    double m_PercentOfVirtualSize = 0.0;
};
