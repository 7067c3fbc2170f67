#pragma once

#include <memory>

#include "Preview/callbackLibraryGDI3DEx.h"
#include "Preview/wxImplantRenderPanel.h"

class wxSizeEvent;

// The preview's left-button reports, queued to the preview panel (identifier 0); no window binds them.
wxDECLARE_EVENT(wxEVT_IMPLANT_PREVIEW_LEFT_UP, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_IMPLANT_PREVIEW_LEFT_DOWN, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_IMPLANT_PREVIEW_LEFT_DCLICK, wxCommandEvent);

namespace ImplantLibrary {

class CimplantLibraryGDI3DEx;

// The implant dialog's 3D preview on the preview engine. A change of the implant only marks the
// meshes stale; the next UpdateView rebuilds them once through the manager (none without one) and
// shows them with the camera reset. GUI thread.
class wxImplantRenderGDI3d : public wxImplantRenderPanel {
public:
    wxImplantRenderGDI3d(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                         const wxString& name = "panel");
    ~wxImplantRenderGDI3d() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "panel") override;
    void SetImplant(const ImplantCatalogItem* item, const PartFlags* flags) override;
    void UpdateView() override;
    void ClearView() override;
    virtual void OnSize(wxSizeEvent& event);

    void Invalidate() { m_Stale = true; }
    bool IsStale() const { return m_Stale; }
    CimplantLibraryGDI3DEx& GetEngine() const { return *m_Engine; }
    // How many times the meshes were built.
    int GetRebuildCount() const { return m_Rebuilds; }

    // Remembers the last position and queues the report to the owner.
    class callbackRender : public callbackLibraryGDI3DEx {
    public:
        explicit callbackRender(wxEvtHandler* owner = nullptr) : m_Owner(owner) {}
        void OnLeftButtonUp(int x, int y) override { Report(wxEVT_IMPLANT_PREVIEW_LEFT_UP, x, y); }
        void OnLeftButtonDown(int x, int y) override { Report(wxEVT_IMPLANT_PREVIEW_LEFT_DOWN, x, y); }
        void OnLeftButtonDoubleClick(int x, int y) override { Report(wxEVT_IMPLANT_PREVIEW_LEFT_DCLICK, x, y); }
        int GetLastX() const { return m_LastX; }
        int GetLastY() const { return m_LastY; }

    private:
        void Report(wxEventType type, int x, int y);

        wxEvtHandler* m_Owner;
        int m_LastX = 0;
        int m_LastY = 0;
    };
    callbackRender& GetCallbacks() { return m_Callbacks; }

private:
    void Rebuild();

    bool m_Stale = true;
    bool m_HeadBodyAsGiven = true;
    callbackRender m_Callbacks;
    std::unique_ptr<CimplantLibraryGDI3DEx> m_Engine;
    int m_Rebuilds = 0;
};

} // namespace ImplantLibrary
