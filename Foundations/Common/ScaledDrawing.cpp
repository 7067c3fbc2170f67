/*
 * Brackets drawing on a wxDC: the context's user scale moves into the settings, the context runs
 * unscaled from the computed origin, and the saved state is put back afterwards.
 */
#include "Common/ScaledDrawing.h"

#include <wx/dc.h>

#include "Common/DrawingOrigin.h"

namespace Foundations::Common {

bool PrepareScaledDrawing(ScaledDrawingState& state, wxDC& dc, ScaledDrawingSettings& settings, int offsetX,
                          int offsetY, bool clear) {
    if (!dc.IsOk())
        return false;
    if (!settings.IsValid())
        return false;

    // Both values must be read before the setters below overwrite them.
    dc.GetUserScale(&state.userScaleX, &state.userScaleY);
    state.layoutDirection = static_cast<int>(dc.GetLayoutDirection());

    // Scale and offset have to be in the settings before ComputeDrawingOrigin, which reads both.
    settings.SetScale(static_cast<float>(state.userScaleX), static_cast<float>(state.userScaleY));
    settings.SetOffset(offsetX, offsetY);

    int originX = 0;
    int originY = 0;
    if (!ComputeDrawingOrigin(settings, originX, originY))
        return false;
    // The flags only confirm the mode: the context's axis orientation stays as it is.
    int xLeftToRight = 0;
    int yBottomUp = 0;
    if (!GetAxisFlags(settings, xLeftToRight, yBottomUp))
        return false;

    // The context is changed only from here on, after the last check that can answer false.
    if (clear)
        dc.Clear();
    dc.SetDeviceOrigin(originX, originY);
    dc.SetLayoutDirection(wxLayout_LeftToRight);
    dc.SetUserScale(1.0, 1.0);
    return true;
}

void RestoreScaledDrawing(const ScaledDrawingState& state, wxDC& dc, int originX, int originY) {
    dc.SetUserScale(state.userScaleX, state.userScaleY);
    // The state holds no device origin, so this one comes from the caller.
    dc.SetDeviceOrigin(originX, originY);
    dc.SetLayoutDirection(static_cast<wxLayoutDirection>(state.layoutDirection));
}

} // namespace Foundations::Common
