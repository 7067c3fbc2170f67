/*
 * Gives GUI tests an implant library of their own, real mouse and keyboard input, and answers for
 * modal dialogs. LibraryTest points the registry and the data folder into the test's folder, and
 * DialogTest adds a manager, a frame and the library dialog on top. ModalAnswers hooks into
 * dialogs as they open and runs its steps from a timer, since the test's own code is blocked
 * inside the modal loop. The click helpers pump events between inputs, so handlers may run before
 * they return.
 */
#include "ImplantGuiTesting.h"

#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "Controls/StaticText.h"
#include "Windows/ModalDialog.h"
#include "GuiTest.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "Settings/Settings.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace ImplantGuiTest {

void LibraryTest::SetUp() {
    FrameTest::SetUp();
    if (IsSkipped())
        return;
    m_Log = std::make_unique<ImplantTest::LogRecords>();
    // Set before the first Settings object is made below, so that the key and the path are written
    // into the test's folder.
    setenv("ORVANE_REGISTRY_MACHINE_DIR", m_Folder.File("registry-machine").c_str(), 1);
    setenv("ORVANE_REGISTRY_USER_DIR", m_Folder.File("registry-user").c_str(), 1);
    const std::string root = m_Folder.File("root");
    std::filesystem::create_directories(root + "/Implant Library");
    Vantel::Settings machine("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
    machine.SetValue(Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey, ImplantTest::Key);
    machine.SetValue("AppDataPath", root);
    // Writes the settings out before a test makes a manager.
    ASSERT_TRUE(machine.Sync());
}

void LibraryTest::TearDown() {
    FrameTest::TearDown();
    m_Log.reset();
}

std::unique_ptr<ImplantLibrary::CImplantManager> LibraryTest::MakeManager() {
    return std::make_unique<ImplantLibrary::CImplantManager>();
}

std::vector<std::string> LibraryTest::Names(const ImplantLibrary::ImplantCatalogList& items) {
    std::vector<std::string> names;
    for (const ImplantLibrary::ImplantCatalogItem& item : items)
        names.push_back(item.m_Description.m_ManufacturerName + "/" + item.m_Description.m_BrandName + "/" +
                        item.m_Description.m_ModelName);
    return names;
}

void DialogTest::SetUp() {
    LibraryTest::SetUp();
    if (IsSkipped())
        return;
    manager = MakeManager();
    m_Frame = new wxFrame(nullptr, wxID_ANY, "viewer", wxPoint(0, 0), wxSize(1300, 800));
    ShowFrame(100);
}

// The dialog holds a plain pointer to the manager, so it is destroyed and the events are pumped
// first; the manager goes last.
void DialogTest::TearDown() {
    if (dialog != nullptr) {
        dialog->Destroy();
        OrvaneTest::PumpEvents(50);
    }
    LibraryTest::TearDown();
    manager.reset();
}

ImplantLibrary::KitImplantDialog* DialogTest::OpenDialog() {
    dialog = new ImplantLibrary::KitImplantDialog(m_Frame, wxID_ANY, false, "Implant Library", wxDefaultPosition,
                                                  wxSize(1200, 700));
    dialog->SetManager(manager.get());
    dialog->Show();
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([this] { return dialog->IsShownOnScreen(); }));
    OrvaneTest::PumpEvents(300);
    return dialog;
}

// A failed assertion leaves this helper but not the calling test, which goes on with the models
// added so far.
void DialogTest::Add(const std::vector<Orvane::DataModule::ImplantModelDescription>& models) {
    for (const auto& model : models)
        ASSERT_TRUE(manager->AddImplant(model)) << model.m_ModelName;
}

void RecordingTabManager::ResetImplant() {
    calls.push_back("reset");
    current = ImplantLibrary::ImplantCatalogItem();
}

// Recorded as two digits, abutment then sleeve: with an abutment and no sleeve the entry is "parts
// 10".
void RecordingTabManager::SetPartOptions(bool abutment, bool sleeve) {
    calls.push_back(std::string("parts ") + (abutment ? "1" : "0") + (sleeve ? "1" : "0"));
}

void RecordingTabManager::SetPartPagesStatus(const wxString& text, bool enable) {
    calls.push_back("status '" + text.utf8_string() + "' " + (enable ? "on" : "off"));
}

void RecordingTabManager::SetFavorite(const Description& description, bool favorite) {
    calls.push_back("favorite " + description.m_ModelName + (favorite ? " on" : " off"));
}

ModalAnswers::ModalAnswers(std::vector<Step> steps) : m_Steps(std::move(steps)) {
    m_Timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    Register();
}

ModalAnswers::~ModalAnswers() {
    m_Timer.Stop();
    Unregister();
}

// Called as a modal dialog is about to show. Returning wxID_OK answers it without showing it;
// wxID_NONE lets it run, and the timer then works on it.
int ModalAnswers::Enter(wxDialog* dialog) {
    // The framework's message dialog is a plain dialog base with the message as its one label.
    if (typeid(*dialog) == typeid(VantelGUIFramework::Advanced::ModalDialog)) {
        ShownDialog shown{dialog->GetTitle().utf8_string(), "",
                          dialog->GetParent() != nullptr && dialog->GetParent()->IsShownOnScreen()};
        // If there were several labels, the last one would be kept as the message.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<VantelGUIFramework::Basics::StaticText*>(child))
                shown.message = text->GetLabel().utf8_string();
        m_Messages.push_back(shown);
        return wxID_OK;
    }
    // Dialogs opened from dialogs are stacked, and the steps act on the innermost one.
    m_Running.push_back(dialog);
    m_Timer.Start(50);
    return wxID_NONE;
}

void ModalAnswers::Exit(wxDialog* dialog) {
    if (!m_Running.empty() && m_Running.back() == dialog)
        m_Running.pop_back();
    if (m_Running.empty())
        m_Timer.Stop();
}

// Runs at most one step per tick. A step that returns false is tried again at the next tick, about
// 50 ms later.
void ModalAnswers::Tick() {
    if (m_Busy || Finished() || m_Running.empty())
        return;
    // A step may pump events, as a click does, and the timer can then fire inside it; the flag
    // keeps the same step from starting twice.
    m_Busy = true;
    if (m_Steps[m_Next](m_Running.back()))
        ++m_Next;
    m_Busy = false;
}

// Waits until the dialog has been seen on the screen in four ticks; ticks while it is hidden do
// not count. The counter is shared because the step is stored as a copy and has to keep its count
// between calls.
ModalAnswers::Step WhenShown() {
    auto ticks = std::make_shared<int>(0);
    return [ticks](wxDialog* dialog) { return dialog->IsShownOnScreen() && ++*ticks >= 4; };
}

ModalAnswers::Step Click(wxWindowID id) {
    return ClickOn([id](wxDialog* dialog) { return dialog->FindWindow(id); });
}

// The window is looked up when the step runs, because the dialog does not exist yet when the steps
// are listed.
ModalAnswers::Step ClickOn(std::function<wxWindow*(wxDialog*)> find) {
    return [find](wxDialog* dialog) {
        wxWindow* window = find(dialog);
        if (window == nullptr) {
            ADD_FAILURE() << "no window to click";
            // Without ending the dialog the test would hang in its modal loop; the step counts as
            // done so that the failure is reported once.
            dialog->EndModal(wxID_ABORT);
            return true;
        }
        ClickAt(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
        return true;
    };
}

// The keys go to whatever has the focus, so a step that clicks the field usually comes before this
// one.
ModalAnswers::Step Type(const std::string& keys) {
    return [keys](wxDialog*) {
        wxUIActionSimulator().Text(keys.c_str());
        return true;
    };
}

// Counts what is really on the screen, so a window that is covered or not yet painted gives a low
// number. A pixel of (200, 60, 60) counts, one of (200, 120, 60) does not.
int ShownRedPixels(const wxWindow& window) {
    const wxImage shown = OrvaneTest::GrabScreen(window.GetScreenRect());
    int count = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            count += shown.GetRed(x, y) > 150 && shown.GetGreen(x, y) < 110 && shown.GetBlue(x, y) < 110;
    return count;
}

void ClickOnWindow(wxWindow* window) {
    ClickAt(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    OrvaneTest::PumpEvents(150);
}

// The old text is selected first, so that typing replaces it. Typing an empty text would leave it
// in place, hence the Delete key.
void TypeInto(wxTextCtrl* field, const std::string& keys) {
    ClickOnWindow(field);
    field->SelectAll();
    wxUIActionSimulator input;
    if (keys.empty())
        input.Char(WXK_DELETE);
    else
        input.Text(keys.c_str());
    OrvaneTest::PumpEvents(100);
}

// The pauses let the window handle each input before the next one arrives. A held key goes down
// before the click and comes up after it, as for a click with Ctrl.
void ClickAt(const wxPoint& screenPoint, int heldKey) {
    wxUIActionSimulator input;
    input.MouseMove(screenPoint);
    OrvaneTest::PumpEvents(50);
    if (heldKey != WXK_NONE) {
        input.KeyDown(heldKey);
        OrvaneTest::PumpEvents(20);
    }
    input.MouseClick();
    OrvaneTest::PumpEvents(20);
    if (heldKey != WXK_NONE)
        input.KeyUp(heldKey);
}

// Gives the screen point to click for a row: with a rectangle at (0, 40) and a height of 20 it is
// (10, 50) in the list for the icon and (120, 50) for the text.
wxPoint RowPoint(wxListCtrl& list, long row, bool onIcon) {
    wxRect rect;
    list.GetItemRect(row, rect, wxLIST_RECT_BOUNDS);
    // The row's rectangle is in the list's client coordinates; the icon lies at its left end.
    const wxPoint inList(rect.x + (onIcon ? 10 : 120), rect.y + rect.height / 2);
    return list.ClientToScreen(inList);
}

} // namespace ImplantGuiTest
