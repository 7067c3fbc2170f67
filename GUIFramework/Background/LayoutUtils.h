#pragma once

#include <wx/colour.h>
#include <wx/window.h>

// Colour and direction helpers of the skinned windows. GUI thread only.
namespace VantelGUIFramework::Utils {

// The background colour of the window or of its nearest ancestor whose colour was set explicitly;
// red when none was (or without a window), so that the omission shows.
wxColour GetInheritedBackgroundColour(const wxWindow* window);
// The application object's layout direction (left to right when there is no application object).
wxLayoutDirection GetAppLayoutDirection();
bool IsRightToLeftLayout();

} // namespace VantelGUIFramework::Utils
