#pragma once

#include "VisuCore/Layouts/VisuViewInfo.h"

// How a layout gets the native window of each of its views from the application. The application
// derives its handler from this class, overrides CreateViewWindow and owns the handler (the library
// never deletes it, hence no virtual destructor here).
class CVisuLayoutCallbackHandler {
public:
    // Not called by the library.
    virtual bool QueryFirst(int value);
    virtual bool QuerySecond(int value);
    // The application creates the described view's native window, stores its handle in the
    // description (a shared handle: the layout sees it) and places it at the description's position
    // and size; answers whether a window exists.
    virtual bool CreateViewWindow(VisuViewInfo view, int value);
    // Not called by the library.
    virtual bool OnViewEvent(VisuViewInfo view, int value);
    // Called by the layout once for each view it builds: CreateViewWindow with a copy of the
    // description and 0.
    virtual bool RecreateViewWindow(VisuViewInfo view);

protected:
    CVisuLayoutCallbackHandler() = default;
    CVisuLayoutCallbackHandler(const CVisuLayoutCallbackHandler&) = default;
    CVisuLayoutCallbackHandler& operator=(const CVisuLayoutCallbackHandler&) = default;
    ~CVisuLayoutCallbackHandler() = default;
};
