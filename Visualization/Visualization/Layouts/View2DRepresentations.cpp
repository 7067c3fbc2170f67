/*
 * Gives each item of a 2D view list its stack of drawn layers (slice, frame, clip mask, corner
 * marks, texts) and keeps them in step with the item, the list and the preferences. Build creates
 * an item's layers once, pushes the present state into them and then connects the signals that
 * carry later changes. State that depends on the whole grid, such as which cell sits in a corner,
 * is recomputed by the slots over the shared map of layers. An entry leaves the map when its item
 * is destroyed, and a destroyed list is replaced by null, which the methods check for.
 */
#include "Visualization/Layouts/View2DRepresentations.h"

#include "Image/NxImage.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Layouts/Annotations2D.h"
#include "Visualization/Layouts/ColorTriangle2D.h"
#include "Visualization/Layouts/ImageMask.h"
#include "Visualization/Layouts/Mask2D.h"
#include "Visualization/Layouts/Orientations2D.h"
#include "Visualization/Layouts/OriginMarker.h"
#include "Visualization/Layouts/SlabPreparation2D.h"
#include "Visualization/Layouts/Slice2D.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <cstring>
#include <map>
#include <optional>

namespace {

// Build uses this to choose where pixels and slice numbers come from, and UpdateMarkerVisibility
// to keep the origin marker hidden for these kinds.
bool IsImageList(int kind) {
    return kind == View2DList::StackKind || kind == View2DList::Localizer1Kind || kind == View2DList::Localizer2Kind;
}

// The pipeline type whose colour marks the list's triangle and origin marker; none above the review
// list.
std::optional<int> ColourType(int kind) {
    // A kind without a case, such as the stack and localizer lists, yields no type: Colour then
    // leaves the marks as they are, and Build does not subscribe to colour changes.
    switch (kind) {
    case View2DList::AxialKind:
    case View2DList::PanoramicAxialKind:
    case View2DList::SegmentAxialKind:
        return PipelineType::PL_Z;
    case View2DList::CoronalKind:
        return PipelineType::PL_Y;
    case View2DList::SagittalKind:
    case View2DList::ReviewKind:
        return PipelineType::PL_X;
    case View2DList::PanoramicKind:
        return PipelineType::PL_PANO;
    case View2DList::PathKind:
        return PipelineType::PL_PATH;
    // The first segment and path views take the other side's colour for a volume of the left side.
    case View2DList::Segment1Kind:
        return PipelineType::PL_SEG1;
    case View2DList::Segment2Kind:
        return PipelineType::PL_SEG2;
    case View2DList::Path1Kind:
        return PipelineType::PL_PATH1;
    case View2DList::Path2Kind:
        return PipelineType::PL_PATH2;
    case View2DList::Oblique1Kind:
        return PipelineType::PL_O1;
    case View2DList::Oblique2Kind:
        return PipelineType::PL_O2;
    case View2DList::Oblique3Kind:
        return PipelineType::PL_O3;
    default:
        return std::nullopt;
    }
}

// Any kind that is neither the stack nor the first localizer falls through to the second
// localizer, so call this only for kinds that IsImageList accepts.
int ImageListType(int kind) {
    return kind == View2DList::StackKind        ? PipelineType::PL_STACK
           : kind == View2DList::Localizer1Kind ? PipelineType::PL_LOCALIZER1
                                                : PipelineType::PL_LOCALIZER2;
}

// The container's pixels as an image of its own: one component, or three joined for a buffer of three
// channels. Samples of 1, 2 or 4 bytes (the significant bits rounded up to a power of two bytes).
vtkSmartPointer<vtkImageData> ImageOfContainer(const VisuImageContainer& container) {
    // A missing, invalid or empty buffer gives a null image, as does a sample too wide for the
    // types below; the caller has to accept null.
    const std::shared_ptr<NxImage> buffer = container.GetImage();
    if (buffer == nullptr || !buffer->IsValid() || buffer->width < 1 || buffer->height < 1)
        return nullptr;
    // For example, 12 bits need 2 bytes and become a 16-bit type, 20 bits need 3 bytes and are
    // held in 4, and 40 bits need 5, which rounds to 8 and is refused.
    const unsigned byteCount = (buffer->bits + 7) / 8;
    const unsigned sampleBytes = byteCount <= 1 ? 1 : byteCount <= 2 ? 2 : byteCount <= 4 ? 4 : 8;
    int type;
    // The buffer's signedness is consulted for two-byte samples alone; one byte maps to an
    // unsigned type and four bytes to a signed one.
    switch (sampleBytes) {
    case 1:
        type = VTK_UNSIGNED_CHAR;
        break;
    case 2:
        type = buffer->isUnsigned ? VTK_UNSIGNED_SHORT : VTK_SHORT;
        break;
    case 4:
        type = VTK_INT;
        break;
    default:
        return nullptr;
    }
    // With a channel count other than three, plane 0 alone is copied.
    const int components = buffer->channels == 3 ? 3 : 1;
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetExtent(0, buffer->width - 1, 0, buffer->height - 1, 0, 0);
    image->AllocateScalars(type, components);
    auto* out = static_cast<unsigned char*>(image->GetScalarPointer());
    // The source keeps each channel in its own plane with rows a pitch apart, while the VTK image
    // wants packed rows with the components of a pixel side by side. With width 4, three
    // components and one-byte samples, the sample of channel 1 at x 2, y 1 goes to byte (1 * 4 * 3
    // + 1) + 2 * 3 = 19.
    for (int c = 0; c < components; ++c) {
        const unsigned char* plane = buffer->GetPlane(c);
        for (int y = 0; y < buffer->height; ++y) {
            // The row offset is widened before the multiplication, so a large image does not
            // overflow int.
            const unsigned char* row = plane + static_cast<std::ptrdiff_t>(y) * buffer->GetPitch();
            unsigned char* to = out + (static_cast<std::size_t>(y) * buffer->width * components + c) * sampleBytes;
            for (int x = 0; x < buffer->width; ++x)
                std::memcpy(to + static_cast<std::size_t>(x) * components * sampleBytes, row + x * sampleBytes,
                            sampleBytes);
        }
    }
    return image;
}

} // namespace

const char* View2DRepresentations::SideLetter(int code) {
    // Several codes share a letter (1, 7 and 9 all give L), so a letter cannot be turned back into
    // its code. The strings are literals that outlive every layer, which lets Layers keep bare
    // pointers to them. A code outside 0 to 9, such as -1 for no side, gives null.
    static const char* const letters[10] = {"R", "L", "A", "P", "F", "H", "R", "L", "B", "L"};
    return code >= 0 && code < 10 ? letters[code] : nullptr;
}

class View2DRepresentations::Pimpl : public VisuObject {
public:
    // The layers of one item, owned here, with the item itself borrowed. The clip mask, the origin
    // marker and the slab preparation stay null for items they do not apply to, so test them
    // before use.
    struct Layers {
        View2DListItem* item = nullptr;
        std::unique_ptr<Slice2D> slice;
        std::unique_ptr<Mask2D> mask;
        std::unique_ptr<ImageMask> imageMask;
        std::unique_ptr<ColorTriangle2D> triangle;
        std::unique_ptr<OriginMarker> marker;
        std::unique_ptr<Annotations2D> annotations;
        std::unique_ptr<Orientations2D> orientations;
        std::unique_ptr<SlabPreparation2D> slabPreparation;
        std::array<const char*, 4> letters = {nullptr, nullptr, nullptr, nullptr};
    };

    Pimpl(View2DRepresentations& owner, View2DList* list, int pipelineType)
        : owner(owner), list(list), pipelineType(pipelineType) {}

    // These pass a changed display flag on to the layers that Build connected. Triangles have no
    // such signal, because their visibility also depends on the corner their cell occupies.
    VisuSignal<bool> MaskVisibilityChanged;
    VisuSignal<bool> AnnotationsVisibilityChanged;
    VisuSignal<bool> OrientationsVisibilityChanged;

    View2DRepresentations& owner;
    View2DList* list;
    const int pipelineType;
    // Last flags read from the preferences. ReadDisplayFlags compares against them to report
    // changes, and Build reads them for the first state of a new item's layers.
    bool showMasks = false, showTriangles = false, showAnnotations = false, showOrientations = false;
    // By item index.
    std::map<int, Layers> layers;

    // Slots know the item that sent the signal rather than its key, so the search compares item
    // pointers. Null means the item has no layers.
    Layers* Find(const View2DListItem* item) {
        for (auto& entry : layers)
            if (entry.second.item == item)
                return &entry.second;
        return nullptr;
    }
    // Valid inside a slot called by an item's signal; null when the sender is not a list item.
    View2DListItem* SenderItem() { return dynamic_cast<View2DListItem*>(GetSender()); }

    void Build(View2DListItem* item);
    void ReadDisplayFlags();
    void UpdateTriangleVisibility(Layers& layer);
    void UpdateMarkerVisibility(Layers& layer);
    void UpdateMaskOutline(Layers& layer);
    void Colour(Layers& layer);

    // Slots.
    void OnItemShown(View2DListItem* item) { Build(item); }
    void OnDisplayFlags() { ReadDisplayFlags(); }
    // The slice already holds the lookup table, so a changed level or width asks for a new
    // rendering and touches no layer.
    void OnLevelWidth() { owner.RenderModified(); }
    void OnImageMaskRender() { owner.RepresentationsChanged.Emit(&owner); }
    void OnMaskOutlines() {
        for (auto& entry : layers)
            UpdateMaskOutline(entry.second);
    }
    void OnOverflow();
    void OnItemPlaced() {
        if (Layers* layer = Find(SenderItem()))
            UpdateMaskOutline(*layer);
    }
    void OnMarkerVisibility() {
        for (auto& entry : layers)
            UpdateMarkerVisibility(entry.second);
    }
    void OnColour() {
        for (auto& entry : layers)
            Colour(entry.second);
    }
    void OnItemImage();
    void OnSideCodes(int a, int b, int c, int d);
    void OnItemDestroyed() {
        const View2DListItem* item = SenderItem();
        for (auto it = layers.begin(); it != layers.end(); ++it)
            if (it->second.item == item) {
                // Erasing destroys the item's layers and invalidates the iterator, so the loop
                // must end here.
                layers.erase(it);
                return;
            }
    }
    // From here on the triangles and the marker evaluate to hidden, Colour does nothing, and the
    // display flags come from the first decoration mask.
    void OnListDestroyed() { list = nullptr; }
};

// Display mode 1 has a decoration mask of its own; every other mode, and no list, uses mask 0.
// Bits 0 to 3 stand for frames, triangles, annotations and orientations: a mask of 5 switches on
// frames and annotations and switches off the other two. Flags that did not change send nothing.
void View2DRepresentations::Pimpl::ReadDisplayFlags() {
    const int maskIndex = list != nullptr && list->GetDisplayMode() == 1 ? 1 : 0;
    const std::uint32_t mask = CVisuPreferences::Instance().GetDecorationMask(maskIndex);
    const auto bit = [mask](int i) { return (mask & (1u << i)) != 0; };
    if (bit(0) != showMasks) {
        showMasks = bit(0);
        MaskVisibilityChanged.Emit(this, showMasks);
    }
    if (bit(1) != showTriangles) {
        // The field has to be set before the loop, since UpdateTriangleVisibility reads it.
        showTriangles = bit(1);
        for (auto& entry : layers)
            UpdateTriangleVisibility(entry.second);
    }
    if (bit(2) != showAnnotations) {
        showAnnotations = bit(2);
        AnnotationsVisibilityChanged.Emit(this, showAnnotations);
    }
    if (bit(3) != showOrientations) {
        showOrientations = bit(3);
        OrientationsVisibilityChanged.Emit(this, showOrientations);
    }
}

// Every item has a triangle, but the one shown belongs to the cell now in the grid's top right
// corner. It must be evaluated again whenever the grid scrolls or changes its layout.
void View2DRepresentations::Pimpl::UpdateTriangleVisibility(Layers& layer) {
    if (layer.triangle == nullptr)
        return;
    layer.triangle->SetVisible(showTriangles && list != nullptr &&
                               list->GetCornerIndex(View2DList::TopRight) == layer.item->GetIndex());
}

// The marker shows in the top left cell of a slice list with more than one item. If the list has a
// cut planes manager, that manager's range must be valid too.
void View2DRepresentations::Pimpl::UpdateMarkerVisibility(Layers& layer) {
    if (layer.marker == nullptr)
        return;
    bool visible = list != nullptr && !IsImageList(list->GetKind()) && list->GetItemCount() > 1 &&
                   list->GetCornerIndex(View2DList::TopLeft) == layer.item->GetIndex();
    if (visible && list->GetCutPlanesManager() != nullptr)
        visible = list->GetCutPlanesManager()->IsRangeValid();
    layer.marker->SetVisible(visible);
}

// Maps the image's corners to the viewport and hands them to the frame, which covers what lies
// outside them. The result depends on the image, the camera and the cell's place, so each signal
// that reports a change of one of these leads here.
void View2DRepresentations::Pimpl::UpdateMaskOutline(Layers& layer) {
    vtkImageData* image = layer.item->GetImage();
    if (image == nullptr || layer.mask == nullptr)
        return;
    int extent[6];
    double spacing[3];
    image->GetExtent(extent);
    image->GetSpacing(spacing);
    // Corners are listed in order round the rectangle, not row by row, so that the quad does not
    // cross itself. An extent of 0 to 511 with spacing 0.5 gives slice coordinates 0 and 255.5.
    const double corners[4][2] = {{extent[0] * spacing[0], extent[2] * spacing[1]},
                                  {extent[1] * spacing[0], extent[2] * spacing[1]},
                                  {extent[1] * spacing[0], extent[3] * spacing[1]},
                                  {extent[0] * spacing[0], extent[3] * spacing[1]}};
    double quad[4][2];
    for (int i = 0; i < 4; ++i)
        layer.item->Convert(View2DConversion::SliceSpace, View2DConversion::ViewportSpace, corners[i][0],
                            corners[i][1], 0.0, &quad[i][0], &quad[i][1], nullptr);
    layer.mask->SetQuad(quad);
}

void View2DRepresentations::Pimpl::OnOverflow() {
    for (auto& entry : layers) {
        Layers& layer = entry.second;
        int x, y, width, height;
        layer.item->GetRect(x, y, width, height);
        // A cell cut by the window's bottom is drawn in the part left in sight: the texts keep their places
        // in the whole cell, so that the top ones stay inside the window.
        const int overflow = y - height < 1 ? y - height : 0;
        // y is the cell's top edge, so y - height is its bottom edge: y 250 and height 300 give an
        // offset of -50, while y 400 gives a bottom of 100 and no offset. The zero is set as well,
        // to undo an earlier shift.
        if (layer.annotations != nullptr)
            layer.annotations->SetYOffset(overflow);
        if (layer.orientations != nullptr)
            layer.orientations->SetYOffset(overflow);
        // The corners of the grid move with its layout and scrolling.
        UpdateTriangleVisibility(layer);
        UpdateMarkerVisibility(layer);
    }
}

// Reads the colour afresh from the list's kind, so it serves both for a new item and after a
// change in the preferences.
void View2DRepresentations::Pimpl::Colour(Layers& layer) {
    const std::optional<int> type = list != nullptr ? ColourType(list->GetKind()) : std::nullopt;
    if (!type)
        return;
    const Visualization::Entities::Color colour = Visualization::GetPipelineColor(*type);
    if (layer.triangle != nullptr)
        layer.triangle->SetColor(colour);
    if (layer.marker != nullptr)
        layer.marker->SetColor(colour);
}

void View2DRepresentations::Pimpl::OnItemImage() {
    View2DListItem* item = SenderItem();
    Layers* layer = item != nullptr ? Find(item) : nullptr;
    if (layer == nullptr)
        return;
    // The corner marks sit over the slice once there is one, on the base layer before.
    const int cornerLayer = item->GetImage() != nullptr ? 2 : 0;
    // Slice and frame follow the new image through their own connections; what is left to do here
    // is to move the corner marks to the right renderer.
    if (layer->triangle != nullptr)
        layer->triangle->SetRenderer(item->GetLayerRenderer(cornerLayer));
    if (layer->marker != nullptr) {
        layer->marker->SetRenderer(item->GetLayerRenderer(cornerLayer));
        UpdateMarkerVisibility(*layer);
    }
}

void View2DRepresentations::Pimpl::OnSideCodes(int a, int b, int c, int d) {
    Layers* layer = Find(SenderItem());
    if (layer == nullptr || layer->orientations == nullptr)
        return;
    // The signal's codes are used in label order as they come; the swap that Build makes for the
    // item's getters must not be repeated here.
    layer->letters = {SideLetter(a), SideLetter(b), SideLetter(c), SideLetter(d)};
    layer->orientations->SetLabels(layer->letters[0], layer->letters[1], layer->letters[2], layer->letters[3]);
}

void View2DRepresentations::Pimpl::Build(View2DListItem* item) {
    // ItemShown can name an item that already has layers. Building it again would double its
    // signal connections.
    if (item == nullptr || Find(item) != nullptr)
        return;
    const int kind = list != nullptr ? list->GetKind() : View2DList::NoKind;
    const bool imageList = IsImageList(kind);
    Layers& layer = layers[item->GetIndex()];
    // Set before anything else, because the update methods called below reach the item through
    // this field. The reference stays valid, as a map does not move its entries.
    layer.item = item;

    // 1. The images of a review's image lists come from the layout's images, not from a slicer.
    std::optional<VisuImageContainer> container;
    if (imageList) {
        // The level and width must be on the item before step 3, where the slice takes its lookup
        // table and the state's signals are connected.
        if (CVisuManager::Exists()) {
            const Visualization::Core::LUTLevelWidth levelWidth = CVisuManager::Instance()->GetCurrentLevelWidth();
            item->SetLevelWidthState(&levelWidth);
            item->SetLevelWidthObject(levelWidth.GetLookupTable());
        }
        // An item shows the image whose place in its stack is the item's offset from the list's middle:
        // the review numbers the images so (their index within a group stays unset, -1).
        const int type = ImageListType(kind);
        // The first image of the right type and position wins: the item at offset -1 takes the
        // image with stack position -1. Without a match the item gets no image here and its slice
        // text is hidden below.
        for (const VisuImageContainer& image : LayoutImagesSource::Instance().GetImages())
            if (image.GetViewType() == type && image.GetStackPosition() == item->GetOffset()) {
                container = image;
                break;
            }
        if (container)
            item->SetImage(ImageOfContainer(*container));
    }

    // 2. A new image of any item moves the frames of all.
    item->ImageChanged.Connect(this, &Pimpl::OnMaskOutlines);

    // 3. The slice.
    layer.slice = std::make_unique<Slice2D>();
    owner.AddDependency(layer.slice.get());
    // The renderer layers used in this method are 0 for the slice, 1 for the clip mask, 2 for the
    // frame and, once there is an image, the corner marks, and 3 for the texts and the slab
    // preparation.
    layer.slice->SetRenderer(item->GetLayerRenderer(0));
    // The item may already have an image and a table, and its signals tell of later changes only,
    // so the present values are handed over first. The other layers below are set up in the same
    // way.
    layer.slice->SetImage(item->GetImage());
    layer.slice->SetLookupTable(item->GetLevelWidthObject());
    item->ImageChanged.Connect(layer.slice.get(), &Slice2D::SetImage);
    item->LevelWidthObjectChanged.Connect(layer.slice.get(), &Slice2D::SetLookupTable);
    if (const Visualization::Core::LUTLevelWidth* state = item->GetLevelWidthState())
        state->GetSignals()->LevelWidthChanged.Connect(this, &Pimpl::OnLevelWidth);

    // 4. The black frame outside the image.
    layer.mask = std::make_unique<Mask2D>();
    owner.AddDependency(layer.mask.get());
    layer.mask->SetRenderer(item->GetLayerRenderer(2));
    layer.mask->SetVisible(showMasks);
    layer.mask->SetSize(item->GetWidth(), item->GetHeight());
    MaskVisibilityChanged.Connect(layer.mask.get(), &Mask2D::SetVisible);
    item->CellSizeChanged.Connect(layer.mask.get(), &Mask2D::SetSize);
    // The list places the cell's camera with the cell: the image's corners move on the screen then.
    item->RectChanged.Connect(this, &Pimpl::OnItemPlaced);
    // The image was set before the frame existed, so the first outline has to be computed by hand.
    UpdateMaskOutline(layer);

    // 5. The clip contour's mask, on the current slice of an editable list only.
    auto* slicer = dynamic_cast<CutPlaneSlicer*>(item->GetSlicer());
    // Editing applies to the middle item, whose offset is 0. A slicer of another type fails the
    // cast and leaves the item without a clip mask.
    if (item->GetOffset() == 0 && slicer != nullptr && list != nullptr && list->IsEditable()) {
        layer.imageMask = std::make_unique<ImageMask>(pipelineType);
        owner.AddDependency(layer.imageMask.get());
        layer.imageMask->SetRenderer(item->GetLayerRenderer(1));
        layer.imageMask->SetSliceWidth(slicer->GetImageWidth());
        layer.imageMask->SetSliceHeight(slicer->GetImageHeight());
        layer.imageMask->RenderRequested.Connect(this, &Pimpl::OnImageMaskRender);
    }

    const int cornerLayer = item->GetImage() != nullptr ? 2 : 0;
    const std::optional<int> colourType = ColourType(kind);
    VisuPreferencesColor::ClassSignals* colourSignals = CVisuPreferences::Instance().GetColors().GetClassSignals();
    // The colour signals are shared by all items while Build runs for each one; ConnectUnique
    // keeps OnColour, which already walks all layers, from running once per item. It listens to
    // the whole range of plane colours instead of working out which one belongs to this list.
    const auto followColour = [&]() {
        if (!colourType || colourSignals == nullptr)
            return;
        for (int colourItem = VisuPreferencesColor::PlaneX; colourItem <= VisuPreferencesColor::Oblique3; ++colourItem)
            colourSignals->ColorChanged(static_cast<VisuPreferencesColor::Item>(colourItem))
                .ConnectUnique(this, &Pimpl::OnColour);
    };

    // 6. The colour triangle.
    layer.triangle = std::make_unique<ColorTriangle2D>();
    owner.AddDependency(layer.triangle.get());
    layer.triangle->SetRenderer(item->GetLayerRenderer(cornerLayer));
    layer.triangle->SetSize(item->GetWidth(), item->GetHeight());
    item->CellSizeChanged.Connect(layer.triangle.get(), &ColorTriangle2D::SetSize);

    // 7. The origin marker of the first image of a slice list.
    if (item->GetList() != nullptr) {
        layer.marker = std::make_unique<OriginMarker>();
        owner.AddDependency(layer.marker.get());
        layer.marker->SetRenderer(item->GetLayerRenderer(cornerLayer));
        if (CutPlanesManagerBase* manager = list != nullptr ? list->GetCutPlanesManager() : nullptr) {
            // A new curve or new segments can change whether the manager's range is valid, on
            // which the marker's visibility depends.
            if (auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager))
                pano->CurveChanged.ConnectUnique(this, &Pimpl::OnMarkerVisibility);
            else if (auto* segment = dynamic_cast<CutPlanesSegmentManager*>(manager))
                segment->SegmentsChanged.ConnectUnique(this, &Pimpl::OnMarkerVisibility);
        }
        layer.marker->SetSize(item->GetWidth(), item->GetHeight());
        item->CellSizeChanged.Connect(layer.marker.get(), &OriginMarker::SetSize);
    }
    // Triangle and marker both have to exist by now, since Colour skips a mark that is null.
    Colour(layer);
    followColour();
    item->ImageChanged.Connect(this, &Pimpl::OnItemImage);
    UpdateTriangleVisibility(layer);
    UpdateMarkerVisibility(layer);

    // 8. The zoom and slice texts.
    layer.annotations = std::make_unique<Annotations2D>();
    Annotations2D& annotations = *layer.annotations;
    owner.AddDependency(&annotations);
    annotations.SetRenderer(item->GetLayerRenderer(3));
    annotations.SetVisible(showAnnotations);
    // The zoom is the same for the whole list, so it is written on the middle item alone; a stack
    // list hides it there too, further down.
    annotations.SetZoomTextVisible(item->GetOffset() == 0);
    if (list != nullptr)
        annotations.SetZoom(list->GetScale());
    annotations.SetSize(item->GetWidth(), item->GetHeight());
    if (imageList) {
        // Each image shown carries its number, -1 as well (the slice before the middle one of a series).
        const double position = container ? container->GetStackPosition() : 0.0;
        // The 0.0 used when no image was found is never seen, as the slice text is hidden in that
        // case.
        annotations.SetSlice(position, -1.0);
        annotations.SetSliceTextVisible(container.has_value());
        annotations.SetUnitsShown(false);
        if (kind == View2DList::StackKind)
            annotations.SetZoomTextVisible(false);
    } else {
        annotations.SetSlice(item->GetSlicePosition(), item->GetSecondSliceValue());
        // Connected for slicer lists alone: in an image list the number comes from the image and
        // stays as set above.
        item->SlicePositionChanged.Connect(&annotations, &Annotations2D::SetSlice);
    }
    AnnotationsVisibilityChanged.Connect(&annotations, &Annotations2D::SetVisible);
    if (list != nullptr) {
        list->ScaleChanged.Connect(&annotations, &Annotations2D::SetZoom);
        list->AtDisplayScaleChanged.Connect(&annotations, &Annotations2D::SetZoomHighlight);
    }
    item->CellSizeChanged.Connect(&annotations, &Annotations2D::SetSize);

    // 9. The orientation letters.
    layer.orientations = std::make_unique<Orientations2D>();
    Orientations2D& orientations = *layer.orientations;
    owner.AddDependency(&orientations);
    orientations.SetRenderer(item->GetLayerRenderer(3));
    orientations.SetVisible(showOrientations);
    // The item's getters answer left, right, top, bottom; the letters go left, right, bottom, top.
    layer.letters = {SideLetter(item->GetSideCode1()), SideLetter(item->GetSideCode2()),
                     SideLetter(item->GetSideCode4()), SideLetter(item->GetSideCode3())};
    orientations.SetLabels(layer.letters[0], layer.letters[1], layer.letters[2], layer.letters[3]);
    orientations.SetSize(item->GetWidth(), item->GetHeight());
    OrientationsVisibilityChanged.Connect(&orientations, &Orientations2D::SetVisible);
    item->SideCodesChanged.Connect(this, &Pimpl::OnSideCodes);
    item->CellSizeChanged.Connect(&orientations, &Orientations2D::SetSize);

    // 10. What the panoramic worker prepares of a curved slab, over the middle slice of a curved cut.
    if (item->GetOffset() == 0 && dynamic_cast<CurvedCutSlicesManager*>(item->GetSlicer()) != nullptr) {
        layer.slabPreparation = std::make_unique<SlabPreparation2D>();
        owner.AddDependency(layer.slabPreparation.get());
        layer.slabPreparation->SetRenderer(item->GetLayerRenderer(3));
        layer.slabPreparation->SetSize(item->GetWidth(), item->GetHeight());
        item->CellSizeChanged.Connect(layer.slabPreparation.get(), &SlabPreparation2D::SetSize);
    }

    // 11. The layers go with the item.
    item->ItemDestroyed.Connect(this, &Pimpl::OnItemDestroyed);
}

// The order matters: the display flags are read before the first Build, which copies them into the
// layers, and the items already in the list are built before ItemShown is connected for later
// ones. Without a list nothing is connected and no layers arise.
View2DRepresentations::View2DRepresentations(View2DList* list, int pipelineType)
    : m_Pimpl(std::make_unique<Pimpl>(*this, list, pipelineType)) {
    Pimpl& p = *m_Pimpl;
    if (list == nullptr)
        return;
    list->AddDependency(this);
    list->Destroyed.Connect(&p, &Pimpl::OnListDestroyed);
    // A view change moves the image within its cell, so the frames are enough. Viewport, layout
    // and scrolling also move the cells, which calls for the text offsets and corner marks of
    // OnOverflow as well.
    list->ViewChanged.Connect(&p, &Pimpl::OnMaskOutlines);
    list->ViewportChanged.Connect(&p, &Pimpl::OnMaskOutlines);
    list->ViewportChanged.Connect(&p, &Pimpl::OnOverflow);
    list->LayoutChanged.Connect(&p, &Pimpl::OnMaskOutlines);
    list->LayoutChanged.Connect(&p, &Pimpl::OnOverflow);
    list->Scrolled.Connect(&p, &Pimpl::OnMaskOutlines);
    list->Scrolled.Connect(&p, &Pimpl::OnOverflow);
    p.ReadDisplayFlags();
    CVisuPreferences::Instance().DecorationMaskChanged.Connect(&p, &Pimpl::OnDisplayFlags);
    list->DisplayModeChanged.Connect(&p, &Pimpl::OnDisplayFlags);
    for (int index = 0; index < list->GetItemCount(); ++index)
        p.Build(list->GetItem(index));
    list->ItemShown.Connect(&p, &Pimpl::OnItemShown);
}

View2DRepresentations::~View2DRepresentations() = default;

namespace {
// Shared lookup behind the getters; the member pointer selects which layer to return. Null means
// either that no item was built under this index or that the item has no such layer, as with the
// clip mask of an item away from the middle.
template <class Layer, class Member>
Layer* LayerOf(const std::map<int, Member>& layers, int index, std::unique_ptr<Layer> Member::*field) {
    const auto found = layers.find(index);
    return found != layers.end() ? (found->second.*field).get() : nullptr;
}
} // namespace

// This and the getters below take an item index and return a borrowed pointer, which dies with the
// item's entry in the map.
Slice2D* View2DRepresentations::GetSlice(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::slice);
}
Mask2D* View2DRepresentations::GetMask(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::mask);
}
ImageMask* View2DRepresentations::GetImageMask(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::imageMask);
}
ColorTriangle2D* View2DRepresentations::GetColorTriangle(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::triangle);
}
OriginMarker* View2DRepresentations::GetOriginMarker(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::marker);
}
Annotations2D* View2DRepresentations::GetAnnotations(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::annotations);
}
Orientations2D* View2DRepresentations::GetOrientations(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::orientations);
}
SlabPreparation2D* View2DRepresentations::GetSlabPreparation(int index) const {
    return LayerOf(m_Pimpl->layers, index, &Pimpl::Layers::slabPreparation);
}
// Counts the items that have layers now; the number falls again as items are destroyed.
int View2DRepresentations::GetLayeredItemCount() const {
    return static_cast<int>(m_Pimpl->layers.size());
}
