#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Tools/Panels/ToolBase.h"

#include <map>
#include <memory>
#include <string>

class wxCommandEvent;
class wxGridSizer;
class wxUpdateUIEvent;

namespace VeloCore {
class PrintManager;
}

namespace VantelGUIFramework::Basics {
class Button;
}
namespace VantelGUIFramework::Advanced {
class ToggleButtonMultiMode;
}

namespace Velo {

// The side-bar panel "Export" of a tab page: the analyses dialog, printing (the print application's
// film composer, or the view printed in process, at true size when asked), a screenshot of the main
// frame, the screenshot folder opened on the desktop, the export to a disc or a USB key, the slicing
// tool and the advanced volume export. Which buttons exist is fixed at construction by the tab kind,
// the access controller and what the application manager finds installed. Each command posts a
// request on behalf of the panel (the tab's 3D view carries it out) or calls the application manager.
// The panel follows the loaded volume, the layout and the arch and segment objects, so that printing
// and slicing are enabled only when they can give a result. GUI thread.
class ToolExport : public VeloDesign::ToolBase, public VeloNotificationHandlerDefault {
public:
    ToolExport(wxWindow* parent, wxWindowID id, const int& tabKind, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~ToolExport() override;

    // Slicing and the film composer only with a calibrated, oriented volume and, in a panoramic or
    // segment layout, its arch or segment; the true-size print only in a panoramic layout.
    void UpdateExportButtons();

    void OnMode3D(const VeloParamMode3D* parameter, bool own) override;
    void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) override;
    void OnContextLoaded(const VeloParamContext* parameter, bool own) override;
    void OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* parameter, bool own) override;

    // Null for a button the panel does not have.
    VantelGUIFramework::Basics::Button* GetAnalysesButton() const { return m_Analyses; }
    VantelGUIFramework::Basics::Button* GetFilmComposerButton() const { return m_FilmComposer; }
    VantelGUIFramework::Advanced::ToggleButtonMultiMode* GetPrintViewButton() const { return m_PrintView; }
    VantelGUIFramework::Basics::Button* GetScreenShotButton() const { return m_ScreenShot; }
    VantelGUIFramework::Basics::Button* GetScreenShotFolderButton() const { return m_ScreenShotFolder; }
    VantelGUIFramework::Basics::Button* GetDiscButton() const { return m_Disc; }
    VantelGUIFramework::Basics::Button* GetUsbButton() const { return m_Usb; }
    VantelGUIFramework::Advanced::ToggleButtonMultiMode* GetDiscUsbButton() const { return m_DiscUsb; }
    VantelGUIFramework::Basics::Button* GetSlicingButton() const { return m_Slicing; }
    VantelGUIFramework::Basics::Button* GetAdvancedExportButton() const { return m_AdvancedExport; }
    const VeloParamPrint& GetPrintParameter() const { return m_Print; }

private:
    VantelGUIFramework::Basics::Button* AddButton(const char* label, const char* toolTip, const char* art);
    VantelGUIFramework::Advanced::ToggleButtonMultiMode* AddMultiModeButton(const char* labels[2],
                                                                             const char* toolTips[2],
                                                                             const char* arts[2]);
    void Request(int id, const VeloParameter& parameter);
    void AddGraphicObject(const VeloParamGraphicObject& parameter);
    void CountVisibleImplants();
    // The review state stored, the context saved, then the export to a disc or a USB key.
    void Export(bool toDisc);

    void OnAnalyses(wxCommandEvent& event);
    void OnScreenShot(wxCommandEvent& event);
    void OnScreenShotFolder(wxCommandEvent& event);
    void OnFilmComposer(wxCommandEvent& event);
    // The review's Print enabled, and its tooltip, as the print application is.
    void ShowPrintApplicationState();
    void OnFilmComposerShown(wxUpdateUIEvent& event);
    void OnPrintView(wxCommandEvent& event);
    void OnPrintViewChosen(wxCommandEvent& event);
    void OnDisc(wxCommandEvent& event);
    void OnUsb(wxCommandEvent& event);
    void OnDiscUsb(wxCommandEvent& event);
    void OnSlicing(wxCommandEvent& event);
    void OnAdvancedExport(wxCommandEvent& event);

    VantelGUIFramework::Basics::Button* m_FilmComposer = nullptr;
    VantelGUIFramework::Basics::Button* m_Disc = nullptr;
    VantelGUIFramework::Basics::Button* m_Usb = nullptr;
    VantelGUIFramework::Basics::Button* m_Analyses = nullptr;
    VantelGUIFramework::Basics::Button* m_ScreenShot = nullptr;
    VantelGUIFramework::Basics::Button* m_ScreenShotFolder = nullptr;
    VantelGUIFramework::Basics::Button* m_Slicing = nullptr;
    VantelGUIFramework::Basics::Button* m_AdvancedExport = nullptr;
    VantelGUIFramework::Advanced::ToggleButtonMultiMode* m_PrintView = nullptr;
    VantelGUIFramework::Advanced::ToggleButtonMultiMode* m_DiscUsb = nullptr;
    wxGridSizer* m_Grid = nullptr;
    bool m_VolumeReady = false;
    // The print application can run: as it was when the panel was made, and for the review's Print as
    // its file was when the button last showed.
    bool m_PrintApplication = false;
    // The print application the settings name, judged again while the review's Print shows; null
    // without that button.
    std::unique_ptr<VeloCore::PrintManager> m_Printer;
    bool m_PanoramicForTrueSize = false;
    bool m_ArchPresent = false;
    bool m_SegmentPresent = false;
    bool m_PanoramicLayout = false;
    bool m_SegmentLayout = false;
    std::map<int, bool> m_ImplantVisibility;
    wxString m_VolumeName;
    VeloParamPrint m_Print;
    VeloParamMode3D m_Mode3D;
    wxString m_ContextName;
};

} // namespace Velo
