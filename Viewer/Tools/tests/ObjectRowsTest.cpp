// The rows of the objects lists on an X server of the test's own: their requests as a handler on the
// same graphical object hears them, the controls of each kind, their dialogs answered by a test hook,
// and a list of three rows drawn with its swatches in their colours.
#include "Tools/Lists/ObjectsList.h"
#include "Tools/Rows/CanalItem.h"
#include "Tools/Rows/ImplantItem.h"
#include "Tools/Rows/ListItem.h"
#include "Tools/Rows/MeasureItem.h"
#include "Tools/Rows/MeshItem.h"
#include "Tools/Rows/NoteItem.h"
#include "Tools/Rows/ScalpelItem.h"

#include "Tools/Dialogs/CanalDialog.h"
#include "Tools/Dialogs/NoteDialog.h"

#include "Core/Access/AccessController.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "Windows/PanelList.h"

#include "FakeRegions.h"
#include "GuiTest.h"
#include "OnScreenInput.h"
#include "SentSections.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/statbmp.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using ToolsTest::Section;
using ToolsTest::SentSection;

namespace {

// What the rows' requests reach the tab's handlers with: each notification as a short text, and the
// graphic-object sections whole.
class Recorder : public VeloNotificationHandlerDefault {
public:
    // The type is written in decimal, so a row of type 0x2000 shows up as 8192 in the expected
    // texts.
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* p, bool) override {
        Keep(46, *p, "46 " + std::to_string(p->m_Id) + " " + std::to_string(p->m_Type));
    }
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* p, bool) override {
        Keep(47, *p, "47 " + std::to_string(p->m_Id) + (p->m_Visible ? " shown" : " hidden"));
    }
    void OnGraphicObjectColor(const VeloParamGraphicObject* p, bool) override {
        Keep(44, *p,
             "44 " + std::to_string(p->m_Id) + " " + std::to_string(p->m_Red) + "," + std::to_string(p->m_Green) +
                 "," + std::to_string(p->m_Blue));
    }
    void OnGraphicObjectRadius(const VeloParamGraphicObject* p, bool) override {
        Keep(52, *p, "52 " + std::to_string(p->m_Id) + " " + std::to_string(p->m_Radius));
    }
    // Adds one word for each part in their order, so the text also tells how many parts were sent:
    // three visible ones read "53 4 shown shown shown".
    void OnGraphicObjectMeshInfo(const VeloParamGraphicObject* p, bool) override {
        std::string text = "53 " + std::to_string(p->m_Id);
        for (const MeshPartItem& part : p->m_MeshParts)
            text += part.m_Visible ? " shown" : " hidden";
        Keep(53, *p, text);
    }
    void OnGraphicObjectNote(const VeloParamGraphicObject* p, bool) override {
        Keep(54, *p,
             "54 " + std::to_string(p->m_Id) + " " + std::string(p->m_Label.utf8_str()) + " " +
                 std::string(p->m_Caption.utf8_str()));
    }
    void OnCenterAtGraphicObject(const VeloParamGraphicObject* p, bool) override {
        Keep(56, *p, "56 " + std::to_string(p->m_Id) + " " + std::to_string(p->m_Type));
    }
    void OnScalpel(const VeloParamScalpel* p, bool) override { heard.push_back(ToolsTest::ScalpelText(*p)); }
    void OnGraphicObjectInfo(const VeloParamGraphicObject* p, bool) override {
        Keep(75, *p, ToolsTest::NoticeText(*p));
    }
    // The action, the from-tool flag and the repeat flag follow one another without spaces, so "34
    // 257 000" is object type 257 with all three at zero.
    void OnInteractionMode(const VeloParamInteractionMode* p, bool) override {
        heard.push_back("34 " + std::to_string(p->m_ObjectType) + " " + std::to_string(p->m_Action) +
                        std::to_string(p->m_FromTool) + std::to_string(p->m_Repeat));
    }
    std::vector<std::string> heard;
    std::vector<SentSection> sections;

private:
    // The text names only the fields a reader needs, while the section kept beside it lets
    // SameSections notice a field that was set by mistake. Both lists grow together here, but
    // notifications that bypass this method, such as the scalpel's, add to the texts alone.
    void Keep(int number, const VeloParamGraphicObject& section, const std::string& text) {
        heard.push_back(text);
        sections.emplace_back(number, section);
    }
};

// Builds a list in a frame whose rows send their requests through m_Panel. That handler and the
// recorder are attached to the same m_Tab, so the recorder hears what a row asks for. Nothing here
// carries a request out, so a row that waits for an answer keeps its old state.
class RowsOnScreen : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        // Skips before the installation is set up; m_Shown then stays false and TearDown leaves
        // out the matching clean-up.
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        SkinTesting::UseSkin();
        m_Shown = true;
        // The access controller is a singleton, so it is made anew for each test. The third
        // argument of Init is the stand-alone flag that the implant row depends on, and it is
        // false unless a test sets it up again.
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
        m_Panel.AttachTo(&m_Tab);
        m_Recorder.AttachTo(&m_Tab);
        m_Frame = new wxFrame(nullptr, wxID_ANY, "Objects", wxPoint(40, 40), wxSize(360, 260));
        wxArrayString labels;
        labels.Add("Implants");
        m_List = new VeloDesign::ObjectsList(&m_Panel, 0x800, m_Frame, wxID_ANY, labels, 0, {3});
        m_Frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_Frame->GetSizer()->Add(m_List, 1, wxEXPAND);
    }
    void TearDown() override {
        if (!m_Shown)
            return;
        // The rows hold the address of m_Panel, a member of this fixture. The frame must therefore
        // really be gone, which takes the pumped events, before the fixture itself is destroyed.
        m_Frame->Destroy();
        PumpEvents(50);
        VeloCore::AccessController::DestroyInstance();
        ViewerInstallation::TearDown();
    }
    // Makes the row inside the list's scrolled content, gives it its identity and type, and only
    // then adds it to the list. The windows own the row, and the pointer is good until the frame
    // is destroyed. An id of -1 means that SetObjectId is not called, so the row's initial state
    // can be seen.
    template <class Row> Row* Add(int id, int type) {
        auto* row = new Row(&m_Panel, m_List->GetList()->GetContent());
        if (id != -1)
            row->SetObjectId(id);
        row->SetObjectType(type);
        m_List->AddItem(row);
        return row;
    }
    void ShowFrame() { ASSERT_TRUE(ToolsTest::ShowOnScreen(m_Frame, 300)); }
    void ClickOn(wxWindow* window) { ToolsTest::ClickOn(m_Input, window); }
    VeloGraphicalObject m_Tab;
    VeloNotificationHandlerDefault m_Panel;
    Recorder m_Recorder;
    wxFrame* m_Frame = nullptr;
    VeloDesign::ObjectsList* m_List = nullptr;
    wxUIActionSimulator m_Input;
    bool m_Shown = false;
};

TEST_F(RowsOnScreen, ARowHasNoIdentityUntilSetAndItsButtonsRequestForIt) {
    Velo::ListItem* row = Add<Velo::ListItem>(-1, 0x2000);
    EXPECT_EQ(row->GetObjectId(), -1);
    row->SetObjectId(12);
    // The row starts as visible so that the click on the toggle has a definite result: it asks to
    // hide object 12.
    row->SetVisibilityState(true);
    ShowFrame();
    ClickOn(row->GetVisibilityToggle());
    ClickOn(row->GetRemoveButton());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"47 12 hidden", "46 12 8192"}));
    // The visibility request differs from a default section of this object only in m_Visible, and
    // the remove request in nothing.
    EXPECT_TRUE(ToolsTest::SameSections(
        {{47, Section(12, 0x2000, [](VeloParamGraphicObject& s) { s.m_Visible = false; })}, {46, Section(12, 0x2000)}},
        m_Recorder.sections));
}

TEST_F(RowsOnScreen, AMeasureRowShowsItsValueBetweenItsIconAndItsRemoveButton) {
    Velo::MeasureItem* measure = Add<Velo::MeasureItem>(5, 0x101);
    measure->SetValueText("12.50 mm");
    ShowFrame();
    EXPECT_EQ(measure->GetValueText(), "12.50 mm");
    wxSizer* row = measure->GetSizer();
    // The positions below count from 0, so the icon is item 1 and the remove button item 3. The
    // value lies between them as item 2.
    ASSERT_EQ(row->GetItemCount(), 4u) << "toggle, icon, value, remove";
    EXPECT_EQ(row->GetItem(size_t{1})->GetWindow(), static_cast<wxWindow*>(measure->GetTypeIcon()));
    EXPECT_EQ(row->GetItem(size_t{3})->GetWindow(), static_cast<wxWindow*>(measure->GetRemoveButton()));
    // Screen positions mean something only after the layout, hence the ShowFrame above. The icon
    // must end before the button begins.
    EXPECT_LT(measure->GetTypeIcon()->GetScreenRect().GetRight(), measure->GetRemoveButton()->GetScreenRect().GetLeft());
}

TEST_F(RowsOnScreen, OnlyANoteWithCaptionOffersItsCaptionButton) {
    // Both rows are of the same class, and only the object type, 0x20001 or 0x20002, decides
    // whether the caption button is enabled.
    Velo::NoteItem* arrow = Add<Velo::NoteItem>(1, 0x20001);
    Velo::NoteItem* note = Add<Velo::NoteItem>(2, 0x20002);
    EXPECT_FALSE(arrow->GetEditButton()->IsEnabled());
    EXPECT_TRUE(note->GetEditButton()->IsEnabled());

    note->SetLabel("2");
    note->SetCaption("old");
    ViewerTest::DialogAnswers answers;
    // Plays the user: it types into the open dialog and closes it with OK. The cast to a reference
    // throws if some other dialog was opened, so the test cannot pass on the wrong one.
    answers.answer = [](wxDialog* dialog) {
        dynamic_cast<Velo::NoteDialog&>(*dialog).SetCaption("new text");
        return wxID_OK;
    };
    note->EditCaption();
    EXPECT_EQ(note->GetCaption(), "new text");
    answers.answer = [](wxDialog*) { return wxID_CANCEL; };
    // Cancelling must leave no trace, so the single entry expected below is the one from OK:
    // number 54, id 2, label "2" and the new caption.
    note->EditCaption();
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"54 2 2 new text"}));
    EXPECT_TRUE(ToolsTest::SameSections({{54, Section(2, 0x20002, [](VeloParamGraphicObject& s) {
                                               s.m_Label = "2";
                                               s.m_Caption = "new text";
                                           })}},
                                        m_Recorder.sections));
}

// The swatch and the parts button are never enabled together: one part leaves the swatch, three
// parts leave the button.
TEST_F(RowsOnScreen, AMeshOfOnePartIsColouredByItsSwatchAndOneOfSeveralByItsParts) {
    Velo::MeshItem* mesh = Add<Velo::MeshItem>(4, 0x10000);
    mesh->ShowColourSwatch(true);
    mesh->SetParts(std::vector<MeshPartItem>(1));
    EXPECT_TRUE(mesh->GetColourSwatch()->IsEnabled());
    EXPECT_FALSE(mesh->GetPartsButton()->IsEnabled());
    mesh->SetParts(std::vector<MeshPartItem>(3));
    EXPECT_FALSE(mesh->GetColourSwatch()->IsEnabled());
    EXPECT_TRUE(mesh->GetPartsButton()->IsEnabled());

    ViewerTest::DialogAnswers answers;
    // Only checks that the dialog has a control named "check" and accepts without changing
    // anything, so the request must carry the three parts just as they were set, all visible.
    answers.answer = [](wxDialog* dialog) {
        auto* second = dynamic_cast<VantelGUIFramework::Basics::ToggleButton*>(dialog->FindWindow("check"));
        EXPECT_NE(second, nullptr);
        return wxID_OK;
    };
    ShowFrame();
    ClickOn(mesh->GetPartsButton());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"53 4 shown shown shown"}));
    EXPECT_TRUE(ToolsTest::SameSections(
        {{53, Section(4, 0x10000, [](VeloParamGraphicObject& s) { s.m_MeshParts = std::vector<MeshPartItem>(3); })}},
        m_Recorder.sections));
}

TEST_F(RowsOnScreen, TheCanalsOwnDiameterRequestsNothingAndANewOneItsRadius) {
    Velo::CanalItem* canal = Add<Velo::CanalItem>(6, 0x1000);
    canal->SetDiameter(2.5);
    // Half a thousandth away from the row's 2.5 must still count as the same diameter, so
    // accepting it sends nothing.
    double chosen = 2.5005;
    ViewerTest::DialogAnswers answers;
    // Captures chosen by reference, so assigning 3.0 further down changes what the next dialog is
    // given without a new hook.
    answers.answer = [&chosen](wxDialog* dialog) {
        dynamic_cast<Velo::CanalDialog&>(*dialog).SetDiameter(chosen);
        return wxID_OK;
    };
    ShowFrame();
    ClickOn(canal->GetDiameterButton());
    EXPECT_TRUE(m_Recorder.heard.empty());
    chosen = 3.0;
    ClickOn(canal->GetDiameterButton());
    // The dialog works with a diameter but the request carries a radius: 3.0 becomes 1.5, which
    // std::to_string writes with six decimals.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"52 6 1.500000"}));
    EXPECT_TRUE(ToolsTest::SameSections(
        {{52, Section(6, 0x1000, [](VeloParamGraphicObject& s) { s.m_Radius = 1.5; })}}, m_Recorder.sections));
    EXPECT_EQ(canal->GetDiameter(), 2.5) << "the row waits for the notification";
}

TEST_F(RowsOnScreen, AStandAloneImplantRowOffersOnlyCenterAtImplant) {
    // The controller has to be replaced before the row is added, because the row is checked right
    // afterwards with nothing in between that would refresh it.
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(false, 0, true, false, false);
    Velo::ImplantItem* alone = Add<Velo::ImplantItem>(7, 0x801);
    EXPECT_EQ(alone->GetReplaceButton(), nullptr);
    EXPECT_NE(alone->GetCentreButton(), nullptr);
    // Puts the flag back to false and adds a second row, which shows that the missing replace
    // button came from the flag and not from the object type 0x801, the same for both.
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
    Velo::ImplantItem* linked = Add<Velo::ImplantItem>(8, 0x801);
    EXPECT_NE(linked->GetReplaceButton(), nullptr);
}

TEST_F(RowsOnScreen, AReplacedImplantKeepsTheUsersColourAndTakesTheNewOneOtherwise) {
    Velo::ImplantItem* implant = Add<Velo::ImplantItem>(9, 0x801);
    implant->ShowColourSwatch(true);
    // The creation colour is what tells a user's choice from the implant's own colour. The swatch
    // still equals it here, so the replacement's blue is taken over, and no request is needed.
    implant->SetCreationColour(wxColour(0, 255, 0));
    implant->SetSwatchColour(wxColour(0, 255, 0));
    implant->ApplyReplacementColour(wxColour(0, 0, 255));
    EXPECT_EQ(implant->GetSwatchColour(), wxColour(0, 0, 255));
    EXPECT_TRUE(m_Recorder.heard.empty());

    implant->SetCreationColour(wxColour(0, 255, 0));
    // The swatch now differs from the creation colour, which marks it as chosen by the user. It
    // stays, and a colour request is sent so that the replaced implant gets 200,10,20 instead of
    // its own blue.
    implant->SetSwatchColour(wxColour(200, 10, 20));
    implant->ApplyReplacementColour(wxColour(0, 0, 255));
    EXPECT_EQ(implant->GetSwatchColour(), wxColour(200, 10, 20));
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"44 9 200,10,20"}));
    EXPECT_TRUE(ToolsTest::SameSections({{44, Section(9, 0x801, [](VeloParamGraphicObject& s) {
                                               s.m_Red = 200;
                                               s.m_Green = 10;
                                               s.m_Blue = 20;
                                           })}},
                                        m_Recorder.sections));
}

TEST_F(RowsOnScreen, AnImplantRowsCentreButtonAsksToCentreTheViewsOnItsImplant) {
    Velo::ImplantItem* implant = Add<Velo::ImplantItem>(7, 0x801);
    ShowFrame();
    ClickOn(implant->GetCentreButton());
    // The type 0x801 is 2049 in decimal.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"56 7 2049"}));
    EXPECT_TRUE(ToolsTest::SameSections({{56, Section(7, 0x801)}}, m_Recorder.sections));
}

TEST_F(RowsOnScreen, AListOfThreeRowsIsDrawnWithItsSwatchesInTheirColours) {
    const wxColour colours[] = {wxColour(255, 0, 0), wxColour(0, 200, 0), wxColour(40, 80, 255)};
    std::vector<Velo::ListItem*> rows;
    rows.push_back(Add<Velo::ImplantItem>(1, 0x801));
    rows.push_back(Add<Velo::CanalItem>(2, 0x1000));
    rows.push_back(Add<Velo::NoteItem>(3, 0x20002));
    // The swatches get their colours before the frame is shown, so the first drawing already has
    // to use them.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->ShowColourSwatch(true);
        rows[i]->SetSwatchColour(colours[i]);
        rows[i]->SetVisibilityState(true);
    }
    ShowFrame();
    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "objects-list-three-rows");
    for (size_t i = 0; i < rows.size(); ++i) {
        const wxRect swatch = rows[i]->GetColourSwatch()->GetScreenRect();
        ASSERT_TRUE(rows[i]->GetColourSwatch()->IsShownOnScreen()) << i;
        // The picture starts at the frame's corner, so the swatch's screen position is made
        // relative to it. With the frame at (40, 40), a swatch at (60, 90) is sampled at (25, 55).
        // The five pixels inwards keep the sample off the swatch's edge.
        const wxPoint inside = swatch.GetPosition() - m_Frame->GetScreenPosition() + wxPoint(5, 5);
        const wxColour seen = SkinTesting::PixelOf(shot, inside.x, inside.y);
        EXPECT_TRUE(SkinTesting::SameRgb(seen, colours[i]))
            << i << ": " << seen.GetAsString(wxC2S_CSS_SYNTAX).ToStdString();
    }
}

// Renamed in place with real keys: a new name goes to the library, an empty one is refused and the
// library's name comes back on the row.
TEST_F(RowsOnScreen, ARegionRenamedInPlaceToNothingTakesTheLibrarysNameBack) {
    ToolsTest::FakeRegions regions;
    // A reference into the fake volume, so the library's name can be read after each rename. The
    // row is given this surface's id, by which it finds its region.
    LayoutTestSupport::FakeClipSurface& surface = regions.Volume().StoreSurface(0);
    surface.name = "jaw";
    Velo::ScalpelItem* region = Add<Velo::ScalpelItem>(surface.GetId(), 262145);
    region->SetName(std::string("jaw"));
    ShowFrame();
    // Takes the row through one whole edit: double-click, clear, type, Return. The name text is
    // hidden while the editor is open, and the waits use that to tell when keys can be sent and
    // when the edit is done.
    const auto renameTo = [this, region](const char* text) {
        m_Input.MouseMove(ToolsTest::CentreOf(*region->GetNameText()));
        // Past the toolkit's double-click time, so that the clicks are not taken for a third one.
        PumpEvents(600);
        m_Input.MouseDblClick();
        ASSERT_TRUE(PumpEventsUntil([region] { return !region->GetNameText()->IsShown(); })) << "the editor opens";
        // One key press empties the field only because the whole name is selected when the editor
        // opens; otherwise the rest of "jaw" would end up in the new name.
        m_Input.Char(WXK_DELETE);
        // For an empty name nothing is typed, and Return confirms the emptied field.
        if (*text != 0)
            m_Input.Text(text);
        m_Input.Char(WXK_RETURN);
        ASSERT_TRUE(PumpEventsUntil([region] { return region->GetNameText()->IsShown(); })) << "the editor closes";
        PumpEvents(100);
    };
    renameTo("ramus");
    EXPECT_EQ(surface.name, "ramus");
    EXPECT_EQ(region->GetRegionName(), "ramus");
    // The empty name must not reach the library. The row goes back to "ramus", the name from the
    // rename before, and not to the "jaw" it was created with.
    renameTo("");
    EXPECT_EQ(region->GetRegionName(), "ramus") << "the library's name";
    EXPECT_EQ(surface.name, "ramus");
    EXPECT_TRUE(m_Recorder.heard.empty()) << "renames go to the library, not through requests";
}

// Its edit button opens the scalpel on the region, of the kind of the region, tells the library's name
// when the row shows another, and puts the views back into editing.
TEST_F(RowsOnScreen, EditingARegionOpensTheScalpelOfItsKindAndTellsTheLibrarysName) {
    // The two rows differ in two ways: the first shows the library's name and has type 262145, the
    // second shows "old name" for a region called "skull" and has type 262146.
    ToolsTest::FakeRegions regions;
    LayoutTestSupport::FakeClipSurface& traced = regions.Volume().StoreSurface(0);
    traced.name = "jaw";
    LayoutTestSupport::FakeClipSurface& cut = regions.Volume().StoreSurface(1);
    cut.name = "skull";
    Velo::ScalpelItem* first = Add<Velo::ScalpelItem>(traced.GetId(), 262145);
    first->SetName(std::string("jaw"));
    Velo::ScalpelItem* second = Add<Velo::ScalpelItem>(cut.GetId(), 262146);
    second->SetName(std::string("old name"));
    ShowFrame();
    ClickOn(first->GetEditButton());
    const std::string t = std::to_string(traced.GetId()), c = std::to_string(cut.GetId());
    // The names agree, so opening the scalpel and switching to editing are the only two
    // notifications. The final 0 of the scalpel's text goes with type 262145.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"41 " + t + " jaw 0", "34 257 000"}));
    m_Recorder.heard.clear();
    ClickOn(second->GetEditButton());
    // The scalpel is opened with the name the row shows, and notification 75 then brings the
    // library's "skull". It comes before the interaction mode, and the scalpel's text ends in 1
    // for type 262146.
    EXPECT_EQ(m_Recorder.heard,
              (std::vector<std::string>{"41 " + c + " old name 1", "75 " + c + " skull 11001", "34 257 000"}));
}

// The implant row tells its implant in its own text, on a line under its icon and buttons, where it
// is drawn; a model without a name is told by its brand. A name longer than the row asks the row for no
// more width: it would widen the side bar over the views.
TEST_F(RowsOnScreen, AnImplantRowShowsItsModelUnderItsIconAndButtonsWithoutWideningForALongName) {
    VeloParamImplant implant;
    implant.m_ManufacturerName = "Acme";
    implant.m_BrandName = "Root";
    implant.m_ModelName = "R4";
    implant.m_Dimensions = ImplantDimensions(4.6, 3.5, 10.0, 11.5);
    Velo::ImplantItem* row = Add<Velo::ImplantItem>(3, 0x801);
    Velo::ImplantItem* unnamed = Add<Velo::ImplantItem>(4, 0x801);
    row->SetImplant(implant, false);
    // The same object is changed and used for the second row. The first row has taken its text
    // already and keeps "R4", while the second has no model and falls back to the brand "Root".
    implant.m_ModelName.clear();
    unnamed->SetImplant(implant, false);
    EXPECT_EQ(row->GetImplantText(), "R4");
    EXPECT_EQ(unnamed->GetImplantText(), "Root");
    EXPECT_TRUE(row->GetTypeIcon()->GetToolTipText().StartsWith("Manufacturer: Acme\n"));

    // Narrowed from 360 to 190 before the frame is shown, so the positions are checked in a tight
    // side bar.
    m_Frame->SetSize(wxSize(190, 260));
    ShowFrame();
    const wxRect text = row->GetImplantTextControl()->GetScreenRect();
    EXPECT_GT(text.GetTop(), row->GetTypeIcon()->GetScreenRect().GetBottom());
    EXPECT_GT(text.GetTop(), row->GetCentreButton()->GetScreenRect().GetBottom());
    EXPECT_LE(text.GetBottom(), row->GetScreenRect().GetBottom()) << "the text inside its row";
    // The control must be at least as wide as its short text, or "R4" would be cut off even though
    // it needs so little room.
    EXPECT_GE(text.width, row->GetImplantTextControl()->GetTextExtent("R4").x);

    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "objects-list-implant-rows");
    // Light pixels of the text on the row's dark ground.
    const wxPoint origin = text.GetPosition() - m_Frame->GetScreenPosition();
    int light = 0;
    // Counts a pixel as light when its three channels add up to more than 450, an average above
    // 150. A grey of (200, 200, 200) gives 600 and counts, while (60, 60, 60) gives 180 and does
    // not. Edge smoothing thus lowers the count, and more than 10 pixels are enough.
    for (int y = origin.y; y < origin.y + text.height; ++y)
        for (int x = origin.x; x < origin.x + text.width; ++x)
            light += shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) > 450 ? 1 : 0;
    EXPECT_GT(light, 10) << "the text is drawn";

    // The minimum width is taken with the short name in place and compared after the long one is
    // set, so it is the name alone that could change it.
    const int width = row->GetSizer()->GetMinSize().x;
    implant.m_ModelName = "Conical Bone-Level Narrow Platform 3.3";
    row->SetImplant(implant, false);
    EXPECT_EQ(row->GetSizer()->GetMinSize().x, width) << "the row widened for a long name";
}

// The implant row's tooltip: the catalogue names, then the dimensions by their names; in the user's
// unit on a calibrated volume, in whole millimetres otherwise.
TEST_F(RowsOnScreen, TheImplantDescriptionShowsItsDimensionsInTheUsersUnitOnlyWhenCalibrated) {
    VeloParamImplant implant;
    implant.m_ManufacturerName = "Acme";
    implant.m_BrandName = "Root";
    implant.m_ModelName = "R4";
    implant.m_Dimensions = ImplantDimensions(4.6, 3.5, 10.0, 11.5);
    // The expected text shows where the constructor's values go: 4.6 is the diameter, 3.5 the
    // apical diameter and 11.5 the catalogue length, rounded to 5, 4 and 12. The 10.0 does not
    // appear in the description.
    EXPECT_EQ(Velo::ImplantItem::BuildImplantDescription(implant, false),
              "Manufacturer: Acme\nBrand: Root\nModel: R4\nCatalog Length: 12\nDiameter: 5\nDiameter Apical: 4");

    VeloParamUnits units;
    // Loads the stored units first, so that saving changes the length unit and leaves the other
    // settings as they were. The description is given no unit, so it has to come from these
    // settings.
    units.Load(wxString());
    units.m_LengthUnit = 2;
    ASSERT_TRUE(units.Save(wxString()));
    // Builds the expected text with the program's own formatter for unit 2, so the test checks the
    // conversion and the choice of unit and does not fix the number of decimals. For 11.5 mm the
    // value passed on is about 0.453.
    const auto inch = [](double mm) { return FormatLength(2, mm * GetInchPerMillimetre()); };
    EXPECT_EQ(Velo::ImplantItem::BuildImplantDescription(implant, true),
              "Manufacturer: Acme\nBrand: Root\nModel: R4\nCatalog Length: " + inch(11.5) + "\nDiameter: " +
                  inch(4.6) + "\nDiameter Apical: " + inch(3.5));

    Velo::ImplantItem* row = Add<Velo::ImplantItem>(3, 0x801);
    row->SetIconTooltip(Velo::ImplantItem::BuildImplantDescription(implant, false));
    EXPECT_TRUE(row->GetTypeIcon()->GetToolTipText().StartsWith("Manufacturer: Acme\n"));
}

} // namespace
