// The review layout's images: the files of a review handed to the library with their stored
// annotations, and the annotations the user changed read back into the review's overlay documents.
#include "App/Views/VeloCanvas3D.h"

#include "App/Views/ICanvasLibrary.h"

#include "Core/Images/DCMReaderGeneric.h"
#include "Core/Images/ImageCollectionBuilder.h"
#include "Core/Images/StoredCrossSectionSide.h"
#include "Core/Images/StoredRowOrder.h"
#include "Core/Layouts/LayoutManager.h"
#include "Core/Overlays/OverlayReader.h"
#include "Core/Overlays/OverlaySideFile.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "Annotation/Overlays/OverlayMirror.h"
#include "DataTypes/ImageType.h"
#include "ImageBridge/WxImageConversion.h"
#include "Image/NxImage.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Documents/ReviewInfo.h"
#include "Visualization/GraphicObjects/Overlay.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

bool SameEntries(const VeloParamReview& first, const VeloParamReview& second) {
    if (first.m_Entries.size() != second.m_Entries.size()) {
        return false;
    }
    for (std::size_t i = 0; i < first.m_Entries.size(); ++i) {
        const VeloParamReview::Entry& a = first.m_Entries[i];
        const VeloParamReview::Entry& b = second.m_Entries[i];
        if (a.imagePath != b.imagePath || a.document != b.document || a.viewType != b.viewType) {
            return false;
        }
    }
    return true;
}

bool IsDicomPath(const std::string& path) {
    return wxFileName(wxString(path.c_str(), wxConvLibc)).GetExt().IsSameAs("dcm", false);
}

// The review view that shows the entry: the stack unless it names a localizer.
int ReviewPipeline(int viewType) {
    const int pipeline = ViewTypeToPipelineType(viewType);
    return pipeline == PipelineType::PL_LOCALIZER1 || pipeline == PipelineType::PL_LOCALIZER2
               ? pipeline
               : static_cast<int>(PipelineType::PL_STACK);
}

// An ordinary image file as one unnamed stack image without geometry. The library lays an image's
// first row at the bottom of its view, as the slices and the stored DICOM frames have it; a picture's
// first row is its top, so it goes in upside down.
bool AddPlainImage(const std::string& path, VisuImageCollection& images) {
    wxImage picture;
    {
        wxLogNull quiet;
        if (!picture.LoadFile(wxString(path.c_str(), wxConvLibc), wxBITMAP_TYPE_ANY)) {
            return false;
        }
    }
    auto image = std::make_shared<NxImage>();
    if (!VantelGUIFramework::Utils::WxImageToNxImage(picture.Mirror(false), image.get(), 8)) {
        return false;
    }
    VisuImageContainer container;
    container.SetImage(image);
    container.SetViewType(PipelineType::PL_STACK);
    container.SetGeometry(Vector3d(0, 0, 0), Vector3d(0, 0, 0), Vector3d(0, 0, 0));
    images.push_back(container);
    return true;
}

// Whether a stored frame's first row is the bottom of its picture (stored so by earlier builds), by
// the rule that every view of stored frames shares, under the user's view orientation.
bool FirstRowAtTheBottom(const VeloCore::ImageOrientation& orientation, int rowOrientationCode) {
    VeloParamViewOrientation shown;
    shown.Load(wxString());
    return VeloCore::StoredBottomRowFirst(orientation.values, VeloCore::SideOfRowOrientationCode(rowOrientationCode),
                                          shown);
}

// Every frame of a DICOM file with its window, geometry and stored annotations, named by the item's
// index so that the annotations read back find their item even when ordinary images precede it. The
// library lays an image's first row at the bottom of its view, where the overlays count their rows
// from: a frame whose first row is its picture's top goes in with its rows reversed and its geometry
// turned with them (the columns run the other way from the old last row), as the image lists turn and
// letter each picture by its geometry.
// The library draws the position grids of a reviewed image counting their rows from the image's top,
// its other drawings from its bottom, where the stored drawings count all their rows from: the grids of
// an image that goes in with its rows reversed are turned with it, and turned back when the review's
// drawings are stored again. The image's annotation layers and review information with their grids so
// turned; the image itself is left as it is.
struct Drawings {
    std::string overlay;
    std::string visualization;
};

Drawings TurnedGrids(const VisuImageContainer& image) {
    Drawings drawings{image.GetSecondName(), image.GetThirdName()};
    if (!image.GetImage()) {
        return drawings;
    }
    const int height = image.GetImage()->height;
    std::string turned;
    if (Annotation::MirrorOverlayTopBottom(drawings.overlay, height, turned,
                                           Visualization::GraphicObjects::DrawsLayerFromTheImageTop)) {
        drawings.overlay = turned;
    }
    if (ReviewInfo::MirrorGridsTopBottom(drawings.visualization, height, turned)) {
        drawings.visualization = turned;
    }
    return drawings;
}

// The side of the patient a frame of a lateral picture (or of a picture of an ear or a joint of no named
// view) states it shows, as the library's segment images give it (1 the right, 16 the left); 0 when it
// states none. The review shows such a frame seen from that side, as its thumbnail and its print show it
// and as the segment view it was cut in showed it, whatever the left-right setting.
int StatedSide(const VeloCore::DCMReaderGeneric& reader, std::size_t frame) {
    namespace Types = Orvane::DataModule::ImageType;
    static const int named[] = {Types::Axial,       Types::Coronal,         Types::Sagittal, Types::Curved,
                                Types::Transversal, Types::Anteroposterior, Types::Lateral,  Types::Oblique1,
                                Types::Oblique2,    Types::Oblique3};
    const int view = reader.GetViewImageType();
    const bool unnamed = std::find(std::begin(named), std::end(named), view) == std::end(named);
    if (view != Types::Lateral && !(reader.IsEarOrTmj() && unnamed)) {
        return 0;
    }
    return reader.IsRight(frame) ? 1 : reader.IsLeft(frame) ? 16 : 0;
}

bool AddDicomFrames(const VeloParamReview::Entry& entry, std::size_t index, VisuImageCollection& images,
                    std::vector<bool>& rowsReversed) {
    VeloCore::DCMReaderGeneric reader;
    if (!reader.Read(entry.imagePath)) {
        return false;
    }
    VeloCore::OverlayReader overlays;
    if (!entry.document.empty() && !overlays.LoadText(entry.document)) {
        return false;
    }
    double centre = 0.0;
    double width = 0.0;
    const bool fileWindow = reader.GetWindow(centre, width);
    const std::vector<VeloCore::NamedImage> frames = reader.GetImages();
    const std::vector<VeloCore::ImagePosition> positions = reader.GetPositions();
    const std::vector<VeloCore::ImageOrientation> orientations = reader.GetOrientations();
    const int pipeline = ReviewPipeline(entry.viewType);
    std::vector<std::array<double, 6>> allDirections;
    for (const VeloCore::ImageOrientation& orientation : orientations) {
        allDirections.push_back(orientation.values);
    }
    for (std::size_t f = 0; f < frames.size(); ++f) {
        VisuImageContainer container;
        std::shared_ptr<NxImage> image = frames[f].image;
        const bool reversed =
            image && !(f < orientations.size() && FirstRowAtTheBottom(orientations[f], reader.GetRowOrientationCode()));
        if (reversed) {
            image = VeloCore::ImageCollectionBuilder::RowsReversed(*image);
            if (!image) {
                return false;
            }
        }
        container.SetImage(image);
        double frameWidth = width;
        double frameCentre = centre;
        if (overlays.GetWindow(frames[f].key, frameWidth, frameCentre) || fileWindow) {
            container.SetWindow(frameWidth, frameCentre);
        }
        container.SetViewType(pipeline);
        container.SetSecondName(overlays.GetOverlay(frames[f].key));
        container.SetThirdName(overlays.GetVisualization(frames[f].key));
        if (f < positions.size() && f < orientations.size()) {
            const VeloCore::ImagePosition& p = positions[f];
            std::vector<std::array<double, 3>> position{{p.x, p.y, p.z}};
            std::vector<std::array<double, 6>> directions{orientations[f].values};
            if (reversed) {
                const double spacing = reader.GetRowSpacing();
                std::vector<VeloCore::DisplayFlip> flips(1);
                flips.front().topBottom = 1;
                VeloCore::ImageCollectionBuilder::ShiftOriginsForFlips({frames[f].image}, flips, directions,
                                                                       {spacing, spacing, spacing}, position);
                VeloCore::ImageCollectionBuilder::FlipDirections(flips, directions);
            }
            const std::array<double, 6>& d = directions.front();
            container.SetGeometry(Vector3d(position.front()[0], position.front()[1], position.front()[2]),
                                  Vector3d(d[0], d[1], d[2]), Vector3d(d[3], d[4], d[5]));
            // A cross-section's cheek side, by the arch side codes of the library's image lists (7 shows
            // the cheek on the left, 8 on the right, 5 the head at the top): the list then turns it to
            // the side the view orientation asks, as the cross-section view did.
            const int cheek = VeloCore::StoredCrossSectionSide(
                reader.GetViewImageType() == Orvane::DataModule::ImageType::Transversal, reader.GetPatientOrientationRow(),
                static_cast<int>(f), allDirections, reader.IsLeft(), reader.IsRight());
            if (cheek != 0) {
                container.SetFramePair(cheek == 1 ? 7 : 8, 5);
            }
            if (const int side = StatedSide(reader, f)) {
                container.SetIntegerPair(side, CutToolType::e_Segment);
            }
        }
        container.SetName(std::to_string(index));
        if (reversed) {
            const Drawings turned = TurnedGrids(container);
            container.SetSecondName(turned.overlay);
            container.SetThirdName(turned.visualization);
        }
        images.push_back(container);
        rowsReversed.push_back(reversed);
    }
    return true;
}

// What the review gives an image and hands back of it: its annotation layers, its objects and its window.
std::array<std::string, 3> ReviewTexts(const VisuImageContainer& image) {
    return {image.GetSecondName(), image.GetThirdName(),
            VeloCore::MakeWindowDocument(image.GetWindowWidth(), image.GetWindowLevel())};
}

} // namespace

bool VeloCanvas3D::ReviewSectionChanged(const VeloParamReview& review) const {
    return !m_Review.m_Entries.empty() && !SameEntries(review, m_Review);
}

bool VeloCanvas3D::SetImagesForReview(const VeloParamReview& review) {
    if (SameEntries(review, m_Review)) {
        return false;
    }
    m_Review.m_Entries = review.m_Entries;
    if (review.m_Entries.empty()) {
        return false;
    }
    VisuImageCollection images;
    m_ReviewRowsReversed.clear();
    for (std::size_t i = 0; i < review.m_Entries.size(); ++i) {
        const VeloParamReview::Entry& entry = review.m_Entries[i];
        const bool added = IsDicomPath(entry.imagePath) ? AddDicomFrames(entry, i, images, m_ReviewRowsReversed)
                                                        : AddPlainImage(entry.imagePath, images);
        m_ReviewRowsReversed.resize(images.size(), false);
        if (!added) {
            return false;
        }
    }
    VeloCore::CanvasLayout::LayoutManager::GetInstance().ApplyReviewLayout(
        static_cast<int>(review.m_Entries.size()));
    m_ReviewTexts.clear();
    for (const VisuImageContainer& image : images) {
        m_ReviewTexts.push_back(ReviewTexts(image));
    }
    const bool answer = Library().SetImagesForReview(images);
    Log("VisuContext::SetImagesForReview returns=%s", answer ? "true" : "false");
    if (answer) {
        m_LayoutContextText.clear();
    }
    return answer;
}

bool VeloCanvas3D::GetReviewedImages(VeloParamReview& review) {
    VisuImageCollection images;
    const bool answer = Library().GetReviewedImages(images);
    Log("VisuContext::GetReviewedImages returns=%s", answer ? "true" : "false");
    if (!answer || images.empty()) {
        review.m_Entries = m_Review.m_Entries;
        return false;
    }
    review.m_Entries.clear();
    // The library hands back its own review images, whose copies share their bodies: the grids are
    // turned back in the texts stored, never in the images, or every later save would turn the library's
    // grids once more and store them mirrored.
    std::vector<Drawings> drawings;
    for (std::size_t k = 0; k < images.size(); ++k) {
        drawings.push_back(k < m_ReviewRowsReversed.size() && m_ReviewRowsReversed[k]
                               ? TurnedGrids(images[k])
                               : Drawings{images[k].GetSecondName(), images[k].GetThirdName()});
    }
    for (std::size_t i = 0; i < m_Review.m_Entries.size(); ++i) {
        const VeloParamReview::Entry& entry = m_Review.m_Entries[i];
        const std::string name = std::to_string(i);
        std::vector<std::string> overlays;
        std::vector<std::string> visualizations;
        std::vector<std::string> windows;
        bool edited = false;
        for (std::size_t k = 0; k < images.size(); ++k) {
            const VisuImageContainer& image = images[k];
            if (image.GetName() != name) {
                continue;
            }
            overlays.push_back(drawings[k].overlay);
            visualizations.push_back(drawings[k].visualization);
            windows.push_back(VeloCore::MakeWindowDocument(image.GetWindowWidth(), image.GetWindowLevel()));
            edited = edited || k >= m_ReviewTexts.size() || ReviewTexts(image) != m_ReviewTexts[k];
        }
        // An item whose document cannot be written again (an ordinary image has no frames to name)
        // keeps the one it came with rather than losing it; one whose frames came back as they went in
        // keeps it too, so that its file is not written again (with a new modification date) for an edit
        // of another item.
        Portability::XmlStream text;
        const bool written =
            edited && IsDicomPath(entry.imagePath) &&
            VeloCore::WriteOverlayDocumentForDicom(entry.imagePath, text, overlays, visualizations, windows,
                                                   entry.document);
        review.AddEntry(entry.imagePath, written ? text.GetText() : entry.document, entry.viewType);
    }
    m_ReviewTexts.clear();
    for (const VisuImageContainer& image : images) {
        m_ReviewTexts.push_back(ReviewTexts(image));
    }
    m_Review.m_Entries = review.m_Entries;
    return true;
}
