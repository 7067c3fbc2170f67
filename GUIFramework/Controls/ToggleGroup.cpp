#include "Controls/ToggleGroup.h"

#include "Controls/IToggleButton.h"

#include <algorithm>

#include <wx/tglbtn.h>

namespace VantelGUIFramework::Managers {
namespace {

Interfaces::IToggleButton* ToggleOf(wxObject* object) {
    return dynamic_cast<Interfaces::IToggleButton*>(object);
}

} // namespace

ToggleGroup::ToggleGroup(const std::vector<wxWindow*>& buttons) {
    for (wxWindow* button : buttons)
        if (button != nullptr)
            Add(button);
}

ToggleGroup::~ToggleGroup() {
    for (wxWindowID id : m_Ids)
        Disconnect(id, wxEVT_TOGGLEBUTTON, wxCommandEventHandler(ToggleGroup::OnToggle));
    if (m_Pushed && m_Host)
        m_Host->RemoveEventHandler(this);
    m_Buttons.clear();
    m_Ids.clear();
}

bool ToggleGroup::Add(wxWindow* button) {
    if (button == nullptr || ToggleOf(button) == nullptr)
        return false;
    Connect(button->GetId(), wxEVT_TOGGLEBUTTON, wxCommandEventHandler(ToggleGroup::OnToggle));
    m_Buttons.push_back(button);
    m_Ids.push_back(button->GetId());
    if (!m_Pushed && button->GetParent() != nullptr) {
        m_Host = button->GetParent();
        m_Host->PushEventHandler(this);
        m_Pushed = true;
    }
    if (m_Buttons.size() == 1)
        Select(0);
    return true;
}

bool ToggleGroup::Remove(int index) {
    if (index < 0 || index >= GetCount())
        return false;
    wxWindow* button = m_Buttons[index];
    const bool wasPressed = ToggleOf(button)->GetValue();
    Disconnect(m_Ids[index], wxEVT_TOGGLEBUTTON, wxCommandEventHandler(ToggleGroup::OnToggle));
    m_Buttons.erase(m_Buttons.begin() + index);
    m_Ids.erase(m_Ids.begin() + index);
    if (!m_Buttons.empty() && wasPressed)
        SelectButton(m_Buttons[std::min(index, GetCount() - 1)], true);
    return true;
}

bool ToggleGroup::Select(int index) {
    if (index < 0 || index >= GetCount())
        return false;
    return SelectButton(m_Buttons[index], true);
}

int ToggleGroup::GetSelection() const {
    for (int i = 0; i < GetCount(); ++i)
        if (ToggleOf(m_Buttons[i])->GetValue())
            return i;
    return -1;
}

int ToggleGroup::IndexOf(const wxWindow* button) const {
    if (button == nullptr)
        return -1;
    const auto found = std::find(m_Buttons.begin(), m_Buttons.end(), button);
    return found == m_Buttons.end() ? -1 : static_cast<int>(found - m_Buttons.begin());
}

wxWindow* ToggleGroup::GetButton(int index) const {
    return index >= 0 && index < GetCount() ? m_Buttons[index] : nullptr;
}

bool ToggleGroup::SelectButton(wxWindow* button, bool pressed) {
    if (button == nullptr || m_Buttons.empty())
        return false;
    for (wxWindow* member : m_Buttons) {
        Interfaces::IToggleButton* toggle = ToggleOf(member);
        if (toggle->GetValue() && member->GetId() != button->GetId())
            toggle->SetValue(false);
    }
    ToggleOf(button)->SetValue(m_AllowNone ? pressed : true);
    m_Previous = m_Current;
    m_Current = IndexOf(button);
    return true;
}

void ToggleGroup::OnToggle(wxCommandEvent& event) {
    Interfaces::IToggleButton* toggle = ToggleOf(event.GetEventObject());
    auto* button = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (toggle == nullptr || button == nullptr)
        return;
    if (!m_Enabled) {
        // Undone, and no further.
        toggle->SetValue(!toggle->GetValue());
        return;
    }
    if (!m_AllowNone && !toggle->GetValue()) {
        toggle->SetValue(true);
        return;
    }
    SelectButton(button, event.GetInt() != 0);
    event.Skip();
}

} // namespace VantelGUIFramework::Managers
