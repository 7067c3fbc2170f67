// The information panel beside the implant preview shows the current implant's names and measures.
#include "Panels/ImplantInfoPanel.h"

#include "ImplantGuiTesting.h"

#include <wx/frame.h>
#include <wx/stattext.h>

using ImplantLibrary::ImplantInfoPanel;

namespace {

// Changes an implant held by a stand-alone tab manager, calls UpdateInfo and compares the six
// value labels in row order. A look at the pixels then shows that the text can also be seen on the
// screen.
class InfoPanel : public SkinTesting::FrameTest {};

// GetLabelText takes the mnemonic marks out, so the ampersand in "Maker & Sons" has to come back
// as one plain ampersand, as a reader sees it.
std::vector<std::string> Values(const ImplantInfoPanel& panel) {
    std::vector<std::string> values;
    for (int row = 0; row < ImplantInfoPanel::Rows; ++row)
        values.push_back(panel.GetValue(row)->GetLabelText().utf8_string());
    return values;
}

TEST_F(InfoPanel, ShowsNamesAndMeasuresAndNothingForAMissingMeasure) {
    m_Frame = new wxFrame(nullptr, wxID_ANY, "info", wxPoint(0, 0), wxSize(300, 250));
    ImplantGuiTest::RecordingTabManager dialog;
    auto* panel = new ImplantInfoPanel(&dialog, m_Frame);
    ShowFrame();
    panel->UpdateInfo();
    EXPECT_EQ((std::vector<std::string>{"", "", "", "", "", ""}), Values(*panel)) << "a blank implant";

    auto& description = dialog.current.m_Description;
    description.m_ManufacturerName = "Maker & Sons";
    description.m_BrandName = "Line";
    description.m_ModelName = "R1";
    // Zero is a measure and shows as "0 mm"; only the blank implant's measures gave empty rows.
    description.m_CatalogueLength = 0.0;
    description.m_LowerDiameter = 3.5;
    description.m_UpperDiameter = 4.25;
    // The head length has no row: 1.5 appears in none of the six texts expected.
    description.m_HeadLength = 1.5;
    panel->UpdateInfo();
    EXPECT_EQ((std::vector<std::string>{"Maker & Sons", "Line", "R1", "0 mm", "3.5 mm", "4.25 mm"}), Values(*panel));
    OrvaneTest::PumpEvents(200);
    const wxImage shown = OrvaneTest::GrabScreen(panel->GetValue(5)->GetScreenRect());
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(panel->GetScreenRect()), "information-panel");
    int bright = 0;
    // A pixel counts only with red, green and blue all above 128, so text in pure red would add
    // nothing.
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            bright += shown.GetRed(x, y) > 128 && shown.GetGreen(x, y) > 128 && shown.GetBlue(x, y) > 128;
    EXPECT_GT(bright, 10) << "the diameter's value shows in white";
}

} // namespace
