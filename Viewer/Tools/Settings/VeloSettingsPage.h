#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamUnits.h"

#include <wx/font.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <type_traits>

class VeloParamAdvance;
class VeloParameter;
class wxBoxSizer;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class ColourPicker;
class StaticText;
} // namespace VantelGUIFramework::Basics

// One page of the preferences dialog: a panel that edits an in-memory copy of one parameter section.
// The page changes only that copy while the user works; the dialog applies it (stored, and announced
// through the mediator only when the store changed), has the page keep a "memento" copy of the section
// from the opening on (in memory, never in the settings store), so that Cancel returns to the values of
// the opening even after an Apply, and hands the page the measurement units chosen on the units page. The
// Reset button (window id 0) puts the section's defaults into the copy and the controls, and stores nothing.
//
// The notification-handler base lets the page post its section; pages react to no notification.
// GUI thread only.
class VeloSettingsPage : public wxPanel, public VeloNotificationHandlerDefault {
public:
    // The spacing between the controls of a group, and between a caption and its group.
    static constexpr int ControlSpacing = 8;
    static constexpr int CaptionSpacing = 15;

    VeloSettingsPage();
    VeloSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                     const wxString& name = "VeloSettingsPage");
    ~VeloSettingsPage() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "VeloSettingsPage");

    // Stores the section under the suffix (empty: its own place) and, when that stored a change, posts
    // it (FireEvent); the save's answer, false without a section.
    virtual bool Apply(const wxString& suffix);
    // The page's units changed.
    virtual void OnUnitsChanged() = 0;
    // The section's defaults into the copy; false without a section.
    virtual bool ResetToDefaults();
    // The section read again from the store under the suffix; false without a section.
    virtual bool Load(const wxString& suffix);
    // Every control from the section.
    virtual void UpdateControls() = 0;
    // Posts the section to the mediator (or nothing, for a page that announces nothing).
    virtual void FireEvent() = 0;

    // The copy of the section kept as the memento while the dialog is open, given back to the section, and
    // the memento dropped; each does nothing without a section. The memento is held by the page, never
    // written to the settings store: the preferences opened and left write no settings file.
    void SaveMemento();
    void RestoreMemento();
    void DeleteMemento();
    // Whether the section differs from its memento: the user changed it since the opening. False
    // without a section or a memento.
    bool DiffersFromMemento() const;

    // Takes the units and calls OnUnitsChanged, only when they differ from the page's.
    void SetUnits(const VeloParamUnits& units);
    const VeloParamUnits& GetUnits() const { return m_Units; }
    VeloParameter* GetParameter() const { return m_Parameter; }
    const wxFont& GetTitleFont() const { return m_TitleFont; }

    // A new vertical sizer holding the page's Reset button, which the page adds last to its sizer.
    wxBoxSizer* CreateResetButtonSizer();

protected:
    // A concrete page's own set-up, run by Create once the window exists: its section made and
    // loaded, its controls built and set from it.
    virtual void InitialisePage() {}
    // The pages' parts: a static text, a title, the grey separator line spanning the width, and the black
    // combo box in the pages' colours.
    VantelGUIFramework::Basics::StaticText* MakeText(const wxString& label,
                                                     const wxString& name = "staticText");
    wxPanel* MakeSeparatorLine();
    // A row of a colour swatch (light grey frame, 40 x 20, "Change color" tip) and its label after it;
    // the swatch in `picker`.
    wxSizer* MakeColourRow(wxWindowID id, const wxString& label, VantelGUIFramework::Basics::ColourPicker*& picker);
    // A page title: a static text in the title font, white.
    VantelGUIFramework::Basics::StaticText* MakeTitle(const wxString& label);
    VantelGUIFramework::Basics::BlackComboBox* MakeCombo(wxWindowID id,
                                                         const wxString& name = "BlackComboBox");
    // The reset button: defaults into the copy, then the controls.
    void OnReset(wxCommandEvent& event);
    // Logs "<page>::FireEvent" and posts the section under the notification.
    void PostSection(const char* page, int notification);
    // The section the page edits (it stays the concrete page's to delete), and the way its memento copies
    // it.
    template <class Section> void TakeSection(Section* section) {
        m_Parameter = section;
        auto memento = std::make_shared<std::unique_ptr<Section>>();
        m_Memento.keep = [section, memento] { *memento = std::make_unique<Section>(*section); };
        m_Memento.giveBack = [section, memento] {
            if (*memento)
                *section = **memento;
        };
        m_Memento.drop = [memento] { memento->reset(); };
        m_Memento.differs = [section, memento] { return *memento && !SameSection(**memento, *section); };
    }

    VeloParamUnits m_Units;
    // The section the page edits, owned by the concrete page (which deletes it and sets this to null);
    // null for a page without a section.
    VeloParameter* m_Parameter = nullptr;
    wxFont m_TitleFont;

private:
    void Init();
    // The sections compare by ==, the advanced options by their IsEqual.
    template <class Section> static bool SameSection(const Section& one, const Section& other) {
        if constexpr (std::is_same_v<Section, VeloParamAdvance>)
            return one.IsEqual(other);
        else
            return one == other;
    }

    struct Memento {
        std::function<void()> keep;
        std::function<void()> giveBack;
        std::function<void()> drop;
        std::function<bool()> differs;
    };
    Memento m_Memento;

    wxDECLARE_ABSTRACT_CLASS(VeloSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

// The page of the kind, made with the window name the kind gives (the dialog passes id -1); null, and
// nothing made, for a kind without a page: 1 colours, 2 units, 3 templates, 4 MPR, 5 3D scene, 6
// advanced options, 7 export, 8 implant kit, 9 application, 10 view orientation, 11 annotations, 12
// sliding directions. The caller owns the page.
VeloSettingsPage* CreateSettingsPage(wxWindow* parent, wxWindowID id, const int& kind);
