#pragma once

#include <cstdint>

// How the application wants a layout built (VisuContext::CreateLayout), in its order.
struct VisuLayoutOptions {
    // Copied into every view's description. While set, the views' zoom and pan are not recorded into
    // the layout context and a segment layout keeps its synchronisation mode. The facade reads it as
    // the flag of a layout made from another one (the scout tool of that one's type is carried over).
    bool layoutFlag = false;
    // The LayoutType row of the layout this one is made from; read by the facade only.
    std::int32_t relatedLayoutType = 0;
    // A layout of the slice-maker mode: as the layout flag, and view states copied from another layout
    // go only into views that never took one.
    bool sliceMakerFlag = false;
    // Keeps the synchronisation mode, and view states are copied from another layout at most once.
    bool copyOnceFlag = false;
    // The layout's mode: 0 and 1 are the clipping modes (0 keeps the oblique planes aside while the
    // layout lives).
    std::int32_t optionValue = 2;
};
