// The tool button without its popup on screen: items, faces drawn into bitmaps, the clicks it posts.
#include "Controls/ToolButton.h"

#include "Controls/ToolButtonVListBox.h"

#include "SkinTest.h"

#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/tooltip.h>

using OrvaneTest::PumpEvents;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;
using VantelGUIFramework::Advanced::ToolButton;

namespace {

const wxColour Grey(128, 128, 128);
const wxColour Mark(200, 30, 30);
const wxColour Parent(0, 70, 0);

// A 20 x 20 icon of the state grey with a mark in its middle.
wxBitmap GreyIcon() {
    return SkinTesting::Marked(wxSize(20, 20), Grey, wxRect(8, 8, 4, 4), Mark);
}

class ToolButtonTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "tools");
        m_Frame->SetBackgroundColour(Parent);
        m_Frame->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
            m_Events.push_back("listbox " + std::to_string(event.GetInt()));
            EXPECT_EQ(event.GetEventObject(), m_Button);
        });
        m_Frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            m_Events.push_back("click");
            EXPECT_EQ(event.GetId(), 17);
            EXPECT_EQ(event.GetEventObject(), m_Button);
        });
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(20);
    }

    ToolButton* Make(bool arrow, bool directClick) {
        m_Button = new ToolButton(m_Frame, 17, GreyIcon(), "Snapshot", arrow, directClick, "Take a snapshot");
        m_Button->SetSize(m_Button->GetBestSize());
        return m_Button;
    }

    wxImage Rendered(bool pointerInside) {
        const wxSize size = m_Button->GetClientSize();
        return SkinTesting::Drawn(size, *wxWHITE, [&](wxDC& dc) { m_Button->Render(dc, pointerInside); })
            .ConvertToImage();
    }

    void Press(const wxPoint& at) {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetPosition(at);
        down.SetEventObject(m_Button);
        m_Button->GetEventHandler()->ProcessEvent(down);
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetPosition(at);
        up.SetEventObject(m_Button);
        m_Button->GetEventHandler()->ProcessEvent(up);
    }

    void ChooseFromList(int index) {
        m_Button->GetList()->SetSelection(index);
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetPosition(wxPoint(4, 4));
        up.SetEventObject(m_Button->GetList());
        m_Button->GetList()->GetEventHandler()->ProcessEvent(up);
    }

    wxFrame* m_Frame = nullptr;
    ToolButton* m_Button = nullptr;
    std::vector<std::string> m_Events;
};

} // namespace

TEST_F(ToolButtonTest, ItemWithAnInvalidIconIsRefused) {
    Make(false, false);
    EXPECT_EQ(m_Button->AddItem("Nothing", wxNullBitmap, "tip"), -1);
    EXPECT_EQ(m_Button->GetList()->GetItemCount(), 1u);
    EXPECT_EQ(m_Button->SelectItem(1), -1);
    EXPECT_EQ(m_Button->GetSelection(), 0);
    EXPECT_EQ(m_Button->AddItem("Print", Solid(wxSize(20, 20), *wxBLUE), "Print it"), 1);
}

TEST_F(ToolButtonTest, SelectedItemBecomesFaceLabelAndToolTip) {
    Make(false, false);
    m_Button->AddItem("Print", Solid(wxSize(30, 20), *wxBLUE), "Print it");
    m_Button->GetList()->AddItem("Export", Solid(wxSize(20, 20), *wxGREEN));
    EXPECT_EQ(m_Button->GetLabel(), "Snapshot");
    EXPECT_EQ(m_Button->GetToolTipText(), "Take a snapshot");
    EXPECT_EQ(m_Button->SelectItem(1), 1);
    EXPECT_EQ(m_Button->GetLabel(), "Print");
    EXPECT_EQ(m_Button->GetToolTipText(), "Print it");
    EXPECT_EQ(m_Button->GetNormalBitmap().GetWidth(), 30);
    EXPECT_EQ(m_Button->GetList()->GetSelection(), 1);
    EXPECT_EQ(m_Button->SelectItem(2), 2);
    EXPECT_EQ(m_Button->GetToolTipText(), "Print it")
        << "an item without a stored tool tip keeps the shown one";
}

TEST_F(ToolButtonTest, FacesRecolourTheIconsGrey) {
    Make(false, true);
    struct Case {
        const char* name;
        bool enabled;
        bool pointerInside;
        wxColour grey;
    };
    const Case cases[] = {
        {"normal", true, false, Grey},
        {"hover", true, true, *wxWHITE},
        {"disabled", false, false, wxColour(64, 64, 64)},
        {"disabled under the pointer", false, true, wxColour(64, 64, 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Button->Enable(c.enabled);
        const wxImage face = Rendered(c.pointerInside);
        // The icon at the top-left corner, not centred.
        EXPECT_TRUE(SameRgb(PixelOf(face, 1, 1), c.grey));
        EXPECT_TRUE(SameRgb(PixelOf(face, 10, 10), Mark));
    }
    m_Button->Enable(true);
}

TEST_F(ToolButtonTest, HoverFaceShowsOnlyWithDirectClick) {
    Make(false, false);
    EXPECT_TRUE(SameRgb(PixelOf(Rendered(true), 1, 1), Grey));
}

TEST_F(ToolButtonTest, ArrowStandsRightOfTheIconAndCountsInTheBestSize) {
    const wxBitmap arrow = wxArtProvider::GetBitmap("wxART_ARROWDOWND", wxART_OTHER);
    ASSERT_TRUE(arrow.IsOk());
    Make(true, false);
    EXPECT_EQ(m_Button->GetBestSize(), wxSize(20 + arrow.GetWidth() + 3, std::max(20, arrow.GetHeight())));
    const wxImage face = Rendered(false);
    const wxImage arrowImage = arrow.ConvertToImage();
    for (int y = 0; y < arrow.GetHeight(); ++y)
        for (int x = 0; x < arrow.GetWidth(); ++x) {
            if (!arrowImage.HasAlpha() || arrowImage.GetAlpha(x, y) == 255) {
                ASSERT_TRUE(SameRgb(PixelOf(face, 23 + x, y), PixelOf(arrowImage, x, y))) << x << "," << y;
            }
        }

    auto* plain = new ToolButton(m_Frame, wxID_ANY, GreyIcon(), "Plain", false, false, wxEmptyString);
    EXPECT_EQ(plain->GetBestSize(), wxSize(20, 20));
}

TEST_F(ToolButtonTest, PressOnTheIconPostsOneClickWithDirectClick) {
    Make(true, true);
    Press(wxPoint(5, 5));
    EXPECT_TRUE(m_Events.empty()) << "the click is posted, not sent";
    PumpEvents(50);
    EXPECT_EQ(m_Events, std::vector<std::string>{"click"});
    EXPECT_FALSE(m_Button->IsPopupShown());
}

TEST_F(ToolButtonTest, ChoiceFromTheListPostsAClickAfterTheSelection) {
    struct Case {
        bool directClick;
        std::vector<std::string> events;
    };
    const Case cases[] = {{true, {"listbox 1", "click"}}, {false, {"listbox 1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directClick);
        m_Events.clear();
        Make(false, c.directClick);
        m_Button->AddItem("Print", Solid(wxSize(20, 20), *wxBLUE), "Print it");
        ChooseFromList(1);
        PumpEvents(50);
        EXPECT_EQ(m_Events, c.events);
        EXPECT_EQ(m_Button->GetSelection(), 1);
        EXPECT_EQ(m_Button->GetLabel(), "Print");
        m_Button->Destroy();
    }
}
