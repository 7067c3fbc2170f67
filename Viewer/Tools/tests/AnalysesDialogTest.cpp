// The analyses dialog on the analyses of a phantom's data source, shown on an X server of the test's
// own and used with real input: its rows, the current analysis without Remove, creation and renaming,
// a stand-alone copy without them, a removal the data source refuses, a volume without analyses.
#include "Tools/Analyses/AnalysesDialog.h"
#include "Tools/Analyses/ContextItem.h"
#include "Tools/Patient/PatientInformationDialog.h"

#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Context/VeloAnalyses.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/PatientInfoRecord.h"
#include "VolumeLoading/DCMReader.h"

#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Windows/PanelList.h"

#include "GuiTest.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/artprov.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <set>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using Velo::AnalysesDialog;

namespace {

// Converts to UTF-8 so that comparisons and failure messages work on plain std::string.
std::string U(const wxString& text) {
    return std::string(text.utf8_str());
}

// Screen coordinates, as the mouse simulator expects. For a window at 100, 50 of size 80 by 20 the
// result is 140, 60.
wxPoint CentreOf(const wxWindow& window) {
    const wxRect rect = window.GetScreenRect();
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// Sets up a full installation with its own medical object registry and access controller, so that
// each test opens a fresh phantom and drives one dialog with simulated mouse input.
class DialogsOnScreen : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        // The tests move the real pointer and read pixels off the screen. The skip returns before
        // m_Shown is set, which tells TearDown that there is nothing to undo.
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        SkinTesting::UseSkin();
        m_Shown = true;
        // The tokens stand for the registry's installation as the medical object service and are
        // released in TearDown, after the registry has been emptied.
        m_Tokens.Add(VeloCore::Services::MedicalObjects().Install(&m_Registry));
        VeloCore::AccessController::DestroyInstance();
        // The third flag is the stand-alone one: it is false here, and the test of the stand-alone
        // copy starts the controller again with true.
        VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
    }
    // GoogleTest calls this even after a skipped SetUp, hence the check of m_Shown. The dialog
    // goes first, then the objects and the data source it was showing, and the installation last.
    void TearDown() override {
        if (!m_Shown)
            return;
        if (m_Dialog != nullptr)
            m_Dialog->Destroy();
        // Destroy on a top-level window only queues the deletion. Running the event loop here
        // carries it out while the registry and the data source are still there.
        PumpEvents(50);
        m_Registry.Clear();
        IOWrapperManager::Instance().Release();
        m_Tokens.Release();
        VeloCore::AccessController::DestroyInstance();
        ViewerInstallation::TearDown();
    }

    // The phantom's data source and its description registered as the 3D volume under its identifier.
    wxString OpenPhantom() {
        const std::string file = WritePhantom(File("patient"));
        int32_t mode = IOWrapperManager::FileSystem;
        EXPECT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(file), "Lumetra", "3.5.7.0"));
        const wxString volume = IOWrapperManager::Instance().GetWrapper()->GetVolumeUID();
        // The registry's factory makes VeloMedicalObject3D objects, so the cast succeeds for an
        // object created here.
        auto* object = dynamic_cast<VeloMedicalObject3D*>(m_Registry.GetOrCreate(volume, 1));
        EXPECT_NE(object, nullptr);
        IOWrapper::FileNameList files;
        IOWrapperManager::Instance().GetWrapper()->GetVolumeFileNames(files);
        std::vector<std::string> paths;
        for (const wxFileName& name : files)
            paths.push_back(U(name.GetFullPath()));
        // The reader takes plain UTF-8 paths, while the data source lists wxFileName objects,
        // hence the conversion above.
        EXPECT_TRUE(VeloCore::DCMReader().Load(object, paths));
        return volume;
    }
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns the identifier.
    wxString MakeAnalysis(const wxString& volume, const char* name, const char* comment) {
        wxString uid, error;
        EXPECT_TRUE(CreateAnalysis(volume, name, comment, uid, error)) << U(error);
        return uid;
    }
    // The volume is set before the dialog is shown, so the list or message is already chosen when
    // the window first appears. The size is fixed to keep the layout, and with it the pixel
    // checks, the same from run to run.
    void Show(const wxString& volume) {
        m_Dialog = new AnalysesDialog(nullptr, wxID_ANY, "Patient Analyses", wxDefaultPosition, wxSize(520, 420));
        m_Dialog->SetVolume(volume);
        m_Dialog->Centre();
        m_Dialog->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return m_Dialog->IsShownOnScreen(); }));
        // Being shown does not mean being painted; the extra time lets the contents be drawn
        // before a screenshot or a click.
        PumpEvents(300);
    }
    // The simulated input travels through the X server and reaches the window only when events are
    // pumped. The pump between the move and the click lets the button notice the pointer first.
    void ClickOn(wxWindow* window) {
        ASSERT_NE(window, nullptr);
        m_Input.MouseMove(CentreOf(*window));
        PumpEvents(80);
        m_Input.MouseClick();
        PumpEvents(200);
    }
    // The picture's origin is the dialog's top left corner on screen, so a control's area in it is
    // its screen position minus the dialog's.
    wxImage Shoot(const std::string& name) {
        const wxImage shot = OrvaneTest::GrabScreen(m_Dialog->GetScreenRect());
        OrvaneTest::SaveScreenshot(shot, name);
        return shot;
    }

    VeloMedicalObjectRegistry m_Registry{[] { return std::make_unique<VeloMedicalObject3D>(); }};
    Orvane::ServiceTokens m_Tokens;
    bool m_Shown = false;
    // A plain pointer, because wxWidgets deletes the window itself once Destroy has been called.
    AnalysesDialog* m_Dialog = nullptr;
    wxUIActionSimulator m_Input;
};

TEST_F(DialogsOnScreen, TheAnalysesAreListedTheCurrentOneWithoutRemoveAndOkNeedsASelection) {
    const wxString volume = OpenPhantom();
    const wxString first = MakeAnalysis(volume, "First", "The first one");
    const wxString second = MakeAnalysis(volume, "Second", "Another");
    // The second analysis is made current, so being current cannot be confused with being first in
    // the list.
    ASSERT_TRUE(SetDefaultAnalysis(second));
    Show(volume);
    EXPECT_EQ(m_Dialog->GetMode(), AnalysesDialog::List);
    ASSERT_EQ(m_Dialog->GetList()->GetItemCount(), 2);
    Velo::ContextItem* current = nullptr;
    Velo::ContextItem* other = nullptr;
    // The conditional yields the variable itself, so each row is stored in one of the two
    // pointers. Both being set afterwards proves that exactly one of the two rows is current.
    for (int i = 0; i < 2; ++i)
        (m_Dialog->GetItem(i)->IsCurrent() ? current : other) = m_Dialog->GetItem(i);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(current->GetAnalysisId(), second);
    EXPECT_EQ(U(current->GetAnalysisName()), "Second");
    EXPECT_FALSE(current->GetRemoveButton()->IsShown()) << "the current analysis has no Remove";
    EXPECT_TRUE(other->GetRemoveButton()->IsShown());
    // Nothing selected: neither OK nor Edit.
    m_Dialog->GetList()->DeselectAll();
    PumpEvents(100);
    EXPECT_FALSE(m_Dialog->GetOkButton()->IsEnabled());
    EXPECT_FALSE(m_Dialog->GetEditButton()->IsEnabled());
    EXPECT_TRUE(m_Dialog->GetCreateButton()->IsEnabled());
    // Taken while nothing is selected; the counts of row grey and white at the end of the test use
    // this same picture.
    const wxImage shot = Shoot("analyses-dialog-list");
    // The disabled Edit and OK still say what they are: their greyed labels stand out from their art,
    // where they had shown blank.
    const wxPoint dialogAt = m_Dialog->GetScreenPosition();
    for (Velo::ContextItem* row : {current, other})
        EXPECT_EQ(row->GetDateLabel()->GetForegroundColour(), wxColour(128, 128, 128)) << "grey on the dark row";
    for (wxWindow* button : {static_cast<wxWindow*>(m_Dialog->GetEditButton()),
                             static_cast<wxWindow*>(m_Dialog->GetOkButton())}) {
        // The button's screen position is shifted into the picture's coordinates before any pixel
        // is read.
        const wxRect area(button->GetScreenPosition() - dialogAt, button->GetSize());
        // The art's own colour is sampled 3 pixels inside the left edge, at half height, beside
        // the label and not on it.
        const wxColour art = SkinTesting::PixelOf(shot, area.x + 3, area.y + area.height / 2);
        // The deflated area leaves out the button's border, which would otherwise count as
        // standing out from the art.
        EXPECT_GT(SkinTesting::PixelsStandingOut(shot, area.Deflate(4, 2), art, 3.0), 10)
            << "no label on the disabled " << U(button->GetLabel());
    }
    // A click on a row's name selects it: OK and Edit come.
    ClickOn(other->GetNameLabel());
    EXPECT_TRUE(PumpEventsUntil([this] { return m_Dialog->GetOkButton()->IsEnabled(); }));
    // The clicked row is the one that is not current, so the selection is shown to follow the
    // click and not the default analysis.
    EXPECT_EQ(m_Dialog->GetSelectedAnalysis(), first);
    EXPECT_TRUE(m_Dialog->GetEditButton()->IsEnabled());
    // The selected row's date reads on its blue as its name does; its grey had all but vanished there.
    ASSERT_TRUE(PumpEventsUntil([&] { return other->IsSelected(); }));
    PumpEvents(200);
    const wxImage selected = Shoot("analyses-dialog-selected");
    const wxRect date(other->GetDateLabel()->GetScreenPosition() - dialogAt, other->GetDateLabel()->GetSize());
    // The selection colour is read from the row and not written down here; the next check only
    // requires that it differs from the grey of an unselected row.
    const wxColour blue = other->GetBackgroundColour();
    EXPECT_NE(blue, wxColour(38, 38, 38)) << "the selected row's colour";
    EXPECT_GT(SkinTesting::PixelsStandingOut(selected, date, blue, 3.0), 20) << "the selected row's date unread";
    // The rows' dark grey and the white name on the dark skin.
    int rowGrey = 0, white = 0;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            // The grey has to match exactly, as it is a flat fill, while white is tested by a
            // threshold because the edges of letters are blended.
            rowGrey += r == 38 && g == 38 && b == 38 ? 1 : 0;
            white += r > 220 && g > 220 && b > 220 ? 1 : 0;
        }
    EXPECT_GT(rowGrey, 2000) << "no row";
    EXPECT_GT(white, 50) << "no text";
    ClickOn(m_Dialog->GetOkButton());
    EXPECT_FALSE(m_Dialog->IsShown()) << "OK ends it";
}

// The rows show the names as the user wrote them, an "&" included (no mnemonic of the label), and a name
// longer than its row ends in an ellipsis before the date, not cut off at the row's edge with the date
// pushed out of sight.
TEST_F(DialogsOnScreen, NamesShowAsWrittenAndALongNameEndsInAnEllipsisBeforeTheDate) {
    const wxString volume = OpenPhantom();
    // M is among the widest letters, and sixty of them are far wider than a row of the 520 pixel
    // dialog.
    const std::string longName(60, 'M');
    const std::vector<std::string> names = {"Plan 1/2 <upper> & \"lower\"", "A && B", "&Mnemonic", longName};
    wxString made;
    for (const std::string& name : names)
        made = MakeAnalysis(volume, name.c_str(), "comment & more");
    // After the loop, made holds the last analysis, the one with the long name, so the long row is
    // the current one and has no Remove button.
    ASSERT_TRUE(SetDefaultAnalysis(made));
    Show(volume);
    ASSERT_EQ(m_Dialog->GetList()->GetItemCount(), static_cast<int>(names.size()));
    Velo::ContextItem* longest = nullptr;
    for (int i = 0; i < m_Dialog->GetList()->GetItemCount(); ++i) {
        Velo::ContextItem* item = m_Dialog->GetItem(i);
        const std::string name = U(item->GetAnalysisName());
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        // GetLabelText strips mnemonics, so "&Mnemonic" comes back whole only if the row escaped
        // its "&" when it set the label. A label set raw would give "Mnemonic", and "A && B" would
        // give "A & B".
        EXPECT_EQ(U(item->GetNameLabel()->GetLabelText()), name) << "the row shows another name";
        if (name == longName)
            longest = item;
    }
    ASSERT_NE(longest, nullptr);
    const wxRect nameRect = longest->GetNameLabel()->GetScreenRect();
    const wxRect dateRect = longest->GetDateLabel()->GetScreenRect();
    EXPECT_LE(nameRect.GetRight(), dateRect.GetLeft()) << "the name runs into the date";
    EXPECT_TRUE(m_Dialog->GetScreenRect().Contains(dateRect)) << "the date is pushed out of the dialog";
    // The label is narrower than its full text would need, which shows that the text was shortened
    // and not merely given a wide row.
    EXPECT_LT(nameRect.width, longest->GetNameLabel()->GetTextExtent(longName).x) << "the name is not cut";
    Shoot("analyses-dialog-names");
    // The ellipsis: at the end of the drawn text only dots on the baseline, where the cut-off letters
    // would fill the text's whole height.
    const wxImage label = OrvaneTest::GrabScreen(nameRect);
    // The starting values lie outside the picture, so the first bright pixel sets all three.
    // Without one, bottom stays -1 and top stays at the height, and the check below stops the
    // test.
    int top = label.GetHeight(), bottom = -1, right = -1;
    for (int y = 0; y < label.GetHeight(); ++y)
        for (int x = 0; x < label.GetWidth(); ++x)
            if (label.GetRed(x, y) > 160 && label.GetGreen(x, y) > 160 && label.GetBlue(x, y) > 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    ASSERT_GE(bottom, top) << "no text";
    // Counts bright pixels in the upper half of the text over its last nine columns. With ink from
    // row 4 to row 14 that is rows 4 to 8, where the dots of an ellipsis have nothing and a cut M
    // would leave its stems.
    int upperEnd = 0;
    for (int y = top; y < top + (bottom - top) / 2; ++y)
        for (int x = std::max(0, right - 8); x <= right; ++x)
            upperEnd +=
                label.GetRed(x, y) > 160 && label.GetGreen(x, y) > 160 && label.GetBlue(x, y) > 160 ? 1 : 0;
    EXPECT_EQ(upperEnd, 0) << "the name's end is no ellipsis";
}

TEST_F(DialogsOnScreen, CreateAndEditStoreTheirAnalysisAndCancelInTheEditorKeepsIt) {
    const wxString volume = OpenPhantom();
    const wxString first = MakeAnalysis(volume, "First", "Comment");
    ASSERT_TRUE(SetDefaultAnalysis(first));
    Show(volume);
    ClickOn(m_Dialog->GetCreateButton());
    ASSERT_EQ(m_Dialog->GetMode(), AnalysesDialog::Create);
    // The editor opens with these texts filled in, and only the name is replaced below.
    EXPECT_EQ(U(m_Dialog->GetNameField()->GetValue()), "Analysis");
    EXPECT_EQ(U(m_Dialog->GetCommentField()->GetValue()), "No Comment");
    Shoot("analyses-dialog-create");
    m_Dialog->GetNameField()->SetValue("Made here");
    ClickOn(m_Dialog->GetOkButton());
    // OK in the editor stores the analysis and returns to the list; it closes the dialog only from
    // the list itself.
    ASSERT_EQ(m_Dialog->GetMode(), AnalysesDialog::List);
    ASSERT_EQ(m_Dialog->GetList()->GetItemCount(), 2);
    // The data source is asked as well as the list, since a new row alone would not prove that
    // anything was stored.
    std::vector<wxString> stored;
    ASSERT_TRUE(GetAnalysisList(stored));
    EXPECT_EQ(stored.size(), 2u);
    Velo::ContextItem* made = m_Dialog->GetItem(1);
    EXPECT_EQ(U(made->GetAnalysisName()), "Made here");
    // Creating an analysis does not make it the current one.
    EXPECT_FALSE(made->IsCurrent());

    // Renamed through the editor.
    ClickOn(made->GetNameLabel());
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Dialog->GetEditButton()->IsEnabled(); }));
    ClickOn(m_Dialog->GetEditButton());
    ASSERT_EQ(m_Dialog->GetMode(), AnalysesDialog::Edit);
    EXPECT_EQ(U(m_Dialog->GetNameField()->GetValue()), "Made here");
    // The text is changed before Cancel, so the stored name staying "Made here" shows that the
    // edit was thrown away.
    m_Dialog->GetNameField()->SetValue("Renamed");
    ClickOn(m_Dialog->GetCancelButton());
    EXPECT_EQ(m_Dialog->GetMode(), AnalysesDialog::List) << "cancel in the editor goes back to the list";
    wxString name, comment;
    wxDateTime date;
    ASSERT_TRUE(GetAnalysisInfo(made->GetAnalysisId(), name, comment, date));
    EXPECT_EQ(U(name), "Made here") << "nothing was saved";
    // No row is clicked again first: the selection has to survive the cancelled edit for Edit to
    // be enabled here.
    ClickOn(m_Dialog->GetEditButton());
    m_Dialog->GetNameField()->SetValue("Renamed");
    ClickOn(m_Dialog->GetOkButton());
    EXPECT_EQ(m_Dialog->GetMode(), AnalysesDialog::List);
    ASSERT_TRUE(GetAnalysisInfo(made->GetAnalysisId(), name, comment, date));
    EXPECT_EQ(U(name), "Renamed");
    // The row pointer was taken before the rename and is read again here, so this relies on the
    // dialog updating the same item and not building a new one.
    EXPECT_EQ(U(made->GetAnalysisName()), "Renamed");
}

TEST_F(DialogsOnScreen, AStandAloneCopyNeitherCreatesNorEdits) {
    // Replaces the controller from SetUp before the dialog exists, so the dialog sees the
    // stand-alone mode from its start.
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(false, 0, true, false, false);
    ASSERT_TRUE(VeloCore::AccessController::GetInstance().IsStandAlone());
    const wxString volume = OpenPhantom();
    ASSERT_TRUE(SetDefaultAnalysis(MakeAnalysis(volume, "First", "Comment")));
    MakeAnalysis(volume, "Second", "Comment");
    Show(volume);
    // A row is selected and OK enabled first, so a missing selection cannot be the reason why Edit
    // stays disabled.
    ClickOn(m_Dialog->GetItem(1)->GetNameLabel());
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Dialog->GetOkButton()->IsEnabled(); }));
    EXPECT_FALSE(m_Dialog->GetCreateButton()->IsEnabled());
    EXPECT_FALSE(m_Dialog->GetEditButton()->IsEnabled());
}

// The files of the patient folder's tree.
std::set<std::string> FilesBelow(const std::string& folder) {
    // Folders are left out, and a set makes the comparison of two snapshots a simple lookup.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(entry.path().string());
    return files;
}

// The data source cannot delete the analysis's file when its Remove is clicked (a folder stands where
// the file was): the row stays and the dialog says it could not remove it.
TEST_F(DialogsOnScreen, ARemovalTheDataSourceRefusesKeepsTheRowAndSaysSo) {
    const wxString volume = OpenPhantom();
    // Making this one current leaves rows 1 and 2 as the ones with a Remove button.
    ASSERT_TRUE(SetDefaultAnalysis(MakeAnalysis(volume, "Current", "Comment")));
    const wxString removed = MakeAnalysis(volume, "Other", "Comment");
    // The snapshot is taken after "Other" and before "Kept", so a file found only in the later
    // listing belongs to "Kept".
    const std::set<std::string> before = FilesBelow(File("patient"));
    const wxString kept = MakeAnalysis(volume, "Kept", "Comment");
    std::string keptFile;
    for (const std::string& file : FilesBelow(File("patient")))
        if (before.count(file) == 0)
            keptFile = file;
    ASSERT_FALSE(keptFile.empty());
    Show(volume);
    ASSERT_EQ(m_Dialog->GetList()->GetItemCount(), 3);
    // A removal the data source does: the row goes.
    ClickOn(m_Dialog->GetItem(1)->GetRemoveButton());
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Dialog->GetList()->GetItemCount() == 2; }));
    std::vector<wxString> stored;
    ASSERT_TRUE(GetAnalysisList(stored));
    // The row's disappearance is not enough; the data source must no longer list the identifier
    // either.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), removed), 0);
    // One it refuses: the analysis went behind the dialog's back.
    Velo::ContextItem* row = m_Dialog->GetItem(1);
    // Removing "Other" moved "Kept" up from row 2 to row 1. The check makes sure that the file
    // replaced below belongs to the row being clicked.
    ASSERT_EQ(row->GetAnalysisId(), kept);
    std::filesystem::remove(keptFile);
    // The folder gets a child because an empty one could still be deleted by a plain remove,
    // whereas a folder with contents cannot.
    std::filesystem::create_directories(keptFile + "/inside");
    ClickOn(row->GetRemoveButton());
    EXPECT_EQ(m_Dialog->GetList()->GetItemCount(), 2) << "the row stays";
    EXPECT_EQ(m_Dialog->GetMode(), AnalysesDialog::Message);
    EXPECT_EQ(U(m_Dialog->GetMessageText()), "Impossible to remove the analysis.");
    Shoot("analyses-dialog-refused-removal");
    // With rows left, OK on the message returns to the list; in the test without analyses the same
    // button closes the dialog.
    ClickOn(m_Dialog->GetOkButton());
    EXPECT_EQ(m_Dialog->GetMode(), AnalysesDialog::List) << "OK goes back to the list";
}

TEST_F(DialogsOnScreen, AVolumeWithoutAnalysesShowsTheMessageAndOkEndsWithoutSelection) {
    const wxString volume = OpenPhantom();
    // The volume is opened but no analysis is made for it, which is what brings up the message in
    // place of the list.
    Show(volume);
    EXPECT_EQ(m_Dialog->GetMode(), AnalysesDialog::Message);
    EXPECT_EQ(U(m_Dialog->GetMessageText()), "Impossible to open an analysis : Can't create or load analysis.");
    // There is no list to return to, so OK is the one way on that the message offers.
    EXPECT_FALSE(m_Dialog->GetCancelButton()->IsEnabled());
    const wxImage shot = Shoot("analyses-dialog-none");
    // Counts strongly red pixels as a sign that the message was drawn in its warning colour,
    // without depending on the font or the exact shade.
    int red = 0;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x)
            red += shot.GetRed(x, y) > 150 && shot.GetGreen(x, y) < 90 && shot.GetBlue(x, y) < 90 ? 1 : 0;
    EXPECT_GT(red, 40) << "no red message";
    ClickOn(m_Dialog->GetOkButton());
    EXPECT_FALSE(m_Dialog->IsShown()) << "OK ends it";
    // The dialog can be closed by OK and still have no selection, so the caller has to expect an
    // empty identifier.
    EXPECT_TRUE(m_Dialog->GetSelectedAnalysis().empty());
}

// The patient information dialog places the record's texts; the warning icon comes only with a
// warning.
TEST_F(DialogsOnScreen, ThePatientInformationShowsItsWarningIconOnlyWithAWarning) {
    for (const bool warned : {false, true}) {
        // Names the pass in any failure message, since both passes run the same checks.
        SCOPED_TRACE(warned);
        VeloCore::PatientInfoRecord record;
        // Puts every field into its initial state first, so that only the texts set below differ
        // from it.
        VeloCore::ResetPatientInfoRecord(record);
        record.doctor = "Dr. Who";
        record.voxelSize = "0.2 x 0.2 x 0.2 mm";
        if (warned)
            record.warnings = "Invalid patient orientation\n";
        // Kept apart from m_Dialog, which is of another type; each pass therefore destroys its own
        // dialog at the end.
        auto* dialog = new Velo::PatientInformationDialog(nullptr, wxID_ANY, "Patient information");
        dialog->SetData(record);
        dialog->Centre();
        dialog->Show();
        ASSERT_TRUE(PumpEventsUntil([dialog] { return dialog->IsShownOnScreen(); }));
        PumpEvents(300);
        // Labels are addressed by position: 0 is the doctor and 5 the voxel size.
        EXPECT_EQ(U(dialog->GetValueLabel(0)->GetLabel()), "Dr. Who");
        EXPECT_EQ(U(dialog->GetValueLabel(5)->GetLabel()), "0.2 x 0.2 x 0.2 mm");
        EXPECT_EQ(dialog->GetWarningIcon()->IsShown(), warned);
        const wxImage shot = OrvaneTest::GrabScreen(dialog->GetScreenRect());
        OrvaneTest::SaveScreenshot(shot, warned ? "patient-information-warning" : "patient-information");
        int red = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                red += shot.GetRed(x, y) > 150 && shot.GetGreen(x, y) < 90 && shot.GetBlue(x, y) < 90 ? 1 : 0;
        // The two limits, above 30 and below 5, leave a gap, so a few stray reddish pixels do not
        // decide the result.
        if (warned)
            EXPECT_GT(red, 30) << "the red warning";
        else
            EXPECT_LT(red, 5) << "no warning row";
        wxUIActionSimulator input;
        input.MouseMove(CentreOf(*dialog->FindWindow(wxID_OK)));
        PumpEvents(80);
        input.MouseClick();
        EXPECT_TRUE(PumpEventsUntil([dialog] { return !dialog->IsShown(); })) << "OK closes it";
        dialog->Destroy();
        // Lets the queued deletion happen, so the first dialog is gone from the screen before the
        // second pass takes its picture.
        PumpEvents(50);
    }
}

} // namespace
