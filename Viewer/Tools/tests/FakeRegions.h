#pragma once

// The visualization library's object sets made fake ones, so that the tools' calls on regions reach
// regions the test holds.
#include "Visualization/tests/FakeGraphicObjectSet.h"

#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Context/VisualizationServices.h"

#include <memory>
#include <string>
#include <vector>

namespace ToolsTest {

// Requests 41 and 75 as the tests compare them: "41 id name type", "75 id name" and the notice's
// valid flag and flags 1 to 4 as digits.
inline std::string ScalpelText(const VeloParamScalpel& p) {
    return "41 " + std::to_string(p.m_Id) + " " + p.m_Name + " " + std::to_string(p.m_Type);
}
inline std::string NoticeText(const VeloParamGraphicObject& p) {
    const ClipSurfaceNotice& n = p.m_Notice;
    return "75 " + std::to_string(p.m_Id) + " " + n.m_Name + " " + std::to_string(n.m_Valid) +
           std::to_string(n.m_Flag1) + std::to_string(n.m_Flag2) + std::to_string(n.m_Flag3) +
           std::to_string(n.m_Flag4);
}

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
