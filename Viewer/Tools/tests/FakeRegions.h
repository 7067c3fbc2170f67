#pragma once

// The visualization library's object sets made fake ones, so that the tools' calls on regions reach
// regions the test holds.
#include "FakeGraphicObjectSet.h"

#include "Visualization/Context/VisuContext.h"
#include "Visualization/Context/VisualizationServices.h"

#include <memory>
#include <vector>

namespace ToolsTest {

// For the facade made while it lives (the facade goes with it).
class FakeRegions : public IGraphicObjectSet::Factory {
public:
    FakeRegions() : m_Installation(Visualization::Services::GraphicObjectSets().Install(this)) {
        VisuContext::DestroyInstance();
        VisuContext::Instance();
    }
    ~FakeRegions() override {
        VisuContext::DestroyInstance();
        m_Installation.Release();
    }
    std::unique_ptr<IGraphicObjectSet> Create() override {
        auto set = std::make_unique<LayoutTestSupport::FakeGraphicObjectSet>();
        made.push_back(set.get());
        return set;
    }
    // The volume's set: made first.
    LayoutTestSupport::FakeGraphicObjectSet& Volume() { return *made.at(0); }

private:
    std::vector<LayoutTestSupport::FakeGraphicObjectSet*> made;
    Orvane::ServiceToken m_Installation;
};

} // namespace ToolsTest
