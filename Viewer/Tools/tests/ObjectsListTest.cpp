// The objects list of one family on an X server of the test's own, used with real input: its header's
// requests as a handler on the same graphical object hears them, the family combo box that keeps
// naming its own family, and the lists that show neither header button.
#include "Tools/Lists/ObjectsList.h"
#include "Tools/Rows/ListItem.h"

#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamGraphicObject.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/ToggleButton.h"
#include "Windows/PanelList.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "SentSections.h"
#include "SkinTest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using VeloDesign::ObjectsList;

namespace {

// The visibility and deletion notifications with their identity, type and visibility, and their
// sections whole.
class Recorder : public VeloNotificationHandlerDefault {
public:
    // Builds one line per notification, led by its number: hiding the family of type 0x800 gives
    // "47 -1 2048 hidden", with the type in decimal. An exclusive request would differ by its last
    // word.
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* p, bool) override {
        heard.push_back("47 " + std::to_string(p->m_Id) + " " + std::to_string(p->m_Type) +
                        (p->m_Visible ? " shown" : " hidden") + (p->m_Exclusive ? " exclusive" : ""));
        sections.emplace_back(47, *p);
    }
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* p, bool) override {
        heard.push_back("46 " + std::to_string(p->m_Id) + " " + std::to_string(p->m_Type));
        sections.emplace_back(46, *p);
    }
    std::vector<std::string> heard;
    std::vector<ToolsTest::SentSection> sections;
};

// The brightest grey of a part of a picture.
int Brightest(const wxImage& image, const wxRect& rect) {
    // A rectangle wholly outside the picture gives 0, since the loops clip to the image. A pixel
    // of 200, 180 and 160 counts as 540 / 3 = 180.
    int brightest = 0;
    for (int y = std::max(rect.y, 0); y <= rect.GetBottom() && y < image.GetHeight(); ++y)
        for (int x = std::max(rect.x, 0); x <= rect.GetRight() && x < image.GetWidth(); ++x)
            brightest = std::max(brightest, (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3);
    return brightest;
}

// The function panel's answer to the family's visibility: the list shows it on its rows.
class FamilyVisibility : public VeloNotificationHandlerDefault {
public:
    // Keeps a reference to the caller's pointer, so that variable must outlive the handler.
    explicit FamilyVisibility(ObjectsList*& list) : m_List(list) {}
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* p, bool) override {
        // Identity -1 stands for the whole family; a request about a single row carries that row's
        // id and is passed by.
        if (p->m_Id == -1 && m_List != nullptr)
            m_List->ApplyAllVisible(p->m_Visible);
    }

private:
    ObjectsList*& m_List;
};

// The function panel's side: hears which family was chosen.
class FamilyFrame : public wxFrame {
public:
    FamilyFrame() : wxFrame(nullptr, wxID_ANY, "Objects", wxPoint(40, 40), wxSize(320, 260)) {
        // The family's id travels as an integer cast to a pointer in the event's client data: the
        // entry made with 7 arrives as pointer value 7 and is stored as the int 7.
        Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
            chosen.push_back(static_cast<int>(reinterpret_cast<intptr_t>(event.GetClientData())));
        });
    }
    std::vector<int> chosen;
};

// The list's handler and the recorder sit on one graphical object, so m_Recorder hears what the
// list requests through m_Panel. A test calls MakeList first, then ShowFrame, because real clicks
// need the controls on screen.
class ObjectsListOnScreen : public testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp before the frame is made, yet TearDown still runs, which is why it
        // checks m_Frame for null.
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        SkinTesting::UseSkin();
        m_Panel.AttachTo(&m_Tab);
        m_Recorder.AttachTo(&m_Tab);
        m_Frame = new FamilyFrame();
        m_Frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    void TearDown() override {
        // wxWidgets puts off deleting a destroyed frame until events are handled. The pump that
        // follows gives it the chance while m_Panel, whose address the list was given, still
        // exists.
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(50);
    }
    // The ids 0, 3 and 7 belong to the labels by position, so "Annotations" is family 7. ownIndex
    // is such a position, not an id, and is independent of type, which the header's requests
    // carry.
    ObjectsList* MakeList(int type, int ownIndex) {
        wxArrayString labels;
        labels.Add("Measures");
        labels.Add("Implants");
        labels.Add("Annotations");
        auto* list = new ObjectsList(&m_Panel, type, m_Frame, wxID_ANY, labels, ownIndex, {0, 3, 7});
        m_Frame->GetSizer()->Add(list, 1, wxEXPAND);
        return list;
    }
    void ShowFrame() { ASSERT_TRUE(ToolsTest::ShowOnScreen(m_Frame, 200)); }
    void ClickOn(wxWindow* window) { ToolsTest::ClickOn(m_Input, window); }
    VeloGraphicalObject m_Tab;
    VeloNotificationHandlerDefault m_Panel;
    Recorder m_Recorder;
    FamilyFrame* m_Frame = nullptr;
    wxUIActionSimulator m_Input;
};

// The header speaks for the family through identity -1, so no row is needed. The list starts as
// all visible: the first click hides, the second shows, and with the removal that makes three
// notifications in click order.
TEST_F(ObjectsListOnScreen, HeaderButtonsRequestTheWholeFamilyEvenOnAnEmptyList) {
    ObjectsList* list = MakeList(0x800, 1);
    ShowFrame();
    EXPECT_TRUE(list->IsAllVisible());
    EXPECT_EQ(list->GetList()->GetItemCount(), 0);

    ClickOn(list->GetVisibilityToggle());
    EXPECT_FALSE(list->IsAllVisible());
    ClickOn(list->GetVisibilityToggle());
    ClickOn(list->GetRemoveAllButton());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"47 -1 2048 hidden", "47 -1 2048 shown", "46 -1 2048"}));
    const auto visible = [](bool shown) {
        return ToolsTest::Section(-1, 0x800, [shown](VeloParamGraphicObject& s) { s.m_Visible = shown; });
    };
    EXPECT_TRUE(ToolsTest::SameSections({{47, visible(false)}, {47, visible(true)}, {46, ToolsTest::Section(-1, 0x800)}},
                                        m_Recorder.sections));

    list->SetAllVisible(false);
    EXPECT_FALSE(list->IsAllVisible());
    EXPECT_EQ(m_Recorder.heard.size(), 3u) << "setting the toggle requests nothing";
}

TEST_F(ObjectsListOnScreen, ChoosingAnotherFamilyTellsThePanelAndTheComboComesBackOnItsOwn) {
    ObjectsList* list = MakeList(0x800, 1);
    ShowFrame();
    VantelGUIFramework::Basics::BlackComboBox* combo = list->GetFamilyCombo();
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(combo->GetSelection(), 1);

    ClickOn(combo);
    ASSERT_TRUE(PumpEventsUntil([combo] { return combo->IsPopupShown(); }));
    // One step down from the list's own entry 1 lands on entry 2, whose id is 7, and Return takes
    // it. The keys wait for the popup because they are meant for its list.
    m_Input.Char(WXK_DOWN);
    PumpEvents(100);
    m_Input.Char(WXK_RETURN);
    ASSERT_TRUE(PumpEventsUntil([this] { return !m_Frame->chosen.empty(); }));
    EXPECT_EQ(m_Frame->chosen, std::vector<int>{7});
    EXPECT_EQ(combo->GetSelection(), 1) << "the list's combo box names its own family";
    // A change of family goes to the frame as a combo box event, not as a notification, so the
    // recorder stays empty.
    EXPECT_TRUE(m_Recorder.heard.empty());
}

// Three labels give the indices 0 to 2, so 5 falls back to 0, both in the stored index and in the
// combo box.
TEST_F(ObjectsListOnScreen, AnOwnIndexPastTheLabelsSelectsTheFirstFamily) {
    ObjectsList* list = MakeList(0x100, 5);
    EXPECT_EQ(list->GetOwnIndex(), 0);
    EXPECT_EQ(list->GetFamilyCombo()->GetSelection(), 0);
    EXPECT_EQ(list->GetFamilyCombo()->GetClientData(2), reinterpret_cast<void*>(intptr_t{7}));
}

TEST_F(ObjectsListOnScreen, AListWithoutHeaderButtonsIsTakenForAllShown) {
    ObjectsList* arches = MakeList(0x400, 0);
    arches->ShowVisibilityToggle(false);
    arches->ShowRemoveAllButton(false);
    arches->SetAllVisible(false);
    // IsShownOnScreen is false for any control until the frame shows. The combo box being visible
    // then proves that the two buttons are hidden in their own right.
    ShowFrame();
    EXPECT_FALSE(arches->GetVisibilityToggle()->IsShownOnScreen());
    EXPECT_FALSE(arches->GetRemoveAllButton()->IsShownOnScreen());
    EXPECT_TRUE(arches->GetFamilyCombo()->IsShownOnScreen());
    EXPECT_TRUE(arches->IsAllVisible());
}

// Hiding the family through its toggle greys every row, each keeping its own toggle; showing it again
// enables them. A row shown on its own while the family was hidden is no longer counted so.
TEST_F(ObjectsListOnScreen, ReleasingShowAllGreysTheRowsWhichKeepTheirOwnToggles) {
    ObjectsList* list = MakeList(0x2000, 0);
    // Answers the toggle's request by applying it to the rows. As a local declared after the
    // pointer it refers to, it goes before that pointer and before TearDown destroys the frame.
    FamilyVisibility panel(list);
    panel.AttachTo(&m_Tab);
    std::vector<Velo::ListItem*> rows;
    for (int id = 1; id <= 2; ++id) {
        auto* row = new Velo::ListItem(&m_Panel, list->GetList()->GetContent());
        row->SetObjectId(id);
        row->SetObjectType(0x2000);
        // Row 1 starts shown and row 2 hidden, so overwriting the rows' own states with the
        // family's would show in one of them. Both start as shown while hidden, to give the click
        // something to clear.
        row->SetVisibilityState(id == 1);
        row->SetShownWhileHidden(true);
        list->AddItem(row);
        rows.push_back(row);
    }
    ShowFrame();
    const wxImage shown = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    ClickOn(list->GetVisibilityToggle());
    // A single line also means that greying rows 1 and 2 requested nothing for their own ids.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"47 -1 8192 hidden"}));
    const wxImage greyed = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shown, "objects-list-family-shown");
    OrvaneTest::SaveScreenshot(greyed, "objects-list-family-hidden");
    // The rows' remove crosses are drawn grey.
    wxRect cross = rows[0]->GetRemoveButton()->GetScreenRect();
    // The picture begins at the frame's top left corner: with the frame at (40, 40), a cross at
    // (300, 100) on the screen is looked for at (260, 60).
    cross.Offset(-m_Frame->GetScreenPosition());
    EXPECT_GT(Brightest(shown, cross), Brightest(greyed, cross) + 40);
    for (Velo::ListItem* row : rows) {
        EXPECT_FALSE(row->IsEnabled()) << row->GetObjectId();
        EXPECT_FALSE(row->IsShownWhileHidden());
    }
    EXPECT_TRUE(rows[0]->GetVisibilityToggle()->GetValue()) << "its own toggle stays";
    EXPECT_FALSE(rows[1]->GetVisibilityToggle()->GetValue());

    ClickOn(list->GetVisibilityToggle());
    for (Velo::ListItem* row : rows)
        EXPECT_TRUE(row->IsEnabled()) << row->GetObjectId();
    EXPECT_TRUE(list->IsAllVisible());
}

} // namespace
