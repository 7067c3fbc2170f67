#pragma once

#include <wx/panel.h>

class VeloGraphicalObject;

namespace Velo {

// A page of the main frame's notebook: one working layout of the loaded volume (kind 0 four views,
// 1 curved slicing, 2 custom slicing, 3 oblique slicing, 4 review) over the tab's view state, which the
// frame owns. The page will hold the layout's view; until the views exist it is an empty panel in the
// frame's background. GUI thread.
class Tab : public wxPanel {
public:
    Tab(wxWindow* parent, wxWindowID id);

    void SetKind(int kind) { m_Kind = kind; }
    int GetKind() const { return m_Kind; }
    void SetGraphicalObject(VeloGraphicalObject* object) { m_Object = object; }
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object; }

private:
    int m_Kind = -1;
    VeloGraphicalObject* m_Object = nullptr;
};

} // namespace Velo
