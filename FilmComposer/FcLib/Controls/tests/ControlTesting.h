#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/artprov.h>
#include <wx/image.h>

#include "Art/ArtProvider.h"
#include "FcLib/Controls/ControlDialogs.h"
#include "FcLib/Controls/CtrlFrame.h"
#include "FcLib/Controls/IUserMessage.h"
#include "FcLib/Data/DataObserver.h"
#include "FcLib/Document/FCArtProvider.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcTesting.h"
#include "GuiTest.h"

namespace FcControlTest {

// Cases whose controls take their pictures from the suite's and the film composer's art, pushed as
// the program pushes them.
class ArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The controls' art and fonts come from the toolkit's display connection, which a busy run of
        // many tests on one X server does not always get: without it they skip, as the drawing tests do.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display: the toolkit cannot make the controls' art";
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        wxArtProvider::Push(m_Suite = new VantelGUIFramework::Managers::ArtProvider);
        wxArtProvider::Push(m_Film = new FcLib::FCArtProvider);
        FcTest::UseDefaultDisplayConventions();
    }
    void TearDown() override {
        if (m_Film != nullptr)
            wxArtProvider::Delete(m_Film);
        if (m_Suite != nullptr)
            wxArtProvider::Delete(m_Suite);
    }

private:
    wxArtProvider* m_Suite = nullptr;
    wxArtProvider* m_Film = nullptr;
};

// The messages the controls show, in order.
class RecordingMessenger : public FcLib::IUserMessage {
public:
    void ShowMessage(FcLib::CtrlFrame*, const wxString& text) override {
        texts.push_back(text.utf8_string());
    }
    std::vector<std::string> texts;
};

struct DataChange {
    int kind, page, value;
    bool operator==(const DataChange& other) const {
        return kind == other.kind && page == other.page && value == other.value;
    }
};

class RecordingObserver : public FcLib::DataObserver {
public:
    void OnDataChanged(int kind, int page, int value) override { changes.push_back({kind, page, value}); }
    std::vector<DataChange> changes;
};

// A page of the document at (0, 0, width, height).
FcLib::ParameterPage* AddPage(FcLib::ParameterRoot& root, int width = 210, int height = 297);
// An image frame on the page showing `images` pictures of width x height pixels at 1 mm, in a fixed
// grid of the given columns and rows (so that the page needs images / cells sheets), in the scale mode.
FcLib::ParameterFrameImage* AddImageFrame(FcLib::ParameterPage* page, const wxRect& rect, int images,
                                          int columns = 1, int rows = 1, int scaleMode = 0,
                                          int pixelWidth = 100, int pixelHeight = 100);
// The frame shows `images` new pictures (of the same kind), laid out again.
void GiveImages(FcLib::ParameterFrameImage* frame, int images, int pixelWidth = 100, int pixelHeight = 100);

// The dialogs of the image commands, answered as the case sets them up; installed while it lives.
class FakeDialogs : public FcLib::IControlDialogs {
public:
    FakeDialogs();
    ~FakeDialogs();

    std::unique_ptr<FcLib::IImagesSelector>
    MakeImagesSelector(wxWindow* parent, std::shared_ptr<FcLib::ImageContainer> container,
                       const wxString& title, const wxPoint& position, const wxSize& size,
                       const wxString& name) override;
    std::unique_ptr<FcLib::IImageMagnifier> MakeImageMagnifier(wxWindow* parent, const wxString& title,
                                                               const wxString& name) override;
    std::unique_ptr<FcLib::ITextMagnifier> MakeTextMagnifier(wxWindow* parent, const wxString& title,
                                                             const wxString& name) override;
    int ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard, const wxString& name,
                   wxString& path) override;

    // The selector's answers.
    int selectorAnswer = FcLib::DialogOk;
    bool automaticLayout = false;
    bool gridGiven = false;
    int gridRows = 0, gridColumns = 0;
    std::vector<int> selection;
    wxColour colour = *wxWHITE;
    // What the frame offered it, and how often it was shown.
    int selectorShown = 0;
    int offeredRows = -1, offeredColumns = -1, offeredMaxRows = -1, offeredMaxColumns = -1;
    std::string selectorTitle;

    // The magnifier: what it does to the frame while shown, and its answer.
    int magnifierAnswer = FcLib::DialogOk;
    std::function<void(FcLib::ParameterFrameImage*, int)> whileMagnifying;
    std::vector<int> magnifiedIndices;

    // The text magnifier: what the user changes in its copy of the frame, and its answer.
    int textMagnifierAnswer = FcLib::DialogOk;
    std::function<void(FcLib::ParameterFrameText&)> whileEditingText;
    std::string textMagnifierTitle, textMagnifierName;
    int textMagnifierShown = 0;

    int fileAnswer = FcLib::DialogOk;
    wxString filePath;

private:
    Orvane::ServiceToken m_Token;
};

} // namespace FcControlTest
