#pragma once

#include "Common/ScaledDrawingSettings.h"

class wxDC;

namespace Foundations::Common {

// What PrepareScaledDrawing overwrites on the device context and RestoreScaledDrawing puts back.
struct ScaledDrawingState {
    double userScaleX = 1.0;
    double userScaleY = 1.0;
    // 0 the default, 1 left to right, 2 right to left.
    int layoutDirection = 0;
};

// Moves the device context's user scale into the drawing settings (with the offset of the drawn area)
// and switches the context to user scale 1 x 1, left-to-right layout and the device origin of the
// corner the orientation mode starts from; clears it first when asked. False, with the context and the
// settings unchanged, when the context is not usable or the settings are not valid.
bool PrepareScaledDrawing(ScaledDrawingState& state, wxDC& dc, ScaledDrawingSettings& settings, int offsetX,
                          int offsetY, bool clear);

// Gives the device context back its user scale and layout direction, and the device origin the caller
// read before PrepareScaledDrawing. Call it only after PrepareScaledDrawing answered true.
void RestoreScaledDrawing(const ScaledDrawingState& state, wxDC& dc, int originX, int originY);

} // namespace Foundations::Common
