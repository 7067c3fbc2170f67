// The frames selection dialog on a multi-frame DICOM image, shown modally and used through real clicks
// and keys (XTest) on an X server of the test's own: the choice written in short, Select All and
// Unselect All, the frame order it starts from, the arrangement and grid, the colour, the thumbnails
// drawn and redrawn on idle, and the dialog behind the control tree's seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/clrpicker.h>
#include <wx/frame.h>

#include "Annotation/Overlays/OverlayLayers.h"
#include "ControlTesting.h"
#include "Controls/BlackComboBox.h"
#include "Controls/ColourPicker.h"
#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "FcLib/Controls/ImageCommands.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Windows/FilmComposerDialogs.h"
#include "FcLib/Windows/ImageLister.h"
#include "FcLib/Windows/ImagesSelector.h"
#include "FcLib/Windows/ThumbnailImage.h"
#include "GuiTest.h"
#include "Image/NxImage.h"
#include "MultiFrameDicom.h"
#include "ScopedTempDir.h"
#include "ThumbnailTesting.h"

using FcLib::ImageContainer;
using FcLib::ImagesSelector;
using FcLib::ThumbnailItemWnd;
using FcThumbnailTest::ModalScript;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

using Numbers = std::vector<int>;
// Width and height of the written frames in pixels. The sample positions checked below, up to (60,
// 60), have to stay inside it.
constexpr unsigned Side = 64;
const wxColour Tile(77, 77, 77);

// Gives the label as UTF-8 for comparison with plain literals; blanks count, such as the one at
// the end of "0 / 10 ".
std::string Label(VantelGUIFramework::Basics::StaticText* text) {
    return text->GetLabel().utf8_string();
}

class FramesSelection : public FcThumbnailTest::ThumbnailWindowTest {
protected:
    void SetUp() override {
        ThumbnailWindowTest::SetUp();
        if (IsSkipped())
            return;
        // The adapter has to be registered before a test opens a DICOM file through a container.
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        m_Frame = new wxFrame(nullptr, wxID_ANY, "film composer", wxPoint(0, 0), wxSize(1100, 850));
        ShowFrame(100);
    }
    // A container of the frames of a multi-frame DICOM file, decoded in the background or not, windowed
    // so that every frame shows.
    std::shared_ptr<ImageContainer> Frames(unsigned count, bool background = false) {
        // The name is the same on every call, so a second call within one test writes to the path
        // the first container was made from.
        const std::string path = m_Dir.File("frames.dcm");
        EXPECT_TRUE(FcTest::WriteMultiFrameDicom(path, count, Side, Side));
        auto container =
            std::make_shared<ImageContainer>(wxString::FromUTF8(path), wxString(), 0, background);
        // With background decoding the window is left alone here; the test sets it itself once the
        // frames are in.
        if (!background)
            container->SetWindow(-1, 300, 600);
        return container;
    }
    // Populate has run when this returns, so tests read the thumbnails, the selection and the
    // labels without pumping events. The dialog is a child of m_Frame but owned by the returned
    // pointer, so it must be destroyed before the frame, which would otherwise delete it too.
    std::unique_ptr<ImagesSelector> Dialog(std::shared_ptr<ImageContainer> container) {
        auto dialog =
            std::make_unique<ImagesSelector>(m_Frame, wxID_ANY, std::move(container), "Image Selector",
                                             wxPoint(0, 0), wxSize(300, 300), "ImagesSelector");
        dialog->Populate();
        return dialog;
    }
    // A click on a thumbnail, and the events until the dialog wrote the new choice.
    void ClickThumbnail(ImagesSelector* dialog, int number) {
        // The label's text is the sign that the click was handled. A click that leaves the text as
        // it was therefore fails after three seconds, so pass only numbers whose click changes the
        // choice.
        const wxString before = dialog->GetSelectedLabel()->GetLabel();
        // Thumbnails are numbered from 1 and the lister's items from 0: number 4 is item 3.
        ClickOn(dialog->GetLister()->GetItem(number - 1));
        EXPECT_TRUE(PumpEventsUntil([&] { return dialog->GetSelectedLabel()->GetLabel() != before; }, 3000))
            << "the click on " << number << " changed nothing";
    }
    // Tells that every thumbnail has some picture, not that the picture is up to date; tests of a
    // redraw have to wait for the change itself. It is true for a lister without items.
    static bool AllDrawn(ImagesSelector* dialog) {
        for (int i = 0; i < dialog->GetLister()->GetItemCount(); ++i)
            if (!dialog->GetLister()->GetItem(i)->GetShownImage().IsOk())
                return false;
        return true;
    }

    OrvaneTest::ScopedTempDir m_Dir;
};

} // namespace

TEST(FramesSelectionText, CutsTheNumbersIntoRuns) {
    // Neighbouring numbers join into a run written with a hyphen, even when there are just two of
    // them, and a gap starts a new part. In the longest case 1, 2, 3 become "1-3", 5 stands alone
    // and 7, 8 become "7-8".
    const struct {
        Numbers numbers;
        const char* text;
    } cases[] = {
        {{}, "No frame selected"},
        {{4}, "4"},
        {{4, 5}, "4-5"},
        {{4, 6}, "4 ; 6"},
        {{1, 2, 3, 5, 7, 8}, "1-3 ; 5 ; 7-8"},
        {{2, 3, 4, 9}, "2-4 ; 9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImagesSelector::SelectionText(c.numbers).utf8_string(), c.text);
}

TEST_F(FramesSelection, ClicksOnSixOfTenThumbnailsAreWrittenInShortAndOkEndsIt) {
    auto dialog = Dialog(Frames(10));
    ASSERT_EQ(dialog->GetThumbnailCount(), 10);
    std::string label, count;
    // Starts as the opposite of what is expected, so a script that never gets to set it fails the
    // test.
    bool okEnabledAfterUnselect = true;
    // ShowModal does not return until the dialog ends, so the script is set up first and works the
    // dialog from inside that call. Ran tells afterwards whether it was run at all.
    ModalScript script([&](wxDialog*) {
        // Starting from an empty choice makes the result depend on the clicks alone, and makes the
        // click on 1 sure to change the label.
        ClickOn(dialog->FindWindow(ImagesSelector::UnselectAllId));
        PumpEventsUntil([&] { return dialog->GetSelectedFrames().empty(); }, 3000);
        okEnabledAfterUnselect = dialog->GetOkButton()->IsEnabled();
        EXPECT_EQ(Label(dialog->GetSelectedLabel()), "No frame selected");
        EXPECT_EQ(Label(dialog->GetCountLabel()), "0 / 10 ");
        ClickThumbnail(dialog.get(), 1);
        // The modifier keys go to the thumbnail that has the focus.
        Key(WXK_CONTROL, true);
        // With Control held a click adds to the choice. The label goes through "1-2", "1-3", "1-3
        // ; 5", "1-3 ; 5 ; 7" and "1-3 ; 5 ; 7-8", so each click changes it, as ClickThumbnail
        // needs.
        for (int number : {2, 3, 5, 7, 8})
            ClickThumbnail(dialog.get(), number);
        // The key is a real one on the X server and would stay down for the click on OK and
        // whatever comes after it.
        Key(WXK_CONTROL, false);
        label = Label(dialog->GetSelectedLabel());
        count = Label(dialog->GetCountLabel());
        ClickOn(dialog->GetOkButton());
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_TRUE(script.Ran());
    EXPECT_FALSE(okEnabledAfterUnselect);
    EXPECT_EQ(label, "1-3 ; 5 ; 7-8");
    EXPECT_EQ(count, "6 / 10 ");
    // The label counts frames from 1, GetSelectedFrames from 0, so 1, 2, 3, 5, 7, 8 come back as
    // 0, 1, 2, 4, 6, 7.
    EXPECT_EQ(dialog->GetSelectedFrames(), (Numbers{0, 1, 2, 4, 6, 7}));
}

TEST_F(FramesSelection, UnselectAllLeavesNoFrameAndOkDisabledAndSelectAllTakesThemAll) {
    auto dialog = Dialog(Frames(10));
    ModalScript script([&](wxDialog*) {
        ClickOn(dialog->FindWindow(ImagesSelector::UnselectAllId));
        PumpEventsUntil([&] { return dialog->GetSelectedFrames().empty(); }, 3000);
        EXPECT_EQ(Label(dialog->GetSelectedLabel()), "No frame selected");
        EXPECT_EQ(Label(dialog->GetCountLabel()), "0 / 10 ");
        EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
        EXPECT_TRUE(dialog->GetSelectedFrames().empty());
        // A disabled OK ends nothing.
        ClickOn(dialog->GetOkButton());
        // Still modal means that ShowModal has not been ended, so the script can go on using the
        // dialog.
        EXPECT_TRUE(dialog->IsModal());
        ClickOn(dialog->FindWindow(ImagesSelector::SelectAllId));
        PumpEventsUntil([&] { return dialog->GetSelectedFrames().size() == 10; }, 3000);
        EXPECT_EQ(Label(dialog->GetSelectedLabel()), "1-10");
        EXPECT_EQ(Label(dialog->GetCountLabel()), "10 / 10 ");
        EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
        ClickOn(dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(script.Ran());
    // Cancel does not undo the choice held in the dialog; a caller has to go by ShowModal's result
    // before using the frames.
    EXPECT_EQ(dialog->GetSelectedFrames().size(), 10u);
}

TEST_F(FramesSelection, TheFrameOrderSelectsItsThumbnailsAndEntriesPastTheFramesAreIgnored) {
    auto container = Frames(10);
    // The order counts frames from 0, so with ten frames 12 has no thumbnail and drops out, while
    // 2 and 5 are kept.
    container->SetFrameOrder({2, 5, 12});
    auto dialog = Dialog(container);
    EXPECT_EQ(dialog->GetSelectedFrames(), (Numbers{2, 5}));
    Numbers selected;
    for (int i = 0; i < 10; ++i)
        if (dialog->GetLister()->GetItem(i)->IsSelected())
            selected.push_back(dialog->GetLister()->GetItem(i)->GetIndex());
    // GetIndex counts from 1, so frames 2 and 5 are the thumbnails 3 and 6.
    EXPECT_EQ(selected, (Numbers{3, 6}));
    // After Populate alone the two labels stand for all ten frames, not for the two selected, and
    // the count has no blank at its end. The tests that click see the text written from the
    // selection.
    EXPECT_EQ(Label(dialog->GetSelectedLabel()), "1-10");
    EXPECT_EQ(Label(dialog->GetCountLabel()), "10 / 10");
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
}

TEST_F(FramesSelection, AutoArrangeDisablesTheGridBoxesAndCustomEnablesThem) {
    auto dialog = Dialog(Frames(4));
    // The arguments are the chosen rows and columns, then the largest number of each: 2 by 3 out
    // of at most 4 by 6.
    dialog->SetGrid(2, 3, 4, 6);
    // Each flag starts as the opposite of what is expected after the dialog closes, so a step the
    // script never reached cannot pass.
    bool autoAfterClick = false, rowsEnabled = true, columnsEnabled = true, autoAfterCustom = true;
    ModalScript script([&](wxDialog*) {
        EXPECT_TRUE(dialog->GetCustomButton()->GetValue());
        EXPECT_TRUE(dialog->GetRowBox()->IsEnabled());
        EXPECT_TRUE(dialog->GetColumnBox()->IsEnabled());
        ClickOn(dialog->GetAutoArrangeButton());
        PumpEventsUntil([&] { return dialog->IsAutoArrange(); }, 3000);
        autoAfterClick = dialog->IsAutoArrange();
        rowsEnabled = dialog->GetRowBox()->IsEnabled();
        columnsEnabled = dialog->GetColumnBox()->IsEnabled();
        OrvaneTest::SaveScreenshot(Shot(dialog.get()), "frames-selection-auto-arrange");
        ClickOn(dialog->GetCustomButton());
        PumpEventsUntil([&] { return !dialog->IsAutoArrange(); }, 3000);
        autoAfterCustom = dialog->IsAutoArrange();
        EXPECT_TRUE(dialog->GetRowBox()->IsEnabled());
        ClickOn(dialog->GetOkButton());
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_TRUE(autoAfterClick);
    EXPECT_FALSE(rowsEnabled);
    EXPECT_FALSE(columnsEnabled);
    EXPECT_FALSE(autoAfterCustom);
    int rows = 0, columns = 0;
    // The grid set at the start is still there after the change to automatic arrangement and back.
    EXPECT_TRUE(dialog->GetGrid(rows, columns));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 3);
}

TEST_F(FramesSelection, TheGridBoxesListUpToTheLargestGridAndAnEmptyBoxIsNoGrid) {
    auto dialog = Dialog(Frames(2));
    dialog->SetGrid(2, 3, 4, 6);
    EXPECT_EQ(dialog->GetRowBox()->GetCount(), 4u);
    EXPECT_EQ(dialog->GetRowBox()->GetValue(), "2");
    EXPECT_EQ(dialog->GetColumnBox()->GetCount(), 6u);
    // The boxes list the numbers from 1, so the entry at position 5 is "6".
    EXPECT_EQ(dialog->GetColumnBox()->GetString(5), "6");
    EXPECT_EQ(dialog->GetColumnBox()->GetValue(), "3");
    // Zero rows is not in the list and leaves that box empty. One empty box is enough for GetGrid
    // to answer false, and it then writes 1 by 1, dropping the 2 columns as well.
    dialog->SetGrid(0, 2, 4, 6);
    int rows = 0, columns = 0;
    EXPECT_FALSE(dialog->GetGrid(rows, columns));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 1);
    // A choice beyond the list is no choice either.
    dialog->SetGrid(3, 9, 4, 6);
    // Three rows are in the list, but 9 columns are not in one that ends at 6, so there is no grid
    // here either.
    EXPECT_FALSE(dialog->GetGrid(rows, columns));
}

TEST_F(FramesSelection, ThePickedColourIsTheFramesAndFramedInGreyWhenWhite) {
    auto dialog = Dialog(Frames(2));
    dialog->SetBackgroundColour(*wxBLUE);
    EXPECT_EQ(dialog->GetPicker()->GetColour(), *wxBLUE);
    // Builds the event a pick would send and hands it to the picker, so the dialog's handler runs
    // without the system's colour chooser being opened. ProcessEvent works at once, so the checks
    // need no pumping.
    const auto pick = [&](const wxColour& colour) {
        dialog->GetPicker()->SetColour(colour);
        wxColourPickerEvent event(dialog->GetPicker(), dialog->GetPicker()->GetId(), colour);
        dialog->GetPicker()->GetEventHandler()->ProcessEvent(event);
    };
    pick(*wxWHITE);
    EXPECT_EQ(dialog->GetPicker()->GetBorderColour(), *wxLIGHT_GREY);
    EXPECT_EQ(dialog->GetBackgroundColour(), *wxWHITE);
    pick(wxColour(10, 20, 30));
    EXPECT_EQ(dialog->GetPicker()->GetBorderColour(), *wxWHITE);
    EXPECT_EQ(dialog->GetBackgroundColour(), wxColour(10, 20, 30));
}

TEST_F(FramesSelection, ADecodedFrameIsRedrawnOnALaterIdleAndAnUnchangedOneIsNot) {
    auto container = Frames(6);
    auto dialog = Dialog(container);
    // Shown without ShowModal, so the test itself pumps the events and with them the idle rounds
    // that draw the thumbnails.
    dialog->Show();
    ASSERT_TRUE(PumpEventsUntil([&] { return AllDrawn(dialog.get()); }, 20000))
        << "not every thumbnail was drawn";
    // Lets any late drawing finish before the pictures are kept, so that a change seen later comes
    // from SetFrameImage.
    PumpEvents(200);
    // IsSameAs compares the shared data of two wxImage objects, not their pixels, so a redraw that
    // gives equal pixels counts as a change too. Keeping copies holds the old data alive, so a new
    // picture cannot turn up at the same address.
    std::vector<wxImage> before;
    for (int i = 0; i < 6; ++i)
        before.push_back(dialog->GetLister()->GetItem(i)->GetShownImage());
    // The loader's hand-over of a decoded frame: frame 3 now holds frame 0's samples, brighter.
    auto picture = std::make_shared<NxImage>();
    ASSERT_TRUE(picture->Create(int(Side), int(Side), 1, 16));
    // Samples take 16 bits in memory but hold 12, which makes 4095 the top of the range they are
    // windowed over.
    picture->bits = 12;
    for (unsigned y = 0; y < Side; ++y)
        for (unsigned x = 0; x < Side; ++x) {
            const std::uint16_t v = 600;
            // Rows are stepped by the pitch, as a row may take more bytes than its samples; within
            // a row a sample takes 2 bytes.
            std::memcpy(picture->GetPlane(0) + std::ptrdiff_t(y) * picture->GetPitch() + 2 * x, &v, 2);
        }
    container->SetFrameImage(picture, 3);
    ASSERT_TRUE(PumpEventsUntil(
        [&] { return !dialog->GetLister()->GetItem(3)->GetShownImage().IsSameAs(before[3]); }, 10000))
        << "the decoded frame was not drawn again";
    // 600 * 255 / 4095 is 37. The window set in Frames, centred on 300 and 600 wide, would have
    // shown the same sample as white, so the check also tells that the old window is no longer
    // used.
    const wxImage redrawn = dialog->GetLister()->GetItem(3)->GetShownImage();
    // One flat sample, windowed over the whole 12-bit range afresh with the picture: 600 of 4095.
    EXPECT_NEAR(int(redrawn.GetRed(10, 10)), 600 * 255 / 4095, 3);
    EXPECT_EQ(redrawn.GetRed(10, 10), redrawn.GetRed(50, 60));
    // Further rounds of idle events draw nothing again: neither the changed frame nor the others.
    PumpEvents(400);
    EXPECT_TRUE(dialog->GetLister()->GetItem(3)->GetShownImage().IsSameAs(redrawn));
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_TRUE(dialog->GetLister()->GetItem(i)->GetShownImage().IsSameAs(before[size_t(i)])) << i;
    dialog->Hide();
}

TEST_F(FramesSelection, WithoutFrameOrderNothingIsSelectedAndFramesLoadedLaterHaveNoThumbnail) {
    // A container whose frame order is empty (the frame count then answers the loaded frames) and that
    // receives frames after the thumbnails were made.
    class Growing : public FcTest::InMemoryContainer {
    public:
        explicit Growing(const std::vector<std::shared_ptr<FcLib::ImageData>>& frames)
            : InMemoryContainer(frames) {
            // Has to follow the base constructor, which may fill the order; only with an empty
            // order does the count follow the loaded frames.
            m_FrameOrder.clear();
        }
        void Grow(std::shared_ptr<FcLib::ImageData> frame) { m_Frames.Append(std::move(frame)); }
    };
    auto container = std::make_shared<Growing>(std::vector<std::shared_ptr<FcLib::ImageData>>{
        FcTest::Frame(8, 8, 1, 1), FcTest::Frame(8, 8, 1, 1), FcTest::Frame(8, 8, 1, 1)});
    // The test rests on this count: the dialog makes its thumbnails from it, and an empty order
    // must not give none.
    ASSERT_EQ(container->GetFrameCount(), 3);
    auto dialog = Dialog(container);
    EXPECT_EQ(dialog->GetThumbnailCount(), 3);
    EXPECT_TRUE(dialog->GetSelectedFrames().empty());
    // From here the container has five frames and the dialog three thumbnails, so drawing on idle
    // must not reach for an item that frames 4 and 5 do not have.
    container->Grow(FcTest::Frame(8, 8, 1, 1));
    container->Grow(FcTest::Frame(8, 8, 1, 1));
    dialog->Show();
    ASSERT_TRUE(PumpEventsUntil([&] { return AllDrawn(dialog.get()); }, 10000));
    PumpEvents(200);
    EXPECT_EQ(dialog->GetLister()->GetItemCount(), 3);
    dialog->Hide();
}

TEST_F(FramesSelection, TheDialogOnATenFrameImageShowsTenThumbnails) {
    auto container = Frames(10, true);
    auto dialog = Dialog(container);
    std::vector<wxImage> tiles;
    // A failed ASSERT in here leaves only the script and skips the rest of it, tiles included. The
    // ASSERT on the number of tiles after ShowModal keeps the loop there from reading past the
    // end.
    ModalScript script([&](wxDialog*) {
        // The frames arrive from the loader while the dialog shows; once all are in, a new window
        // changes every frame, and each thumbnail is drawn again.
        ASSERT_TRUE(PumpEventsUntil(
            [&] {
                // Compares the samples with those written to the file, so a frame that is not
                // decoded yet keeps the wait going.
                for (int f = 0; f < 10; ++f)
                    if (!FcTest::HoldsMultiFrameSamples(*container->GetFrameAt(f)->GetImage(), unsigned(f),
                                                        Side, Side))
                        return false;
                return AllDrawn(dialog.get());
            },
            30000));
        container->SetWindow(-1, 300, 600);
        ASSERT_TRUE(PumpEventsUntil(
            [&] {
                for (int i = 0; i < 10; ++i) {
                    const wxImage& shown = dialog->GetLister()->GetItem(i)->GetShownImage();
                    // The frames get brighter to the right and downwards, so the bottom right
                    // pixel is where the new window shows most clearly.
                    if (shown.GetRed(int(Side) - 1, int(Side) - 1) < 100)
                        return false;
                }
                return true;
            },
            20000))
            << "the thumbnails were not drawn again in the new window";
        // GetShownImage answers for the picture held by the item; the pumping gives the windows
        // time to paint it before they are shot.
        PumpEvents(300);
        FcWindowsTesting::ScreenshotOf(dialog.get(), "frames-selection-ten-frames");
        // The tiles can be shot only while the dialog is on the screen, so they are kept here and
        // checked once it has closed.
        for (int i = 0; i < 10; ++i)
            tiles.push_back(Shot(dialog->GetLister()->GetItem(i)));
        ClickOn(dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    ASSERT_EQ(tiles.size(), 10u);
    // Below any pixel value, so the first frame passes the comparison even if it is black.
    int previous = -1;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ThumbnailItemWnd* item = dialog->GetLister()->GetItem(i);
        // The picture is scaled to a rectangle inside the tile, and the positions below are worked
        // out from that rectangle.
        const wxRect place = item->ImageRect(item->GetClientSize());
        ASSERT_GT(place.width, 20);
        const wxImage& tile = tiles[size_t(i)];
        // The frame's samples through the window (300 wide 600): sample v shows about v * 255 / 600.
        for (const wxPoint& sample : {wxPoint(8, 8), wxPoint(32, 48), wxPoint(56, 20), wxPoint(60, 60)}) {
            // Finds the middle of the scaled sample rather than its edge. At a width of 128 each
            // sample takes two pixels, and sample 8 gives 17 * 128 / 128 = 17 from the left of the
            // picture.
            const int shownX = place.x + (2 * sample.x + 1) * place.width / (2 * int(Side));
            const int shownY = place.y + (2 * sample.y + 1) * place.height / (2 * int(Side));
            const int value =
                int(FcTest::MultiFrameSample(unsigned(i), unsigned(sample.x), unsigned(sample.y)));
            // A sample of 300 gives 127; one of 900 would give 382 and is cut to 255, as anything
            // above the window shows white.
            const int expected = std::min(255, value * 255 / 600);
            EXPECT_NEAR(int(tile.GetRed(shownX, shownY)), expected, 8) << sample.x << ", " << sample.y;
        }
        const int x = place.x + place.width / 2, y = place.y + place.height * 3 / 4;
        // Two pixels inside each edge, the picture has to get brighter to the right and downwards,
        // which a mirrored or turned one would not.
        EXPECT_LT(tile.GetRed(place.x + 2, y), tile.GetRed(place.GetRight() - 2, y));
        EXPECT_LT(tile.GetRed(x, place.y + 2), tile.GetRed(x, place.GetBottom() - 2));
        // The same spot gets brighter from frame to frame, so the thumbnails stand in frame order
        // and none shows another's frame.
        EXPECT_GT(int(tile.GetRed(x, y)), previous);
        previous = tile.GetRed(x, y);
    }
}

TEST_F(FramesSelection, BehindTheSeamTheChosenFramesAndGridGoToTheImageFrame) {
    FcLib::FilmComposerDialogs dialogs;
    // Install gets the address of a local object. It is declared before the token, so it is
    // destroyed after it.
    const Orvane::ServiceToken token = FcLib::Services::ControlDialogs().Install(&dialogs);
    FcLib::ParameterRoot document;
    FcLib::ParameterPage* page = FcControlTest::AddPage(document);
    FcLib::ParameterFrameImage* frame = FcControlTest::AddImageFrame(page, wxRect(5, 5, 200, 95), 1);
    frame->SetImageContainer(Frames(5), {});
    wxTheApp->SetTopWindow(m_Frame);
    ModalScript script([&](wxDialog* shown) {
        // The dialog is made behind the seam, so the test gets at it only through the script's
        // argument and has to find its type by a cast.
        auto* dialog = dynamic_cast<ImagesSelector*>(shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetRowBox()->GetCount(), 6u);
        EXPECT_EQ(dialog->GetColumnBox()->GetCount(), 13u);
        // A click without Control makes 4 the whole choice, and the next one with Control adds 2.
        // The frames are clicked in falling order but arrive in rising order, as the checks on the
        // container show.
        ClickThumbnail(dialog, 4);
        Key(WXK_CONTROL, true);
        ClickThumbnail(dialog, 2);
        Key(WXK_CONTROL, false);
        // Positions, not numbers: entry 0 is "1" and entry 1 is "2", so the grid is one row by two
        // columns.
        dialog->GetRowBox()->SetSelection(0);
        dialog->GetColumnBox()->SetSelection(1);
        ClickOn(dialog->GetOkButton());
    });
    // Returns only after the dialog has closed and its result was applied, so the frame can be
    // checked at once.
    FcLib::ImSelFunctor(frame).Execute();
    EXPECT_TRUE(script.Ran());
    // Asked for after Execute, so this is the container the frame has now, with two frames instead
    // of five.
    const auto container = frame->GetImageContainer();
    ASSERT_EQ(container->GetFrameCount(), 2);
    // The frame numbers count from 0: thumbnails 2 and 4 are the frames 1 and 3.
    EXPECT_EQ(container->GetFrameNumber(0), 1);
    EXPECT_EQ(container->GetFrameNumber(1), 3);
    EXPECT_TRUE(frame->IsFixedGrid());
    EXPECT_EQ(frame->GetRows(), 1);
    EXPECT_EQ(frame->GetColumns(), 2);
}

TEST_F(FramesSelection, AThumbnailShowsItsFramesNumberLayer) {
    std::vector<std::shared_ptr<FcLib::ImageData>> frames;
    for (int i = 0; i < 2; ++i) {
        auto frame = FcTest::Frame(400, 400, 1, 1);
        frame->GetImage()->Fill(100);
        auto overlays = std::make_shared<Annotation::OverlayLayers>(false);
        if (i == 0) {
            overlays->SetFrameNumber(1);
            ASSERT_TRUE(overlays->AddFrameNumberLayer());
        }
        // Both frames get an overlays object, the second without a layer, so the number layer is
        // the only difference between them.
        frame->SetOverlays(overlays);
        frames.push_back(frame);
    }
    auto dialog = Dialog(FcTest::Container(frames));
    dialog->Show();
    ASSERT_TRUE(PumpEventsUntil([&] { return AllDrawn(dialog.get()); }, 10000));
    // Both frames hold the same flat picture; only the first has a frame-number layer.
    const wxImage numbered = dialog->GetLister()->GetItem(0)->GetShownImage();
    const wxImage plain = dialog->GetLister()->GetItem(1)->GetShownImage();
    // The picture shown by a thumbnail has the frame's full size, not the tile's, so pixels of the
    // two can be compared one for one.
    ASSERT_EQ(numbered.GetSize(), wxSize(400, 400));
    ASSERT_EQ(plain.GetSize(), wxSize(400, 400));
    // The number stands at the bottom right corner (its layer's own place), drawn white.
    wxRect differing;
    // Union grows the rectangle around each differing pixel, so it ends as the box around all of
    // them. Its left and top edges lying beyond 350 mean that nothing differs outside the last 50
    // columns and rows.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (numbered.GetRed(x, y) != plain.GetRed(x, y))
                differing.Union(wxRect(x, y, 1, 1));
    EXPECT_FALSE(differing.IsEmpty()) << "the frame number was not drawn";
    EXPECT_GT(differing.x, 350);
    EXPECT_GT(differing.y, 350);
    // The corner of the second picture is as flat as the rest, so the number was drawn on the
    // first one only.
    EXPECT_EQ(plain.GetRed(10, 10), plain.GetRed(380, 390));
    dialog->Hide();
}
