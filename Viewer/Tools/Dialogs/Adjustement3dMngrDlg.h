#pragma once

#include "Core/Presets/ColorSetEntry.h"
#include "Tools/Dialogs/Adjustement3dHost.h"
#include "Tools/Dialogs/Adjustement3dNotifier.h"
#include "Tools/Dialogs/PresetManagerDialog.h"

#include <vector>

class VeloParam3DAdjustment;
class VeloParameters;

namespace Velo {

class Adjustement3dMngrEdition;
class Adjustement3dMngrSelection;

// The colour-set manager: the colour sets of the loaded volume's scanner listed on its selection page,
// one edited or made on its edition page, every change previewed in all 3D views of the volume and in
// the edition page's own view through the dialog's notifier (notification 58). OK applies the
// selected colour set; Cancel shows the opening one again, while colour sets saved meanwhile stay
// saved. The dialog writes nothing itself. GUI thread.
class Adjustement3dMngrDlg : public PresetManagerDialog, public Adjustement3d::IHost {
public:
    explicit Adjustement3dMngrDlg(wxWindow* parent, wxWindowID id = -1);
    ~Adjustement3dMngrDlg() override;

    // Once, before the dialog shows: the selection page, both pages on the adjustment's colour set (the
    // preview view activated), the notifier's object on the calling view's set.
    void Init(const VeloParameters& parameters, const VeloParam3DAdjustment& adjustment);

    void RegisterComponent(Adjustement3d::IComponent* component) override;
    void OnCommand(int code) override;
    void PreviewAdjustment(const ColorSetEntry& entry) override;
    void SetInteraction(bool start) override;

    Adjustement3dMngrSelection* GetSelection() const { return m_Selection; }
    Adjustement3dMngrEdition* GetEdition() const { return m_Edition; }
    const ColorSetEntry& GetCurrent() const { return m_Current; }
    Adjustement3dNotifier& GetNotifier() { return m_Notifier; }

private:
    void ShowingPage(int page) override;
    void EndWith(int code);

    // Before the pages: the edition's preview view is built on the notifier's object.
    Adjustement3dNotifier m_Notifier;
    Adjustement3dMngrSelection* m_Selection = nullptr;
    Adjustement3dMngrEdition* m_Edition = nullptr;
    std::vector<Adjustement3d::IComponent*> m_Components;
    ColorSetEntry m_Current;
};

} // namespace Velo
