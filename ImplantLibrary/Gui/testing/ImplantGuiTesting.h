#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "Dialogs/ITabManager.h"
#include "Dialogs/KitImplantDialog.h"
#include "ImplantDatabaseTesting.h"
#include "Manager/CImplantManager.h"
#include "ScopedTempDir.h"
#include "SkinTest.h"

class wxListCtrl;
class wxTextCtrl;

// What the tests of the implant library's windows share: a library folder and settings stores of the
// test's own, a recording dialog for the pages, the answers to modal dialogs and the pointer's clicks.
namespace ImplantGuiTest {

using ImplantTest::Model;
using ImplantTest::SystemModel;

// A window test (an X server of the test's own) whose machine-wide and per-user stores are folders of
// its own: the machine-wide one holds the database key and the configuration root of the library
// folder, which exists. The toolkit's log goes to a record (as the viewer sends it to its file), not
// to message boxes.
class LibraryTest : public SkinTesting::FrameTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A manager on the test's library folder.
    std::unique_ptr<ImplantLibrary::CImplantManager> MakeManager();
    // The names of the models of the last search, "manufacturer/brand/model" each.
    static std::vector<std::string> Names(const ImplantLibrary::ImplantCatalogList& items);

    OrvaneTest::ScopedTempDir m_Folder;
    std::unique_ptr<ImplantTest::LogRecords> m_Log;
};

// A library test around the implant dialog over a frame of the test's, with the manager of the test's
// library folder (the models added to it by the test).
class DialogTest : public LibraryTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The dialog (1200 x 700) given the manager, then shown, not modally.
    ImplantLibrary::KitImplantDialog* OpenDialog();
    // The models added through the manager.
    void Add(const std::vector<Orvane::DataModule::ImplantModelDescription>& models);

    std::unique_ptr<ImplantLibrary::CImplantManager> manager;
    ImplantLibrary::KitImplantDialog* dialog = nullptr;
};

// The pages' dialog as a recording: the calls in order (with their arguments) and the current implant.
class RecordingTabManager : public ImplantLibrary::ITabManager {
public:
    std::vector<std::string> calls;
    ImplantLibrary::ImplantCatalogItem current;
    ImplantLibrary::PartFlags flags{};

    void SetMode(const int& mode) override { calls.push_back("mode " + std::to_string(mode)); }
    void OnImplantChanged() override { calls.push_back("changed"); }
    void RefreshLibrary() override { calls.push_back("refresh"); }
    void SetEditKind(unsigned char kind) override { calls.push_back("kind " + std::to_string(kind)); }
    void EnableOk(bool enable) override { calls.push_back(enable ? "ok on" : "ok off"); }
    void RequestLibraryManagement() override { calls.push_back("manage"); }
    void EndEdit(bool apply) override { calls.push_back(apply ? "end apply" : "end"); }
    void ResetImplant() override;
    void SetPartOptions(bool abutment, bool sleeve) override;
    void SetPartPagesStatus(const wxString& text, bool enable) override;
    void SetFavorite(const Description& description, bool favorite) override;
    const Description& GetCurrentImplant() override { return current.m_Description; }
    Description& GetCurrentImplantForEdit() override { return current.m_Description; }
    ImplantLibrary::AbutmentData& GetAbutmentData() override { return current.m_Abutment; }
    ImplantLibrary::SleeveData& GetSleeveData() override { return current.m_Sleeve; }
    ImplantLibrary::PartFlags& GetPartFlags() override { return flags; }
    void NoteReplacedImplantMissing() override { calls.push_back("missing"); }
};

// A modal dialog as the test saw it: its title and, for a message dialog, its message.
struct ShownDialog {
    std::string title;
    std::string message;
    // Whether its parent showed on the screen then.
    bool overShownParent = false;
};

// Answers the modal dialogs while it lives: a message dialog (the framework's, found by its message
// text) is recorded and answered with OK before it shows; every other dialog shows and, while its
// modal loop runs, the script's steps are tried every 50 ms, each until it answers true.
class ModalAnswers : public wxModalDialogHook {
public:
    using Step = std::function<bool(wxDialog*)>;
    explicit ModalAnswers(std::vector<Step> steps = {});
    ~ModalAnswers() override;
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    const std::vector<ShownDialog>& MessageDialogs() const { return m_Messages; }
    bool Finished() const { return m_Next >= m_Steps.size(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void Tick();

    std::vector<Step> m_Steps;
    size_t m_Next = 0;
    std::vector<wxDialog*> m_Running;
    std::vector<ShownDialog> m_Messages;
    wxTimer m_Timer;
    bool m_Busy = false;
};

// Script steps: the dialog shown and settled; a click (XTest) on its window of that id, or on the
// window a function of the dialog finds; keys typed into the window that has the focus.
ModalAnswers::Step WhenShown();
ModalAnswers::Step Click(wxWindowID id);
ModalAnswers::Step ClickOn(std::function<wxWindow*(wxDialog*)> find);
ModalAnswers::Step Type(const std::string& keys);

// A left click of the pointer at a point of the screen, with that key (WXK_CONTROL, WXK_SHIFT) held.
void ClickAt(const wxPoint& screenPoint, int heldKey = WXK_NONE);
// A click in the middle of the window, then the events of 150 ms.
void ClickOnWindow(wxWindow* window);
// Text typed into the field as the user types it: a click into it, its text selected, the keys (an
// empty text deletes the selection).
void TypeInto(wxTextCtrl* field, const std::string& keys);
// The screen position of a point of a list's row: its row rectangle's left part (the icon) or text.
wxPoint RowPoint(wxListCtrl& list, long row, bool onIcon);
// The pixels of the window, as the screen shows it, in the red a problem of the library is told in.
int ShownRedPixels(const wxWindow& window);

} // namespace ImplantGuiTest
