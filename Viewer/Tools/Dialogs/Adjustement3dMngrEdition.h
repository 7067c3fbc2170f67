#pragma once

#include "Core/Presets/ColorSetEntry.h"
#include "Tools/Adjustment/IClassesPanelHandler.h"
#include "Tools/Dialogs/Adjustement3dHost.h"
#include "Tools/Dialogs/PresetEditionPanel.h"

class VeloGraphicalObject;

namespace Velo {

class ClassesPanel;

// The colour-set manager's edition page: the name, the anatomic classes (colour and opacity, each
// change previewed at once in every 3D view of the volume and in the page's own view, notification 58
// between 27 and 28 while a slider moves), "Favorite" and "Default" of one colour set, rewritten under
// its key (mode 0) or stored as a new one (mode 1) with OK once the name is valid and the catalogue
// may be written. Cancel goes back without storing. GUI thread.
class Adjustement3dMngrEdition : public PresetEditionPanel,
                                 public Adjustement3d::IComponent,
                                 public IClassesPanelHandler {
public:
    // The preview view shows the graphical object (the dialog notifier's).
    Adjustement3dMngrEdition(VeloGraphicalObject* object, wxWindow* parent, wxWindowID id,
                             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxTAB_TRAVERSAL);
    ~Adjustement3dMngrEdition() override;

    // The edited entry becomes the entry; the preview view is activated.
    void SetCurrent(const ColorSetEntry& entry);
    void SetMode(int mode) { m_Mode = mode; }
    int GetMode() const { return m_Mode; }
    // The edited entry becomes the entry, previewed, its classes shown.
    void Load(const ColorSetEntry& entry);
    // The controls for the mode, before the page shows.
    void RefreshPage();
    void OnClassesChanged(bool final) override;
    // OK: stored unless the catalogue cannot be written or the name is not valid.
    bool Save() override;

    const ColorSetEntry& GetEdited() const { return m_Edited; }
    ClassesPanel* GetClassesPanel() const { return m_Classes; }

private:
    // The rows show only a colour set of as many classes as they are: the others keep their classes.
    bool ShowsClasses() const;
    bool ValidateName(const wxString& name);
    void CollectFromControls();
    void Commit();
    void GoBack() override;

    ClassesPanel* m_Classes = nullptr;
    ColorSetEntry m_Edited;
    int m_Mode = 0;
};

} // namespace Velo
