/*
 * Runs the reformat preview by sending mediator requests and keeps the chosen settings in one data
 * object. SetMedicalObject comes first: it supplies the source voxel size, from which the
 * permitted sizes are derived, shows the volume through the manager's graphical object and sets
 * the tool's mouse actions. Apply then turns the settings into one build request, while Reset
 * takes both settings and preview back. Registered views are refreshed by Reset only, not by the
 * setters.
 */
#include "App/Reformat/ReformatManager.h"

#include "App/Reformat/IReformatView.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Access/AccessController.h"
#include "Core/Layouts/LayoutManager.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamReformat.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Presets/VeloWindowingPresetsController.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"

#include <algorithm>

#include <wx/filename.h>

namespace VeloCore::ReformatTool {
namespace {

// The oblique layout without 3D view, which the preview shows.
constexpr int PreviewLayout = 4103;
constexpr int MedicalObjectCode = 11;
constexpr int LayoutModeCode = 4;
constexpr int CropToolCode = 16;
// The 2D views' mouse actions while the tool lives: windowing, pan, slice.
constexpr int LutAction = 0, DefaultAction = 1, PanAction = 4096, SliceAction = 16;

wxString CurrentVolumeFile() {
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    wxFileName file;
    if (source == nullptr || !source->GetVolumeFileName(file))
        return wxString();
    return file.GetFullPath();
}

// The view type needs the bit 0x200000 and also a rectangle in the preview layout. If the layout's
// rectangles cannot be had, no view counts.
bool IsPreviewPlaneView(int viewType) {
    if ((viewType & 0x200000) != 0x200000)
        return false;
    VeloCore::CanvasLayout::ViewRectMap rects;
    return VeloCore::CanvasLayout::LayoutManager::GetInstance().GetViewRects(PreviewLayout, rects) &&
           rects.count(viewType) != 0;
}

} // namespace

ReformatManager::ReformatManager() : m_Object(std::make_unique<VeloGraphicalObject>()) {
    m_Handler.AttachTo(m_Object.get());
}

ReformatManager::~ReformatManager() {
    // The user's own mouse actions come back, as the 2D views would have them without the tool.
    VeloParamMouseMode stored;
    stored.Load(wxString());
    if (!VeloCore::AccessController::GetInstance().IsToolEnabled(0, 1))
        m_KeptMouseMode.m_Left = DefaultAction;
    if (m_KeptMouseMode != stored)
        Request(VeloNotificationId::MouseMode, m_KeptMouseMode);
    // Only after the request above, which is sent through this handler, and before the object it
    // is attached to is destroyed.
    m_Handler.AttachTo(nullptr);
    m_Object.reset();
}

void ReformatManager::Request(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(&m_Handler, id, parameter);
}

bool ReformatManager::RegisterView(IReformatView* view) {
    if (view == nullptr || std::find(m_Views.begin(), m_Views.end(), view) != m_Views.end())
        return false;
    m_Views.push_back(view);
    return true;
}

bool ReformatManager::UnregisterView(IReformatView* view) {
    const auto found = std::find(m_Views.begin(), m_Views.end(), view);
    if (found == m_Views.end())
        return false;
    m_Views.erase(found);
    return true;
}

void ReformatManager::UpdateViews() {
    // Works on a copy, so a view may register or unregister during its update without invalidating
    // the loop. The copy holds plain pointers, so the views must stay alive until the loop ends.
    const std::vector<IReformatView*> views = m_Views;
    for (IReformatView* view : views)
        view->UpdateControls();
}

bool ReformatManager::SetMedicalObject(const VeloParamMedicalObject& parameter) {
    m_Data.Reset(false);
    m_ObjectName.clear();
    VeloMedicalObject* object = MedicalObjectRegistry::Find(parameter.m_ObjectName);
    // The cast of a null pointer gives null, so an unknown name and an object that is not a 3D
    // volume leave by the same exit.
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(object);
    if (volume == nullptr)
        return false;
    volume->LoadIntoVisualization(volume->GetGraphicObjectsDocument());
    double x = 0.0, y = 0.0, z = 0.0;
    // The qualified name calls exactly this class's version, without virtual dispatch. Of the
    // three sizes only x is used.
    volume->VeloMedicalObject3DInfo::GetVoxelSize(x, y, z);
    m_Data.SetSource(x, parameter.m_ObjectName);
    m_Data.SetVoxelSize(x);
    m_ObjectName = MedicalObjectRegistry::FindName(object);

    VeloParameters shown;
    shown.Add(MedicalObjectCode, VeloParamMedicalObject(m_ObjectName), true);
    m_Object->ApplyParameters(shown, false);
    VeloParameters layout;
    layout.Add(LayoutModeCode, VeloParamMode3D(PreviewLayout, 0, false, false), true);
    layout.Add(CropToolCode, VeloParamShowCropTool(false), true);
    m_Object->ApplyParameters(layout, false);

    // The user's actions are read before the tool's own are requested, so that the destructor has
    // them to give back.
    m_KeptMouseMode.Load(wxString());
    Request(VeloNotificationId::MouseMode, VeloParamMouseMode(LutAction, PanAction, SliceAction));
    return true;
}

VeloGraphicalObject* ReformatManager::GetGraphicalObject(int layoutMode) const {
    return layoutMode == PreviewLayout ? m_Object.get() : nullptr;
}

bool ReformatManager::SetCropBoxShown(bool shown) {
    Request(VeloNotificationId::ShowCropTool, VeloParamShowCropTool(shown));
    return m_Data.SetCropBoxShown(shown);
}

std::vector<double> ReformatManager::GetVoxelSizeChoices() const {
    const double source = m_Data.GetSourceVoxelSize();
    std::vector<double> choices;
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(source > 0.0))
        return choices;
    choices.push_back(source);
    for (const double size : {0.1, 0.2, 0.3, 0.4, 0.5, 1.0})
        if (size > source)
            choices.push_back(size);
    return choices;
}

bool ReformatManager::SetVoxelSize(double size) {
    const std::vector<double> choices = GetVoxelSizeChoices();
    // Compares doubles exactly, so callers should pass a value taken from GetVoxelSizeChoices. A
    // computed 0.1 + 0.2 is not equal to 0.3 and would be refused.
    if (std::find(choices.begin(), choices.end(), size) == choices.end())
        return false;
    return m_Data.SetVoxelSize(size);
}

bool ReformatManager::SetVolumeName(const wxString& name) {
    return m_Data.SetVolumeName(name);
}

bool ReformatManager::SetDescription(const wxString& description) {
    return m_Data.SetDescription(description);
}

bool ReformatManager::Apply(wxString& volumeId) {
    // Read before the request, because an unbuilt volume leaves the old one in place with an
    // identifier that is not empty; only the changed file tells the two apart. The check relies on
    // the build being finished when Request returns. volumeId is overwritten even when the result
    // is false.
    const wxString before = CurrentVolumeFile();
    Request(VeloNotificationId::ReformatVolume,
            VeloParamReformat(m_Data.GetSourceName(), m_Data.GetVoxelSize(), m_Data.GetVolumeName(),
                              m_Data.GetDescription()));
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    volumeId = source != nullptr ? source->GetVolumeUID() : wxString();
    return !volumeId.empty() && CurrentVolumeFile() != before;
}

bool ReformatManager::Reset() {
    const bool changed = m_Data.Reset(true);
    // This and the following requests are sent even when no setting changed, since slices,
    // windowing and slabs are not part of the settings and may have been moved on their own.
    Request(VeloNotificationId::ShowCropTool, VeloParamShowCropTool(m_Data.IsCropBoxShown()));
    Request(VeloNotificationId::Refresh3D, VeloEmptyParameter);
    VeloWindowingPresetsController& windowing = VeloWindowingPresetsController::GetInstance();
    std::string key;
    WindowingPreset preset;
    // Without a default key, or a preset for it, the windowing stays as it is.
    if (windowing.GetDefaultVOILutKey(key) && windowing.GetVOILut(key, preset))
        Request(VeloNotificationId::ImageAdjustment,
                VeloParamImageAdjustment(0.5, 0.5, false, preset.windowCentre, preset.windowWidth, true, 3,
                                         preset.label, false));
    for (const int viewType : GetAllViewTypes())
        if (IsPreviewPlaneView(viewType))
            Request(VeloNotificationId::ViewIntegration, VeloParamViewIntegration(viewType, 1, 0));
    if (changed)
        UpdateViews();
    return changed;
}

} // namespace VeloCore::ReformatTool
