#pragma once

#include "App/Reformat/IReformatView.h"
#include "App/Reformat/ReformatManager.h"

#include <wx/clntdata.h>
#include <wx/panel.h>

#include <memory>

class VeloParamMedicalObject;
class VeloView3D;
class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class CheckBox;
class HeldText;
class StaticText;
class TextCtrl;
} // namespace VantelGUIFramework::Basics

namespace VeloCore::ReformatTool {

// The voxel size (mm) of one item of the voxel size choice; owned by the choice.
class ReformatComboData : public wxClientData {
public:
    explicit ReformatComboData(double voxelSize) : m_VoxelSize(voxelSize) {}
    double GetVoxelSize() const { return m_VoxelSize; }

private:
    double m_VoxelSize;
};

// The reformat step of the patient dialog: a preview of the loaded volume in the oblique layout
// without 3D view (a view on a canvas of its own), the crop box switch, the voxel size of the new
// volume, its name (the characters \ / : * ? " < > | are dropped as they are typed, at most what a
// folder's name holds) and its description (at most 64 characters on one line), each with its limit
// said beside it, and a red error line. Its manager holds the settings and has the new volume built. A
// panel made by name (dynamic creation) has a manager but no controls. GUI thread.
class ReformatPanel : public wxPanel, public IReformatView {
public:
    ReformatPanel();
    ReformatPanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                  const wxString& name = "ReformatPanel");
    ~ReformatPanel() override;

    // The preview gets the volume's voxel sizes, the manager the volume; the voxel size choice is
    // filled again. The manager's answer.
    bool SetMedicalObject(const VeloParamMedicalObject& parameter);
    // Clears the error line; false, with "Please enter a volume name." there, without a volume name.
    bool Validate() override;
    // The description taken, then the new volume built; its identifier in `volumeId`. On failure the
    // error line says so.
    bool Apply(wxString& volumeId);
    // The manager's reset: whether a setting changed.
    bool Reset();
    // The preview view goes.
    void ReleasePreview();

    // IReformatView: the crop box switch, the voxel size item and the volume name from the manager.
    void UpdateControls() override;

    // Below 1 mm the whole micrometres followed by "µm" ("250µm"), else "%g" followed by "mm" ("1.2mm").
    static wxString FormatVoxelSize(double voxelSize);

    // The description as the field holds it, and the field set to a text (a description kept from a
    // reformat that failed).
    wxString GetDescriptionText() const;
    void SetDescriptionText(const wxString& text);

    // The most a new volume's name holds, in bytes of UTF-8: what a folder's name holds on this system
    // after the "VOL_" its folder is named with, less the "#9999" a name taken already gets.
    static std::size_t GetVolumeNameLimit();
    // The most the description holds, in characters on one line (the series' description).
    static std::size_t GetDescriptionLimit();

    ReformatManager& GetManager() { return m_Manager; }
    VeloView3D* GetPreview() const { return m_Preview; }
    VantelGUIFramework::Basics::CheckBox* GetCropBox() const { return m_CropBox; }
    VantelGUIFramework::Basics::BlackComboBox* GetVoxelSizes() const { return m_VoxelSizes; }
    wxTextCtrl* GetVolumeName() const { return m_VolumeName; }
    VantelGUIFramework::Basics::TextCtrl* GetDescription() const { return m_Description; }
    wxString GetErrorText() const;
    // The texts that say the two fields' limits.
    wxStaticText* GetVolumeNameLimitText() const { return m_VolumeNameLimit; }
    wxStaticText* GetDescriptionLimitText() const { return m_DescriptionLimit; }

private:
    void BuildControls();
    void ConnectHandlers(bool connect);
    void FillVoxelSizes();
    void SetError(const wxString& text);
    void OnCropBox(wxCommandEvent& event);
    void OnVoxelSize(wxCommandEvent& event);
    void OnVolumeName(wxCommandEvent& event);
    void OnDescription(wxCommandEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    // Built before the controls and gone after them.
    ReformatManager m_Manager;
    VantelGUIFramework::Basics::CheckBox* m_CropBox = nullptr;
    wxTextCtrl* m_VolumeName = nullptr;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_HeldVolumeName;
    wxStaticText* m_VolumeNameLimit = nullptr;
    wxStaticText* m_DescriptionLimit = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Error = nullptr;
    VantelGUIFramework::Basics::TextCtrl* m_Description = nullptr;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_HeldDescription;
    VantelGUIFramework::Basics::BlackComboBox* m_VoxelSizes = nullptr;
    VeloView3D* m_Preview = nullptr;
    wxStaticText* m_Waiting = nullptr;
    bool m_Connected = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ReformatPanel);
};

} // namespace VeloCore::ReformatTool
