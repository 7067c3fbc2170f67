#pragma once

#include "Panels/wxPanelFilterFactory.h"

#include <wx/string.h>

class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class ToggleButton;
}

namespace ImplantLibrary {

class ITabManager;

// The extended filter of the implant library page: a favourite toggle, the manufacturer, brand and
// reference texts and the length, diameter and apical diameter ranges ("min" and "max"), with a "Clear"
// button. Enter in a field, or the favourite toggle, applies it: its fields become a pair of range
// records (the texts, favourite and lower bounds, then the upper bounds; an empty field is no
// condition) and the library page searches again. GUI thread.
class wxFilter : public wxPanelFilterFactory {
public:
    // The fields, in the order of the texts.
    enum Field {
        Manufacturer = 0,
        Brand,
        Reference,
        LengthMin,
        LengthMax,
        DiameterMin,
        DiameterMax,
        ApicalDiameterMin,
        ApicalDiameterMax,
        FieldCount
    };

    // The listener is not owned and outlives the filter.
    wxFilter(ITabManager* listener, wxWindow* parent, wxWindowID id = wxID_ANY,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxTAB_TRAVERSAL);
    ~wxFilter() override;

    // The fields read (when they validate), then always the lower and the upper record.
    void GetCriteria(CriteriaList& criteria) override;
    // A pair into the records and the fields (a measure of 0 or less leaves its field as it was);
    // anything but a pair is ignored.
    void SetCriteria(const CriteriaList& criteria) override;

    // Empties the fields and the favourite toggle; neither applies nor marks the filter applied.
    virtual void Clear();
    // Reads the fields, marks the filter applied and has the library page search again.
    virtual void Apply();

    wxTextCtrl* GetField(Field field) const { return m_Fields[field]; }
    VantelGUIFramework::Basics::ToggleButton* GetFavoriteButton() const { return m_FavoriteButton; }
    VantelGUIFramework::Basics::ToggleButton* GetClearButton() const { return m_ClearButton; }

protected:
    virtual void OnFavorite(wxCommandEvent& event);

private:
    void ReadControls();
    // The three measures of the record from the three fields, an empty field being no condition.
    void ReadMeasures(ImplantSearchCriteria& record, Field length, Field diameter, Field apicalDiameter) const;
    // The texts and the favourite flag into the controls.
    void ShowValues();
    void OnEnter(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);

    wxString m_Texts[FieldCount];
    wxTextCtrl* m_Fields[FieldCount] = {};
    VantelGUIFramework::Basics::ToggleButton* m_ClearButton = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_FavoriteButton = nullptr;
    bool m_Favorite = false;
    ImplantSearchCriteria m_Lower{true};
    ImplantSearchCriteria m_Upper{false};
    ITabManager* m_Listener;
};

} // namespace ImplantLibrary
