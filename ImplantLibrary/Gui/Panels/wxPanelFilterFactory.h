#pragma once

#include <vector>

#include <wx/panel.h>

#include "Database/ImplantSearchCriteria.h"

namespace ImplantLibrary {

// The criteria of a search of the library page: one record (a search with it), two (a range search:
// the first with the texts, the favourite flag and the lower bounds, the second with the upper
// bounds) or none (no search).
using CriteriaList = std::vector<ImplantSearchCriteria>;

// What the short and the extended filter of the implant library page share: they give their criteria,
// take criteria back, and tell whether the filter was applied since it was last shown. GUI thread.
class wxPanelFilterFactory : public wxPanel {
public:
    wxPanelFilterFactory(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

    // Fills the list with the filter's criteria.
    virtual void GetCriteria(CriteriaList& criteria) = 0;
    virtual void SetCriteria(const CriteriaList& criteria) = 0;
    virtual bool IsDirty() const { return m_Dirty; }
    virtual void SetDirty(bool dirty) { m_Dirty = dirty; }

private:
    bool m_Dirty = false;
};

} // namespace ImplantLibrary
