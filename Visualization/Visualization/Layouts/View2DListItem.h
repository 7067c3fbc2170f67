#pragma once

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/Layouts/View2DConversion.h"

class SlicerBase;
class View2DList;
class View2DListItemPimpl;
class vtkImageData;
class vtkLookupTable;
class vtkRenderer;

// One image cell of a 2D view list: its renderers (one per layer, layer 0 the base), its index and
// rectangle in the window, the slice image the list's slicer gives it with the slicer, the slice
// position and the grey-level window it is shown through, and the conversion of points between the
// volume, the slice, the cell and the window. It exists while its cell is visible: the list makes it when
// the cell enters the view and deletes it when it leaves (ItemDestroyed first). Setters do nothing for an
// unchanged value. GUI thread only.
class View2DListItem : public VisuObject, public View2DConversion {
public:
    ~View2DListItem() override;

    int GetIndex() const;
    // Index less half the item count (integer division): the centre item has offset 0.
    int GetOffset() const;
    View2DList* GetList() const;

    // The cell in window pixels, y of its top edge counted from the window's bottom.
    void GetRect(int& x, int& y, int& width, int& height) const;
    int GetX() const;
    int GetY() const;
    int GetWidth() const;
    int GetHeight() const;

    vtkImageData* GetImage() const;
    void SetImage(vtkImageData* image);
    SlicerBase* GetSlicer() const;
    void SetSlicer(SlicerBase* slicer);
    double GetSlicePosition() const;
    double GetSecondSliceValue() const;
    void SetSlicePosition(double position, double secondValue);
    double GetPhysicalWidth() const;
    double GetPhysicalHeight() const;
    void SetPhysicalSize(double width, double height);
    vtkLookupTable* GetLevelWidthObject() const;
    void SetLevelWidthObject(vtkLookupTable* object);
    const Visualization::Core::LUTLevelWidth* GetLevelWidthState() const;
    void SetLevelWidthState(const Visualization::Core::LUTLevelWidth* state);

    // What lies at each side of the image (direction codes): the first two getters answer a and b, the
    // third d and the fourth c.
    void SetSideCodes(int a, int b, int c, int d);
    int GetSideCode1() const;
    int GetSideCode2() const;
    int GetSideCode3() const;
    int GetSideCode4() const;

    // The renderer of that layer, made on the first request.
    vtkRenderer* GetLayerRenderer(int layer);
    vtkRenderer* GetBaseRenderer() const;

    void ConvertStep(int step, double& x, double& y, double& z) override;

    VisuSignal<> ItemDestroyed;
    VisuSignal<int, int, int, int> RectChanged;
    VisuSignal<int, int> CellSizeChanged;
    VisuSignal<int, int, int, int, int> SideCodesChanged;
    VisuSignal<double, double> SlicePositionChanged;
    VisuSignal<vtkImageData*> ImageChanged;
    VisuSignal<double, double> PhysicalSizeChanged;
    VisuSignal<vtkLookupTable*> LevelWidthObjectChanged;
    VisuSignal<const Visualization::Core::LUTLevelWidth*> LevelWidthStateChanged;

private:
    friend class View2DListItemPimpl;
    explicit View2DListItem(View2DListItemPimpl* pimpl);

    View2DListItemPimpl* m_Pimpl;
};
