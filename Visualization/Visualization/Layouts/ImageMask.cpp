/*
 * Cuts a two-valued image out of the active clip surface's contour and shows it over the slice.
 * Signals of the document and of the surface, like the setters, only mark the object modified; the
 * update then reads surface, contour and side afresh and compares them with what the shown mask
 * was made of. Depending on the result it clears the mask, leaves it alone or stencils it anew.
 * The private part receives the signals and keeps the image and its actor as the same objects
 * throughout.
 */
#include "Visualization/Layouts/ImageMask.h"

#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObjectSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/Layouts/ViewProps.h"

#include <vtkCellArray.h>
#include <vtkImageActor.h>
#include <vtkImageData.h>
#include <vtkImageMapper3D.h>
#include <vtkImageProperty.h>
#include <vtkImageStencil.h>
#include <vtkImageStencilData.h>
#include <vtkLookupTable.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataToImageStencil.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <cstring>

namespace GO = Visualization::GraphicObjects;

class ImageMask::Pimpl : public VisuObject {
public:
    Pimpl(ImageMask& owner, int pipelineType)
        : owner(owner), pipelineType(pipelineType),
          objects(GO::GraphicObjectsSource::Instance().GetGraphicObjects()) {}

    ImageMask& owner;
    const int pipelineType;
    GO::VisuGraphicObjects objects;
    double spacing[3] = {1.0, 1.0, 1.0};
    int width = 0, height = 0;
    double pixelFactor = 1.0;
    vtkSmartPointer<vtkImageData> mask = vtkSmartPointer<vtkImageData>::New();
    vtkSmartPointer<vtkImageActor> actor = vtkSmartPointer<vtkImageActor>::New();
    vtkSmartPointer<vtkLookupTable> table = vtkSmartPointer<vtkLookupTable>::New();
    vtkSmartPointer<vtkRenderer> renderer;
    // What the shown mask was made of; a mask of nothing is made again from any contour.
    bool hasLast = false;
    Visualization::Entities::Line lastContour;
    bool lastInside = true;
    int lastWidth = 0, lastHeight = 0;

    void OnObjectsChanged() { owner.Modified(); }

    // Also forgets what the mask was made of, so that even an unchanged contour is built again
    // afterwards. A render is asked for only if there were pixels to take away.
    void Clear() {
        hasLast = false;
        if (mask->GetNumberOfPoints() > 0) {
            mask->Initialize();
            owner.RenderModified();
        }
    }

    void Rebuild(const Visualization::Entities::Line& contour, bool inside);
};

void ImageMask::Pimpl::Rebuild(const Visualization::Entities::Line& contour, bool inside) {
    const int w = static_cast<int>(std::floor(width * pixelFactor));
    const int h = static_cast<int>(std::floor(height * pixelFactor));
    auto points = vtkSmartPointer<vtkPoints>::New();
    // The points' z is dropped, because the stencil and the blank image are one slice at z 0.
    for (const Vector3d& point : contour.GetPoints())
        points->InsertNextPoint(point.x, point.y, 0.0);
    auto line = vtkSmartPointer<vtkCellArray>::New();
    line->InsertNextCell(points->GetNumberOfPoints());
    for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i)
        line->InsertCellPoint(i);
    auto outline = vtkSmartPointer<vtkPolyData>::New();
    outline->SetPoints(points);
    outline->SetLines(line);

    // The stencil shares origin, spacing and extent with the blank image, so their pixels
    // coincide. With width 512 and factor 1.0 both run from 0 to 511 in x.
    auto toStencil = vtkSmartPointer<vtkPolyDataToImageStencil>::New();
    toStencil->SetInputData(outline);
    toStencil->SetOutputOrigin(0.0, 0.0, 0.0);
    toStencil->SetOutputSpacing(spacing);
    toStencil->SetOutputWholeExtent(0, w - 1, 0, h - 1, 0, 0);

    auto blank = vtkSmartPointer<vtkImageData>::New();
    blank->SetOrigin(0.0, 0.0, 0.0);
    blank->SetSpacing(spacing);
    blank->SetExtent(0, w - 1, 0, h - 1, 0, 0);
    blank->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
    std::memset(blank->GetScalarPointer(), 255, static_cast<std::size_t>(w) * static_cast<std::size_t>(h));

    auto stencil = vtkSmartPointer<vtkImageStencil>::New();
    stencil->SetInputData(blank);
    stencil->SetStencilConnection(toStencil->GetOutputPort());
    // A contour that removes its inside darkens the complement of what one that keeps it darkens.
    stencil->SetReverseStencil(inside ? 0 : 1);
    // Pixels the stencil shuts out become 0. With inside true, a pixel within the contour stays
    // 255 and one beyond it turns 0; with inside false it is the other way round.
    stencil->SetBackgroundValue(0.0);
    stencil->Update();
    // Copied into the existing image, because the actor's mapper and callers of GetMaskImage hold
    // that object.
    mask->DeepCopy(stencil->GetOutput());
    owner.RenderModified();
}

ImageMask::ImageMask(int pipelineType) : m_Pimpl(std::make_unique<Pimpl>(*this, pipelineType)) {
    Pimpl& p = *m_Pimpl;
    SetAutoRender(false);
    p.table->SetNumberOfTableValues(2);
    p.table->SetRange(0.0, 255.0);
    p.table->Build();
    // The entries are set after Build, which fills in default colours. Over the range 0 to 255,
    // value 0 takes the opaque black entry and 255 the fully transparent one; the actor's opacity
    // of 0.5 then halves the black.
    p.table->SetTableValue(0, 0.0, 0.0, 0.0, 1.0);
    p.table->SetTableValue(1, 1.0, 1.0, 1.0, 0.0);
    p.actor->GetMapper()->SetInputData(p.mask);
    p.actor->GetProperty()->SetLookupTable(p.table);
    p.actor->GetProperty()->UseLookupTableScalarRangeOn();
    p.actor->GetProperty()->SetOpacity(0.5);
    GO::GraphicObjectsSignals& signals = p.objects.GetSignals();
    signals.ObjectAdded.Connect(&p, &Pimpl::OnObjectsChanged);
    signals.ObjectValueChanged.Connect(&p, &Pimpl::OnObjectsChanged);
    signals.ClipSurfaceCleared.Connect(&p, &Pimpl::OnObjectsChanged);
    signals.ClipSurfacesChanged.Connect(&p, &Pimpl::OnObjectsChanged);
    signals.ActiveClipSurfaceSet.Connect(&p, &Pimpl::OnObjectsChanged);
    signals.ActiveClipSurfaceCleared.Connect(&p, &Pimpl::OnObjectsChanged);
    Modified();
}

ImageMask::~ImageMask() {
    SetRenderer(nullptr);
}

void ImageMask::SetRenderer(vtkRenderer* renderer) {
    Pimpl& p = *m_Pimpl;
    if (!Visualization::MoveViewProp(p.renderer, renderer, p.actor))
        return;
    Modified();
    RenderModified();
}

void ImageMask::SetSliceWidth(int width) {
    if (width == m_Pimpl->width)
        return;
    m_Pimpl->width = width;
    Modified();
}

void ImageMask::SetSliceHeight(int height) {
    if (height == m_Pimpl->height)
        return;
    m_Pimpl->height = height;
    Modified();
}

vtkImageData* ImageMask::GetMaskImage() const {
    return m_Pimpl->mask;
}

vtkImageActor* ImageMask::GetActor() const {
    return m_Pimpl->actor;
}

void ImageMask::DoUpdate() {
    Pimpl& p = *m_Pimpl;
    // Nothing is lost by leaving here: SetRenderer marks the object modified again when a renderer
    // arrives.
    if (p.renderer == nullptr)
        return;
    if (p.width < 1 || p.height < 1 || p.pixelFactor <= 0.0 || !p.objects.HasActiveClipSurface()) {
        p.Clear();
        return;
    }
    const GO::ClipSurface surface = p.objects.GetActiveClipSurface();
    // Points added to the contour being drawn reach the mask through the surface's own signal.
    surface.GetSignals().Changed.ConnectUnique(&p, &Pimpl::OnObjectsChanged);
    if (surface.GetSurfaceKind() != 0) {
        p.Clear();
        return;
    }
    const Visualization::Entities::Line contour = surface.GetContour(p.pipelineType);
    const bool inside = surface.IsContourInside(p.pipelineType);
    // An open contour bounds no area that could be kept or removed, so a mask from before must go.
    if (!contour.IsClosed()) {
        p.Clear();
        return;
    }
    // Many signals lead here without touching this view's contour, and the comparison saves them
    // the stencil run. The size belongs to it because the mask's extent follows from it.
    if (p.hasLast && contour == p.lastContour && inside == p.lastInside && p.width == p.lastWidth &&
        p.height == p.lastHeight)
        return;
    p.hasLast = true;
    p.lastContour = contour.Clone();
    p.lastInside = inside;
    p.lastWidth = p.width;
    p.lastHeight = p.height;
    p.Rebuild(contour, inside);
}

void ImageMask::DoRender() {
    RenderRequested.Emit(this);
}
