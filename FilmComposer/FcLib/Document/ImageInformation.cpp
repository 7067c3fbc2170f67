/*
 * Condenses the information of many images into one record and hands it to the text frames.
 * TextFiller walks the document with a stack of merged records, the root's at the bottom and one
 * more for each enclosing image frame, and a text takes the top one. Each record comes from a walk
 * of its own below that node, in which MergeImageFrame folds in one image frame after another.
 */
#include "FcLib/Document/ImageInformation.h"

#include <deque>
#include <limits>
#include <type_traits>

#include <wx/filefn.h>
#include <wx/intl.h>

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/ParamWalker.h"

namespace FcLib {

namespace {

wxString Translated(const char* text) {
    return wxGetTranslation(wxString::FromUTF8(text));
}

// Once two images disagree the fallback stays: after doctors A and B the merged name is "Multiple
// Doctors", and a third image by B differs from that and gets the fallback again.
template <class T> void Fallback(T& value, const T& other, const T& fallback) {
    if (value != other)
        value = fallback;
}

// Validity is tested first because wxDateTime cannot compare invalid dates. An invalid date on
// either side makes the result invalid, so a disagreement persists through later images.
void FallbackDate(wxDateTime& value, const wxDateTime& other) {
    if (!value.IsValid() || !other.IsValid() || value != other)
        value = wxDateTime();
}

template <class Node> void MergeSubtree(ImageDataInfo& merged, Node& node) {
    merged = ImageDataInfo();
    // Lets the first usable image be taken whole; compared with the blank record, its fields would
    // turn into fallbacks.
    bool seen = false;
    ParamWalker walker(true, -1);
    walker.SetImageCallback([&](const ParameterFrameImage* frame) { MergeImageFrame(*frame, merged, seen); });
    // The walk reads only; the nodes' Accept is not const.
    const_cast<std::remove_const_t<Node>&>(node).Accept(walker);
}

// Keeps the information of the innermost image frame being walked on top of a stack.
class TextFiller : public ParamProcessor {
public:
    void VisitRoot(ParameterRoot* root) override {
        // The root's record is not popped, so texts outside all image frames find it on top.
        m_Stack.emplace_back();
        MergeImageInformation(m_Stack.back(), *root);
        root->AcceptChildren(*this);
    }
    void VisitPage(ParameterPage* page) override { page->AcceptChildren(*this); }
    void VisitFrame(ParameterFrame* frame) override { frame->AcceptChildren(*this); }
    void VisitImage(ParameterFrameImage* image) override {
        m_Stack.emplace_back();
        MergeImageInformation(m_Stack.back(), *image);
        image->AcceptChildren(*this);
        m_Stack.pop_back();
    }
    void VisitText(ParameterFrameText* text) override {
        text->SetValueFromInfo(m_Stack.empty() ? ImageDataInfo() : m_Stack.back());
    }

private:
    std::deque<ImageDataInfo> m_Stack;
};

} // namespace

void FillTextFramesFromImages(ParameterRoot& root) {
    TextFiller filler;
    root.Accept(filler);
}

void MergeImageInformation(ImageDataInfo& merged, const ParameterRoot& root) {
    MergeSubtree(merged, root);
}

void MergeImageInformation(ImageDataInfo& merged, const ParameterFrameImage& frame) {
    MergeSubtree(merged, frame);
}

void MergeImageFrame(const ParameterFrameImage& frame, ImageDataInfo& merged, bool& seen) {
    // A frame without a container has nothing to contribute, as one with an empty container.
    const std::shared_ptr<ImageContainer> container = frame.GetImageContainer();
    if (container == nullptr || container->IsEmpty())
        return;
    const std::shared_ptr<ImageData> first = container->GetFrame(0);
    if (first == nullptr)
        return;
    // A copy, so the fallbacks below do not alter the image's own information.
    ImageDataInfo info = first->GetInfo();
    if (frame.IsEmbeddedImage() || !wxFileExists(info.m_SourceName))
        return;
    if (seen) {
        const wxString patients = Translated("Multiple Patients");
        const double infinity = std::numeric_limits<double>::infinity();
        Fallback(info.m_PatientDisplayName, merged.m_PatientDisplayName, patients);
        Fallback(info.m_PatientName, merged.m_PatientName, std::string(patients.ToStdString()));
        Fallback(info.m_DoctorName, merged.m_DoctorName, Translated("Multiple Doctors"));
        FallbackDate(info.m_BirthDate, merged.m_BirthDate);
        FallbackDate(info.m_StudyDate, merged.m_StudyDate);
        Fallback(info.m_Manufacturer, merged.m_Manufacturer, Translated("No manufacturer"));
        Fallback(info.m_PatientId, merged.m_PatientId, std::string("Unknown"));
        Fallback(info.m_PatientSex, merged.m_PatientSex, std::string("Unknown"));
        Fallback(info.m_StudyUid, merged.m_StudyUid, std::string("Unknown"));
        Fallback(info.m_AccessionNumber, merged.m_AccessionNumber, std::string());
        Fallback(info.m_KiloVolts, merged.m_KiloVolts, infinity);
        Fallback(info.m_ExposureTime, merged.m_ExposureTime, infinity);
        Fallback(info.m_TubeCurrent, merged.m_TubeCurrent, infinity);
        Fallback(info.m_Dose, merged.m_Dose, std::numeric_limits<float>::infinity());
    }
    // The record starts from the current image, so a field without a fallback line above, such as
    // the source name, comes from the image merged last.
    merged = info;
    seen = true;
}

} // namespace FcLib
