/*
 * Cuts an image down to the voxels that the clip surfaces of a document keep, and measures what is
 * left. The public handle forwards to one counted state, so its copies see the same input, output
 * and signals. Setting an image or a document only marks the state dirty; the next reading, or an
 * applied clip, runs the update. The update collects the usable outlines, compares them with those
 * of the last run, turns each into a stencil, combines the stencils and applies the result to the
 * image. It has to follow SetInput, since every stencil takes its geometry from the image.
 */
#include "Visualization/GraphicObjects/VolumeClipper.h"

#include "VisuCore/Clipping/ClipGeometry.h"
#include "VisuCore/Clipping/vtkImageStencilDataEx.h"
#include "VisuCore/Entities/Line.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/VolumeRendering/vtkPolyDataToImageStencilEx.h"

#include <vtkExecutive.h>
#include <vtkImageData.h>
#include <vtkImageStencil.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

using Visualization::Entities::Line;

// One outline in use, as the last update applied it.
struct ClipRecord {
    Line line;
    Vector3d normal;
    bool inside = true;
};

// Normals may differ by less than 0.0001 in length and still count as equal, so rounding in a
// recomputed normal does not cause a new rasterisation. A changed side makes the records differ
// even when the line is the same.
bool operator==(const ClipRecord& a, const ClipRecord& b) {
    return a.inside == b.inside && Norm(a.normal - b.normal) < 0.0001 && a.line == b.line;
}

// The outlines of the surface that can clip: closed, and not an undone cut step.
std::vector<unsigned> UsableOutlines(const ClipSurface& surface) {
    // Indices are returned rather than lines, because the caller also needs the normal and the
    // side stored under the same index.
    std::vector<unsigned> usable;
    for (unsigned j = 0; j < surface.GetOutlineCount(); ++j) {
        if (surface.IsCutUndone(j))
            continue;
        const Line outline = surface.GetOutline(j);
        if (!outline.IsEmpty() && outline.IsClosed())
            usable.push_back(j);
    }
    return usable;
}

// Everything of the stencil's extent that the stencil leaves out.
vtkSmartPointer<vtkImageStencilDataEx> Complement(vtkImageStencilData* stencil) {
    // New returns an object that already holds one reference; Take adopts it, where a plain
    // assignment would add a second one and leak the stencil.
    auto complement = vtkSmartPointer<vtkImageStencilDataEx>::Take(vtkImageStencilDataEx::New());
    complement->SetSpacing(stencil->GetSpacing());
    complement->SetOrigin(stencil->GetOrigin());
    complement->SetExtent(stencil->GetExtent());
    // The extent has to be set before this, because the run lists are allocated from it. With a
    // row of voxels 0 to 9 and a stencil that covers 2 to 7, Fill gives 0 to 9 and the subtraction
    // leaves 0 to 1 and 8 to 9.
    complement->AllocateExtents();
    complement->Fill();
    complement->Subtract(stencil);
    return complement;
}

bool HasEmptyExtent(vtkImageStencilData* stencil) {
    const int* extent = stencil->GetExtent();
    return extent[1] < extent[0];
}

} // namespace

class VolumeClipper::State : public VisuObject {
public:
    State()
        : stencil(vtkSmartPointer<vtkImageStencil>::New()),
          rasteriser(vtkSmartPointer<vtkPolyDataToImageStencilEx>::New()) {
        stencil->SetBackgroundValue(0.0);
    }
    ~State() override = default;

    // An applied clip updates at once instead of setting the dirty flag, so listeners get the new
    // output without anyone asking for it.
    void OnClipApplied() { Update(); }

    // The region inside the prism as a stencil of the input's geometry, in a stencil of its own: the
    // rasteriser (whose threads are kept from one outline to the next) writes each output anew.
    vtkSmartPointer<vtkImageStencilDataEx> Rasterise(vtkPolyData* prism) {
        auto inside = vtkSmartPointer<vtkImageStencilDataEx>::Take(vtkImageStencilDataEx::New());
        rasteriser->GetExecutive()->SetOutputData(0, inside);
        rasteriser->SetInput(prism);
        // Origin, spacing and extent all come from the input, so the stencils of different
        // outlines cover the same voxel grid and can be added and subtracted run by run.
        rasteriser->SetOutputOrigin(input->GetOrigin());
        rasteriser->SetOutputSpacing(input->GetSpacing());
        rasteriser->SetOutputWholeExtent(input->GetExtent());
        rasteriser->Update();
        return inside;
    }

    // The surfaces that clip, in collection order.
    std::vector<ClipSurface> UsedSurfaces() const {
        std::vector<ClipSurface> used;
        // The active surface is taken without the displayable test that the others go through.
        if (objects.HasActiveClipSurface()) {
            used.push_back(objects.GetActiveClipSurface());
            return used;
        }
        const ClipSurfaceCollection surfaces = objects.GetClipSurfaces();
        for (unsigned i = 0; i < surfaces.GetCount(); ++i) {
            ClipSurface surface = surfaces.GetAt(i);
            if (surface.GetState().IsDisplayable(surface.GetTypeState()))
                used.push_back(surface);
        }
        return used;
    }

    void Update() {
        // Cleared before any signal goes out, so a listener that calls GetOutput during the update
        // reads the stored output and does not start a second update inside this one.
        dirty = false;
        if (input == nullptr) {
            Reset();
            return;
        }
        const std::vector<ClipSurface> surfaces = UsedSurfaces();
        std::vector<ClipRecord> records;
        for (const ClipSurface& surface : surfaces) {
            for (const unsigned j : UsableOutlines(surface))
                records.push_back(
                    {surface.GetOutline(j), surface.GetOutlineNormal(j), surface.IsOutlineInside(j)});
        }
        // Equal records leave output and volume as they are and emit nothing. The cache is empty
        // only while there is no output, so no outlines against an empty cache also ends here
        // correctly.
        if (records == cache)
            return;
        cache = records;

        double bounds[6];
        input->GetBounds(bounds);
        // Twice the diagonal of the image bounds, longer than any line through the image. Bounds
        // of 100 by 100 by 100 have a diagonal of about 173.2 and give a length of about 346.4.
        const double length =
            2.0 * Norm(Vector3d(bounds[1] - bounds[0], bounds[3] - bounds[2], bounds[5] - bounds[4]));
        signals.Progress.Emit(&signals, 0.0);
        // The kept region, the union of the surfaces' regions; none while it is empty. A region that
        // starts empty and takes in another is that other one: such unions are not made but taken.
        vtkSmartPointer<vtkImageStencilDataEx> kept;
        std::size_t done = 0;
        for (const ClipSurface& surface : surfaces) {
            // The intersection of the regions of the surface's outlines: the first outline's region
            // starts it, every further one cuts into it.
            vtkSmartPointer<vtkImageStencilDataEx> region;
            for (const unsigned j : UsableOutlines(surface)) {
                vtkSmartPointer<vtkImageStencilDataEx> inside = Rasterise(Visualization::ExtrudeContour(
                    surface.GetOutline(j), surface.GetOutlineNormal(j), length));
                // Intersection is done by subtracting what must go. If the region holds voxels 2
                // to 7 of a row and the next outline covers 5 to 9, keeping its inside subtracts
                // the complement and leaves 5 to 7; removing its inside subtracts the outline
                // itself and leaves 2 to 4.
                const bool keepsInside = surface.IsOutlineInside(j);
                if (region == nullptr)
                    region = keepsInside ? inside : Complement(inside);
                else
                    region->Subtract(keepsInside ? Complement(inside).Get() : inside.Get());
                ++done;
                // The cache holds one record per usable outline, so its size is the total of the
                // steps. After the second of four outlines the value is 0.45; the last tenth is
                // left for applying the stencil.
                signals.Progress.Emit(&signals,
                                      static_cast<double>(done) / static_cast<double>(cache.size()) * 0.9);
            }
            if (region == nullptr || HasEmptyExtent(region))
                continue;
            if (kept == nullptr)
                kept = region;
            else
                kept->Add(region);
        }
        if (kept == nullptr || HasEmptyExtent(kept)) {
            // Reset also empties the cache, so the next update computes an empty result again
            // instead of taking it for unchanged.
            Reset();
            signals.Progress.Emit(&signals, 1.0);
            return;
        }
        stencil->SetStencilData(kept);
        stencil->Update();
        signals.Progress.Emit(&signals, 1.0);
        output = stencil->GetOutput();
        const double* spacing = input->GetSpacing();
        // The number of kept voxels times the size of one: 1000 voxels with a spacing of 0.5, 0.5
        // and 1 give 250.
        volume = spacing[2] * (spacing[1] * (spacing[0] * Visualization::CountStencilVoxels(kept)));
        signals.OutputChanged.Emit(&signals, output.Get());
    }

    void Reset() {
        // Remembered before the output is dropped, so that listeners hear of the loss once and not
        // on every later reset.
        const bool hadOutput = output != nullptr;
        output = nullptr;
        volume = 0.0;
        cache.clear();
        if (hadOutput)
            signals.OutputChanged.Emit(&signals, nullptr);
    }

    // Set when the input or the document changes; cleared when an update starts.
    bool dirty = false;
    // Starts at 1 for the handle that creates the state. It is a plain integer, so the copies of a
    // handle have to stay on one thread.
    int handleCount = 1;
    ClassSignals signals;
    vtkSmartPointer<vtkImageData> output;
    VisuGraphicObjects objects;
    vtkSmartPointer<vtkImageStencil> stencil;
    vtkSmartPointer<vtkPolyDataToImageStencilEx> rasteriser;
    vtkSmartPointer<vtkImageData> input;
    std::vector<ClipRecord> cache;
    double volume = 0.0;
};

VolumeClipper::ClassSignals::ClassSignals() = default;

VolumeClipper::ClassSignals::~ClassSignals() = default;

VolumeClipper::VolumeClipper() : m_State(new State) {}

VolumeClipper::VolumeClipper(const VolumeClipper& other) : VisuObject(), m_State(other.m_State) {
    ++m_State->handleCount;
}

VolumeClipper& VolumeClipper::operator=(const VolumeClipper& other) {
    // Handles of the same state need no change. Otherwise the new state is counted before the old
    // one is released.
    if (other.m_State != m_State) {
        ++other.m_State->handleCount;
        Release();
        m_State = other.m_State;
    }
    return *this;
}

VolumeClipper::~VolumeClipper() {
    Release();
}

void VolumeClipper::Release() noexcept {
    State* state = m_State;
    m_State = nullptr;
    if (state != nullptr && --state->handleCount == 0)
        delete state;
}

void VolumeClipper::SetInput(vtkImageData* image) {
    State& state = *m_State;
    if (image == state.input.Get())
        return;
    state.input = image;
    state.stencil->SetInputData(image);
    // What was clipped from the previous image is no clip of this one, whatever the outlines now are.
    state.output = nullptr;
    state.volume = 0.0;
    state.cache.clear();
    state.dirty = true;
}

// The cache stays, unlike in SetInput: if the new document has the same outlines in use, the
// present output is still right and the update ends early.
void VolumeClipper::SetGraphicObjects(const VisuGraphicObjects& objects) {
    State& state = *m_State;
    if (objects == state.objects)
        return;
    // Disconnected while the member still refers to the old document; after the assignment its
    // signal could no longer be reached from here, and its clips would go on triggering updates.
    state.objects.GetSignals().ClipApplied.Disconnect(&state, &State::OnClipApplied);
    state.objects = objects;
    state.objects.GetSignals().ClipApplied.ConnectUnique(&state, &State::OnClipApplied);
    state.dirty = true;
}

void VolumeClipper::Update() {
    m_State->Update();
}

vtkImageData* VolumeClipper::GetOutput() {
    if (m_State->dirty)
        m_State->Update();
    return m_State->output;
}

double VolumeClipper::GetVolume() {
    if (m_State->dirty)
        m_State->Update();
    return m_State->volume;
}

// The signals belong to the shared state, so a connection made through one copy also hears of
// updates started through another.
VolumeClipper::ClassSignals& VolumeClipper::GetSignals() const {
    return m_State->signals;
}

} // namespace Visualization::GraphicObjects
