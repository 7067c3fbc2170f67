#pragma once

#include "Core/Application/AppManager.h"

#include "ConfigTestSupport.h"
#include "NotificationTestSupport.h"

#include <wx/string.h>

// What the layout tests share: stores of their own, and an application manager that records the log
// and answers the top window's direction as the test sets it.
class LayoutsTest : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        VeloCore::AppManager::GetInstance().SetAppManager(&manager);
    }
    void TearDown() override {
        VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
        FreshStores::TearDown();
    }

    // The stored section, changed and stored again.
    template <class Section, class Change> static void Store(Change change) {
        Section section;
        section.Load(wxString());
        change(section);
        section.Save(wxString());
    }

    NotificationTest::Events events;
    NotificationTest::RecordingManager manager{events};
};
