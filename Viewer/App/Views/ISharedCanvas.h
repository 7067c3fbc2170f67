#pragma once

class IVeloCanvas3D;
class wxWindow;

// The canvas the main frame's tabs share, as their views take it: the first view that joins or asks
// makes it, each view that asks takes it in (its window becomes a child of the view), and it goes with
// the last view that gives it up. GUI thread.
class ISharedCanvas {
public:
    // The shared canvas, made when there is none (a child of the view), its window moved into the view.
    virtual IVeloCanvas3D* GetSharedCanvas(wxWindow* view) = 0;
    // The view shares the canvas from now on; the canvas, made when there is none (a child of the view),
    // stays where it is until a view asks for it.
    virtual IVeloCanvas3D* JoinSharedCanvas(wxWindow* view) = 0;
    // The view shares the canvas no more: the canvas moves into the first view still sharing it, or is
    // destroyed with the last. Answers the canvas while it lives on, else null.
    virtual IVeloCanvas3D* ReleaseSharedCanvas(wxWindow* view) = 0;

protected:
    ~ISharedCanvas() = default;
};
