#pragma once

#include <vector>

namespace FcLib {

// Told by the thumbnail gallery, after each selection change, the numbers of the selected items in
// their order in the gallery. GUI thread only.
class IThumbnailListener {
public:
    virtual void OnSelectionChanged(std::vector<int> numbers) = 0;

protected:
    ~IThumbnailListener() = default;
};

} // namespace FcLib
