// The USB export's choice of a drive or folder, shown on an X server of the test's own and used with real
// input (XTest): the drives it offers, the selection, "New folder" twice, links not listed, OK.
#include "App/Export/ChooseVolumeDialog.h"
#include "App/Export/ExportManager.h"
#include "App/Export/ExportUSB.h"

#include "Art/ArtProvider.h"

#include "ExportTestSupport.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using VeloCore::ChooseVolumeDialog;

namespace fs = std::filesystem;

namespace {

// Gives each test two temporary folders that play the mounted drives, "KEY A" with one subfolder
// and "CARD B" empty, plus helpers that turn tree items and windows into screen points for real
// clicks. Tests that call Show work on m_Dialog; the modal test leaves it null and finds its
// dialog by name.
class VolumeDialogOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        wxInitAllImageHandlers();
        m_Art = new VantelGUIFramework::Managers::ArtProvider();
        // Pushed before any dialog is built, so that art requested during construction can come
        // from this provider.
        wxArtProvider::Push(m_Art);
        m_Key = m_Dir.File("KEY A");
        m_Card = m_Dir.File("CARD B");
        fs::create_directories(m_Key + "/inner");
        fs::create_directories(m_Card);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp skipped; m_Art is still null then and there is
        // nothing to undo.
        if (m_Art == nullptr)
            return;
        if (m_Dialog != nullptr)
            m_Dialog->Destroy();
        // Destroy only queues a top-level window for deletion, so the loop runs here to let the
        // dialog go before the art provider does.
        PumpEvents(50);
        // Takes the provider off the stack and frees it, so m_Art needs no delete of its own.
        wxArtProvider::Delete(m_Art);
        VeloCore::ExportManager::DestroyInstance();
    }
    VeloCore::VolumeList Drives() const {
        return {{"KEY A", wxString::FromUTF8(m_Key)}, {"CARD B", wxString::FromUTF8(m_Card)}};
    }
    void Show() {
        m_Dialog = new ChooseVolumeDialog(nullptr, wxID_ANY, "Select a folder", wxDefaultPosition, wxSize(500, 300),
                                          "ChooseVolumeDialog");
        m_Dialog->SetVolumes(Drives());
        m_Dialog->Centre(wxBOTH);
        m_Dialog->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return m_Dialog->IsShownOnScreen(); }));
        // A window on screen need not be painted yet, and the tests read pixels and item
        // positions.
        PumpEvents(300);
    }
    wxTreeCtrl& Tree() const { return *m_Dialog->GetDirCtrl()->GetTreeCtrl(); }
    // Lists direct children only, in the order shown, so comparing the result checks order and
    // unexpected extra items as well.
    static std::vector<std::string> Labels(const wxTreeCtrl& tree, const wxTreeItemId& parent) {
        std::vector<std::string> labels;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
             child = tree.GetNextChild(parent, cookie))
            labels.emplace_back(tree.GetItemText(child).utf8_str());
        return labels;
    }
    // The first child with this label, or an invalid item (IsOk is false) when there is none.
    static wxTreeItemId Child(const wxTreeCtrl& tree, const wxTreeItemId& parent, const std::string& label) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
             child = tree.GetNextChild(parent, cookie))
            if (tree.GetItemText(child) == wxString::FromUTF8(label))
                return child;
        return wxTreeItemId();
    }
    // Where on the screen an item's label is.
    static wxPoint LabelOnScreen(const wxTreeCtrl& tree, const wxTreeItemId& item) {
        // The last argument asks for the label's rectangle rather than the whole row's. It is in
        // client coordinates: a label at (20, 4) sized 60 by 16 gives the client point (50, 12),
        // which is then moved to the screen.
        wxRect rect;
        tree.GetBoundingRect(item, rect, true);
        return tree.ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }
    static wxPoint CentreOnScreen(const wxWindow& window) {
        const wxRect rect = window.GetScreenRect();
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }
    void ClickAt(const wxPoint& point) {
        m_Input.MouseMove(point);
        // Lets the pointer's move be handled before the button goes down; the pause after the
        // click does the same for what the click sets off.
        PumpEvents(80);
        m_Input.MouseClick();
        PumpEvents(150);
    }

    OrvaneTest::ScopedTempDir m_Dir;
    std::string m_Key, m_Card;
    // Owned by the toolkit's provider stack once pushed; null means that SetUp skipped.
    wxArtProvider* m_Art = nullptr;
    ChooseVolumeDialog* m_Dialog = nullptr;
    wxUIActionSimulator m_Input;
};

TEST_F(VolumeDialogOnScreen, ShowsTheGivenDrivesAloneWithTheFirstSelected) {
    Show();
    wxTreeCtrl& tree = Tree();
    EXPECT_EQ(Labels(tree, tree.GetRootItem()), (std::vector<std::string>{"KEY A", "CARD B"}));
    // Nothing has been clicked yet, so this selection is the dialog's own doing.
    ASSERT_TRUE(tree.GetSelection().IsOk());
    EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "KEY A");
    EXPECT_EQ(m_Dialog->GetDirCtrl()->GetPath(), wxString::FromUTF8(m_Key));

    const wxRect dialog = m_Dialog->GetScreenRect();
    const wxImage shown = OrvaneTest::GrabScreen(dialog);
    OrvaneTest::SaveScreenshot(shown, "choose-volume-dialog");
    // The title in white on the dark skin above the tree.
    const wxPoint treeTop = tree.GetScreenPosition() - dialog.GetPosition();
    // The three channels add up to between 0 and 765. A pixel over 600 counts as white and, being
    // over 300, as light too. Light ones must stay under a quarter of the strip: with a width of
    // 500 and a tree starting at 40, under 5000 of 20000 pixels.
    int white = 0, light = 0;
    for (int y = 0; y < treeTop.y; ++y)
        for (int x = 0; x < shown.GetWidth(); ++x) {
            const int sum = shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y);
            white += sum > 600 ? 1 : 0;
            light += sum > 300 ? 1 : 0;
        }
    EXPECT_GT(white, 20) << "the title's letters";
    EXPECT_LT(light, shown.GetWidth() * treeTop.y / 4) << "a dark skin behind them";
    // The selected drive's row stands out from the other drive's row.
    wxRect first, second;
    ASSERT_TRUE(tree.GetBoundingRect(Child(tree, tree.GetRootItem(), "KEY A"), first, true));
    ASSERT_TRUE(tree.GetBoundingRect(Child(tree, tree.GetRootItem(), "CARD B"), second, true));
    // Just inside each label's left edge: the selection's colour, then the tree's background.
    const wxPoint inFirst = tree.ClientToScreen(first.GetPosition() + wxPoint(1, 1)) - dialog.GetPosition();
    const wxPoint inSecond = tree.ClientToScreen(second.GetPosition() + wxPoint(1, 1)) - dialog.GetPosition();
    // The grabbed image starts at the dialog's corner, which is why the dialog's position was
    // taken off the screen points.
    const wxColour selected(shown.GetRed(inFirst.x, inFirst.y), shown.GetGreen(inFirst.x, inFirst.y),
                            shown.GetBlue(inFirst.x, inFirst.y));
    const wxColour other(shown.GetRed(inSecond.x, inSecond.y), shown.GetGreen(inSecond.x, inSecond.y),
                         shown.GetBlue(inSecond.x, inSecond.y));
    EXPECT_NE(selected.GetRGB(), other.GetRGB()) << selected.GetAsString() << " " << other.GetAsString();
    EXPECT_EQ(other.GetRGB(), tree.GetBackgroundColour().GetRGB()) << other.GetAsString();
}

TEST_F(VolumeDialogOnScreen, NewFolderTwiceUnderOneFolderMakesTheNumberedNameAndOkChoosesIt) {
    Show();
    wxTreeCtrl& tree = Tree();
    // Found by its label among the dialog's direct children.
    wxWindow* newFolder = nullptr;
    for (wxWindow* child : m_Dialog->GetChildren())
        if (child->GetLabel() == "New folder")
            newFolder = child;
    ASSERT_NE(newFolder, nullptr);
    const wxTreeItemId key = Child(tree, tree.GetRootItem(), "KEY A");
    for (const char* expected : {"New folder", "New folder (2)"}) {
        SCOPED_TRACE(expected);
        // The drive is selected anew on each pass, because the folder just made holds the
        // selection afterwards; without this click the second folder would not be asked for under
        // "KEY A".
        ClickAt(LabelOnScreen(tree, key));
        ASSERT_EQ(tree.GetSelection(), key);
        ClickAt(CentreOnScreen(*newFolder));
        // The folder on disk is awaited first, then the label editor, as both come from events
        // that are still being handled.
        ASSERT_TRUE(PumpEventsUntil([&] { return fs::is_directory(m_Key + "/" + expected); }));
        ASSERT_TRUE(PumpEventsUntil([&] { return tree.GetEditControl() != nullptr; })) << "its name opens for editing";
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), expected);
        // Return closes the editor with the name unchanged, so that the next pass starts from a
        // tree that is not being edited.
        m_Input.Char(WXK_RETURN);
        ASSERT_TRUE(PumpEventsUntil([&] { return tree.GetEditControl() == nullptr; }));
        PumpEvents(150);
    }
    // The whole list is compared, so a folder listed twice, or "inner" lost while the tree was
    // read again, would fail here.
    EXPECT_EQ(Labels(tree, key), (std::vector<std::string>{"inner", "New folder", "New folder (2)"}));
    const wxImage shown = OrvaneTest::GrabScreen(m_Dialog->GetScreenRect());
    OrvaneTest::SaveScreenshot(shown, "choose-volume-dialog-new-folders");

    wxWindow* ok = m_Dialog->FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    ClickAt(CentreOnScreen(*ok));
    ASSERT_TRUE(PumpEventsUntil([this] { return !m_Dialog->IsShown(); }));
    // The folder made last is still selected, so OK takes that one; the path comes back with a
    // closing slash.
    EXPECT_EQ(m_Dialog->GetSelectedPath(), wxString::FromUTF8(m_Key + "/New folder (2)/"));
}

TEST_F(VolumeDialogOnScreen, ALinkToAFolderOutsideTheDriveIsNotListed) {
    // The link's target lies beside the drives and has a subfolder of its own, while "photos" is a
    // real folder that shows the listing itself works.
    fs::create_directories(m_Dir.File("outside/private"));
    fs::create_directories(m_Card + "/photos");
    fs::create_directory_symlink(m_Dir.File("outside"), m_Card + "/outside");
    Show();
    wxTreeCtrl& tree = Tree();
    // The second drive opened by a double click on its name.
    const wxTreeItemId card = Child(tree, tree.GetRootItem(), "CARD B");
    // A double click toggles an item, so one already open would be closed by it.
    ASSERT_FALSE(tree.IsExpanded(card));
    m_Input.MouseMove(LabelOnScreen(tree, card));
    PumpEvents(80);
    m_Input.MouseDblClick();
    ASSERT_TRUE(PumpEventsUntil([&] { return tree.IsExpanded(card); }));
    PumpEvents(150);
    EXPECT_EQ(Labels(tree, card), std::vector<std::string>{"photos"});
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(m_Dialog->GetScreenRect()), "choose-volume-dialog-expanded");
}

TEST_F(VolumeDialogOnScreen, TheChoiceOfTheModalDialogBecomesTheExportRoot) {
    const ViewerTest::RemovableDrives drives(m_Key + ":" + m_Card);
    // Played inside the dialog's own loop: pick the second drive, then OK, as the user would.
    int step = 0;
    wxTimer script;
    script.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        auto* dialog = dynamic_cast<ChooseVolumeDialog*>(wxWindow::FindWindowByName("ChooseVolumeDialog"));
        // Ticks that come before the dialog is on screen leave step alone, so the first click
        // waits for as long as the dialog takes to appear.
        if (dialog == nullptr || !dialog->IsShownOnScreen())
            return;
        wxTreeCtrl& tree = *dialog->GetDirCtrl()->GetTreeCtrl();
        // One action per tick: the 300 ms between them let the dialog handle the selection before
        // OK is clicked.
        if (step == 0) {
            m_Input.MouseMove(LabelOnScreen(tree, Child(tree, tree.GetRootItem(), "CARD B")));
            m_Input.MouseClick();
        } else if (step == 1) {
            m_Input.MouseMove(CentreOnScreen(*dialog->FindWindow(wxID_OK)));
            m_Input.MouseClick();
        }
        ++step;
    });
    // Started before ChooseDestination, which does not return until the modal dialog has closed;
    // only the timer can act meanwhile.
    script.Start(300);
    VeloCore::ExportUSB usb;
    EXPECT_TRUE(usb.ChooseDestination());
    script.Stop();
    // A lower bound, since a further tick while the dialog is still up raises step without sending
    // input.
    EXPECT_GE(step, 2);
    // The first drive is the one selected at the start, so getting the second here shows that the
    // scripted click took effect.
    EXPECT_EQ(VeloCore::ExportManager::GetInstance().GetExportRoot(), wxString::FromUTF8(m_Card + "/"));
}

} // namespace
