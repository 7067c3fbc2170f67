#pragma once

// What the tests of the preferences dialog and its pages share: a viewer installation of the test's
// own with the skin, the tool access of a dental practice and a tab whose handler records what the
// pages announce; the user store read whole; and the controls used through the events they send.
#include "Tools/Settings/SettingsDialog.h"
#include "Tools/Settings/VeloSettingsPage.h"

#include "Core/Access/AccessController.h"
#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Notification/VeloGraphicalObject.h"

#include "Controls/BlackComboBox.h"
#include "Controls/CheckBox.h"
#include "Controls/RadioButton.h"

#include "GuiTest.h"
#include "NotificationTestSupport.h"
#include "ScopedTempDir.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/combo.h>
#include <wx/frame.h>
#include <wx/odcombo.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace SettingsTest {

// Every value of the user store by its path from the root.
using StoreValues = std::map<std::string, std::string>;

inline void CollectValues(Vantel::Settings store, const std::string& prefix, StoreValues& values) {
    for (const std::string& key : store.ChildKeys())
        values[prefix + key] = store.Value(key, std::string());
    for (const std::string& group : store.ChildGroups()) {
        store.BeginGroup(group);
        CollectValues(store, prefix + group + "/", values);
        store.EndGroup();
    }
}

inline StoreValues UserStore() {
    Vantel::Settings store = VeloConfigPaths::GetInstance().GetStore(true);
    while (!store.Group().empty())
        store.EndGroup();
    StoreValues values;
    CollectValues(store, std::string(), values);
    return values;
}

// The paths of the user store that lie in a memento group.
inline std::vector<std::string> MementoPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, value] : UserStore())
        if (path.find("/Memento/") != std::string::npos)
            paths.push_back(path);
    return paths;
}

// The control's event as the user's click sends it, after its new value.
inline void Send(wxWindow* control, wxEventType type, int value) {
    ASSERT_NE(control, nullptr);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
}

inline void Tick(VantelGUIFramework::Basics::CheckBox* box, bool ticked) {
    ASSERT_NE(box, nullptr);
    box->SetValue(ticked);
    Send(box, wxEVT_CHECKBOX, ticked ? 1 : 0);
}

inline void Choose(VantelGUIFramework::Basics::RadioButton* radio) {
    ASSERT_NE(radio, nullptr);
    radio->SetValue(true);
    Send(radio, wxEVT_RADIOBUTTON, 1);
}

inline void Choose(wxOwnerDrawnComboBox* combo, int index) {
    ASSERT_NE(combo, nullptr);
    combo->SetSelection(index);
    Send(combo, wxEVT_COMBOBOX, index);
}

inline void Press(wxWindow* button) {
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// The page's Reset button.
inline void PressReset(VeloSettingsPage* page) {
    Press(page->FindWindow("Button"));
}

// The page applied with the application's log recorded into `events`: whether it stored.
inline bool ApplyLogged(VeloSettingsPage* page, NotificationTest::Events& events) {
    NotificationTest::RecordingManager manager(events);
    VeloCore::AppManager::GetInstance().SetAppManager(&manager);
    const bool stored = page->Apply(wxEmptyString);
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
    return stored;
}

// The dialog's page of the class; null when it has none.
template <class Page> Page* FindPage(const Velo::SettingsDialog& dialog) {
    for (int index = 0; index < dialog.GetPageCount(); ++index)
        if (auto* page = dynamic_cast<Page*>(dialog.GetSettingsPage(index)))
            return page;
    return nullptr;
}

inline std::vector<std::string> PageNames(const Velo::SettingsDialog& dialog) {
    std::vector<std::string> names;
    for (int index = 0; index < dialog.GetPageCount(); ++index)
        names.push_back(std::string(dialog.GetPage(index)->GetName().utf8_str()));
    return names;
}

class SettingsFixture : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        SkinTesting::UseSkin();
        m_Shown = true;
        UseAccess(false, 0);
        m_Recorder.AttachTo(&m_Tab);
    }
    void TearDown() override {
        if (!m_Shown)
            return;
        for (wxWindow* window : m_Windows)
            window->Destroy();
        OrvaneTest::PumpEvents(50);
        VeloCore::AccessController::DestroyInstance();
        ViewerInstallation::TearDown();
    }

    static void UseAccess(bool advanced, int type) {
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(advanced, type, false, false, false);
    }
    // The dialog as the application manager opens it, its pages attached to the tab.
    Velo::SettingsDialog* Open() {
        auto* dialog = new Velo::SettingsDialog(nullptr, -1, "Preferences");
        dialog->AttachPages(&m_Tab);
        m_Windows.push_back(dialog);
        return dialog;
    }
    // The dialog's button of the id pressed.
    static void Press(Velo::SettingsDialog* dialog, wxWindowID id) {
        SettingsTest::Press(dialog->FindWindow(id));
    }
    // A frame holding the page of the kind, which hears the tab.
    template <class Page> Page* MakePage(int kind) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Page", wxPoint(20, 20), wxSize(700, 700));
        m_Windows.push_back(frame);
        auto* page = dynamic_cast<Page*>(CreateSettingsPage(frame, -1, kind));
        if (page != nullptr)
            page->AttachTo(&m_Tab);
        return page;
    }
    // A print application and a template folder holding the files.
    void InstallPrinting(const std::vector<std::string>& templates) {
        const std::string program = File("fc/print-application");
        std::filesystem::create_directories(File("fc"));
        OrvaneTest::WriteFile(program, "#!/bin/sh\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        Put(false, "FilmComposer/InstallDir", File("fc"));
        Put(false, "FilmComposer/Target", "print-application");
        std::filesystem::create_directories(File("templates"));
        Put(false, "Shared/TemplateDir", File("templates"));
        for (const std::string& name : templates)
            OrvaneTest::WriteFile(File("templates/" + name), "<template/>");
    }
    // The notifications heard, in order.
    std::vector<int> Heard() const {
        std::vector<int> ids;
        for (const NotificationTest::Heard& heard : m_Log)
            ids.push_back(heard.id);
        return ids;
    }

    VeloGraphicalObject m_Tab;
    NotificationTest::HeardLog m_Log;
    NotificationTest::RecordingHandler m_Recorder{"tab", m_Log};
    std::vector<wxWindow*> m_Windows;
    bool m_Shown = false;
};

} // namespace SettingsTest
