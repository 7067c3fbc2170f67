/*
 * Keeps a window's position, size and maximised state in the application's own group, one subgroup
 * for each window name. Load and Save both build that subgroup's path with GroupOf, so they must
 * be given the same name. Numbers serve for all five entries, the maximised flag included.
 */
#include "Core/Parameters/VeloParamWnd.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::WindowGeometry;

VeloParamWnd::VeloParamWnd() : VeloParameter(wxS("Wnd Manager")) {}

VeloParamWnd::VeloParamWnd(int x, int y, int width, int height, bool maximised)
    : VeloParameter(wxS("Wnd Manager")), m_X(x), m_Y(y), m_Width(width), m_Height(height),
      m_Maximised(maximised) {}

// A window named Main gets the subgroup "/Main" below the section's path, which keeps windows
// apart.
wxString VeloParamWnd::GroupOf(const wxString& windowName) const {
    return GetKeyPath(wxString()) + wxS("/") + windowName;
}

bool VeloParamWnd::Load(const wxString& windowName) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GroupOf(windowName), false);
    bool complete = true;
    const auto read = [&](const VeloKeyword& key) {
        double value = -1.0;
        // The read stands left of && so that later entries are still read after one was missing.
        complete = paths.ReadDouble(key.GetKey(), value, true) && complete;
        return value;
    };
    m_X = TruncateToInt(read(X));
    m_Y = TruncateToInt(read(Y));
    m_Width = TruncateToInt(read(Width));
    m_Height = TruncateToInt(read(Height));
    m_Maximised = read(Maximised) != 0.0;
    return complete;
}

bool VeloParamWnd::Save(const wxString& windowName) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GroupOf(windowName), false);
    // All five entries are written each time, without a comparison with the stored ones.
    bool written = paths.WriteDouble(X.GetKey(), m_X, true);
    written = paths.WriteDouble(Y.GetKey(), m_Y, true) && written;
    written = paths.WriteDouble(Width.GetKey(), m_Width, true) && written;
    written = paths.WriteDouble(Height.GetKey(), m_Height, true) && written;
    written = paths.WriteDouble(Maximised.GetKey(), m_Maximised ? 1.0 : 0.0, true) && written;
    return FinishSave(written);
}

wxString VeloParamWnd::ToString() const {
    const wxString end = wxS("\n");
    return TextEntry(X, FormatInteger(m_X)) + end + TextEntry(Y, FormatInteger(m_Y)) + end +
           TextEntry(Width, FormatInteger(m_Width)) + end + TextEntry(Height, FormatInteger(m_Height)) + end +
           TextEntry(Maximised, FormatSwitch(m_Maximised)) + end;
}

void VeloParamWnd::SetDefaults() {
    // The same -1 that Load gives a missing coordinate or size.
    m_X = m_Y = m_Width = m_Height = -1;
    m_Maximised = false;
}
