#pragma once

#include <set>

#include <wx/image.h>

#include "FcLib/Controls/CtrlControl.h"

namespace FcLib {

class CtrlZoom;

// The zoom scale under a zoom button: a strip 10 wide and 130 high showing the parent button's zoom
// table with its current value; it reads all it shows from its parent.
class CtrlZoomViewer : public CtrlControl {
public:
    explicit CtrlZoomViewer(CtrlFrame* parent);
    ~CtrlZoomViewer() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitZoomViewer(*this); }
    // 130 high while shown, 0 while hidden.
    void Show(bool shown);
    bool IsShown() const { return m_Shown; }
    // The parent zoom button's values; 0 and an empty table under another parent.
    double GetValue() const;
    double GetFitZoom() const;
    double GetStoredZoom() const;
    std::set<double> GetZoomTable() const;
    const wxImage& GetPalette() const { return m_Palette; }
    const wxImage& GetIdentifier() const { return m_Identifier; }
    const wxImage& GetCursor() const { return m_Cursor; }

private:
    // The parent zoom button; none under another parent.
    const CtrlZoom* Button() const;

    bool m_Shown = false;
    wxImage m_Palette;
    wxImage m_Identifier;
    wxImage m_Cursor;
};

} // namespace FcLib
