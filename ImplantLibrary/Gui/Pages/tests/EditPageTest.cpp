// The edit page of the implant dialog in a real dialog over a real implant database: reached through
// "Create your own implant" and "Edit", its checks as the user fills it in, the implant it saves and
// edits, what its names keep of a paste, and its head and body template pictures.
#include "Dialogs/KitImplantDialog.h"

#include "GuiTest.h"

#include "Catalogue/ImplantPartShapes.h"
#include "Controls/Button2.h"
#include "Database/ImplantMeshText.h"
#include "ImplantGuiTesting.h"
#include "Pages/ModelerList.h"
#include "Pages/ModelerListItem.h"
#include "Pages/wxImplantEditPanel.h"
#include "Png/NxImageCodecPng.h"
#include "Panels/ImplantLibraryPanel.h"
#include "Panels/wxImplantListEx.h"
#include "SkinTest.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using ImplantGuiTest::ClickAt;
using ImplantGuiTest::Model;
using namespace ImplantLibrary;
using Orvane::DataModule::ImplantModelDescription;
using OrvaneTest::PumpEvents;

namespace {

class EditPage : public ImplantGuiTest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped())
            return;
        m_Library = m_Folder.File("root") + "/Implant Library";
        // As the program's start-up does: the thumbnails are PNG files.
        static const bool registered = NxCodecPngRegister();
        ASSERT_TRUE(registered);
    }

    // A template of the library folder: a capped cylinder of that height and diameter.
    void PutTemplate(const std::string& folder, const std::string& name, double height, double diameter) {
        std::string text;
        ASSERT_TRUE(MeshToText(text, IdentityPlacement, PartShapes::Cylinder(height, diameter, true, nullptr, 0.0)));
        const std::string path = m_Library + "/Implant Template/" + folder + "/" + name + ".impl";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        OrvaneTest::WriteFile(path, text);
    }

    wxImplantEditPanel& Edit() { return *dialog->GetEditPanel(); }
    static void Click(wxWindow* window) { ImplantGuiTest::ClickOnWindow(window); }
    static void TypeInto(wxTextCtrl* field, const std::string& keys) { ImplantGuiTest::TypeInto(field, keys); }
    void FillNew(const std::string& reference) {
        TypeInto(Edit().m_manufacturerText, "Maker");
        TypeInto(Edit().m_brandText, "Line");
        TypeInto(Edit().m_referenceText, reference);
        TypeInto(Edit().m_catalogLengthText, "10");
        TypeInto(Edit().m_headLengthText, "2");
        TypeInto(Edit().m_headDiameterText, "4.5");
        TypeInto(Edit().m_diameterText, "4");
        TypeInto(Edit().m_apicalDiameterText, "3.5");
    }
    // The stored model of that reference.
    bool Stored(const std::string& reference, ImplantModelDescription& found) {
        manager->LoadAllImplants();
        for (const ImplantCatalogItem& item : manager->GetCatalogItems())
            if (item.m_Description.m_ModelName == reference) {
                found = item.m_Description;
                return true;
            }
        return false;
    }
    static bool IsRed(wxWindow* window) { return window->GetForegroundColour() == *wxRED; }

    std::string m_Library;
};

TEST_F(EditPage, ACreatedImplantIsCheckedAsItIsFilledInSavedAndEditedBackIntoTheDatabase) {
    Add({Model("Maker", "Line", "A")});
    OpenDialog();
    Click(dialog->GetLibraryPanel()->GetCreateButton());
    ASSERT_EQ(0, dialog->GetMode());
    ASSERT_TRUE(Edit().IsShownOnScreen()) << "the create button leads to the edit page";
    EXPECT_FALSE(Edit().IsEditMode());

    // A manufacturer, brand and reference already in the library.
    FillNew("A");
    for (wxWindow* label : {Edit().m_manufacturerLabel, Edit().m_brandLabel, Edit().m_referenceLabel}) {
        EXPECT_TRUE(IsRed(label));
        EXPECT_EQ("Implant already exists in the library, it will not be added twice.", label->GetToolTipText());
    }
    EXPECT_FALSE(Edit().m_okButton->IsEnabled());

    // No reference.
    TypeInto(Edit().m_referenceText, "");
    EXPECT_TRUE(IsRed(Edit().m_referenceLabel));
    EXPECT_FALSE(IsRed(Edit().m_manufacturerLabel));
    EXPECT_EQ("Reference is mandatory. Set not empty value.", Edit().m_referenceLabel->GetToolTipText());
    EXPECT_EQ("Please fill all the fields.", Edit().m_titleText->GetLabel());
    EXPECT_FALSE(Edit().m_okButton->IsEnabled());

    TypeInto(Edit().m_referenceText, "New");
    EXPECT_TRUE(Edit().m_okButton->IsEnabled());
    EXPECT_EQ("", Edit().m_titleText->GetLabel());
    EXPECT_DOUBLE_EQ(12.0, dialog->GetCurrentImplant().m_Length) << "catalogue length 10 and head length 2";

    // The head length may be 0 but not left out.
    TypeInto(Edit().m_headLengthText, "");
    EXPECT_FALSE(Edit().m_okButton->IsEnabled());
    EXPECT_TRUE(IsRed(Edit().m_headLengthLabel));
    TypeInto(Edit().m_headLengthText, "0");
    EXPECT_TRUE(Edit().m_okButton->IsEnabled());
    EXPECT_DOUBLE_EQ(10.0, dialog->GetCurrentImplant().m_Length);

    Click(Edit().m_okButton);
    EXPECT_EQ(1, dialog->GetMode()) << "back on the library page";
    EXPECT_TRUE(dialog->GetLibraryPanel()->IsShownOnScreen());
    ImplantModelDescription stored;
    ASSERT_TRUE(Stored("New", stored));
    EXPECT_EQ("Maker", stored.m_ManufacturerName);
    EXPECT_DOUBLE_EQ(10.0, stored.m_Length);
    EXPECT_DOUBLE_EQ(0.0, stored.m_HeadLength);
    EXPECT_DOUBLE_EQ(4.0, stored.m_UpperDiameter);
    EXPECT_FALSE(stored.m_SystemFlag);
    // A success is logged as news, not as an error.
    EXPECT_EQ(wxLOG_Info, m_Log->LevelOf("Success in add implant")) << m_Log->Text();

    // Edited: the reference stays, the diameter changes.
    wxImplantListEx& list = *dialog->GetLibraryPanel()->GetList();
    long row = -1;
    for (long r = 0; r < list.GetItemCount(); ++r)
        if (list.GetImplant(r)->m_Description.m_ModelName == "New")
            row = r;
    ASSERT_GE(row, 0);
    ClickAt(ImplantGuiTest::RowPoint(list, row, false));
    PumpEvents(300);
    Click(dialog->GetLibraryPanel()->GetEditButton());
    ASSERT_EQ(0, dialog->GetMode());
    EXPECT_TRUE(Edit().IsEditMode());
    EXPECT_FALSE(Edit().m_referenceText->IsEnabled()) << "an edited implant keeps its names";
    EXPECT_EQ("New", Edit().m_referenceText->GetValue());
    EXPECT_EQ("0", Edit().m_headLengthText->GetValue());
    TypeInto(Edit().m_diameterText, "5");
    EXPECT_TRUE(Edit().m_okButton->IsEnabled()) << "its own names are no repeat";
    Click(Edit().m_okButton);
    ASSERT_TRUE(Stored("New", stored));
    EXPECT_DOUBLE_EQ(5.0, stored.m_UpperDiameter);
    EXPECT_EQ(wxLOG_Info, m_Log->LevelOf("Success in edit implant")) << m_Log->Text();
}

// Pastes, through the toolkit's own paste, into the three names of a new own implant: a line break
// becomes a space, as in the suite's other one-line fields, and a paste of 10,000 characters keeps what
// the library keeps of a name (256); the implant stored holds each name as its field shows it. The
// fields had taken the line breaks and all 10,000 characters, into the library and the analysis.
TEST_F(EditPage, PastedNamesOfAnOwnImplantKeepOneLineEachWithinWhatTheLibraryKeeps) {
    OpenDialog();
    Click(dialog->GetLibraryPanel()->GetCreateButton());
    ASSERT_EQ(0, dialog->GetMode());
    wxString brand;
    while (brand.length() < 10000)
        brand += "StraightNarrow1-";
    const struct {
        const char* what;
        wxTextCtrl* field;
        wxString pasted;
        wxString held;
    } cases[] = {
        {"manufacturer", Edit().m_manufacturerText, "Own\nmaker", "Own maker"},
        {"brand", Edit().m_brandText, brand, brand.Left(wxImplantEditBase::GetIdentityLimit())},
        {"reference", Edit().m_referenceText, "Ref\r\n42", "Ref 42"},
    };
    ASSERT_EQ(wxImplantEditBase::GetIdentityLimit(), 256u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Click(c.field);
        c.field->SelectAll();
        ASSERT_TRUE(OrvaneTest::PutOnClipboard(std::string(c.pasted.utf8_str())));
        c.field->Paste();
        EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return c.field->GetValue() == c.held; }, 3000))
            << "holds " << c.field->GetValue().length() << " characters: \"" << c.field->GetValue().Left(40)
            << "\"";
    }
    for (const auto& [field, value] :
         {std::pair{Edit().m_catalogLengthText, "10"}, std::pair{Edit().m_headLengthText, "2"},
          std::pair{Edit().m_headDiameterText, "4.5"}, std::pair{Edit().m_diameterText, "4"},
          std::pair{Edit().m_apicalDiameterText, "3.5"}})
        TypeInto(field, value);
    ASSERT_TRUE(Edit().m_okButton->IsEnabled());
    Click(Edit().m_okButton);
    ImplantModelDescription stored;
    ASSERT_TRUE(Stored("Ref 42", stored)) << "no implant stored under the reference as shown";
    EXPECT_EQ(stored.m_ManufacturerName, "Own maker");
    EXPECT_EQ(stored.m_BrandName, std::string(cases[1].held.utf8_str()));
}

TEST_F(EditPage, CancelLeavesTheEditPageWithoutSavingAndAnAbsentMeasureLoadsEmpty) {
    ImplantModelDescription model = Model("Maker", "Line", "A");
    model.m_HeadDiameter = -1.0;
    model.m_HeadLength = 0.0;
    Add({model});
    OpenDialog();
    PumpEvents(200);
    Click(dialog->GetLibraryPanel()->GetEditButton());
    ASSERT_EQ(0, dialog->GetMode());
    EXPECT_EQ("", Edit().m_headDiameterText->GetValue()) << "-1 is no measure";
    EXPECT_EQ("0", Edit().m_headLengthText->GetValue());
    EXPECT_FALSE(Edit().m_okButton->IsEnabled()) << "the head diameter is missing";
    Click(Edit().m_cancelButton);
    EXPECT_EQ(1, dialog->GetMode());
    EXPECT_TRUE(dialog->GetLibraryPanel()->IsShownOnScreen()) << "never left on an empty page";
    EXPECT_TRUE(dialog->GetCancelButton()->IsEnabled());
}

TEST_F(EditPage, ShowsEachTemplateAsAPictureAndKeepsAPictureFoundBesideIt) {
    PutTemplate("Head", "Flat", 1.0, 4.0);
    PutTemplate("Head", "Tall", 4.0, 2.0);
    PutTemplate("Body", "Body", 8.0, 4.0);
    PutTemplate("Body", "Painted", 8.0, 4.0);
    // A picture of its own beside a template is used as it is: nothing is drawn for it.
    wxImage red(180, 180);
    red.SetRGB(wxRect(0, 0, 180, 180), 255, 0, 0);
    const std::string painted = m_Library + "/Implant Template/Body/Painted.png";
    ASSERT_TRUE(red.SaveFile(wxString::FromUTF8(painted), wxBITMAP_TYPE_PNG));
    const auto paintedTime = std::filesystem::last_write_time(painted);
    Add({Model("Maker", "Line", "A")});
    OpenDialog();
    Click(dialog->GetLibraryPanel()->GetCreateButton());
    // A busy X server hands the click over late: the edit page, whose lists the click fills, once it shows.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([this] { return dialog->GetMode() == 0 && Edit().IsShownOnScreen(); }))
        << "the create button leads to the edit page";

    EXPECT_TRUE(std::filesystem::exists(m_Library + "/Implant Template/Head/Flat.png")) << "saved beside it";
    EXPECT_TRUE(std::filesystem::exists(m_Library + "/Implant Template/Body/Body.png"));
    EXPECT_EQ(paintedTime, std::filesystem::last_write_time(painted));
    EXPECT_EQ(std::string::npos, m_Log->Text().find("Thumn nail")) << m_Log->Text();
    ModelerList& head = *Edit().m_headList;
    ModelerList& body = *Edit().m_bodyList;
    EXPECT_EQ(3, head.GetItemCount()) << "the cylinder and two templates";
    EXPECT_EQ(3, body.GetItemCount());
    wxString selected;
    EXPECT_TRUE(head.GetSelectedName(selected));
    EXPECT_EQ("", selected) << "the cylinder first";

    // Tall enough for both lists without scrolling.
    dialog->SetSize(1200, 1000);
    dialog->Layout();
    // Each picture's place in the dialog, and its pixels that stand out from the list's black in the
    // screen's picture of the dialog (-1 for a picture outside it).
    const auto litPixels = [&](const wxImage& screen) {
        const wxPoint origin = dialog->GetScreenPosition();
        std::vector<int> counts;
        for (ModelerList* list : {&head, &body})
            for (int index = 0; index < list->GetItemCount(); ++index) {
                auto* item = dynamic_cast<ModelerListItem*>(list->GetItem(index));
                const wxRect rect = item != nullptr ? wxRect(item->GetScreenRect().GetPosition() - origin, item->GetSize())
                                                    : wxRect();
                if (rect.IsEmpty() || !wxRect(screen.GetSize()).Contains(rect)) {
                    counts.push_back(-1);
                    continue;
                }
                int lit = 0;
                for (int y = rect.y + 2; y < rect.GetBottom() - 1; ++y)
                    for (int x = rect.x + 2; x < rect.GetRight() - 1; ++x)
                        lit += screen.GetRed(x, y) > 60 || screen.GetGreen(x, y) > 60 || screen.GetBlue(x, y) > 60;
                counts.push_back(lit);
            }
        return counts;
    };
    // The dialog's new size and its pictures are drawn late on a busy X server: the screen is looked at
    // until every picture shows, ten seconds at most.
    wxImage screen;
    OrvaneTest::PumpEventsUntil(
        [&] {
            screen = OrvaneTest::GrabScreen(dialog->GetScreenRect());
            const std::vector<int> counts = litPixels(screen);
            return std::all_of(counts.begin(), counts.end(), [](int lit) { return lit > 100; });
        },
        10000);
    OrvaneTest::SaveScreenshot(screen, "implant-dialog-edit-page");
    const std::vector<int> counts = litPixels(screen);
    for (std::size_t index = 0; index < counts.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NE(-1, counts[index]) << "the picture shows in the dialog";
        EXPECT_GT(counts[index], 100) << "the picture stands out from the list's black";
    }
    // The picture that was there shows: red, no shaded implant.
    auto* paintedItem = dynamic_cast<ModelerListItem*>(body.GetItem(2));
    ASSERT_NE(nullptr, paintedItem);
    wxString name;
    body.SelectByName("Painted");
    PumpEvents(100);
    EXPECT_TRUE(body.GetSelectedName(name));
    EXPECT_EQ("Painted", name);
    const wxImage shown = paintedItem->GetPicture()->GetBitmap().ConvertToImage();
    EXPECT_TRUE(SkinTesting::SameRgb(*wxRED, SkinTesting::PixelOf(shown, shown.GetWidth() / 2, shown.GetHeight() / 2)));
    EXPECT_NE(std::string::npos, dialog->GetCurrentImplant().m_ModelCode.find("Painted"))
        << "the picked template goes into the implant";
}

} // namespace
