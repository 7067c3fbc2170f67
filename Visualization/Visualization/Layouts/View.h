#pragma once

#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <vtkSmartPointer.h>

class VisuLayout;
class vtkImageData;

// One view of a layout, drawn in the native window its description names: the base of the 2D slice
// and list views (View2D) and the 3D views (View3D). The layout creates its views through the installed
// ViewFactory and addresses them through the operations declared here; the rendering views implement
// them. Signals are emitted with the view as sender. GUI thread only.
class View : public VisuObject {
public:
    // Clears the description's reference to the view.
    ~View() override;

    // Fits the view to the current client area of its window.
    virtual void UpdateSize() = 0;
    // Makes the view the active (focused) one or not; emits ActiveChanged.
    virtual void SetActive(bool active) = 0;
    // The view rendered into a new RGB image (three 8-bit components) of width x height pixels, or none
    // when the size is not above 0 or the view has nothing to show.
    virtual vtkSmartPointer<vtkImageData> CaptureImage(int width, int height) = 0;
    // Shows or hides the crop tool in the view; emits CropToolVisibilityChanged with the flag.
    virtual void SetCropToolVisible(bool visible) = 0;

    // Shares the body of the description given at construction.
    VisuViewInfo GetViewInfo() const;
    int GetPipelineType() const;
    // The layout that created the view; may be none.
    VisuLayout* GetLayout() const;
    // The view's synchronisation group, -1 until set; the setter emits IndexChanged when it changes.
    int GetIndex() const;
    void SetIndex(int index);
    // Set, the view takes part in no zoom or pan link; the setter emits FlagChanged on every call.
    bool GetFlag() const;
    void SetFlag(bool flag);

    // A value of the view's display state set by the application; the setter stores it and emits
    // ValueChanged with it.
    int GetValue() const;
    void SetValue(int value);

    VisuSignal<int> IndexChanged;
    VisuSignal<int> ValueChanged;
    VisuSignal<bool> FlagChanged;
    VisuSignal<bool> ActiveChanged;
    VisuSignal<bool> CropToolVisibilityChanged;

protected:
    // Records the view in the description, so that the description leads back to it.
    View(const VisuViewInfo& info, VisuLayout* layout);

private:
    VisuViewInfo m_Info;
    VisuLayout* m_Layout;
    int m_Index = -1;
    bool m_Flag = false;
    int m_Value = 0;
};
