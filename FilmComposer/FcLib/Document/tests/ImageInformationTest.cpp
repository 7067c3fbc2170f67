// The image information shown by text frames: merged over the images they describe.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ImageInformation.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcTesting.h"

using namespace FcLib;
using namespace FcTest;
namespace fs = std::filesystem;

namespace {

// Puts image frames with chosen patient, doctor and kilovolt values on a page beside text frames,
// fills the texts from the images and compares the wording. The fixture builds a root, a page and
// a folder anew for each test, and its Add functions hang the frames below the page or a given
// parent. FillTextFramesFromImages starts at the root, so the frames have to be in place before it
// is called. Images whose file is gone are left out, which is why each one gets a real file.
struct Picture {
    std::string patient = "Doe^Jane";
    wxString doctor = "Dr Gray";
    double kiloVolts = 70.0;
};

class ImageInformation : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test runs going on at the same time out of each other's
        // folders.
        m_Folder = fs::temp_directory_path() / ("fc-info-" + std::to_string(::getpid()));
        fs::create_directories(m_Folder);
        m_Page = new ParameterPage(&m_Root);
        m_Root.AppendChild(m_Page);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    // An image frame on the page (or in `parent`) showing one image of an existing file.
    ParameterFrameImage* AddImageFrame(const Picture& picture, ParameterFrame* parent = nullptr) {
        parent = parent != nullptr ? parent : m_Page;
        // The running number gives each image its own file, so a test can delete one without
        // touching the others.
        const fs::path file = m_Folder / ("image" + std::to_string(m_Files++) + ".png");
        // The content is no picture and is not read as one here: the file only has to exist, as
        // the image itself is made in memory.
        std::ofstream(file) << "x";
        std::shared_ptr<ImageData> image = Frame(40, 30, 1, 1);
        ImageDataInfo& info = image->GetInfo();
        info.m_SourceName = wxString::FromUTF8(file.string());
        info.m_PatientName = picture.patient;
        info.m_PatientDisplayName = wxString::FromUTF8(picture.patient);
        info.m_DoctorName = picture.doctor;
        info.m_KiloVolts = picture.kiloVolts;
        auto* frame = new ParameterFrameImage(parent);
        frame->SetRectFields(0, 0, 100, 100);
        frame->SetImageContainer(Container({image}), {});
        parent->AppendChild(frame);
        return frame;
    }
    ParameterFrameText* AddText(int type, ParameterFrame* parent = nullptr) {
        parent = parent != nullptr ? parent : m_Page;
        // The cast gives the null pointer the pool's type, so that the constructor taking a pool
        // is the one chosen.
        auto* text = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), parent);
        text->SetTextType(type);
        parent->AppendChild(text);
        return text;
    }
    wxString SourceOf(ParameterFrameImage* frame) {
        return frame->GetImageContainer()->GetFrame(0)->GetInfo().m_SourceName;
    }

    fs::path m_Folder;
    int m_Files = 0;
    ParameterRoot m_Root;
    ParameterPage* m_Page = nullptr;
};

} // namespace

TEST_F(ImageInformation, FieldsTheImagesShareStayAndTheOthersTakeTheirFallback) {
    AddImageFrame({"Doe^Jane", "Dr Gray", 60});
    AddImageFrame({"Doe^Jane", "Dr Brown", 70});
    ParameterFrameText* doctor = AddText(TextDoctorName);
    ParameterFrameText* patient = AddText(TextPatientName);
    ParameterFrameText* kv = AddText(TextKV);
    FillTextFramesFromImages(m_Root);
    // The doctors differ, so the fallback wording appears. The kilovolts, 60 and 70, differ too
    // and show dashes before the unit.
    EXPECT_EQ(doctor->GetText(), "Multiple Doctors");
    ImageDataInfo jane;
    jane.m_PatientName = "Doe^Jane";
    jane.m_PatientDisplayName = "Doe^Jane";
    // The expected text comes from the formatter itself, so the test holds whatever way the name
    // is written out.
    EXPECT_EQ(patient->GetText(), FormatInfoText(nullptr, jane, TextPatientName));
    EXPECT_EQ(kv->GetText(), "--- KV");
}

TEST_F(ImageInformation, EqualValuesAreShownAsTheyAre) {
    AddImageFrame({"Doe^Jane", "Dr Gray", 70});
    AddImageFrame({"Doe^Jane", "Dr Gray", 70});
    ParameterFrameText* kv = AddText(TextKV);
    ParameterFrameText* doctor = AddText(TextDoctorName);
    FillTextFramesFromImages(m_Root);
    EXPECT_EQ(kv->GetText(), "70 KV");
    EXPECT_EQ(doctor->GetText(), "Dr Gray");
}

TEST_F(ImageInformation, ATextFrameInsideAnImageFrameShowsOnlyItsImages) {
    ParameterFrameImage* own = AddImageFrame({"Doe^Jane", "Dr Gray", 60});
    AddImageFrame({"Roe^Rick", "Dr Brown", 80});
    // Being a child of the first image frame limits this text to that frame's image. The text on
    // the page takes in both images and so finds two doctors.
    ParameterFrameText* inside = AddText(TextDoctorName, own);
    ParameterFrameText* onPage = AddText(TextDoctorName);
    FillTextFramesFromImages(m_Root);
    EXPECT_EQ(inside->GetText(), "Dr Gray");
    EXPECT_EQ(onPage->GetText(), "Multiple Doctors");
}

TEST_F(ImageInformation, DeletedFilesAndEmbeddedImagesContributeNothing) {
    AddImageFrame({"Doe^Jane", "Dr Gray", 60});
    ParameterFrameImage* gone = AddImageFrame({"Doe^Jane", "Dr Brown", 70});
    ParameterFrameImage* logo = AddImageFrame({"Doe^Jane", "Dr White", 80});
    // The file of this image still exists, so only the embedded mark keeps its doctor and its 80
    // KV out.
    logo->SetEmbeddedImage(true);
    // The file is deleted after its frame was made, so its absence has to be noticed when the
    // texts are filled.
    fs::remove(fs::path(SourceOf(gone).utf8_string()));
    ParameterFrameText* doctor = AddText(TextDoctorName);
    ParameterFrameText* kv = AddText(TextKV);
    FillTextFramesFromImages(m_Root);
    // One image of three is left. A second one taken in would turn both texts into their
    // fallbacks.
    EXPECT_EQ(doctor->GetText(), "Dr Gray");
    EXPECT_EQ(kv->GetText(), "60 KV");
}

TEST_F(ImageInformation, WithoutImagesTheTextsShowTheDefaultInformation) {
    ParameterFrameText* doctor = AddText(TextDoctorName);
    ParameterFrameText* comment = AddText(TextNone);
    // A text of type TextNone has no field to show, so filling leaves its own words alone.
    comment->SetText("kept");
    FillTextFramesFromImages(m_Root);
    // With no image to merge, the result equals the text of a freshly made ImageDataInfo.
    EXPECT_EQ(doctor->GetText(), FormatInfoText(nullptr, ImageDataInfo(), TextDoctorName));
    EXPECT_EQ(comment->GetText(), "kept");
}
