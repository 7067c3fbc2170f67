// What the print pages read of the canvas's views: the split, slab and spacing each view was given.
#include "App/Views/VeloCanvas3D.h"

void VeloCanvas3D::GetViewGridCounts(int viewType, int& first, int& second) const {
    first = second = 1;
    for (const SplitEntry& split : m_Splits)
        if (split.viewType == viewType) {
            first = split.rows > 0 ? split.rows : 1;
            second = split.columns > 0 ? split.columns : 1;
        }
}

int VeloCanvas3D::GetViewThicknessCount(int viewType) const {
    for (const IntegrationEntry& integration : m_Integrations)
        if (integration.viewType == viewType)
            return integration.thickness > 0 ? integration.thickness : 1;
    return 1;
}

int VeloCanvas3D::GetViewSpacingCount(int viewType) const {
    for (const SpacingEntry& spacing : m_Spacings)
        if (spacing.viewType == viewType)
            return spacing.spacing > 0 ? spacing.spacing : 1;
    return 1;
}
