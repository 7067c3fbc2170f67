#pragma once

#include "App/Reformat/ReformatData.h"

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamMouseMode.h"

#include <memory>
#include <vector>

class VeloGraphicalObject;
class VeloParamMedicalObject;

namespace VeloCore::ReformatTool {

class IReformatView;

// The reformat tool's controller: it owns the settings and a graphical object of its own, through
// which the preview (the oblique layout without 3D view, 4103) shows the loaded volume; every change it
// asks for is a mediator request from its own handler, so that it reaches every view of that volume.
// Apply has the view that shows its graphical object build the new volume (request 63). While it
// lives, the 2D views' left button adjusts the windowing; going, it gives the user's mouse actions
// back. GUI thread.
class ReformatManager {
public:
    ReformatManager();
    virtual ~ReformatManager();
    ReformatManager(const ReformatManager&) = delete;
    ReformatManager& operator=(const ReformatManager&) = delete;

    // Appended unless listed (true when appended); the first occurrence removed. Not owned.
    bool RegisterView(IReformatView* view);
    bool UnregisterView(IReformatView* view);

    // The settings reset, then taken from the named 3D volume of the registry (set up in the
    // visualization library first): its voxel size becomes the source's and the chosen one; the
    // graphical object shows it in layout 4103 with the crop box hidden, and the 2D views' mouse
    // actions become windowing, pan and slice. False, the settings left reset, when the name names no
    // 3D volume.
    bool SetMedicalObject(const VeloParamMedicalObject& parameter);
    // The manager's graphical object for layout mode 4103, else null.
    VeloGraphicalObject* GetGraphicalObject(int layoutMode) const;
    VeloNotificationHandlerDefault& GetNotificationHandler() { return m_Handler; }

    // Request 17 with the value, then stored; whether it changed.
    bool SetCropBoxShown(bool shown);
    // The source voxel size v, then each of 0.1, 0.2, 0.3, 0.4, 0.5 and 1 mm above v; none for v <= 0.
    std::vector<double> GetVoxelSizeChoices() const;
    // Stored only when it is one of the choices; whether it changed.
    bool SetVoxelSize(double size);
    bool SetVolumeName(const wxString& name);
    bool SetDescription(const wxString& description);

    bool IsCropBoxShown() const { return m_Data.IsCropBoxShown(); }
    double GetVoxelSize() const { return m_Data.GetVoxelSize(); }
    const wxString& GetVolumeName() const { return m_Data.GetVolumeName(); }
    const wxString& GetDescription() const { return m_Data.GetDescription(); }
    const ReformatData& GetData() const { return m_Data; }

    // Has the new volume built and stored (request 63); the new volume's identifier in the data source.
    // True when the data source then holds another volume file under a non-empty identifier.
    bool Apply(wxString& volumeId);
    // The settings back to the source's (crop box off, name and description empty), the preview's crop
    // box, slices, windowing and slab thicknesses back to their start; the views refreshed when a
    // setting changed. Whether one did.
    bool Reset();

private:
    void Request(int id, const VeloParameter& parameter);
    void UpdateViews();

    ReformatData m_Data;
    wxString m_ObjectName;
    std::unique_ptr<VeloGraphicalObject> m_Object;
    VeloNotificationHandlerDefault m_Handler;
    std::vector<IReformatView*> m_Views;
    VeloParamMouseMode m_KeptMouseMode;
};

} // namespace VeloCore::ReformatTool
