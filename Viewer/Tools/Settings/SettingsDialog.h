#pragma once

#include "Windows/SettingsDialog.h"

#include <vector>

class VeloGraphicalObject;
class VeloParamAdvance;
class VeloParamApplication;
class VeloSettingsPage;

namespace Velo {

// The preferences dialog: one page per preference section, chosen by the application's kind and the
// advanced switches, and the buttons OK, Apply and Cancel. At the opening every page keeps its memento
// (in memory: the opening writes no settings file); OK and Apply store every page (a page announces its
// section only when the store changed), OK drops the mementos; Cancel brings every page but the
// annotations page back to its memento, stores and announces that, and drops the mementos, so the store
// and the views end as they were at the opening even after an Apply. A settings file that OK, Apply or
// Cancel could not write is told over the dialog with the system's reason where the user's choices hang
// on it; after OK the dialog then stays open with the values and mementos as they were, for OK again
// once the cause is mended or Cancel. Each change of page hands the units page's units to every page.
// GUI thread only.
class SettingsDialog : public VantelGUIFramework::Advanced::SettingsDialog {
public:
    // A page the dialog asks the page factory for: its kind, its button's art and label (untranslated).
    struct PageChoice {
        int kind;
        const char* art;
        const char* label;
    };
    // The pages of the sections, in their order: the 3D scene and annotations pages only when not
    // stand-alone, the sliding directions only for an imaging centre, the implant kit for every type
    // but ENT, the advanced options while their "Setting Page" is on.
    static std::vector<PageChoice> ChoosePages(const VeloParamApplication& application,
                                               const VeloParamAdvance& advance);

    SettingsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   const wxString& name = "VeloSettingsDialog");
    ~SettingsDialog() override;

    // Every page's requests go to the views of the graphical object.
    void AttachPages(VeloGraphicalObject* object);

    VeloSettingsPage* GetSettingsPage(int index) const;

protected:
    void OnPageChanged(const int& current, const int& clicked) override;
    bool OnOk() override;
    void OnApply() override;
    void OnCancel() override;

private:
    // Whether the user's choices hang on the writes: a page changed since the opening, or an Apply
    // wrote what Cancel is to take back. A write of nothing the user chose (the defaults of a section
    // never stored, into a file on a read-only medium) that fails is logged, not told.
    bool ChoicesAtStake() const;
    // The files to tell, a line each with the reason: the settings files that were not `stored`, where
    // a choice was at stake, and the annotation presets' file when the page could not store its list.
    wxString Unwritten(bool stored, const wxString& settingsFiles) const;
    // The files that could not be written (a line each, with the reason) told in a box over the dialog,
    // with what the user may do next.
    void TellUnwritten(const wxString& files, const wxString& next);
    void AddPages();
    // Every page given the room of the largest, the dialog fitted around it.
    void FitPages();

    // An Apply reached the settings files since the opening.
    bool m_Applied = false;
};

} // namespace Velo
