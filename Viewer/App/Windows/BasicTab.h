#pragma once

#include "App/Windows/ITabPage.h"

#include <wx/panel.h>

class VeloGraphicalObject;
class VeloView3D;

namespace Velo {

// The page of the main frame's notebook when no side bars are installed: one working layout of the
// loaded volume (kind 0 four views, 1 curved slicing, 2 custom slicing, 3 oblique slicing, 4 review)
// over the tab's view state, which the frame owns. The page holds the layout's view on the canvas the
// tabs share; the review tab's page stays an empty panel in the frame's background. GUI thread.
class BasicTab : public wxPanel, public ITabPage {
public:
    BasicTab(wxWindow* parent, wxWindowID id);

    wxWindow* GetWindow() override { return this; }
    void BuildContent(int tabKind) override { SetKind(tabKind); }
    void AttachGraphicalObject(VeloGraphicalObject* object) override { SetGraphicalObject(object); }
    void ShowViewOrPlaceholder(bool) override {}
    void ActivateView() override { Activate(); }
    void DeactivateView() override { Deactivate(); }
    void StoreViewReview() override;
    void SetGalleryToggle(bool) override {}
    bool KnowLayoutBeforeInput(const wxWindow* target) override;

    void SetKind(int kind) { m_Kind = kind; }
    int GetKind() const { return m_Kind; }
    // A tab of a kind other than the review's (4) shows its object on the canvas the tabs share
    // (view option word 479) as soon as it has one.
    void SetGraphicalObject(VeloGraphicalObject* object);
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object; }
    // Null for the review tab.
    VeloView3D* GetView() const { return m_View; }
    // The shown tab's view builds its content; a tab left hides it.
    void Activate();
    void Deactivate();

private:
    int m_Kind = -1;
    VeloGraphicalObject* m_Object = nullptr;
    VeloView3D* m_View = nullptr;
};

} // namespace Velo
