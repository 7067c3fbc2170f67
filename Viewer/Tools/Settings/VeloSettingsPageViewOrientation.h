#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <array>

class VeloParamViewOrientation;
class wxStaticBitmap;

namespace VantelGUIFramework::Basics {
class RadioButton;
class StaticText;
} // namespace VantelGUIFramework::Basics

// The view orientation page: from which side the patient is observed (head to feet or feet to head,
// back to face or face to back, left to right or right to left), previewed by three pictures (axial,
// coronal, sagittal) framed by the anatomical letters that follow the choice at once. Buccal to
// lingual passes through untouched. Applying a change announces the section (notification 67).
// GUI thread only.
class VeloSettingsPageViewOrientation : public VeloSettingsPage {
public:
    using RadioButton = VantelGUIFramework::Basics::RadioButton;
    using StaticText = VantelGUIFramework::Basics::StaticText;

    // The previews, and the letters of each.
    enum Preview { Axial, Coronal, Sagittal };
    enum Edge { Top, Left, Right, Bottom };
    // The six buttons, in their order.
    enum Button { HeadToFeet, FeetToHead, BackToFace, FaceToBack, LeftToRight, RightToLeft };

    VeloSettingsPageViewOrientation();
    VeloSettingsPageViewOrientation(wxWindow* parent, wxWindowID id,
                                    const wxPoint& position = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                    const wxString& name = "VeloSettingsPagevieworientation");
    ~VeloSettingsPageViewOrientation() override;

    void OnUnitsChanged() override {}
    // The buttons, letters and pictures from the three switches.
    void UpdateControls() override;
    void FireEvent() override;

    // Each takes the selection event's value (1 for a selected button), sets its switch and refreshes.
    virtual void OnHeadToFeet(wxCommandEvent& event);
    virtual void OnFeetToHead(wxCommandEvent& event);
    virtual void OnBackToFace(wxCommandEvent& event);
    virtual void OnFaceToBack(wxCommandEvent& event);
    virtual void OnLeftToRight(wxCommandEvent& event);
    virtual void OnRightToLeft(wxCommandEvent& event);

    VeloParamViewOrientation& GetSection() const { return *m_Section; }
    RadioButton* GetButton(Button button) const { return m_Buttons[button]; }
    StaticText* GetLetter(Preview preview, Edge edge) const { return m_Letters[preview][edge]; }
    // The art id the preview's picture shows.
    const wxString& GetPictureArt(Preview preview) const { return m_PictureArts[preview]; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void ConnectHandlers(bool connect);
    void SetPicture(Preview preview, const wxString& art);

    VeloParamViewOrientation* m_Section = nullptr;
    std::array<RadioButton*, 6> m_Buttons{};
    std::array<std::array<StaticText*, 4>, 3> m_Letters{};
    std::array<wxStaticBitmap*, 3> m_Pictures{};
    std::array<wxString, 3> m_PictureArts;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageViewOrientation);
};
