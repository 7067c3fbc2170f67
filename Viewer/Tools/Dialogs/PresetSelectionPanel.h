#pragma once

#include "Tools/Adjustment/AdjustmentControls.h"
#include "Tools/Dialogs/MasterSlave.h"
#include "Tools/Dialogs/PresetManagerParts.h"
#include "Tools/Dialogs/PresetRow.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Windows/PanelList.h"

#include <wx/panel.h>

#include <string>
#include <vector>

namespace Velo {

// What the selection pages of the two preset managers share: the working rows of the presets (each
// with its removed flag), their list of rows and the default's combo box, the rows' and the combo's
// reports, and the save, OK and Cancel buttons, each told to the dialog by its command code. The page
// of a kind of preset reads and hands over the rows and reconciles the selection. Entry has a key and
// the default and favourite flags. GUI thread.
template <typename Entry> class PresetSelectionPanel : public wxPanel, public IMaster<Entry> {
public:
    struct Row {
        bool removed = false;
        Entry entry;
    };
    // The dialog's commands of the page's buttons and of an Edit.
    struct Commands {
        int edit;
        int startNew;
        int apply;
        int cancel;
    };

    // The rows read again and listed.
    void Reload() {
        LoadRows();
        RebuildList();
    }

    bool OnSlaveEvent(int code, const Entry& entry) override {
        switch (code) {
        case SlaveEvent::Edit: {
            const Entry chosen = entry;
            ApplyPendingChanges();
            m_Chosen = chosen;
            Command(m_Commands.edit);
            return false;
        }
        case SlaveEvent::Remove:
            if (Row* row = FindRow(entry.key)) {
                row->removed = true;
                // The row that reported is still inside its own click: the list is made anew after it.
                this->CallAfter(&PresetSelectionPanel::RebuildList);
            }
            return false;
        case SlaveEvent::ToggleFavorite:
            if (Row* row = FindRow(entry.key))
                row->entry.favorite = !row->entry.favorite;
            return true;
        case SlaveEvent::SetDefault:
            for (Row& row : m_Rows) {
                row.entry.isDefault = row.entry.key == entry.key;
                if (row.entry.isDefault && m_DefaultIsFavourite)
                    row.entry.favorite = true;
            }
            this->CallAfter(&PresetSelectionPanel::RebuildList);
            return false;
        default:
            return false;
        }
    }

    // What OK does: false, with the message shown and nothing applied, when the configuration cannot
    // be written; then the rows handed over, the selection reconciled and the dialog told to apply.
    bool Apply() {
        bool available = false;
        if (!IsWritable(available)) {
            if (available)
                PresetManagerParts::ShowStatus(m_Page.status, PresetManagerParts::PermissionDeniedText());
            return false;
        }
        ApplyPendingChanges();
        ReconcileSelection();
        Command(m_Commands.apply);
        return true;
    }

    const Entry& GetChosen() const { return m_Chosen; }
    const std::vector<Row>& GetRows() const { return m_Rows; }
    const PresetManagerParts::SelectionPage& GetControls() const { return m_Page; }

protected:
    // Without a default the combo selects its first entry, or none; a default chosen in the combo is
    // made a favourite too, or left as it is.
    PresetSelectionPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                         const wxString& defaultLabel, const wxString& saveLabel, const Commands& commands,
                         bool firstWithoutDefault, bool defaultIsFavourite)
        : wxPanel(parent, id, position, size, style), m_Commands(commands),
          m_FirstWithoutDefault(firstWithoutDefault), m_DefaultIsFavourite(defaultIsFavourite) {
        m_Page = PresetManagerParts::BuildSelectionPage(this, defaultLabel, saveLabel);
        m_Page.combo->Bind(wxEVT_COMBOBOX, &PresetSelectionPanel::OnDefaultChosen, this);
        m_Page.save->Bind(wxEVT_BUTTON, &PresetSelectionPanel::OnSave, this);
        m_Page.ok->Bind(wxEVT_BUTTON, &PresetSelectionPanel::OnOk, this);
        m_Page.cancel->Bind(wxEVT_BUTTON, &PresetSelectionPanel::OnCancel, this);
    }
    ~PresetSelectionPanel() override {
        m_Page.combo->Unbind(wxEVT_COMBOBOX, &PresetSelectionPanel::OnDefaultChosen, this);
        m_Page.save->Unbind(wxEVT_BUTTON, &PresetSelectionPanel::OnSave, this);
        m_Page.ok->Unbind(wxEVT_BUTTON, &PresetSelectionPanel::OnOk, this);
        m_Page.cancel->Unbind(wxEVT_BUTTON, &PresetSelectionPanel::OnCancel, this);
    }

    // Nothing without the presets' keeper.
    virtual void LoadRows() = 0;
    virtual void ApplyPendingChanges() = 0;
    virtual void ReconcileSelection() = 0;
    // Whether the configuration may be written; `available` false without its keeper (no message).
    virtual bool IsWritable(bool& available) = 0;
    // A row of the list showing the entry, its master set.
    virtual PresetRow* CreateRow(const Entry& entry) = 0;
    virtual void Command(int code) = 0;

    Row* FindRow(const std::string& key) {
        for (Row& row : m_Rows)
            if (row.entry.key == key)
                return &row;
        return nullptr;
    }

    PresetManagerParts::SelectionPage m_Page;
    std::vector<Row> m_Rows;
    Entry m_Chosen;

private:
    using EntryData = AdjustmentControls::EntryData<Entry>;

    void RebuildList() {
        m_Page.list->DeleteAllItems();
        m_Page.combo->Clear();
        int selection = wxNOT_FOUND;
        for (const Row& row : m_Rows) {
            if (row.removed)
                continue;
            const int index = m_Page.combo->Append(wxString::FromUTF8(row.entry.label));
            m_Page.combo->SetClientObject(index, new EntryData(row.entry));
            if (row.entry.isDefault && selection == wxNOT_FOUND)
                selection = index;
            m_Page.list->AddItem(CreateRow(row.entry));
        }
        if (selection == wxNOT_FOUND && m_FirstWithoutDefault && m_Page.combo->GetCount() > 0)
            selection = 0;
        if (selection != wxNOT_FOUND)
            m_Page.combo->SetSelection(selection);
        this->Layout();
    }

    void OnDefaultChosen(wxCommandEvent&) {
        const int selected = m_Page.combo->GetSelection();
        if (selected == wxNOT_FOUND)
            return;
        if (const auto* data = dynamic_cast<const EntryData*>(m_Page.combo->GetClientObject(selected)))
            OnSlaveEvent(SlaveEvent::SetDefault, data->preset);
    }
    void OnSave(wxCommandEvent&) {
        ApplyPendingChanges();
        Command(m_Commands.startNew);
    }
    void OnOk(wxCommandEvent&) { Apply(); }
    void OnCancel(wxCommandEvent&) { Command(m_Commands.cancel); }

    Commands m_Commands;
    bool m_FirstWithoutDefault;
    bool m_DefaultIsFavourite;
};

} // namespace Velo
