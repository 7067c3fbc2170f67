#include "Art/ArtProvider.h"

#include "Art/ArtTable.h"
#include "Background/BitmapUtils.h"

#include <string>
#include <unordered_map>

#include <wx/image.h>

namespace VantelGUIFramework::Managers {
namespace {

bool g_FlatButtonBackgrounds = false;

// Id to entry, the first entry of an id winning as in a search of the table from the top.
const std::unordered_map<std::string, const ArtEntry*>& Index() {
    static const std::unordered_map<std::string, const ArtEntry*> index = [] {
        std::unordered_map<std::string, const ArtEntry*> map;
        for (std::size_t i = 0; i < ArtEntryCount; ++i)
            map.emplace(ArtEntries[i].id, &ArtEntries[i]);
        return map;
    }();
    return index;
}

bool IsButtonBackground(const std::string& id) {
    return id.rfind("wxART_BTNBACKGROUND", 0) == 0;
}

wxBitmap BitmapOf(const ArtImage& image) {
    switch (image.kind) {
    case ArtImageKind::Png:
        return Utils::BitmapFromImageData(image.png, image.pngSize);
    case ArtImageKind::Xpm:
        return wxBitmap(image.xpm);
    case ArtImageKind::None:
        break;
    }
    return wxBitmap();
}

} // namespace

void SetFlatButtonBackgrounds(bool on) {
    g_FlatButtonBackgrounds = on;
}

wxBitmap ArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) {
    const std::string key(id.utf8_str());
    const auto found = Index().find(key);
    if (found == Index().end())
        return wxBitmap();
    const ArtEntry& entry = *found->second;
    const bool framed = IsButtonBackground(key) && !g_FlatButtonBackgrounds && entry.framed.kind != ArtImageKind::None;
    wxBitmap bitmap = BitmapOf(framed ? entry.framed : entry.image);
    if (!bitmap.IsOk())
        return bitmap;
    if (client == wxART_TOOLBAR) {
        wxImage image = bitmap.ConvertToImage();
        image.Rescale(32, 32, wxIMAGE_QUALITY_NORMAL);
        return wxBitmap(image, -1);
    }
    // A size with one component left to default keeps the stored picture: no caller asks for one,
    // and the toolkit cannot scale to it.
    if (size != wxDefaultSize && size.x > 0 && size.y > 0) {
        wxImage image = bitmap.ConvertToImage();
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        return wxBitmap(image, -1);
    }
    return bitmap;
}

} // namespace VantelGUIFramework::Managers
