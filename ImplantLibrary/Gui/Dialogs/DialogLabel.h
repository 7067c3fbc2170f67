#pragma once

#include <wx/string.h>

class wxStaticText;
class wxWindow;

namespace ImplantLibrary {

// The plain centred label of the library's dialogs ("staticText"), drawn white. GUI thread.
wxStaticText* MakeWhiteLabel(wxWindow* parent, const wxString& text);

} // namespace ImplantLibrary
