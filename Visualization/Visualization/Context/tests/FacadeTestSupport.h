/*
 * Gives facade tests a fixture that runs the facade on fakes and puts the process-wide settings
 * back afterwards. The facade is a singleton reached through Facade(), and the helpers go through
 * that call themselves, so a test need not create it first.
 */
#pragma once

#include "LayoutTestSupport.h"

#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>

#include <string>

// The facade with fake views, cut planes and object sets, destroyed after each test.
class FacadeTest : public ::testing::Test {
protected:
    FacadeTest() { Visualization::SetVolumeChargingOff(true); }
    ~FacadeTest() override {
        // This body runs before the members are destroyed, so the facade goes while the fake
        // windows, factory and object sets still exist.
        VisuContext::DestroyInstance();
        CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
        LayoutImagesSource::Instance().SetImages({});
        VisuContext::SetImageAnnotationFlags(true, true);
        Visualization::SetVolumeChargingOff(false);
    }

    VisuContext& Facade() { return VisuContext::Instance(); }

    // A layout of the option value (scalpel mode) given; 2 is a layout without the scalpel.
    bool Create(VisuLayoutKey key, const std::string& description, int optionValue = 2) {
        VisuLayoutOptions options;
        options.optionValue = optionValue;
        return Facade().CreateLayout(key, &handler, description, "", options);
    }

    // The facade must exist first, because the sets are picked by the order they were made: second
    // to last here, last for the review objects.
    LayoutTestSupport::FakeGraphicObjectSet& VolumeObjects() {
        Facade();
        return *sets.made.at(sets.made.size() - 2);
    }
    LayoutTestSupport::FakeGraphicObjectSet& ReviewObjects() {
        Facade();
        return *sets.made.back();
    }

    QueuedWindowSystem windows;
    FakeViewFactory factory;
    LayoutTestSupport::FakeObjectSets sets;
    LayoutTestSupport::FakeCutPlanes cutPlanes;
    TestRecorders::RecordingNotification notes;
    LayoutTestSupport::TestWindows handler{windows, 800, 600};
};
