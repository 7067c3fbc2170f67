#pragma once

#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/ImageFilter.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// What the tests of the context documents and the manager share.
namespace ContextTestSupport {

// The value of the attribute of the first node the XPath query finds in the text ("" when none).
inline std::string Attribute(const std::string& text, const char* query, const char* name) {
    VisuUtils::XmlHandler handler(text);
    return VisuUtils::XmlHandlerAccessor(handler)
        .GetDocument()
        .select_node(query)
        .node()
        .attribute(name)
        .value();
}

inline size_t Count(const std::string& text, const char* query) {
    VisuUtils::XmlHandler handler(text);
    return VisuUtils::XmlHandlerAccessor(handler).GetDocument().select_nodes(query).size();
}

// A volume context over a volume of its own that charges no 3D image; the library's current 2D filter
// and the spacing of the preferences are given back at the end.
class ContextOverVolume : public ::testing::Test {
protected:
    ContextOverVolume() {
        Visualization::SetVolumeChargingOff(true);
        volume = std::make_unique<CVisuVolume>();
        context = std::make_unique<ContextVolume>(*volume);
    }
    ~ContextOverVolume() override {
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        preferences.SetCurrentFilterType(FilterType::FILTER_ANTIGAUSSIAN);
        preferences.SetCurrentFilterParameters(
            ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN));
        preferences.SetCurrentFilterBlend(0.0f);
        preferences.SetVoxelSpacing(-1, -1, -1);
        context.reset();
        volume.reset();
        Visualization::SetVolumeChargingOff(false);
    }

    std::unique_ptr<CVisuVolume> volume;
    std::unique_ptr<ContextVolume> context;
};

} // namespace ContextTestSupport
