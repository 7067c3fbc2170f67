#pragma once

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Events/InputEventDispatcher.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/VisuVTKListView.h"

#include <vtkSmartPointer.h>

#include <memory>
#include <vector>

class SlicerBase;
class View2DListItem;
class vtkCallbackCommand;
class vtkImageData;
class vtkLookupTable;
class vtkObject;
class vtkRenderWindowInteractor;

// The record of a list's slicing range: stored and announced, interpreted by the slicing tools.
struct SlicingRange {
    View2DList* linkedViews[2] = {nullptr, nullptr};
    int mode = 0;
    bool locked = false;
    double start = 0.5;
    double end = 0.5;
    int state = 0;
    int count = 1;
    double spacing = 1.0;
    double angleStep = 1.0;
    double offset = 0.0;
};

// The private part of an item, at once the cell data of the list's engine: it lives exactly as long as
// the item, which it owns.
class View2DListItemPimpl : public VisuVTKListItemData {
public:
    View2DListItemPimpl(View2DListPimpl* list, int index);
    ~View2DListItemPimpl() override;

    View2DListItem* item = nullptr;
    View2DListPimpl* list = nullptr;
    SlicerBase* slicer = nullptr;
    double slicePosition = 0.0, secondSliceValue = 0.0;
    vtkSmartPointer<vtkImageData> image;
    double physicalWidth = 0.0, physicalHeight = 0.0;
    vtkSmartPointer<vtkLookupTable> levelWidthObject;
    std::unique_ptr<Visualization::Core::LUTLevelWidth> levelWidthState;
    int index = 0;
    int rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
    int sideCodes[4] = {-1, -1, -1, -1};
};

// The private part of a list: its data provider, its engine drawing into the render window and the
// dispatcher of its input.
class View2DListPimpl : public VisuObject,
                        public VisuListDataProvider,
                        public VisuVTKListView,
                        public Visualization::Core::InputEventDispatcher {
public:
    struct ViewState {
        double scale = 0.0, fitScale = 0.0, panX = 0.0, panY = 0.0, rotation = 0.0;
        bool mirror = false, flipHorizontal = false, flipVertical = false;
    };

    View2DListPimpl(View2DList& owner, int kind, bool withSlicingRange, bool editable, VisuUtils::WindowHandle window);
    ~View2DListPimpl() override;

    // Data provider.
    int GetCount() override;
    VisuListItemData* GetItemData(int index) override;
    void ReleaseItemData(VisuListItemData* data) override;
    // Engine.
    void OnItemCreated(int index, VisuListItemData* data) override;
    void OnItemPlaced(int index, VisuListItemData* data, int x, int y, int width, int height) override;
    void OnItemUnchanged(int index, VisuListItemData* data) override;
    void OnLayoutDone() override;
    void PlaceCamera(int index, VisuListItemData* data, vtkRenderer* renderer) override;
    void GetCameraBounds(int index, VisuListItemData* data, vtkRenderer* renderer, double bounds[6]) override;
    // Dispatcher.
    vtkProp* PickProp(vtkRenderer* renderer) override;
    int GetModifierKeys() override;

    View2DListItem* ItemAt(int index);
    void CurrentBounds(double bounds[6]) const;
    // Fit factor of the current bounds in the cell (pixels per world unit at zoom 1); 0 when invalid.
    double FitFactor() const;
    bool IsZoomPermitted(double zoom) const;
    ViewState Snapshot() const;
    bool Report(const ViewState& before);
    void MarkModified();

    // Slots.
    void OnItemImage(vtkImageData* image);
    void OnAtDisplayScale();
    void OnSyncListDestroyed();

    View2DList& owner;
    std::vector<View2DList*> syncLists;
    const int kind;
    bool manipulationFlag = false;
    int interactionState = 0;
    int displayMode = 0;
    CutPlanesManagerBase* manager = nullptr;
    int planeId = -1;
    int itemCount = 1;
    double sliceStep = 0.0;
    int sliceMode = 0;
    int format = 1;
    int pickTolerance = 1;
    std::unique_ptr<SlicingRange> range;
    bool flipHorizontal = false, flipVertical = false;
    int archSide = 0;
    const bool editable;
    bool clipDrawing = false, clipDrawingOption = true;
    vtkSmartPointer<vtkCallbackCommand> command;
    vtkSmartPointer<vtkRenderWindowInteractor> interactor;
    double scale = 1.0;
    double displayScale = -1.0;
    bool suppressNextScaleReport = false;
    double focusX = 0.0, focusY = 0.0;
    double imageBounds[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    VisuUtils::WindowHandle window = nullptr;
    // The render window's samples were chosen for the display, at the first frame (a window the
    // program provided), or need not be (one of the list's own).
    bool samplesChosen = true;

private:
    static void OnInputEvent(vtkObject* caller, unsigned long event, void* clientData, void* callData);
};
