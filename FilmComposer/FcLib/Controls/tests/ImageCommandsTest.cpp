// The commands of an image control's tool bar: image type, footer items, layers, the reset of the
// window, the image selection with its grid and automatic layout, and the logo picked from a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlTesting.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Controls/ImageCommands.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamText.h"
#include "Image/NxImage.h"
#include "LogRecords.h"
#include "Png/NxImageCodecPng.h"
#include "ScopedTempDir.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;
using namespace FcControlTest;

namespace {

struct Framed {
    // By default three images share a grid of one cell, which makes three sheets. The control kept
    // here is the first sheet's.
    explicit Framed(const wxRect& rect = wxRect(5, 5, 200, 95), int images = 3, int scaleMode = 0) {
        page = AddPage(document);
        frame = AddImageFrame(page, rect, images, 1, 1, scaleMode);
        messenger = std::make_shared<RecordingMessenger>();
        root = std::make_unique<CtrlRoot>(&document, nullptr, nullptr, messenger);
        control = dynamic_cast<CtrlImage*>(root->GetChild(0)->GetChild(0));
    }
    // The members are destroyed from the bottom up, so the root and its controls go before the
    // document they watch. The control pointer belongs to the root's tree.
    ParameterRoot document;
    ParameterPage* page = nullptr;
    ParameterFrameImage* frame = nullptr;
    std::shared_ptr<RecordingMessenger> messenger;
    std::unique_ptr<CtrlRoot> root;
    CtrlImage* control = nullptr;
};

// Returns the ticked labels in list order, so comparing the whole vector also proves that nothing
// else is ticked.
std::vector<std::string> Ticked(const CtrlList& list) {
    std::vector<std::string> ticked;
    for (size_t i = 0; i < list.GetChildCount(); ++i)
        if (list.IsItemTicked(i))
            ticked.push_back(list.GetChild(i)->GetLabel().utf8_string());
    return ticked;
}

// An unknown label answers the number of items, which is one past the last valid index.
size_t ItemOf(const CtrlList& list, const std::string& label) {
    for (size_t i = 0; i < list.GetChildCount(); ++i)
        if (list.GetChild(i)->GetLabel().utf8_string() == label)
            return i;
    return list.GetChildCount();
}

// The pixels do not matter here, only the 12 bits and the stored window. EXPECT is used because
// gtest's ASSERT macros cannot leave a function that returns a value.
std::shared_ptr<ImageData> TwelveBitFrame(double centre, double width) {
    auto picture = std::make_shared<NxImage>();
    EXPECT_TRUE(picture->Create(8, 8, 1, 12));
    ImageDataInfo info;
    info.m_PixelSpacingX = info.m_PixelSpacingY = 1.0;
    info.SetWindow(centre, width);
    return std::make_shared<ImageData>(picture, nullptr, info);
}

class ImageCommands : public ArtTest {};

} // namespace

TEST_F(ImageCommands, TypeListTicksExactlyTheFramesType) {
    Framed framed;
    framed.frame->SetImageType(FcImageTypes::Pano);
    CtrlList& types = *framed.control->GetTypeList();
    EXPECT_EQ(Ticked(types), (std::vector<std::string>{"Pano"}));
    // The index is looked up by label, so the test does not depend on where the entry stands in
    // the list.
    ASSERT_TRUE(types.ChooseItem(ItemOf(types, "TmjEar AP Left")));
    EXPECT_EQ(framed.frame->GetImageType(), 15);
    EXPECT_EQ(Ticked(types), (std::vector<std::string>{"TmjEar AP Left"}));
}

TEST_F(ImageCommands, LayerItemsShowAndHideTheirGroup) {
    Framed framed;
    CtrlList& layers = *framed.control->GetLayersList();
    EXPECT_EQ(Ticked(layers), (std::vector<std::string>{"Default", "Orientations", "Rulers"}));
    // Choosing an item flips its layer, so choosing the same item twice brings it back.
    layers.ChooseItem(ItemOf(layers, "Rulers"));
    EXPECT_FALSE(framed.frame->IsLayerNameVisible("Rulers"));
    EXPECT_EQ(Ticked(layers), (std::vector<std::string>{"Default", "Orientations"}));
    layers.ChooseItem(ItemOf(layers, "Rulers"));
    EXPECT_TRUE(framed.frame->IsLayerNameVisible("Rulers"));
}

TEST_F(ImageCommands, FooterItemWithoutRoomSaysSo) {
    // The two frames differ only in height: 20 leaves no room for another footer item, 95 does.
    Framed low(wxRect(5, 5, 200, 20));
    AddRemoveFooterItems command(low.frame, TextPatientName, low.control);
    // IsEnabled tells whether the item is in the footer. It has to stay false after an attempt
    // that found no room, or the list would tick an item that is not printed.
    EXPECT_FALSE(command.IsEnabled());
    command.Execute();
    EXPECT_FALSE(command.IsEnabled());
    EXPECT_EQ(low.messenger->texts,
              (std::vector<std::string>{"No More Space To Add More Footer Information"}));
    Framed tall(wxRect(5, 5, 200, 95));
    AddRemoveFooterItems added(tall.frame, TextPatientName, tall.control);
    added.Execute();
    EXPECT_TRUE(added.IsEnabled());
    EXPECT_TRUE(tall.messenger->texts.empty());
}

TEST_F(ImageCommands, ResetGivesEveryImageTheFirstImagesWindowOrTheFullRangeOfItsBits) {
    struct Case {
        double centre, width, expectedCentre, expectedWidth;
    };
    // Without a stored window the full range of 12 bits is used: 4096 values with the centre at
    // 2048. With a stored window of 300 and 600 exactly these come back.
    for (const Case& c : {Case{0, 0, 2048, 4096}, Case{300, 600, 300, 600}}) {
        Framed framed;
        // The second and third images carry windows of their own, (1, 2) and (5, 6), which must
        // lose to the first image's.
        framed.frame->SetImageContainer(FcTest::Container({TwelveBitFrame(c.centre, c.width),
                                                           TwelveBitFrame(1, 2), TwelveBitFrame(5, 6)}),
                                        {});
        const auto container = framed.frame->GetImageContainer();
        // Moves the current window away from the stored one, so the reset has something to undo
        // and cannot pass by reading the current values.
        container->SetWindow(-1, 100, 50);
        ResetBrightnessContrast(framed.frame).Execute();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(container->GetFrame(i)->GetInfo().m_WindowTool.GetCenter(), c.expectedCentre)
                << c.width;
            EXPECT_EQ(container->GetFrame(i)->GetInfo().m_WindowTool.GetWidth(), c.expectedWidth) << c.width;
        }
    }
    // Without images nothing happens.
    ParameterFrameImage empty;
    EXPECT_NO_THROW(ResetBrightnessContrast(&empty).Execute());
}

TEST_F(ImageCommands, SelectorOffersTheFramesGridWithTheLargestItsAreaHolds) {
    FakeDialogs dialogs;
    // Cancelling keeps the frame unchanged, since this test looks only at what the selector was
    // offered.
    dialogs.selectorAnswer = wxID_CANCEL;
    Framed framed(wxRect(5, 5, 200, 95), 1);
    ImSelFunctor(framed.frame).Execute();
    // Shown even for one image.
    EXPECT_EQ(dialogs.selectorShown, 1);
    EXPECT_EQ(dialogs.selectorTitle, "Image Selector");
    // The limits follow from the frame's area and not from its images: a single image is still
    // offered up to 6 rows and 13 columns.
    EXPECT_EQ(dialogs.offeredMaxRows, 6);
    EXPECT_EQ(dialogs.offeredMaxColumns, 13);
    EXPECT_EQ(dialogs.offeredRows, 1);
    EXPECT_EQ(dialogs.offeredColumns, 1);
}

TEST_F(ImageCommands, AutomaticLayoutResetsTheFrameToFitEvenFromTrueSize) {
    FakeDialogs dialogs;
    dialogs.automaticLayout = true;
    // The order of the selection counts: image 2 comes first, image 0 second, and image 1 is
    // dropped.
    dialogs.selection = {2, 0};
    dialogs.colour = *wxBLUE;
    Framed framed(wxRect(5, 5, 200, 95), 3, ParameterFrameImage::ScaleTrueSize);
    ImSelFunctor(framed.frame).Execute();
    EXPECT_EQ(framed.frame->GetScaleMode(), ParameterFrameImage::ScaleFit);
    EXPECT_FALSE(framed.frame->IsFixedGrid());
    EXPECT_EQ(framed.frame->GetBackgroundColour(), *wxBLUE);
    const auto container = framed.frame->GetImageContainer();
    ASSERT_EQ(container->GetFrameCount(), 2);
    // The images keep their original numbers in the new container, which shows the order that was
    // chosen.
    EXPECT_EQ(container->GetFrameNumber(0), 2);
    EXPECT_EQ(container->GetFrameNumber(1), 0);
}

TEST_F(ImageCommands, GridChosenInTheSelectorIsTheFramesFixedGridInUserDefinedZoom) {
    FakeDialogs dialogs;
    dialogs.gridGiven = true;
    dialogs.gridRows = 1;
    dialogs.gridColumns = 3;
    dialogs.selection = {0, 1, 2};
    Framed framed(wxRect(5, 5, 200, 95), 3);
    ImSelFunctor(framed.frame).Execute();
    // A grid given by hand also takes the frame out of its former scale mode, unlike the automatic
    // layout, which goes to fit.
    EXPECT_EQ(framed.frame->GetScaleMode(), ParameterFrameImage::ScaleUserDefined);
    EXPECT_TRUE(framed.frame->IsFixedGrid());
    EXPECT_EQ(framed.frame->GetColumns(), 3);
    EXPECT_EQ(framed.frame->GetRows(), 1);
}

TEST_F(ImageCommands, CancelledSelectorLeavesTheFrameAsItWas) {
    FakeDialogs dialogs;
    dialogs.selectorAnswer = wxID_CANCEL;
    // The fake dialog is filled with answers that would change everything, so an unchanged frame
    // proves that they are not read after a cancel.
    dialogs.automaticLayout = true;
    dialogs.selection = {1};
    Framed framed(wxRect(5, 5, 200, 95), 3, ParameterFrameImage::ScaleTrueSize);
    ImSelFunctor(framed.frame).Execute();
    EXPECT_EQ(framed.frame->GetScaleMode(), ParameterFrameImage::ScaleTrueSize);
    EXPECT_TRUE(framed.frame->IsFixedGrid());
    EXPECT_EQ(framed.frame->GetImageContainer()->GetFrameCount(), 3);
}

TEST_F(ImageCommands, LogoFromAOneImageFileIsTakenSilentlyAndAMissingFileChangesNothing) {
    // The PNG codec has to be registered before a picture can be saved or loaded in this format.
    NxCodecPngRegister();
    OrvaneTest::ScopedTempDir dir;
    NxImage picture;
    ASSERT_TRUE(picture.Create(6, 4, 1, 8));
    picture.Fill(200);
    ASSERT_TRUE(picture.Save(dir.File("logo.png"), 0));
    FakeDialogs dialogs;
    Framed framed(wxRect(5, 5, 60, 30), 3);
    framed.frame->SetModeEditable(false);
    BrowseLogo logo(framed.control);

    // The missing file is tried first, then a good file with a cancelled dialog. Either way the
    // three images have to remain.
    dialogs.filePath = wxString::FromUTF8(dir.File("gone.png"));
    logo.Execute();
    EXPECT_EQ(framed.frame->GetImageContainer()->GetFrameCount(), 3);
    dialogs.filePath = wxString::FromUTF8(dir.File("logo.png"));
    dialogs.fileAnswer = wxID_CANCEL;
    logo.Execute();
    EXPECT_EQ(framed.frame->GetImageContainer()->GetFrameCount(), 3);

    dialogs.fileAnswer = DialogOk;
    logo.Execute();
    // A file with one image leaves nothing to choose, so the selector is skipped.
    EXPECT_EQ(dialogs.selectorShown, 0);
    const auto container = framed.frame->GetImageContainer();
    ASSERT_EQ(container->GetFrameCount(), 1);
    // A width of 6 identifies the picture from the file.
    EXPECT_EQ(container->GetFrame(0)->GetImage()->width, 6);
    EXPECT_FALSE(framed.frame->IsFixedGrid());
}

TEST_F(ImageCommands, EmptyLogoSelectionIsLoggedAndChangesNothing) {
    std::vector<std::string> errors;
    // The outputter writes into the local vector, so it is removed again before the test ends.
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&errors, TraceLog::LevelError)));
    FakeDialogs dialogs;
    dialogs.selectorAnswer = wxID_CANCEL;
    Framed framed(wxRect(5, 5, 60, 30), 3);
    // Two images bring up the selector, and cancelling it leaves the selection empty. That is
    // logged as an error instead of emptying the frame.
    framed.control->SelectImagesFrom(
        FcTest::Container({FcTest::Frame(4, 4, 1, 1), FcTest::Frame(4, 4, 1, 1)}));
    TraceLog::RemoveOutputters();
    EXPECT_EQ(dialogs.selectorShown, 1);
    EXPECT_EQ(framed.frame->GetImageContainer()->GetFrameCount(), 3);
    EXPECT_EQ(errors, (std::vector<std::string>{"No Images selected"}));
}
