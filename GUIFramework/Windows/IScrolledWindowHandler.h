#pragma once

namespace VantelGUIFramework::Advanced {

// What a scrolled window tells the host that shows its scroll bars: where the view now starts in one
// direction, and how the bar of that direction is to look (a thumb size of 0 means no scrolling is
// needed there). Orientation is wxHORIZONTAL or wxVERTICAL. GUI thread only.
class IScrolledWindowHandler {
public:
    virtual ~IScrolledWindowHandler() = default;
    virtual void SetScrollPosition(int orientation, int position) = 0;
    virtual void SetScrollbar(int orientation, int position, int thumbSize, int range, bool refresh) = 0;
};

} // namespace VantelGUIFramework::Advanced
