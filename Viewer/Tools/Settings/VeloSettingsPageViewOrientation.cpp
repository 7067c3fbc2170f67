/*
 * Turns three yes/no switches of a VeloParamViewOrientation section into three pairs of radio
 * buttons and a preview of letters and pictures. Each button handler changes one switch and calls
 * UpdateControls, which derives the whole display again from all three, so no display state has to
 * be kept in step by hand. Buttons, letters and pictures live in arrays indexed by the header's
 * enums, and the tables here rely on the same order.
 */
#include "Tools/Settings/VeloSettingsPageViewOrientation.h"

#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParamViewOrientation.h"

#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <wx/artprov.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::StaticText;

namespace {

// In the order of the Button enum, because Build uses one index for both the text and m_Buttons.
const char* const ButtonTexts[] = {"Head to feet", "Feet to head",  "Back to face",
                                   "Face to back", "Left to right", "Right to left"};
// The letters at creation (top, left, right, bottom) and the pictures, axial, coronal, sagittal.
const char* const FirstLetters[3][4] = {{"A", "R", "L", "P"}, {"H", "R", "L", "F"}, {"H", "A", "P", "F"}};
const char* const FirstPictures[3] = {"wxART_VIEWORIENTATIONA1", "wxART_VIEWORIENTATIONC1",
                                      "wxART_VIEWORIENTATIONS1"};

// One row of three columns with gaps of 20 pixels, used for both the buttons and the previews so
// that each pair of buttons has the same column as its picture. Only the middle column takes up
// extra width.
wxFlexGridSizer* MakeRowOfThree() {
    auto* grid = new wxFlexGridSizer(1, 3, 20, 20);
    grid->AddGrowableCol(1);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return grid;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageViewOrientation, VeloSettingsPage);

VeloSettingsPageViewOrientation::VeloSettingsPageViewOrientation() = default;

VeloSettingsPageViewOrientation::VeloSettingsPageViewOrientation(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& position, const wxSize& size,
                                                                 long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageViewOrientation::~VeloSettingsPageViewOrientation() {
    // Cleared ahead of the delete, so no pointer stays behind in the base part of the object.
    m_Parameter = nullptr;
    delete m_Section;
    m_Section = nullptr;
    // Unbinding touches only the buttons and not the section, so it can follow the delete. On a
    // page that was never built all the buttons are null and are skipped.
    ConnectHandlers(false);
}

// The section must be loaded before UpdateControls reads its switches, and Build must come before
// ConnectHandlers, which passes over buttons that do not exist yet.
void VeloSettingsPageViewOrientation::InitialisePage() {
    m_Section = new VeloParamViewOrientation();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    ConnectHandlers(true);
    UpdateControls();
}

void VeloSettingsPageViewOrientation::Build() {
    auto* radios = MakeRowOfThree();
    for (int cell = 0; cell < 3; ++cell) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (int index = 0; index < 2; ++index) {
            // Two buttons per column: cell 1 with index 0 gives 2, BackToFace, and cell 2 with
            // index 1 gives 5, RightToLeft.
            const int button = cell * 2 + index;
            // The first button of each column starts a group of its own. Without that flag all six
            // would form one group, and choosing a direction in one pair would clear the others.
            m_Buttons[button] = new RadioButton(this, wxID_ANY, wxGetTranslation(ButtonTexts[button]),
                                                wxDefaultPosition, wxDefaultSize, index == 0 ? wxRB_GROUP : 0,
                                                wxDefaultValidator, "RadioButton");
            m_Buttons[button]->SetForegroundColour(*wxWHITE);
            column->Add(m_Buttons[button], 0, index == 0 ? 0 : wxTOP, index == 0 ? 0 : ControlSpacing);
        }
        radios->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL, 0);
    }

    auto* previews = MakeRowOfThree();
    for (int preview = Axial; preview <= Sagittal; ++preview) {
        auto* bag = new wxGridBagSizer(0, 0);
        bag->SetFlexibleDirection(wxBOTH);
        bag->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
        std::array<StaticText*, 4>& letters = m_Letters[preview];
        for (int edge = Top; edge <= Bottom; ++edge)
            letters[edge] = MakeText(FirstLetters[preview][edge]);
        // Stored next to the bitmap so that GetPictureArt is right even before the first
        // SetPicture.
        m_PictureArts[preview] = FirstPictures[preview];
        m_Pictures[preview] = new wxStaticBitmap(
            this, wxID_ANY, wxArtProvider::GetBitmap(FirstPictures[preview], "wxART_OTHER_C"),
            wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
        // The letters form a cross around the picture in a 3 by 3 grid: top at row 0, left and
        // right at row 1, bottom at row 2. The corners stay empty.
        bag->Add(letters[Top], wxGBPosition(0, 1), wxGBSpan(1, 1), wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        bag->Add(letters[Left], wxGBPosition(1, 0), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL | wxALL, 5);
        bag->Add(m_Pictures[preview], wxGBPosition(1, 1), wxGBSpan(1, 1),
                 wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        bag->Add(letters[Right], wxGBPosition(1, 2), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL | wxALL, 5);
        bag->Add(letters[Bottom], wxGBPosition(2, 1), wxGBSpan(1, 1), wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        previews->Add(bag, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL, 0);
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(MakeTitle(_("Indicate which way do you observe you patient:")), 0, wxALIGN_CENTER_HORIZONTAL,
               0);
    sizer->Add(20, 20);
    // The grids stretch across the page and centre their cells.
    sizer->Add(radios, 0, wxEXPAND | wxALL, 20);
    sizer->Add(25, 25);
    sizer->Add(previews, 0, wxEXPAND | wxALL, 5);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxALL, 0);
    SetSizer(sizer, true);
    Layout();
}

void VeloSettingsPageViewOrientation::ConnectHandlers(bool connect) {
    using Handler = void (VeloSettingsPageViewOrientation::*)(wxCommandEvent&);
    // In the order of the Button enum, since the loop pairs handler and button by index. The
    // handlers are virtual, so a call through these member pointers reaches a derived class's
    // override.
    const Handler handlers[] = {
        &VeloSettingsPageViewOrientation::OnHeadToFeet,  &VeloSettingsPageViewOrientation::OnFeetToHead,
        &VeloSettingsPageViewOrientation::OnBackToFace,  &VeloSettingsPageViewOrientation::OnFaceToBack,
        &VeloSettingsPageViewOrientation::OnLeftToRight, &VeloSettingsPageViewOrientation::OnRightToLeft};
    for (int button = 0; button < 6; ++button) {
        if (m_Buttons[button] == nullptr)
            continue;
        if (connect)
            m_Buttons[button]->Bind(wxEVT_RADIOBUTTON, handlers[button], this);
        else
            m_Buttons[button]->Unbind(wxEVT_RADIOBUTTON, handlers[button], this);
    }
}

// Changes the recorded art id and the bitmap together, so GetPictureArt keeps describing what is
// shown. Without a built picture neither changes.
void VeloSettingsPageViewOrientation::SetPicture(Preview preview, const wxString& art) {
    if (m_Pictures[preview] == nullptr)
        return;
    m_PictureArts[preview] = art;
    m_Pictures[preview]->SetBitmap(wxArtProvider::GetBitmap(art, "wxART_OTHER_C"));
}

void VeloSettingsPageViewOrientation::UpdateControls() {
    const bool frontToBack = m_Section->m_FrontToBack;
    const bool headToFeet = m_Section->m_HeadToFeet;
    const bool leftToRight = m_Section->m_LeftToRight;
    // Only the chosen button is set. Its partner is cleared by the radio group, which is why each
    // pair needs its own.
    const auto select = [this](Button yes, Button no, bool condition) {
        if (m_Buttons[yes] != nullptr && m_Buttons[no] != nullptr)
            (condition ? m_Buttons[yes] : m_Buttons[no])->SetValue(true);
    };
    select(HeadToFeet, FeetToHead, headToFeet);
    // FaceToBack is the "yes" button here although it comes second in its pair, because the switch
    // is stored as front to back.
    select(FaceToBack, BackToFace, frontToBack);
    select(LeftToRight, RightToLeft, leftToRight);

    const auto letter = [this](Preview preview, Edge edge, const char* text) {
        if (StaticText* label = m_Letters[preview][edge])
            label->SetLabel(text);
    };
    // The axial top and bottom depend on whether two switches agree, the sides on front to back
    // alone. With both true the letters are P on top, R left, L right and A at the bottom. Turning
    // only front to back off gives A, L, R, P.
    const bool same = frontToBack == headToFeet;
    letter(Axial, Top, same ? "P" : "A");
    letter(Axial, Left, frontToBack ? "R" : "L");
    letter(Axial, Right, frontToBack ? "L" : "R");
    letter(Axial, Bottom, same ? "A" : "P");
    SetPicture(Axial, same ? "wxART_VIEWORIENTATIONA2" : "wxART_VIEWORIENTATIONA1");
    // The coronal and sagittal previews keep H on top and F at the bottom, and only their sides
    // swap.
    letter(Coronal, Top, "H");
    letter(Coronal, Left, frontToBack ? "R" : "L");
    letter(Coronal, Right, frontToBack ? "L" : "R");
    letter(Coronal, Bottom, "F");
    SetPicture(Coronal, frontToBack ? "wxART_VIEWORIENTATIONC1" : "wxART_VIEWORIENTATIONC2");
    letter(Sagittal, Top, "H");
    letter(Sagittal, Left, leftToRight ? "A" : "P");
    letter(Sagittal, Right, leftToRight ? "P" : "A");
    letter(Sagittal, Bottom, "F");
    SetPicture(Sagittal, leftToRight ? "wxART_VIEWORIENTATIONS1" : "wxART_VIEWORIENTATIONS2");
    // New letters can have a different width, so the cells are laid out again.
    Layout();

    VeloCore::AppManager& manager = VeloCore::AppManager::GetInstance();
    manager.Log(3, frontToBack ? "bFrontToBack = true" : "bFrontToBack = false");
    manager.Log(3, headToFeet ? "bHeadToFeet  = true" : "bHeadToFeet  = false");
}

void VeloSettingsPageViewOrientation::FireEvent() {
    PostSection("VeloSettingsPageViewOrientation", 67);
}

void VeloSettingsPageViewOrientation::OnHeadToFeet(wxCommandEvent& event) {
    // A selected button sends 1, which switches head to feet on.
    m_Section->m_HeadToFeet = event.GetInt() != 0;
    UpdateControls();
}

void VeloSettingsPageViewOrientation::OnFeetToHead(wxCommandEvent& event) {
    // The opposite button of the pair writes the same switch with the test reversed: 1 here makes
    // head to feet false, and 0 makes it true.
    m_Section->m_HeadToFeet = event.GetInt() == 0;
    UpdateControls();
}

void VeloSettingsPageViewOrientation::OnBackToFace(wxCommandEvent& event) {
    // The test is reversed here because back to face is the "off" side of the front to back
    // switch.
    m_Section->m_FrontToBack = event.GetInt() == 0;
    UpdateControls();
}

void VeloSettingsPageViewOrientation::OnFaceToBack(wxCommandEvent& event) {
    m_Section->m_FrontToBack = event.GetInt() != 0;
    UpdateControls();
}

void VeloSettingsPageViewOrientation::OnLeftToRight(wxCommandEvent& event) {
    m_Section->m_LeftToRight = event.GetInt() != 0;
    UpdateControls();
}

void VeloSettingsPageViewOrientation::OnRightToLeft(wxCommandEvent& event) {
    // Right to left is the "off" side, so a value of 1 clears the switch. This affects the
    // sagittal preview only.
    m_Section->m_LeftToRight = event.GetInt() == 0;
    UpdateControls();
}
