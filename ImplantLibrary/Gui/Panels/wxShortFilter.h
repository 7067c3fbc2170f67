#pragma once

#include "Panels/wxPanelFilterFactory.h"

namespace VantelGUIFramework::Basics {
class RadioButton;
}

namespace ImplantLibrary {

class ITabManager;

// The short filter of the implant library page: "Favorite" (the favourite implants), "All" (every
// implant) or "Last filter" (the pair of the last extended filter applied, offered only while it holds
// one). A choice of the user makes the library page search again. GUI thread.
class wxShortFilter : public wxPanelFilterFactory {
public:
    enum Mode { All = 0, Favorite = 1, LastFilter = 2 };

    // The listener is not owned and outlives the filter.
    wxShortFilter(ITabManager* listener, wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL);
    ~wxShortFilter() override;

    // One record matching every implant ("All", or "Last filter" with nothing stored), one keeping the
    // favourites, or the stored pair.
    void GetCriteria(CriteriaList& criteria) override;
    // The stored pair; "Last filter" is offered only when the list holds two records.
    void SetCriteria(const CriteriaList& criteria) override;
    // Selects the mode's choice (an unknown mode is "All"); tells nobody.
    void SetMode(int mode);
    int GetMode() const { return m_Mode; }

    VantelGUIFramework::Basics::RadioButton* GetChoice(int mode) const;

protected:
    virtual void OnRadio(wxCommandEvent& event);

private:
    CriteriaList m_Stored;
    int m_Mode = All;
    VantelGUIFramework::Basics::RadioButton* m_Favorite = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_All = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_LastFilter = nullptr;
    ITabManager* m_Listener;
};

} // namespace ImplantLibrary
