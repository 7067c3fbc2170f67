#pragma once

#include "Services/ServiceSlot.h"
#include "Visualization/Layouts/ViewFactory.h"

#include <set>
#include <vector>

class FakeView2D;
class FakeView3D;

// Makes fake views for every layout while it is installed (for its lifetime), and remembers them in
// creation order (not owned: the layouts own them). Kinds in `refused` get no view.
class FakeViewFactory : public ViewFactory {
public:
    FakeViewFactory();
    ~FakeViewFactory() override;

    std::unique_ptr<View2D> CreateView2D(const VisuViewInfo& info, VisuLayout& layout) override;
    std::unique_ptr<View3D> CreateView3D(const VisuViewInfo& info, VisuLayout& layout) override;

    std::vector<FakeView2D*> views2D;
    std::vector<FakeView3D*> views3D;
    std::set<int> refused;

private:
    Orvane::ServiceToken m_Installation;
};
