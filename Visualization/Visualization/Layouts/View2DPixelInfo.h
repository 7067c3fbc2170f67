#pragma once

#include "Visualization/Layouts/Manipulator2D.h"

class View2DList;

// The value of the image pixel under the pointer of a 2D view list, for the application's status bar:
// ValueShown with each value sampled, NoValue once when the pointer leaves the image. It sees every
// event, also those another handler consumed (priority 100), and samples in the list's update pass.
// GUI thread only.
class View2DPixelInfo : public Manipulator2D {
public:
    // Without a list it never reports a value.
    explicit View2DPixelInfo(View2DList* list);
    ~View2DPixelInfo() override;

    bool OnPointerMove(int x, int y) override;
    bool OnPointerLeave(int x, int y) override;

    VisuSignal<double> ValueShown;
    VisuSignal<> NoValue;

protected:
    void DoUpdate() override;

private:
    class Pimpl;
    Pimpl& P() const;
};
