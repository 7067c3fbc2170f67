/*
 * Gives each virtual of the notifier interface a default body, so a derived notifier can override
 * just the reports it wants and the others end here. The parameters are unnamed because no body
 * reads them, and no state is kept between calls. A derived function whose parameter list differs
 * from the one here does not replace it, and the report still ends in the empty body; marking
 * overrides with `override` turns that into a build error.
 */
#include "VisuCore/Application/CVisuInterfaceNotification.h"

// Every report is optional for the application: the bodies do nothing, and a query is answered yes.

bool CVisuInterfaceNotification::OnQuery(int, int, int) {
    // The answer is the same whatever the three values are.
    return true;
}

// Touches no data and so needs no lock. An override that stores the progress has to do its own
// locking, as calls may arrive on worker threads.
void CVisuInterfaceNotification::OnProgress(double, int) {}

void CVisuInterfaceNotification::OnReserved2(int) {}

void CVisuInterfaceNotification::OnCreation(int, const CGraphicObjectContainer*, int) {}

void CVisuInterfaceNotification::OnReplacement(int, const CGraphicObjectContainer*, int) {}

void CVisuInterfaceNotification::OnDeletion(int, int) {}

void CVisuInterfaceNotification::OnSplitView(const VisuViewInfo&, int) {}

void CVisuInterfaceNotification::OnVirtualSize(const VisuViewInfo&) {}

// The text is passed by value, so an override may change it or move it away.
void CVisuInterfaceNotification::OnMeasureValue(int, int, int, double, std::string) {}

void CVisuInterfaceNotification::OnThickness(const VisuViewInfo&, int, int) {}

void CVisuInterfaceNotification::OnPipelineViewStep(const VisuViewInfo&, int) {}

void CVisuInterfaceNotification::OnReserved11(int, int) {}

void CVisuInterfaceNotification::OnLut2D(int, const double*, const double*, int, std::string) {}

void CVisuInterfaceNotification::On2DPlanesVisibility(bool) {}

void CVisuInterfaceNotification::On3DPlanesVisibility(bool) {}

void CVisuInterfaceNotification::OnCropToolVisibility(bool) {}

void CVisuInterfaceNotification::On3DPlanesMode(int) {}

void CVisuInterfaceNotification::OnPosition3D(int, int, const std::string&) {}

void CVisuInterfaceNotification::OnGraphicObjectsVisibility(int, int, bool) {}

void CVisuInterfaceNotification::OnLoadPalette(std::string, int) {}

// The header only forward declares Rendering, so a body that reads it needs the full definition
// included.
void CVisuInterfaceNotification::On3DAdjustment(const R3D::Container::Rendering&, int) {}

void CVisuInterfaceNotification::OnManipulation(const double&, const bool&) {}

void CVisuInterfaceNotification::OnPlanePosition(const int&, const double&) {}

void CVisuInterfaceNotification::OnNumberOfSlicesChanged(int, int, int, int) {}

void CVisuInterfaceNotification::OnMPRFilter(const float&, const std::string&, int) {}

void CVisuInterfaceNotification::OnZoom(double, int) {}

void CVisuInterfaceNotification::OnObjectLoaded(int, const CGraphicObjectContainer*) {}

void CVisuInterfaceNotification::OnNoteClicked(int, int, int) {}

void CVisuInterfaceNotification::OnNoteActivated(int, int, int) {}

void CVisuInterfaceNotification::OnObjectInfo(int, const CGraphicObjectContainer*) {}

void CVisuInterfaceNotification::OnSelectedVolumeMapper(int) {}

void CVisuInterfaceNotification::OnIncompatibleVolumeMapper(int) {}

void CVisuInterfaceNotification::OnSynchronizationMode(int) {}

// The image pointer is not const, unlike the object descriptions, so an override is able to alter
// the image.
void CVisuInterfaceNotification::OnLayoutImage(int, VisuImageContainer*) {}
