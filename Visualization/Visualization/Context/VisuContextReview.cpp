// The facade's review images: images handed back for review with the objects stored in them, and the
// reviewed images with their annotations rewritten.
#include "Visualization/Context/VisuContext.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "Visualization/Context/ReviewData.h"
#include "Visualization/Context/VisuContextPimpl.h"
#include "Visualization/Layouts/LayoutObjectsSource.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/Context/VolumeData.h"
#include "Visualization/Documents/ReviewInfo.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "Image/NxImage.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace {

// The image's index label from the text object of its "index" layer (else the layer with id 0): the
// label, -1 without a text object; unchanged without either layer.
void ReadIndexLabel(VisuImageContainer& image) {
    pugi::xml_document layers;
    const std::string& text = image.GetSecondName();
    if (!layers.load_buffer(text.data(), text.size()))
        return;
    pugi::xml_node layer = layers.select_node("//Layer[@name='index']").node();
    if (!layer)
        layer = layers.select_node("//Layer[@id='0']").node();
    if (!layer)
        return;
    const pugi::xml_node label = layer.select_node(".//GraphicObject[@type='text']").node();
    image.SetIntegerD(label ? label.attribute("value").as_int() : -1);
}

// The layer of that name in the image's annotation layers document replaced by the one of the layers
// text.
void ReplaceLayer(VisuImageContainer& image, const std::string& name, const std::string& layersText) {
    pugi::xml_document source;
    if (!source.load_buffer(layersText.data(), layersText.size()))
        return;
    const std::string query = "//Layer[@name='" + name + "']";
    const pugi::xml_node replacement = source.select_node(query.c_str()).node();
    pugi::xml_document document;
    const std::string& text = image.GetSecondName();
    if (!replacement || !document.load_buffer(text.data(), text.size()))
        return;
    pugi::xml_node layers = document.select_node("//Layers").node();
    if (!layers)
        return;
    if (const pugi::xml_node old = layers.select_node(("Layer[@name='" + name + "']").c_str()).node())
        layers.remove_child(old);
    layers.append_copy(replacement);
    std::ostringstream written;
    document.save(written, "\t", pugi::format_default, pugi::encoding_utf8);
    image.SetSecondName(written.str());
}

// The image's height, from which its overlays and grids count the rows of what they draw from its top.
int SizeValue(const VisuImageContainer& image) {
    return image.GetImage()->height;
}

} // namespace

bool VisuContext::SetImagesForReview(const VisuImageCollection& collection) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        VisuImageCollection images = collection;
        if (images.empty())
            return false;
        VolumeData& volume = *m_Pimpl->volumeData;
        if (volume.volume.IsSpacingValid()) {
            double spacing[3] = {1.0, 1.0, 1.0};
            volume.volume.GetSpacing(spacing);
            CVisuPreferences::Instance().SetVoxelSpacing(spacing[0], spacing[1], spacing[2]);
        }
        std::unique_ptr<IGraphicObjectSet> objects = IGraphicObjectSet::Create();
        if (objects == nullptr)
            throw Visualization::VisuNullPointerException();
        objects->SetKindShown(ObjectType::e_Measure2D, true);
        objects->SetKindShown(ObjectType::e_Note, true);
        objects->SetOwnerKey(1);
        objects->ObjectAdded.ConnectUnique(m_Pimpl, &VisuContextPimpl::OnObjectAdded);
        objects->MeasureChanged.ConnectUnique(m_Pimpl, &VisuContextPimpl::OnMeasureChanged);

        // Each view of the review lists its own images, placed about the middle: the stack its slices, a
        // localizer its frames (the two joints' lateral localizer holds one frame a side), so that each
        // image keeps its own objects and shows in a cell of its own.
        std::map<int, int> imagesOfView;
        for (const VisuImageContainer& image : images)
            ++imagesOfView[image.GetViewType()];
        std::map<int, int> placed;
        for (VisuImageContainer& image : images) {
            const int viewType = image.GetViewType();
            if (!PipelineType::IsKindOf(viewType, PipelineType::PL_REVIEW))
                continue;
            const bool listed = viewType == PipelineType::PL_STACK || viewType == PipelineType::PL_LOCALIZER1 ||
                                viewType == PipelineType::PL_LOCALIZER2;
            const int position = listed ? placed[viewType]++ - imagesOfView[viewType] / 2 : 0;
            image.SetStackPosition(position);
            ReadIndexLabel(image);
            objects->AddReviewOverlay(image.GetSecondName(), SizeValue(image), viewType, position);
            std::string document;
            // A payload that cannot be decoded is left out: the image is reviewed without its objects.
            if (ReviewInfo::Read(image.GetThirdName(), document))
                objects->AddReviewObjects(document, viewType, position, SizeValue(image));
        }

        ReviewData& review = *m_Pimpl->reviewData;
        if (&collection != &review.images)
            review.images = images;
        LayoutObjectsSource::Instance().Forget(review.objects.get());
        review.objects = std::move(objects);
        LayoutObjectsSource::Instance().SetObjects(review.objects.get());
        m_Pimpl->PrepareReviewLevelWidth();
        m_Pimpl->CopyModeToReview();
        LayoutImagesSource::Instance().SetImages(review.images);

        IGraphicObjectSet& reviewObjects = *review.objects;
        reviewObjects.SortNotes();
        VisuObserver& observer = VisuObserver::Instance();
        for (const std::shared_ptr<CGraphicObjectContainer>& description :
             reviewObjects.GetObjectDescriptions()) {
            reviewObjects.AnnounceObject(description->id);
            description->objectSet = 1;
            observer.NotifyObjectLoaded(1, description.get());
        }
        for (const int kind : {ObjectType::e_Measure2D, ObjectType::e_Note}) {
            const bool shown = reviewObjects.IsKindShown(kind);
            reviewObjects.SetKindsVisible(ObjectTypeMask::Of(kind), shown);
            observer.NotifyGraphicObjectsVisibility(1, kind, shown);
        }
        // As loaded, the notes in their order: what the next hand-back compares with.
        review.TakeSnapshot();
        return true;
    });
}

bool VisuContext::GetReviewedImages(VisuImageCollection& images) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        images.clear();
        ReviewData& review = *m_Pimpl->reviewData;
        std::optional<ReviewData::Snapshot> changed = review.ChangeSinceSnapshot();
        if (!changed)
            return true;
        images = review.images;
        const IGraphicObjectSet& objects = m_Pimpl->ReviewObjects();
        // An image whose objects are as they were keeps its layers and objects as they came (or went
        // out last), so that its file is not written again: only a moved window changes every image.
        const bool windowMoved = ReviewData::WindowMoved(*changed, review.snapshot);
        for (std::size_t i = 0; i < images.size(); ++i) {
            VisuImageContainer& image = images[i];
            if (!windowMoved && i < changed->objects.size() && i < review.snapshot.objects.size() &&
                changed->objects[i] == review.snapshot.objects[i])
                continue;
            const int viewType = image.GetViewType();
            const int position = image.GetStackPosition();
            for (const char* layer : {"measures", "notes"}) {
                const std::string layers =
                    objects.WriteImageLayer(layer, viewType, position, SizeValue(image));
                if (GetLayersFlag())
                    ReplaceLayer(image, layer, layers);
            }
            if (GetReviewInformationFlag())
                image.SetThirdName(ReviewInfo::Write(objects.SerializeImageObjects(viewType, position)));
        }
        review.snapshot = std::move(*changed);
        return true;
    });
}
