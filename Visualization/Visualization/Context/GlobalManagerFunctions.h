#pragma once

#include <memory>
#include <string>

class CVisuVolume;

namespace R3D {
class IController;
}

// The application's library-wide requests that travel through the visualization manager's signals
// to every view, and the reset of a layout type's cut planes.
namespace Visualization {

// Every 2D view of every layout resets its zoom; false when there is no manager.
bool ResetZoom2D();
// The blend and the parameter text of every 2D view's filter. Both throw VisuNullPointerException
// when there is no manager.
void SetMPRFilterBlend(const float& blend);
void SetMPRFilterParameters(const std::string& parameters);
// Resets the cut-plane manager of the layout type's main kind, unless the type is of the review kind.
void ResetCutPlanes(int layoutType);
// The panoramic curve along the dental arch the installed arch algorithm (B with the flag, else A)
// finds in the volume: given to the panoramic cut-plane manager at the arch's height, with the range
// from the bottom of the volume to the arch's upper end; the scout of LYT_PANORAMIC is reset. False
// without a visualization manager, when the algorithm finds no arch (reported to the application) or
// when the manager refuses the curve.
bool AutoCreatePanoramicLine(CVisuVolume& volume, bool secondAlgorithm);
// The current rendering model's controller, which the application hands to the realistic renderer's
// binding; null without a manager or a model.
std::shared_ptr<R3D::IController> GetCurrentRendering();

} // namespace Visualization
