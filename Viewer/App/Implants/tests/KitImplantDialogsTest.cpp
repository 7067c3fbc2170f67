// The view's implant request through the dialogs the program's main installs: the real implant dialog
// opens over the top window at 0.8 of its size on the process's implant manager, and its OK creates
// or replaces the implant chosen in its list on the view's canvas (a recording one); the real library
// wizard opens over its parent on the same manager.
#include "App/Implants/KitImplantDialogs.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"

#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Dialogs/KitImplantDialog.h"
#include "ImplantGuiTesting.h"
#include "NotificationTestSupport.h"
#include "Panels/ImplantInfoPanel.h"
#include "Panels/ImplantLibraryPanel.h"
#include "Panels/wxImplantListEx.h"
#include "Visualization/Context/VisuContext.h"
#include "Wizard/OptionsPanel.h"
#include "Wizard/wxImplantLibraryWizardDialog.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/IDataImporter.h"

#include <wx/app.h>
#include <wx/frame.h>

using ImplantGuiTest::Click;
using ImplantGuiTest::ClickAt;
using ImplantGuiTest::ModalAnswers;
using ImplantGuiTest::Model;
using ImplantGuiTest::WhenShown;

namespace {

using Events = std::vector<std::string>;

// The implants the view asks its canvas for; a placed implant reads as `placed`.
class ImplantCanvas : public VeloCanvas3D {
public:
    ImplantCanvas(wxWindow* parent, Events& events) : VeloCanvas3D(parent), m_Events(events) {}
    Visualization::ImplantDescription placed;
    // The last implant created or replaced, whole.
    Visualization::ImplantDescription last;

    // The event is recorded before the copy is kept, and true tells the view that the implant was
    // placed.
    bool CreateImplant(const Visualization::ImplantDescription& implant) override {
        m_Events.push_back("create:" + Describe(implant.info));
        last = implant;
        return true;
    }
    // The id goes into the event, so a test sees which placed implant the view meant: id 3 with
    // model B gives "replace:3:Maker/Line/B 12".
    bool ReplaceImplant(int id, const Visualization::ImplantDescription& implant) override {
        m_Events.push_back("replace:" + std::to_string(id) + ":" + Describe(implant.info));
        last = implant;
        return true;
    }
    // The id is ignored: whichever implant the view asks about, it gets the one the test prepared.
    bool GetImplantInfo(int, Visualization::ImplantDescription& implant) override {
        implant = placed;
        return true;
    }

private:
    // Names joined by slashes, then the length cut to a whole number, so 12.0 reads as "12" and
    // the expected strings need no decimals.
    static std::string Describe(const ImplantInfo& implant) {
        return implant.manufacturerName + "/" + implant.brandName + "/" + implant.modelName + " " +
               std::to_string(static_cast<int>(implant.length));
    }
    // A reference to the fixture's list, which must outlive the canvas.
    Events& m_Events;
};

// Sets up a real view on a recording canvas, with the real dialogs installed and a library of two
// models. A test queues its answers first and then calls the view, because the call blocks in the
// modal dialog until those answers close it. What the view did is then read from the events and
// from the canvas's last implant.
class ViewImplantRequest : public ImplantGuiTest::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // The base may skip the test, and TearDown still runs afterwards, so the members must be
        // fit for it in their initial state.
        if (IsSkipped())
            return;
        ImplantLibrary::CImplantManager& library = ImplantLibrary::CImplantManager::GetInstance();
        // The models differ in length as well as in name, so an event shows both which row was
        // taken and that its data came along.
        for (const auto& model : {Model("Maker", "Line", "A", 10.0), Model("Maker", "Line", "B", 12.0)})
            ASSERT_TRUE(library.AddImplant(model));
        // As the program's main does.
        m_Installed = Velo::Services::ImplantDialogs().Install(&m_Dialogs);
        // Odd sizes show how 0.8 is rounded: 1001 gives 800.8 and 751 gives 600.8, and the
        // expected 800 by 600 holds only if the fraction is cut off.
        m_Frame = new wxFrame(nullptr, wxID_ANY, "viewer", wxPoint(0, 0), wxSize(1001, 751));
        // The implant dialog takes its size from the application's top window, so the frame has to
        // be that window.
        wxTheApp->SetTopWindow(m_Frame);
        // A child of the frame, which owns it as wxWidgets does with child windows; the fixture
        // keeps a plain pointer.
        canvas = new ImplantCanvas(m_Frame, events);
        view = std::make_unique<VeloView3D>(m_Frame, nullptr, canvas, 0);
        VeloCore::AppManager::GetInstance().SetAppManager(&appManager);
        ShowFrame(200);
    }
    void TearDown() override {
        // The process-wide pointers to the fixture's application manager and frame are cleared
        // here, before those objects go away. The view is released before the base's clean-up, and
        // the dialogs are uninstalled while m_Dialogs still exists.
        VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
        view.reset();
        wxTheApp->SetTopWindow(nullptr);
        LibraryTest::TearDown();
        m_Installed.Release();
        VisuContext::DestroyInstance();
    }
    // Only the id matters to these tests: -1 leads the view to create an implant, while 2, 3 and 5
    // lead it to replace the one with that id.
    static VeloParamImplant Implant(int id) {
        VeloParamImplant implant;
        implant.m_Id = id;
        return implant;
    }
    // Clicks the text of the list's row of the model in the shown implant dialog.
    ModalAnswers::Step ChooseRow(const std::string& model) {
        // The returned step runs later, inside the dialog's modal loop. It holds its own copy of
        // the model name but reaches the fixture through this.
        return [model, this](wxDialog* shown) {
            auto* kit = dynamic_cast<ImplantLibrary::KitImplantDialog*>(shown);
            if (kit == nullptr) {
                // ADD_FAILURE with a return, because the ASSERT macros work only in functions that
                // return nothing.
                ADD_FAILURE() << "not the implant dialog";
                return true;
            }
            // Taken while the dialog is open, since the dialog is gone once the view's request has
            // returned.
            dialogSize = kit->GetSize();
            ImplantLibrary::wxImplantListEx& list = *kit->GetLibraryPanel()->GetList();
            // A model that is not listed causes no click and no failure here; the test's expected
            // event then shows the wrong implant.
            for (long row = 0; row < list.GetItemCount(); ++row)
                if (list.GetImplant(row)->m_Description.m_ModelName == model)
                    ClickAt(ImplantGuiTest::RowPoint(list, row, false));
            // The click has to be handled and the panels repainted before the screen is grabbed.
            OrvaneTest::PumpEvents(300);
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(kit->GetScreenRect()), "view-implant-dialog");
            // Beside the list, the chosen implant's information in white.
            const wxRect info = kit->GetInfoPanel()->GetScreenRect();
            EXPECT_GT(info.width, 150) << "the list leaves room for the information";
            EXPECT_TRUE(kit->GetScreenRect().Contains(info));
            const wxImage picture = OrvaneTest::GrabScreen(info);
            int white = 0;
            // A pixel counts only when all three channels exceed 200, so light text passes while a
            // strongly coloured or dark background does not.
            for (int y = 0; y < picture.GetHeight(); ++y)
                for (int x = 0; x < picture.GetWidth(); ++x)
                    white += picture.GetRed(x, y) > 200 && picture.GetGreen(x, y) > 200 && picture.GetBlue(x, y) > 200;
            EXPECT_GT(white, 100);
            return true;
        };
    }

    // Declared before the token that installs it, so it is destroyed after it.
    KitImplantDialogs m_Dialogs;
    Orvane::ServiceToken m_Installed;
    // Must stand before appManager, which is initialised with it. The canvas writes to the same
    // list.
    Events events;
    NotificationTest::RecordingManager appManager{events};
    ImplantCanvas* canvas = nullptr;
    std::unique_ptr<VeloView3D> view;
    wxSize dialogSize;
};

TEST_F(ViewImplantRequest, OkCreatesTheImplantChosenInTheList) {
    // The steps run in this order: wait for the dialog, click row B, press OK.
    ModalAnswers answers({WhenShown(), ChooseRow("B"), Click(wxID_OK)});
    const VeloParamImplant implant = Implant(-1);
    view->OnImplant(&implant, true);
    EXPECT_TRUE(answers.Finished());
    // Comparing the whole list also rules out a second creation or a replacement.
    EXPECT_EQ(std::vector<std::string>{"create:Maker/Line/B 12"}, events);
    EXPECT_EQ(wxSize(800, 600), dialogSize) << "0.8 of the top window";
    EXPECT_TRUE(answers.MessageDialogs().empty());
}

TEST_F(ViewImplantRequest, APlacedImplantIsPreselectedAndReplacedWithTheChoice) {
    // Only the names are given. The 12 in the expected event therefore comes from the library's
    // model, matched by maker, brand and model.
    canvas->placed.info.manufacturerName = "Maker";
    canvas->placed.info.brandName = "Line";
    canvas->placed.info.modelName = "B";
    // No row is clicked, and B is not the first one, so getting B back proves the preselection.
    ModalAnswers answers({WhenShown(), Click(wxID_OK)});
    const VeloParamImplant implant = Implant(3);
    view->OnImplant(&implant, true);
    EXPECT_TRUE(answers.Finished());
    EXPECT_EQ(std::vector<std::string>{"replace:3:Maker/Line/B 12"}, events) << "the placed implant kept";
    EXPECT_TRUE(answers.MessageDialogs().empty());
}

TEST_F(ViewImplantRequest, APlacedImplantNotInTheLibraryIsToldOfAndTheFirstRowTaken) {
    // No library model has these names, so there is nothing to preselect.
    canvas->placed.info.manufacturerName = "Other";
    canvas->placed.info.modelName = "Gone";
    // The warning needs no step of its own here: it is looked up afterwards among the message
    // dialogs the answers recorded.
    ModalAnswers answers({WhenShown(), Click(wxID_OK)});
    const VeloParamImplant implant = Implant(5);
    view->OnImplant(&implant, true);
    ASSERT_EQ(1u, answers.MessageDialogs().size());
    EXPECT_EQ("Warning", answers.MessageDialogs()[0].title);
    // OK without a click takes model A, the first row, yet still replaces the implant with id 5.
    EXPECT_EQ(std::vector<std::string>{"replace:5:Maker/Line/A 10"}, events);
}

// A catalogue model with its abutment: the implant the view places carries the abutment the catalogue
// gives it (which its restorative space stands on and the analysis stores), not an empty one.
TEST_F(ViewImplantRequest, TheChosenImplantIsPlacedWithItsCataloguesAbutment) {
    // The import adds model C to the two the fixture made. Its base length of 3 differs from its
    // diameters of 4, so a mix-up of the two would show, and the 11 in the events comes from the
    // attribute spelled "lenght".
    ASSERT_TRUE(ImplantLibrary::CImplantManager::GetInstance().ImportCatalog(
        R"(<?xml version="1.0" encoding="UTF-8"?>
<vantel type="implantlibrary" version="1.0" issystem="1">
 <manufacturer name="Acme" version="1">
  <brand name="Alpha">
   <implant name="C" upperdiameter="4" lowerdiameter="3.5" lenght="11" model="" version="1" status="new" with_abutment="1">
    <abutmentdata mode="straight" basediameter="4" baselength="3" outputangle="0" outputlength="0" outputdiameter="4" axisangle="0"/>
   </implant>
  </brand>
 </manufacturer>
</vantel>)"));
    ModalAnswers answers({WhenShown(), ChooseRow("C"), Click(wxID_OK)});
    const VeloParamImplant implant = Implant(-1);
    view->OnImplant(&implant, true);
    EXPECT_TRUE(answers.Finished());
    EXPECT_EQ(std::vector<std::string>{"create:Acme/Alpha/C 11"}, events);
    // The catalogue's word "straight" arrives as mode 1.
    EXPECT_EQ(1, canvas->last.abutment.mode) << "straight";
    EXPECT_EQ(3.0, canvas->last.abutment.baseLength);

    // Replacing a placed implant by that model gives it the model's abutment too.
    events.clear();
    // The placed implant is C again but with its abutment emptied, so the 3.0 expected below
    // cannot have come from the placed one.
    canvas->placed = canvas->last;
    canvas->placed.abutment = {};
    ModalAnswers again({WhenShown(), ChooseRow("C"), Click(wxID_OK)});
    const VeloParamImplant placed = Implant(2);
    view->OnImplant(&placed, true);
    EXPECT_TRUE(again.Finished());
    // This check also supports the next one: last still holds the first run's abutment until
    // ReplaceImplant overwrites it, and the event proves that it did.
    EXPECT_EQ(std::vector<std::string>{"replace:2:Acme/Alpha/C 11"}, events);
    EXPECT_EQ(3.0, canvas->last.abutment.baseLength);
}

TEST_F(ViewImplantRequest, CancelPlacesNothing) {
    ModalAnswers answers({WhenShown(), Click(wxID_CANCEL)});
    const VeloParamImplant implant = Implant(-1);
    view->OnImplant(&implant, true);
    EXPECT_TRUE(answers.Finished());
    // Neither a creation nor a replacement may have reached the canvas.
    EXPECT_TRUE(events.empty());
}

} // namespace

// The main frame's update button and the view's request to manage the library both come here.
TEST_F(ViewImplantRequest, TheLibraryWizardOpensOverTheParentOnTheProcesssManager) {
    // Filled from inside the modal loop and checked after it, because the wizard is given up
    // before ShowImplantLibraryWizard returns.
    std::string name, title;
    wxWindow* parent = nullptr;
    int selected = -1;
    ModalAnswers answers({WhenShown(),
                          [&](wxDialog* shown) {
                              auto* wizard = dynamic_cast<ImplantLibrary::wxImplantLibraryWizardDialog*>(shown);
                              if (wizard == nullptr) {
                                  ADD_FAILURE() << "not the library wizard";
                                  return true;
                              }
                              name = wizard->GetName().utf8_string();
                              title = wizard->GetTitle().utf8_string();
                              parent = wizard->GetParent();
                              selected = wizard->GetOptionsPage()->GetSelectedOption();
                              OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wizard->GetScreenRect()),
                                                         "view-library-wizard");
                              return true;
                          },
                          Click(wxID_CANCEL)});
    // False would also come back with no dialogs installed; the finished answers and the recorded
    // name show that the wizard really opened.
    EXPECT_FALSE(ShowImplantLibraryWizard(m_Frame)) << "cancelled";
    EXPECT_TRUE(answers.Finished());
    EXPECT_EQ("WizardDialog", name);
    EXPECT_EQ("Implants Library Update", title);
    // The parent is compared by address only, and the frame is still alive at this point.
    EXPECT_EQ(m_Frame, parent);
    EXPECT_EQ(ImplantLibrary::OptionsPanel::Import, selected) << "bound to the manager, which may write";
}
