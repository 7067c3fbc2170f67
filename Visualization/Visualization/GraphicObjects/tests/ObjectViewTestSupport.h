#pragma once

#include "Visualization/GraphicObjects/ObjectView2D.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/ViewGeometry.h"

#include "RenderingTestSupport.h"

#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>
#include <vtkWindowToImageFilter.h>

// A 2D view for the tests of the graphic objects: a window of `size` x `size` pixels with the renderers
// of layers 1 and 4 sharing one parallel camera, which shows the world square from (0, 0) to
// (size / pixelsPerUnit, size / pixelsPerUnit): at one pixel per unit, world and display coordinates are
// the same. Nothing is rendered unless a test asks.
namespace ObjectViewTestSupport {

using namespace Visualization::GraphicObjects;

class TestView : public ObjectView2D {
public:
    explicit TestView(int index = 0, int size = 200, double pixelsPerUnit = 1.0)
        : window(vtkSmartPointer<vtkRenderWindow>::New()), layer1(vtkSmartPointer<vtkRenderer>::New()),
          layer4(vtkSmartPointer<vtkRenderer>::New()), m_Index(index), m_Size(size) {
        window->SetOffScreenRendering(1);
        window->SetMultiSamples(0);
        window->SetSize(size, size);
        window->SetNumberOfLayers(2);
        layer1->SetLayer(0);
        layer4->SetLayer(1);
        window->AddRenderer(layer1);
        window->AddRenderer(layer4);
        vtkCamera* camera = layer1->GetActiveCamera();
        const double half = size / (2.0 * pixelsPerUnit);
        camera->ParallelProjectionOn();
        camera->SetFocalPoint(half, half, 0.0);
        camera->SetPosition(half, half, 100.0);
        camera->SetViewUp(0.0, 1.0, 0.0);
        camera->SetParallelScale(half);
        camera->SetClippingRange(1.0, 1000.0);
        layer4->SetActiveCamera(camera);
    }

    vtkRenderer* GetLayerRenderer(int layer) const override {
        return layer == 1 ? layer1.Get() : layer == 4 ? layer4.Get() : nullptr;
    }
    int GetIndex() const override { return m_Index; }
    bool GetWindowSize(int& width, int& height) const override {
        width = height = m_Size;
        return hasWindow;
    }
    Vector3d ConvertVector(int fromLevel, int toLevel, const Vector3d& vector) const override {
        if (fromLevel != DisplayLevel || toLevel != WorldLevel)
            return vector;
        const Vector3d origin = DisplayToWorld(layer4, 0.0, 0.0);
        const Vector3d end = DisplayToWorld(layer4, vector.x, vector.y);
        return Vector3d(end.x - origin.x, end.y - origin.y, 0.0);
    }

    // The view goes away.
    void Remove() { Removed.Emit(this); }

    // Renders the window and reads its pixels into `pixels` (RGBA, rows from the bottom); given a
    // `screenshot` name, also keeps the picture as a PNG of that name beside the test binary, to be
    // looked at.
    void RenderInto(vtkUnsignedCharArray* pixels, const char* screenshot = nullptr) {
        window->Render();
        RenderingTestSupport::PinGraphicsDriver();
        pixels->Reset();
        window->GetRGBACharPixelData(0, 0, m_Size - 1, m_Size - 1, 0, pixels);
        if (screenshot == nullptr)
            return;
        vtkNew<vtkWindowToImageFilter> capture;
        capture->SetInput(window);
        capture->ReadFrontBufferOff();
        vtkNew<vtkPNGWriter> writer;
        writer->SetFileName(screenshot);
        writer->SetInputConnection(capture->GetOutputPort());
        writer->Write();
    }

    ObjectViewDescription Describe(int pipelineType, int layoutType = 0) {
        ObjectViewDescription description;
        description.layer1 = layer1;
        description.layer4 = layer4;
        description.view = this;
        description.pipelineType = pipelineType;
        description.layoutType = layoutType;
        description.viewIndex = m_Index;
        return description;
    }

    vtkSmartPointer<vtkRenderWindow> window;
    vtkSmartPointer<vtkRenderer> layer1;
    vtkSmartPointer<vtkRenderer> layer4;
    bool hasWindow = true;

private:
    int m_Index;
    int m_Size;
};

// The pixel at (column, row), from the lower left corner, of the RGBA pixels of a square view `size`
// pixels wide (TestView::RenderInto).
inline RenderingTestSupport::Rgb PixelAt(vtkUnsignedCharArray* pixels, int size, int column, int row) {
    const unsigned char* p = pixels->GetPointer(4 * (row * size + column));
    return RenderingTestSupport::Rgb{p[0], p[1], p[2]};
}

} // namespace ObjectViewTestSupport
