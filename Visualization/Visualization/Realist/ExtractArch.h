#pragma once

#include "Visualization/Realist/ArchPoints.h"

class FilterProgress;
class NxBuffer3D;

namespace AutoArch {

// The arch traced in the volume's image: every second axial slice projected into one image, its large
// bright structures kept, their edges closed into an arch-shaped mask, the band of teeth and bone
// traced along the mask's outline, a parabola fitted through the band's centres and thinned to a short
// polyline, appended to `out` from one end of the arch to the other. The volume is a one-channel volume
// of 16-bit samples, slice 0 at the bottom.
//
// Reports 0.0, 0.05, 0.25, 0.35, 0.45, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.83, 0.85, 0.9, 0.95 and 1.0
// to the sink (none: nothing is reported) and stops with false as soon as the sink sets the cancel
// flag, even at the last report. False too for a missing volume, a volume of more than one channel or
// of other samples, and every step that finds too little; `out` may then be partly filled.
bool ExtractArch(const NxBuffer3D* volume, ArchPoints& out, FilterProgress* progress);

} // namespace AutoArch
