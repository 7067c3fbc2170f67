#pragma once

#include "Core/Config/VeloParameter.h"

// The place, size and maximised state of a top-level window between runs ("Wnd Manager"): one group
// per window name ("MainFrame", each floating frame's own) in the application group of the per-user
// store, keys "x", "y", "w", "h" and "m" (1 or 0), all numbers. -1 in a coordinate or size means
// that none is known.
class VeloParamWnd : public VeloParameter {
public:
    // -1 everywhere, not maximised.
    VeloParamWnd();
    VeloParamWnd(int x, int y, int width, int height, bool maximised);

    // The suffix is the window's name. A missing value reads as -1, so a window never saved has no
    // place and counts as maximised; true only when all five values were there.
    bool Load(const wxString& windowName) override;
    // Writes the five values; true when every write reached the store.
    bool Save(const wxString& windowName) override;
    wxString ToString() const override;
    void SetDefaults() override;

    int m_X = -1;
    int m_Y = -1;
    int m_Width = -1;
    int m_Height = -1;
    bool m_Maximised = false;

private:
    wxString GroupOf(const wxString& windowName) const;
};
