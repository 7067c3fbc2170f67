/*
 * Answers wxWidgets' requests for art from the table of generated entries. An id is looked up in
 * an index built once over the whole table, and the PNG bytes of its entry are decoded into a
 * bitmap.
 */
#include "FcLib/Document/FCArtProvider.h"

#include <string>
#include <unordered_map>

#include "Art/ArtTable.h"
#include "Background/BitmapUtils.h"

namespace FcLib {

namespace FcArt {
// Written by the art generator from FCArtTable.txt.
extern const VantelGUIFramework::Managers::ArtEntry ArtEntries[];
extern const std::size_t ArtEntryCount;
} // namespace FcArt

namespace {

using VantelGUIFramework::Managers::ArtEntry;
using VantelGUIFramework::Managers::ArtImageKind;

const std::unordered_map<std::string, const ArtEntry*>& Index() {
    // The index holds pointers into the generated array, which lives as long as the program. On a
    // duplicate id emplace keeps the first entry.
    static const std::unordered_map<std::string, const ArtEntry*> index = [] {
        std::unordered_map<std::string, const ArtEntry*> map;
        for (std::size_t i = 0; i < FcArt::ArtEntryCount; ++i)
            map.emplace(FcArt::ArtEntries[i].id, &FcArt::ArtEntries[i]);
        return map;
    }();
    return index;
}

} // namespace

FCArtProvider::~FCArtProvider() = default;

wxBitmap FCArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize&) {
    const auto found = Index().find(std::string(id.utf8_str()));
    // A null bitmap makes wxArtProvider ask the next provider.
    if (found == Index().end() || found->second->image.kind != ArtImageKind::Png)
        return wxBitmap();
    return VantelGUIFramework::Utils::BitmapFromImageData(found->second->image.png, found->second->image.pngSize);
}

} // namespace FcLib
