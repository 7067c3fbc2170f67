#pragma once

#include "Tools/Rows/ListItem.h"

#include "Core/Parameters/VeloParamGraphicObject.h"

#include <vector>

namespace Velo {

// The row of a mesh: a "Mesh Parts" button that opens the visibility and colour dialog on the row's
// parts and requests them (53) after OK. A mesh of one part is coloured by the row's swatch; one of
// several parts part by part, through the dialog.
class MeshItem : public ListItem {
public:
    MeshItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id = wxID_ANY,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxTAB_TRAVERSAL, const wxString& name = "MeshItem");

    void SetParts(const std::vector<MeshPartItem>& parts);
    const std::vector<MeshPartItem>& GetParts() const;
    VantelGUIFramework::Basics::Button* GetPartsButton() const { return m_PartsButton; }

protected:
    bool CreateControls() override;
    virtual void OnMeshParts(wxCommandEvent& event);

private:
    void UpdatePartControls();

    VantelGUIFramework::Basics::Button* m_PartsButton = nullptr;
    std::vector<MeshPartItem> m_Parts;
};

} // namespace Velo
