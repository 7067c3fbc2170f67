// The reference dialog in a real window over a real implant database, typed into through XTest: the
// reference must not be empty and must not be another implant's of the same manufacturer and brand;
// OK stores it, and the library page asks for every missing reference when it first fills its list.
#include "Dialogs/ImplantRefDialog.h"

#include "Controls/Button2.h"
#include "ImplantGuiTesting.h"
#include "Panels/ImplantInfoPanel.h"
#include "Panels/ImplantLibraryPanel.h"
#include "Panels/wxImplantListEx.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using ImplantGuiTest::ClickAt;
using ImplantGuiTest::ClickOn;
using ImplantGuiTest::ModalAnswers;
using ImplantGuiTest::Model;
using ImplantGuiTest::Type;
using ImplantGuiTest::WhenShown;
using namespace ImplantLibrary;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

class ReferenceDialog : public ImplantGuiTest::DialogTest {
protected:
    // Red pixels in the reference field, as it shows.
    int RedPixels(wxTextCtrl* text) {
        // The pixels come from the screen and not from the control's state, so a colour that is
        // set but does not get painted fails the check.
        const wxImage shown = OrvaneTest::GrabScreen(text->GetScreenRect());
        int red = 0;
        // A pixel counts when red is above 150 while green and blue are below 100: (200, 40, 40)
        // counts, and black, white or any grey does not, since their three channels are equal.
        for (int y = 0; y < shown.GetHeight(); ++y)
            for (int x = 0; x < shown.GetWidth(); ++x)
                red += shown.GetRed(x, y) > 150 && shown.GetGreen(x, y) < 100 && shown.GetBlue(x, y) < 100;
        return red;
    }
};

TEST_F(ReferenceDialog, RefusesAnEmptyReferenceAndOneOfTheSameBrand) {
    // "A" is taken within Maker/Line, the brand of the implant being named below, while "B" is
    // taken only within Maker/Other, so "B" stays free for it.
    Add({Model("Maker", "Line", "A"), Model("Maker", "Other", "B")});
    ImplantGuiTest::RecordingTabManager tabs;
    tabs.current.m_Description = Model("Maker", "Line", "");
    auto* refDialog = new ImplantRefDialog(&tabs, m_Frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           wxSize(400, 300), VantelGUIFramework::Advanced::ModalDialog::NoCover);
    refDialog->SetImplant(tabs.current);
    refDialog->SetManager(manager.get());
    // Shown without a modal loop, so the test itself goes on and can check the dialog after each
    // group of keys.
    refDialog->Show();
    ASSERT_TRUE(PumpEventsUntil([&] { return refDialog->IsShownOnScreen(); }));
    PumpEvents(300);
    wxTextCtrl* text = refDialog->GetReferenceText();
    EXPECT_EQ("Maker", refDialog->GetInfoPanel()->GetValue(0)->GetLabelText());
    // An untouched empty field turns OK off but carries no message; the "mandatory" tip is
    // expected only once text was typed and erased again.
    EXPECT_FALSE(refDialog->GetOkButton()->IsEnabled()) << "nothing typed yet";
    EXPECT_EQ("", text->GetToolTipText());
    // The dialog grows until its buttons show whole.
    EXPECT_TRUE(wxRect(refDialog->GetClientSize()).Contains(refDialog->GetOkButton()->GetRect()));
    // A button squeezed to fit would pass the containment check above, so its height is compared
    // with its best height too.
    EXPECT_GE(refDialog->GetOkButton()->GetSize().y, refDialog->GetOkButton()->GetBestSize().y);

    // Simulated keys go to the window that has the focus, so the field is clicked and the focus
    // awaited before anything is typed.
    ClickAt(text->GetScreenRect().GetPosition() + text->GetSize() / 2);
    ASSERT_TRUE(PumpEventsUntil([&] { return wxWindow::FindFocus() == text; }));
    struct Step {
        const char* keys;
        bool valid;
        const char* tip;
    };
    // Each step types onto what the one before left: the field reads "x", "", "A", "B" and "A" in
    // turn. The last step's second backspace falls on an already empty field.
    const Step steps[] = {
        {"x", true, ""},
        {"\b", false, "Reference is mandatory. Set not empty value."},
        {"A", false, "Implant already exists in the library, it will not be added twice."},
        {"\bB", true, "" /* B is another brand's */},
        {"\b\bA", false, "Implant already exists in the library, it will not be added twice."},
    };
    wxUIActionSimulator input;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        for (const char* key = step.keys; *key != '\0'; ++key) {
            if (*key == '\b')
                input.Char(WXK_BACK);
            else
                input.Text(std::string(1, *key).c_str());
            // Events are pumped after each key, so the dialog handles the keys one at a time, as
            // from a person typing.
            PumpEvents(30);
        }
        PumpEvents(150);
        EXPECT_EQ(step.valid, refDialog->GetOkButton()->IsEnabled()) << text->GetValue();
        EXPECT_EQ(step.valid ? *wxBLACK : *wxRED, text->GetForegroundColour());
        EXPECT_EQ(step.tip, text->GetToolTipText());
        // The empty reference is refused too but has no glyph to paint, so red pixels are counted
        // only when the text is "A".
        if (!step.valid && text->GetValue() == "A") {
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(refDialog->GetScreenRect()), "reference-refused");
            EXPECT_GT(RedPixels(text), 5) << "the refused reference shows red";
        }
    }
    // Destroy() defers the deletion of a top-level window; pumping events lets it happen while
    // tabs, a local the dialog was given by pointer, still exists.
    refDialog->Destroy();
    PumpEvents(50);
}

TEST_F(ReferenceDialog, TheLibraryPageAsksForAMissingReferenceAndStoresIt) {
    Add({Model("Maker", "Line", "A"), Model("Maker", "Line", "")});
    ASSERT_EQ(2, manager->CountImplants(ImplantSearchCriteria(true)));
    std::vector<std::string> seen;
    // The answers must stand before OpenDialog(), because the reference dialog comes up modally
    // during that call and the test body cannot act until it closes.
    ModalAnswers answers({WhenShown(),
                          ClickOn([&](wxDialog* shown) -> wxWindow* {
                              auto* refDialog = dynamic_cast<ImplantRefDialog*>(shown);
                              // Any other dialog gives no window to click and adds nothing to
                              // seen.
                              if (refDialog == nullptr)
                                  return nullptr;
                              seen.push_back(refDialog->GetInfoPanel()->GetValue(1)->GetLabelText().utf8_string());
                              return refDialog->GetReferenceText();
                          }),
                          Type("R9"),
                          [](wxDialog*) {
                              // Gives the check of the typed text time to turn OK on before the
                              // next step clicks it.
                              PumpEvents(200);
                              return true;
                          },
                          ClickOn([](wxDialog* shown) { return shown->FindWindow(wxID_OK); })});
    OpenDialog();
    EXPECT_TRUE(answers.Finished());
    EXPECT_EQ(std::vector<std::string>{"Line"}, seen) << "one dialog, for the implant without reference";
    wxImplantListEx& list = *dialog->GetLibraryPanel()->GetList();
    ASSERT_EQ(2, list.GetItemCount()) << "the list filled again";
    std::vector<std::string> references;
    for (long row = 0; row < list.GetItemCount(); ++row)
        references.push_back(list.GetImplant(row)->m_Description.m_ModelName);
    // The order of the rows is not what is tested here, so the references are sorted before they
    // are compared.
    std::sort(references.begin(), references.end());
    EXPECT_EQ((std::vector<std::string>{"A", "R9"}), references);
    // These criteria counted every implant above; with the model name switched on and matched
    // exactly, a count of 1 means that "R9" reached the database and not only the list.
    ImplantSearchCriteria stored(true);
    stored.m_ModelName = "R9";
    stored.ignoreModel = false;
    stored.exactModel = true;
    EXPECT_EQ(1, manager->CountImplants(stored)) << "in the database";
}

} // namespace
