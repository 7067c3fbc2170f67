/*
 * Adds mutual exclusion to a checkable control. The groups are stored nowhere: GetGroup works them
 * out from the parent's child list and the style flags at each call, so a change in the children
 * takes effect at once. SetValue changes the values and sends no event of its own; a click and the
 * arrow keys go through Select, which calls SetValue and then sends the event.
 */
#include "Controls/RadioButton.h"

#include <algorithm>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(RadioButton, wxControl);

namespace {

const CheckableControl::ArtIds RadioButtonArt = {"wxART_RADIOBUTTONN", "wxART_RADIOBUTTONS",
                                                 "wxART_RADIOBUTTONDS", "wxART_RADIOBUTTONDN"};

// A radio button that can be in a group.
RadioButton* GroupableRadio(wxWindow* window) {
    // A child of another class gives null, so a label between two radio buttons splits them into
    // two groups.
    auto* radio = dynamic_cast<RadioButton*>(window);
    return radio != nullptr && !radio->HasFlag(wxRB_SINGLE) ? radio : nullptr;
}

} // namespace

RadioButton::RadioButton() : CheckableControl(RadioButtonArt) {}

RadioButton::RadioButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                         const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : CheckableControl(RadioButtonArt) {
    Create(parent, id, label, position, size, style, validator, name);
}

RadioButton::~RadioButton() {
    Disconnect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(RadioButton::OnKeyDown));
}

bool RadioButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                         const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    const bool created = CreateControl(parent, id, label, position, size, style, validator, name);
    Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(RadioButton::OnKeyDown));
    return created;
}

std::vector<RadioButton*> RadioButton::GetGroup() const {
    auto* self = const_cast<RadioButton*>(this);
    if (HasFlag(wxRB_SINGLE) || GetParent() == nullptr)
        return {self};
    const wxWindowList& siblings = GetParent()->GetChildren();
    std::vector<wxWindow*> children(siblings.begin(), siblings.end());
    const auto here = std::find(children.begin(), children.end(), self);
    if (here == children.end())
        return {self};
    // Back to the button that starts the group, then on to the one before the next group.
    auto first = here;
    // With the children A (wxRB_GROUP), B, C and D (wxRB_GROUP), a call on C steps back over B to
    // A and stops at its flag; the loop below then adds B and C and ends at D.
    while (!(*first)->HasFlag(wxRB_GROUP) && first != children.begin() &&
           GroupableRadio(*(first - 1)) != nullptr)
        --first;
    std::vector<RadioButton*> group{static_cast<RadioButton*>(*first)};
    for (auto it = first + 1; it != children.end(); ++it) {
        RadioButton* radio = GroupableRadio(*it);
        if (radio == nullptr || radio->HasFlag(wxRB_GROUP))
            break;
        group.push_back(radio);
    }
    return group;
}

void RadioButton::SetValue(bool value) {
    // The others are released through the base class's SetValue, which leaves the group logic out.
    // Releasing this button selects no other, so a group can stand with none selected.
    if (value)
        for (RadioButton* other : GetGroup())
            if (other != this)
                other->CheckableControl::SetValue(false);
    CheckableControl::SetValue(value);
}

void RadioButton::Select() {
    // A button that is already selected sends no second event.
    if (GetValue())
        return;
    SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, GetId());
    event.SetEventObject(this);
    event.SetInt(1);
    HandleWindowEvent(event);
}

void RadioButton::Click() {
    Select();
}

void RadioButton::OnKeyDown(wxKeyEvent& event) {
    int step = 0;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_UP:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
        step = -1;
        break;
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
        step = 1;
        break;
    default:
        event.Skip();
        return;
    }
    const std::vector<RadioButton*> group = GetGroup();
    const int count = static_cast<int>(group.size());
    const int here = static_cast<int>(std::find(group.begin(), group.end(), this) - group.begin());
    // The next enabled button round the group.
    for (int i = 1; i < count; ++i) {
        // Adding count keeps the index from being negative: in a group of 3, from button 0 with
        // step -1, -1 % 3 is -1, and 2 after the addition, the last button. As i stays below
        // count, the search ends before it comes back to this button.
        RadioButton* next = group[((here + step * i) % count + count) % count];
        if (next->IsEnabled() && next->IsShown()) {
            next->SetFocus();
            next->Select();
            return;
        }
    }
}

} // namespace VantelGUIFramework::Basics
