/*
 * Renumbers the main images and sorts the collection by group and index, or picks out one view
 * type. New indices are written through the shared bodies, so other copies of these handles see
 * them too.
 */
#include "VisuCore/Layouts/VisuImageOrdering.h"

#include <algorithm>

namespace VisuImageOrdering {

void Order(VisuImageCollection& images) {
    VisuImageCollection plain;
    VisuImageCollection marked;
    for (const VisuImageContainer& image : images)
        (image.IsMainImage() ? marked : plain).push_back(image);
    // With three unmarked images the marked ones get 4, 5 and so on, replacing their former index.
    int index = static_cast<int>(plain.size());
    for (VisuImageContainer& image : marked)
        image.SetIndex(++index);
    images = plain;
    images.insert(images.end(), marked.begin(), marked.end());
    // Stability keeps unmarked images ahead of marked ones where group and index are equal.
    std::stable_sort(images.begin(), images.end(),
                     [](const VisuImageContainer& a, const VisuImageContainer& b) {
                         if (a.GetGroupNumber() != b.GetGroupNumber())
                             return a.GetGroupNumber() < b.GetGroupNumber();
                         return a.GetIndex() < b.GetIndex();
                     });
}

VisuImageCollection OfViewType(const VisuImageCollection& images, int viewType) {
    VisuImageCollection selected;
    for (const VisuImageContainer& image : images) {
        if (image.GetViewType() == viewType)
            selected.push_back(image);
    }
    return selected;
}

} // namespace VisuImageOrdering
