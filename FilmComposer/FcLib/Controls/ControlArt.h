#pragma once

#include <wx/image.h>

namespace FcLib {

// The picture of an art identifier of the installed art providers (client "wxART_OTHER_C"), scaled to
// size x size when a size is given; an empty picture when no provider has it.
wxImage ControlArt(const char* id, int size = 0);

} // namespace FcLib
