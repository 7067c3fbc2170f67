/*
 * Builds a modal dialog with one grid row per part and, once it is confirmed, copies the rows back
 * into the caller's list. The constructor fills m_Toggles and m_Swatches in the order of m_Parts,
 * so the index alone ties a control to its part, and ShowModal relies on that. The button handlers
 * decide nothing themselves: they pass the click on, and the value the base ShowModal returns
 * settles whether the list is written.
 */
#include "App/Windows/VeloWndSelectVisibilityAndColor.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "Core/Parameters/VeloParamGraphicObject.h"

#include "Controls/Button2.h"
#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::ColourPicker;
using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::ToggleButton;

VeloWndSelectVisibilityAndColor::VeloWndSelectVisibilityAndColor(std::vector<MeshPartItem>& parts, wxWindow* parent,
                                                                 wxWindowID id, const wxString& title,
                                                                 const wxPoint& position, const wxSize& size)
    : m_Parts(parts) {
    // A failed creation leaves both buttons null and both control lists empty, which the
    // destructor allows for.
    if (!Create(parent, id, title, position, size, NoCover, "ModalDialog")) {
        return;
    }
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundImage(arts.GetBlackPanelImage());
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* heading = new StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL,
                                   "StaticText");
    arts.ApplyTextStyle(heading);
    sizer->Add(heading, 0, wxEXPAND | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);
    sizer->Add(15, 15);

    if (!m_Parts.empty()) {
        // Three columns without gaps: toggle, swatch, name. The cells fill in the order of the Add
        // calls, so each part must add exactly three; four parts give twelve cells in four rows.
        auto* grid = new wxFlexGridSizer(3, 0, 0);
        for (const MeshPartItem& part : m_Parts) {
            auto* toggle = new ToggleButton(this, wxID_ANY, part.m_Name, wxDefaultPosition, wxDefaultSize, 0,
                                            wxDefaultValidator, "check");
            // The picture follows the toggle's state: the "hide" one while the part is hidden, the
            // "show" one while it is visible.
            toggle->SetNormalBitmap(wxArtProvider::GetBitmap("wxART_VISIBILITYHIDE", "wxART_OTHER_C"));
            toggle->SetSelectedBitmap(wxArtProvider::GetBitmap("wxART_VISIBILITYSHOW", "wxART_OTHER_C"));
            toggle->SetValue(part.m_Visible);
            grid->Add(toggle, 0, wxALL, 5);
            m_Toggles.push_back(toggle);

            auto* swatch = new ColourPicker(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(10, 10),
                                            wxTAB_TRAVERSAL, "ColourPicker");
            swatch->SetToolTip(_("Change color"));
            swatch->SetColour(wxColour(part.m_Red, part.m_Green, part.m_Blue));
            grid->Add(swatch, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            m_Swatches.push_back(swatch);

            auto* name = new wxStaticText(this, wxID_ANY, part.m_Name, wxDefaultPosition, wxDefaultSize, 0,
                                          "staticText");
            arts.ApplyTextStyle(name);
            grid->Add(name, 1, wxALL, 5);
        }
        auto* around = new wxBoxSizer(wxHORIZONTAL);
        around->Add(15, 15);
        around->Add(grid);
        around->Add(15, 15);
        sizer->Add(around, 1, wxALIGN_CENTER_HORIZONTAL);
    }

    sizer->Add(15, 15);
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_Ok = new Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                       "Button2");
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "Button2");
    buttons->Add(m_Ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(m_Cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 5);
    sizer->Add(15, 15);

    SetSizer(sizer);
    Layout();
    // Fit sizes the dialog to what the sizer needs, so it overrides the size passed to the
    // constructor.
    Fit();

    m_Cancel->Bind(wxEVT_BUTTON, &VeloWndSelectVisibilityAndColor::OnCancel, this);
    m_Ok->Bind(wxEVT_BUTTON, &VeloWndSelectVisibilityAndColor::OnOk, this);
}

VeloWndSelectVisibilityAndColor::~VeloWndSelectVisibilityAndColor() {
    // The two buttons are created together, so testing one of them covers both.
    if (m_Cancel != nullptr) {
        m_Cancel->Unbind(wxEVT_BUTTON, &VeloWndSelectVisibilityAndColor::OnCancel, this);
        m_Ok->Unbind(wxEVT_BUTTON, &VeloWndSelectVisibilityAndColor::OnOk, this);
    }
    // Drops only the pointers; the controls are children of the dialog, which wxWidgets destroys
    // with it.
    m_Toggles.clear();
    m_Swatches.clear();
}

int VeloWndSelectVisibilityAndColor::ShowModal() {
    const int answer = ModalDialog::ShowModal();
    // The loop indexes three lists side by side, so their lengths must agree. If the caller's list
    // grew from 3 to 4 parts while the dialog was open, there are still 3 toggles and nothing is
    // written.
    if (answer == wxID_OK && !m_Parts.empty() && m_Toggles.size() == m_Parts.size() &&
        m_Swatches.size() == m_Parts.size()) {
        for (size_t i = 0; i < m_Parts.size(); ++i) {
            m_Parts[i].m_Visible = m_Toggles[i]->GetValue();
            const wxColour colour = m_Swatches[i]->GetColour();
            m_Parts[i].m_Red = colour.Red();
            m_Parts[i].m_Green = colour.Green();
            m_Parts[i].m_Blue = colour.Blue();
        }
    }
    return answer;
}

// Skip lets the click travel on from the button to the dialog; without it, handling would end here
// and the dialog would never see the button.
void VeloWndSelectVisibilityAndColor::OnCancel(wxCommandEvent& event) {
    event.Skip();
}

void VeloWndSelectVisibilityAndColor::OnOk(wxCommandEvent& event) {
    event.Skip();
}
