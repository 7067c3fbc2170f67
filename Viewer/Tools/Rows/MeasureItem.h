#pragma once

#include "Tools/Rows/ListItem.h"

namespace VantelGUIFramework::Basics {
class StaticText;
}

namespace Velo {

// The row of a measure: its value as the library writes it, unit included.
class MeasureItem : public ListItem {
public:
    MeasureItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL, const wxString& name = "MeasureItem");

    void SetValueText(const wxString& text);
    wxString GetValueText() const;

protected:
    bool CreateControls() override;

private:
    VantelGUIFramework::Basics::StaticText* m_Value = nullptr;
};

} // namespace Velo
