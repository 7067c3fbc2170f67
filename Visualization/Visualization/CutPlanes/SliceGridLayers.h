#pragma once

#include "Annotation/Containers/CallbackBase.h"
#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "VisuCore/Base/NotCopyable.h"
#include "Visualization/CutPlanes/SliceGridDescription.h"

#include <memory>
#include <string>
#include <vector>

// Moving the position grids of sliced images between overlays: grids are grabbed from every layer into
// a store, changed there, removed from the layers and written back into chosen layers. The visitors
// collect while they walk and change the layers only afterwards.
namespace Slicing {

class SlicingData;

// A curved grid with copies of its vertices and every grid setting of the source.
std::unique_ptr<Annotation::GraphicObjectGridCurved>
CopyCurvedGridOwned(const Annotation::GraphicObjectGridCurved& grid);
std::shared_ptr<Annotation::GraphicObjectGridCurved> CopyCurvedGrid(const Annotation::GraphicObjectGridCurved& grid);

class GridStore {
public:
    enum Flags { OrientedGrids = 1, CurvedGrids = 2 };
    enum OrientedType { NoOriented = 0, ShownGrids = 1, HiddenGridsShown = 2 };

    // Copies an oriented or curved grid into the store; any other object is ignored.
    void GrabGrid(const Annotation::GraphicObjectBase& object);
    // Adds copies to the layer: with OrientedGrids, the shown oriented grids (ShownGrids) or the hidden
    // ones (alpha 0) made opaque (HiddenGridsShown); with CurvedGrids, every curved grid.
    void WriteGrids(Annotation::GraphicObjectContainerSorted& layer, int flags, int type) const;

    std::vector<Annotation::GraphicObjectGridOrient>& Oriented() { return m_Oriented; }
    const std::vector<Annotation::GraphicObjectGridOrient>& Oriented() const { return m_Oriented; }
    const std::vector<std::shared_ptr<Annotation::GraphicObjectGridCurved>>& Curved() const { return m_Curved; }

private:
    std::vector<Annotation::GraphicObjectGridOrient> m_Oriented;
    std::vector<std::shared_ptr<Annotation::GraphicObjectGridCurved>> m_Curved;
};

class LayerHelper : public Annotation::CallbackBase<Annotation::GraphicObjectContainerSorted>,
                    public Annotation::CallbackBase<Annotation::GraphicObjectBase> {
public:
    ~LayerHelper() override;
    bool Call(Annotation::GraphicObjectContainerSorted* layer) override;
    bool Call(Annotation::GraphicObjectBase* object) override;
};

// Copies the grids placed in pixels of every layer into the store.
class GridLayerGrabber : public LayerHelper, public Visualization::NotCopyable {
public:
    explicit GridLayerGrabber(GridStore& store) : m_Store(&store) {}
    bool Call(Annotation::GraphicObjectContainerSorted* layer) override;
    bool Call(Annotation::GraphicObjectBase* object) override;

private:
    GridStore* m_Store;
};

// Writes the store's grids (GridStore::WriteGrids) into the layer of the target id.
class GridLayerWriter : public LayerHelper, public Visualization::NotCopyable {
public:
    GridLayerWriter(int layerId, const GridStore& store, int flags, int type)
        : m_LayerId(layerId), m_Store(&store), m_Flags(flags), m_Type(type) {}
    bool Call(Annotation::GraphicObjectContainerSorted* layer) override;
    using LayerHelper::Call;

private:
    int m_LayerId;
    const GridStore* m_Store;
    int m_Flags;
    int m_Type;
};

// Removes (and with an owning layer deletes) the grids placed in pixels of every layer.
class GridLayerRemover : public LayerHelper, public Visualization::NotCopyable {
public:
    bool Call(Annotation::GraphicObjectContainerSorted* layer) override;
    bool Call(Annotation::GraphicObjectBase* object) override;

private:
    std::vector<Annotation::GraphicObjectBase*> m_Found;
};

// The id of the overlay layer that holds the position grids.
constexpr int GridsLayerId = 4;

// Adds the offset to the first number of every grid of the image's overlay; an overlay that cannot
// be read is left alone.
void ShiftGridNumbers(SlicingData& data, int offset);
// The target's grids followed by the source's, in the target's grids layer; the source is unchanged.
// Nothing changes when either overlay cannot be read.
void MergeGrids(SlicingData& target, const SlicingData& source);
// One description per parallel grid of the layers document, then one per curved grid.
void ReadGrids(const std::string& text, std::vector<SliceGridDescription>& descriptions);

// The lines of a radial series of n slices: one every `step` slices, `lines` of them, so that at most
// about eighteen labels show.
struct RadialGrouping {
    int step = 1;
    int lines = 0;
};
RadialGrouping GroupRadialLines(int sliceCount);

} // namespace Slicing
