// The film composer's art, in front of the suite's on the toolkit's provider stack.
#include <gtest/gtest.h>

#include <wx/artprov.h>
#include <wx/image.h>

#include "Art/ArtProvider.h"
#include "FcLib/Document/FCArtProvider.h"

using namespace FcLib;

namespace {

class FilmComposerArt : public ::testing::Test {
protected:
    // The suite's provider goes in first, so the film composer's lies on top of the stack and is
    // asked first.
    void SetUp() override {
        // Handlers last for the whole process, so the PNG one is added only when an earlier test
        // has not done so.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        wxArtProvider::Push(m_Suite = new VantelGUIFramework::Managers::ArtProvider);
        wxArtProvider::Push(m_Film = new FCArtProvider);
    }
    void TearDown() override {
        // Delete takes a provider off the stack and destroys it, so both pointers are dead
        // afterwards.
        wxArtProvider::Delete(m_Film);
        wxArtProvider::Delete(m_Suite);
    }
    wxArtProvider* m_Suite = nullptr;
    wxArtProvider* m_Film = nullptr;
};

} // namespace

TEST_F(FilmComposerArt, AnswersItsIdsAtTheirStoredSizeAndCaseSensitively) {
    struct Case {
        const char* id;
        wxSize size;
    } cases[] = {{"wxART_TICK", {16, 16}},          {"wxART_RESET_BRIGHT_CONTRAST", {32, 16}},
                 {"wxART_FUSION_LEFT", {11, 19}},   {"wxART_SCISSORS", {24, 24}},
                 {"wxART_BROWSE", {33, 21}},        {"wxART_ZOOM_CURSOR", {51, 16}},
                 {"wxART_LAYERS", {32, 32}},        {"wxART_NO_INFO", {64, 64}},
                 {"wxART_HEADER_ADD", {96, 96}},    {"wxART_FC_DROPDOWN", {102, 102}}};
    // CreateBitmap is protected in the provider; the using declaration opens it. Asking the probe
    // directly leaves out the stack and its cache, so the answers are this provider's alone.
    struct Probe : FCArtProvider {
        using FCArtProvider::CreateBitmap;
    } probe;
    for (const Case& c : cases) {
        // None of the cases is 40 x 40, so a provider that honoured the requested size would fail
        // each of them.
        const wxBitmap bitmap = probe.CreateBitmap(c.id, wxART_OTHER, wxSize(40, 40));
        ASSERT_TRUE(bitmap.IsOk()) << c.id;
        EXPECT_EQ(bitmap.GetSize(), c.size) << c.id << ": the requested size is ignored";
    }
    // An id in lower case is not in its table.
    EXPECT_TRUE(probe.CreateBitmap("wxART_TICK", wxART_OTHER, wxDefaultSize).IsOk());
    EXPECT_FALSE(probe.CreateBitmap("wxart_tick", wxART_OTHER, wxDefaultSize).IsOk());
}

TEST_F(FilmComposerArt, TheSuitesIdsStillAnswerThroughTheStack) {
    // Goes through the stack with both providers pushed, unlike the probe above.
    const wxBitmap bitmap = wxArtProvider::GetBitmap("wxART_ORIENTATIONX", wxART_OTHER);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16));
}

TEST_F(FilmComposerArt, EveryPictureIsDrawn) {
    // Some pixel of each picture is not fully transparent.
    for (const char* id : {"wxART_TICK", "wxART_SPLITTING_ERASE", "wxART_IMGFOOTER", "wxART_ZOOMFC"}) {
        const wxImage image = wxArtProvider::GetBitmap(id, wxART_OTHER).ConvertToImage();
        bool drawn = false;
        for (int y = 0; y < image.GetHeight() && !drawn; ++y)
            for (int x = 0; x < image.GetWidth() && !drawn; ++x)
                drawn = !image.HasAlpha() || image.GetAlpha(x, y) > 0;
        EXPECT_TRUE(drawn) << id;
    }
}
