#include "FcLib/Controls/ControlArt.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>

namespace FcLib {

wxImage ControlArt(const char* id, int size) {
    const wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER);
    if (!bitmap.IsOk())
        return wxImage();
    wxImage image = bitmap.ConvertToImage();
    if (size > 0 && image.IsOk())
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    return image;
}

} // namespace FcLib
