// A grid drawn by the representations of a view list into a window rendered off-screen: the whole
// ticks at the ends of its scale and its short ticks land on the expected pixels, in its colour.
#include "TestGraphicObjects.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "ObjectViewTestSupport.h"
#include "RenderingTestSupport.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/ObjectsRepresentationDriver.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <vtkNew.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace TestGraphicObjects;
using namespace RenderingTestSupport;
using ObjectViewTestSupport::TestView;

constexpr int Size = 200;

// A red scale of 11 graduations 10 pixels apart from (40, 50) of an image 200 pixels high, its ticks
// 40 pixels long across it.
std::string RedScaleLayers() {
    Annotation::LayerSet layers(true);
    auto* grids = new Annotation::GraphicObjectContainerSorted(Slicing::GridsLayerId);
    grids->SetOwner(true);
    grids->SetName("grids");
    Slicing::SliceGridDescription description;
    description.color = Visualization::Entities::Color(1, 0, 0);
    description.firstNumber = 1;
    description.count = 11;
    description.spacing = 10.0;
    description.extent = 40.0;
    auto scale = Slicing::CreateOrientedGrid(description);
    scale->SetX(40);
    scale->SetY(50);
    scale->SetDirection(1.0f, 0.0f);
    scale->SetOrientation(0.0f, 1.0f);
    grids->Add(scale.release());
    layers.Add(grids);
    std::string text;
    Slicing::WriteOverlayLayers(layers, text);
    return text;
}

bool Reddish(const Rgb& pixel) {
    return pixel[0] > 150 && pixel[1] < 90 && pixel[2] < 90;
}

int RedAround(vtkUnsignedCharArray* pixels, int column, int row, int half) {
    int count = 0;
    for (int c = column - half; c <= column + half; ++c)
        for (int r = row - half; r <= row + half; ++r)
            if (c >= 0 && c < Size && r >= 0 && r < Size &&
                Reddish(ObjectViewTestSupport::PixelAt(pixels, Size, c, r)))
                ++count;
    return count;
}

TEST(GridRendering, ARenderedImageShowsItsGrid) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    ClearTypeStates();
    KindTypeState(GraphicObjectKind::Grid).SetVisible(true);
    VisuGraphicObjects document;
    Grid grid;
    grid.SetPipelineType(PipelineType::PL_Z);
    grid.SetImageHeight(Size);
    grid.SetLayerXml(RedScaleLayers());
    grid.GetState().SetVisible(true);
    GridCollection(document.GetCollection(GraphicObjectKind::Grid)).Add(grid);

    TestView view{0, Size};
    view.layer1->SetBackground(0.2, 0.2, 0.5);
    ObjectsRepresentationDriver driver(PipelineType::PL_Z, LayoutType::LYT_3DACS);
    driver.SetDocument(document);
    driver.AttachView(&view);
    driver.GetRepresentation().Update();
    vtkNew<vtkUnsignedCharArray> pixels;
    view.RenderInto(pixels, "GridRendering.png");

    // The scale lies at y 200 - 50 = 150, its whole end ticks from 130 to 170 at x 40 and 140.
    for (const int row : {134, 150, 166}) {
        EXPECT_GT(RedAround(pixels, 40, row, 1), 0) << "the first tick at row " << row;
        EXPECT_GT(RedAround(pixels, 140, row, 1), 0) << "the last tick at row " << row;
    }
    EXPECT_EQ(RedAround(pixels, 90, 150, 3), 0) << "the middle of the scale is open";
    EXPECT_GT(RedAround(pixels, 90, 169, 1), 0) << "the fifth graduation's short tick at the edge";
    EXPECT_EQ(RedAround(pixels, 10, 20, 5), 0);
    ClearTypeStates();
}

} // namespace
