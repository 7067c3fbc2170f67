#pragma once

#include "Windows/ModalDialog.h"

#include <memory>
#include <set>

#include <wx/event.h>

class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class RadioButton;
class Slider;
} // namespace VantelGUIFramework::Basics

namespace FC_Utils {
class TextEditController;
}

namespace FcLib {

class CommonToolBox;
class ImageDrawer;
class ImagePanner;
class ParameterFrameImage;

// The modal dialog that shows one image of an image frame enlarged in a panner (a right-button drag
// moves the frame's view, a left-button drag its brightness and contrast) beside a "Zoom control" tool
// box: "1:1", "BestFit" and "User Zoom" with its percentage field, and a vertical slider over the
// frame's zoom levels. Every change goes to the frame at once; its caller keeps or restores the
// frame's state by the answer (OK or Cancel). GUI thread only.
class ImageMagnifier : public VantelGUIFramework::Advanced::ModalDialog {
public:
    ImageMagnifier(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, const wxString& name = "ImageMagnifier");
    ~ImageMagnifier() override;

    // Without the half-transparent cover over the parent; 90 % of the parent's client size.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                const wxSize& size, const wxString& name);
    // Binds the dialog to that image of the frame (whose zoom levels must not be empty) and sets every
    // control from it.
    bool SetImageFrame(ParameterFrameImage* frame, int image);

    ImagePanner* GetPanner() const { return m_Panner; }
    CommonToolBox* GetToolBox() const { return m_ToolBox; }
    VantelGUIFramework::Basics::Slider* GetSlider() const { return m_Slider; }
    wxTextCtrl* GetPercentField() const { return m_PercentField; }
    wxStaticText* GetCurrentLabel() const { return m_CurrentLabel; }
    wxStaticText* GetUpperLabel() const { return m_UpperLabel; }
    wxStaticText* GetLowerLabel() const { return m_LowerLabel; }
    VantelGUIFramework::Basics::RadioButton* GetOneToOne() const { return m_OneToOne; }
    VantelGUIFramework::Basics::RadioButton* GetBestFit() const { return m_BestFit; }
    VantelGUIFramework::Basics::RadioButton* GetUserZoom() const { return m_UserZoom; }
    const std::set<double>& GetZoomLevels() const { return m_ZoomLevels; }

private:
    void FillZoomLevels();
    void UpdateSlider();
    void UpdateCurrentLabel(double zoom);
    void UpdateRadios(double zoom);
    void ApplyUserZoom();
    void RenderPanner();

    void OnOneToOne(wxCommandEvent& event);
    void OnBestFit(wxCommandEvent& event);
    void OnUserZoom(wxCommandEvent& event);
    void OnSliderScroll(wxScrollEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    ImagePanner* m_Panner = nullptr;
    ParameterFrameImage* m_Frame = nullptr;
    std::shared_ptr<ImageDrawer> m_Drawer;
    CommonToolBox* m_ToolBox = nullptr;
    VantelGUIFramework::Basics::Slider* m_Slider = nullptr;
    std::set<double> m_ZoomLevels;
    double m_Percent = 100.0;
    wxTextCtrl* m_PercentField = nullptr;
    wxStaticText* m_CurrentLabel = nullptr;
    wxStaticText* m_UpperLabel = nullptr;
    wxStaticText* m_LowerLabel = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_OneToOne = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_BestFit = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_UserZoom = nullptr;
    std::unique_ptr<FC_Utils::TextEditController> m_Controller;

    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
