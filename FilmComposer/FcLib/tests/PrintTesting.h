#pragma once

// What the print tests share: frames of known greys seen through their display window, page layouts
// of one image slot, and the mean grey of a region of a page picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "FcLib/Data/ImageData.h"
#include "FcLib/Printing/PageBuilder.h"

#include "FcLib/Controls/CtrlFrame.h"

namespace FcLib {
class CtrlImage;
}

namespace FcTest {

// A square frame of 12-bit samples (16-bit storage) filled with the value, or, with `gradient`, rising
// from the value by one per pixel to the right and down; its display window spans the 12 bits; square
// pixels of the spacing; the source name given (the UID page slots name it by).
std::shared_ptr<FcLib::ImageData> WindowedFrame(int size, std::uint16_t value, double spacing,
                                                const std::string& source, bool gradient = false);
// The frame's picture through its own display window as a toolkit image, by the window tool and the
// image bridge alone.
wxImage WindowedPicture(const FcLib::ImageData& frame);
// One page: an optional header table of one line, an image slot of the whole area with that grid,
// and a footer with the page number.
FcLib::PageLayout OneSlotLayout(const std::string& uid, int rows, int columns, const std::string& header = "");
// The mean of red, green and blue over the region (clipped to the image); -1 for an empty region.
double MeanGrey(const wxImage& image, const wxRect& region);
// Where the images of an image control's cells lie on its page, in millimetres: each cell's part
// covered by its image (cell by cell, the control's own sub-page).
std::vector<wxRect> ImageRectsMm(const FcLib::CtrlImage& control);

// The first control of that kind below the control, depth first; null without one.
template <class T> T* FindControl(FcLib::CtrlFrame& parent) {
    for (FcLib::CtrlFrame* child : parent.GetChildren()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
        if (T* deeper = FindControl<T>(*child))
            return deeper;
    }
    return nullptr;
}

} // namespace FcTest
