#pragma once

#include "Windows/ModalDialog.h"

class VeloParamPrint;
class VeloParameters;
class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class Button2;
}
namespace VeloCore::SlicingTool {
class Presets;
class SlicingPanel;
} // namespace VeloCore::SlicingTool

namespace Velo {

// The modal frame of the slicing tool: the slicing panel, then Cancel, "Print", which prints the
// extracted slices and closes only when they were made, and "Review", which extracts them for the review
// tab and closes with its own identifier. "Print" is offered only with a print application, "Review"
// only when the viewer does not run stand-alone. GUI thread.
class SlicingDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    SlicingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, const wxString& name = "VeloSlicingDialog");
    ~SlicingDialog() override;

    // The panel's manager initialised, its lists filled and its column laid out.
    void SetInput(const VeloParameters& parameters, const VeloParamPrint& print,
                  const VeloCore::SlicingTool::Presets& presets);
    // The "Review" button's identifier; wxID_NONE without it.
    int GetReviewId() const;

    VeloCore::SlicingTool::SlicingPanel* GetSlicingPanel() const { return m_Panel; }
    VantelGUIFramework::Basics::Button2* GetPrintButton() const { return m_Print; }
    VantelGUIFramework::Basics::Button2* GetReviewButton() const { return m_Review; }
    VantelGUIFramework::Basics::Button2* GetCancelButton() const { return m_Cancel; }

private:
    void OnPrint(wxCommandEvent& event);
    void OnReview(wxCommandEvent& event);

    VeloCore::SlicingTool::SlicingPanel* m_Panel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Print = nullptr;
    VantelGUIFramework::Basics::Button2* m_Review = nullptr;
};

} // namespace Velo
