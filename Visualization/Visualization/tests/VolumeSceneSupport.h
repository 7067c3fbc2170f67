#pragma once

#include "RenderingTestSupport.h"

#include <vtkColorTransferFunction.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkPiecewiseFunction.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>
#include <vtkVolume.h>
#include <vtkVolumeMapper.h>
#include <vtkVolumeProperty.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// Xlib's connection call, declared here so that no X11 header (whose macros break the toolkit's) comes in.
struct _XDisplay;
extern "C" _XDisplay* XOpenDisplay(const char* name);

// What the tests of volume rendering share: small volumes, a window that renders off-screen, the pixels
// it shows, and a screenshot of them.
namespace VolumeSceneSupport {

// The X server resets when its last client leaves and refuses connections meanwhile, so that a window
// opened just after another one closed could not connect. One connection held for the life of the test
// process keeps the server up between windows.
inline void KeepServerUp() {
    static _XDisplay* const held = RenderingTestSupport::HasDisplay() ? XOpenDisplay(nullptr) : nullptr;
    (void)held;
}

using RenderingTestSupport::Rgb;

// A volume of unsigned bytes of that size, 0 everywhere but `value` in the box [low, high] (voxels, both
// inside), spacing 1 and origin 0.
inline vtkSmartPointer<vtkImageData> BoxVolume(int nx, int ny, int nz, const int low[3], const int high[3],
                                               unsigned char value) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(nx, ny, nz);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
    auto* samples = static_cast<unsigned char*>(image->GetScalarPointer());
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x, ++samples) {
                const bool inside =
                    x >= low[0] && x <= high[0] && y >= low[1] && y <= high[1] && z >= low[2] && z <= high[2];
                *samples = inside ? value : 0;
            }
    return image;
}

// A grey volume property: black at 0 to white at 255; transparent up to 50, then `opacity` per unit
// length from 100 on.
inline vtkSmartPointer<vtkVolumeProperty> GreyProperty(double opacity) {
    auto property = vtkSmartPointer<vtkVolumeProperty>::New();
    vtkNew<vtkColorTransferFunction> colour;
    colour->AddRGBPoint(0, 0, 0, 0);
    colour->AddRGBPoint(255, 1, 1, 1);
    vtkNew<vtkPiecewiseFunction> scalarOpacity;
    scalarOpacity->AddPoint(0, 0);
    scalarOpacity->AddPoint(50, 0);
    scalarOpacity->AddPoint(100, opacity);
    scalarOpacity->AddPoint(255, opacity);
    property->SetColor(colour);
    property->SetScalarOpacity(scalarOpacity);
    property->SetInterpolationTypeToLinear();
    property->ShadeOff();
    return property;
}

// A window of its own rendering off-screen, with one renderer on black, and the pixels it showed last
// (columns and rows from the lower-left corner).
class Scene {
public:
    Scene(int width, int height) : m_Width(width), m_Height(height) {
        KeepServerUp();
        window->SetOffScreenRendering(1);
        window->SetMultiSamples(0);
        window->SetSize(width, height);
        window->AddRenderer(renderer);
        renderer->SetBackground(0, 0, 0);
    }

    void Render() {
        window->Render();
        RenderingTestSupport::PinGraphicsDriver();
        pixels->Reset();
        window->GetRGBACharPixelData(0, 0, m_Width - 1, m_Height - 1, 0, pixels);
    }

    Rgb At(int column, int row) const {
        const unsigned char* p = pixels->GetPointer(4 * (row * m_Width + column));
        return Rgb{p[0], p[1], p[2]};
    }

    int Grey(int column, int row) const {
        const Rgb rgb = At(column, row);
        return (rgb[0] + rgb[1] + rgb[2]) / 3;
    }

    // The largest difference of a colour sample between this scene's pixels and the other's (same size).
    int LargestDifference(const Scene& other) const {
        int largest = 0;
        const vtkIdType count = pixels->GetNumberOfValues();
        for (vtkIdType i = 0; i < count; ++i)
            if (i % 4 != 3)
                largest =
                    std::max(largest, std::abs(int(pixels->GetValue(i)) - int(other.pixels->GetValue(i))));
        return largest;
    }

    // Writes the last pixels as a PNG file into ORVANE_SCREENSHOT_DIR (or the working folder).
    void SaveScreenshot(const std::string& name) const {
        const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR");
        const std::string path =
            std::string(folder != nullptr && *folder != '\0' ? folder : ".") + "/" + name + ".png";
        vtkNew<vtkImageData> image;
        image->SetDimensions(m_Width, m_Height, 1);
        image->AllocateScalars(VTK_UNSIGNED_CHAR, 3);
        auto* rgb = static_cast<unsigned char*>(image->GetScalarPointer());
        for (vtkIdType i = 0; i < vtkIdType(m_Width) * m_Height; ++i)
            for (int c = 0; c < 3; ++c)
                *rgb++ = pixels->GetValue(4 * i + c);
        vtkNew<vtkPNGWriter> writer;
        writer->SetInputData(image);
        writer->SetFileName(path.c_str());
        writer->Write();
    }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkUnsignedCharArray> pixels;

private:
    int m_Width;
    int m_Height;
};

} // namespace VolumeSceneSupport
