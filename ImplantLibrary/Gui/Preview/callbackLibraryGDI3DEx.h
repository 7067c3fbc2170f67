#pragma once

namespace ImplantLibrary {

// What the implant preview engine tells its owner of the left button: presses and double presses, at
// the interactor's event position (pixels from the bottom left). GUI thread.
class callbackLibraryGDI3DEx {
public:
    virtual void OnLeftButtonUp(int x, int y) = 0;
    virtual void OnLeftButtonDown(int x, int y) = 0;
    virtual void OnLeftButtonDoubleClick(int x, int y) = 0;
    virtual ~callbackLibraryGDI3DEx() = default;
};

} // namespace ImplantLibrary
