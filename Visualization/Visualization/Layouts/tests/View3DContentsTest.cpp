/*
 * Builds a 3D view over a small placed volume and checks what ends up in its renderers: the axes
 * at the world origin, the orientation cube, the props of the graphic objects and the number of
 * multisamples. The rendering support, the volume with its manager and the shared document have to
 * be in place before the view is made. The view's update and render wait in a queue until a test
 * delivers them, so the tests can tell what is done at once from what is deferred. Objects are
 * followed through handles that share one body, which lets a test ask its own handle what the
 * document's copy has drawn.
 */
#include "Visualization/Layouts/RenderingView3D.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View3DObjects.h"

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Implant.h"
#include "Visualization/GraphicObjects/tests/FakeDataImporter.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Volume/CVolumeBuffer.h"

#include "QueuedWindowSystem.h"
#include "View3DTestSupport.h"

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkAnnotatedCubeActor.h>
#include <vtkCamera.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkObjectFactory.h>
#include <vtkCellData.h>
#include <vtkMath.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using View3DTestSupport::HardwareRendering;
using View3DTestSupport::HasDisplay;
using View3DTestSupport::LeakCheckPause;
using View3DTestSupport::SoftwareRendering;
using namespace Visualization::GraphicObjects;

// A 40 x 24 x 20 volume of zeros set up with voxels of 0.5 mm, rows along the patient's y and columns
// against its x, and the first voxel at (6, -8, -4) mm: the world origin lies at voxel (16, 12, 8), and
// the world x, y and z axes run along the volume's -y, +x and +z.
class PlacedVolume {
public:
    PlacedVolume() {
        CVolumeBuffer* buffer = volume.ResetBuffer();
        EXPECT_TRUE(volume.AllocateBuffer(buffer, 40, 24, 20, 2, 12, false));
        // Cleared by the row pitch and not by the width, so that padding at the end of a row is
        // zeroed too.
        for (int z = 0; z < buffer->depth; ++z)
            std::memset(buffer->GetSlicePointer(z), 0,
                        static_cast<std::size_t>(buffer->rowPitch) * buffer->height);
        EXPECT_TRUE(volume.PublishBuffer(buffer));
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.5;
        // The direction of a row comes first, then that of a column. From the first voxel at (6,
        // -8, -4) the world origin is (-6, 8, 4) mm away: 8 mm along the rows is voxel 16, 6 mm
        // along the columns is voxel 12, and 4 mm along z is voxel 8.
        const double orientation[6] = {0, 1, 0, -1, 0, 0};
        std::copy(orientation, orientation + 6, setup.orientation);
        const double origin[3] = {6, -8, -4};
        std::copy(origin, origin + 3, setup.origin);
        EXPECT_TRUE(volume.Setup(setup));
        CVisuManager::Create(volume, window);
    }
    // The members are destroyed after this body, so the manager goes while the volume and the
    // window it was created with still exist.
    ~PlacedVolume() { CVisuManager::Release(); }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

class View3DContents : public testing::Test {
protected:
    // The skip returns from this function only. TearDown still runs after it, with both pointers
    // empty.
    void SetUp() override {
        if (!HasDisplay())
            GTEST_SKIP() << "no X display: the 3D view is not tested";
        supportInstallation = Visualization::Services::RenderingSupport().Install(&support);
        windows.SetClientRect(&window, 0, 0, 300, 200);
        placed = std::make_unique<PlacedVolume>();
    }
    // The view goes first, while the manager and its volume are still there. The document and the
    // preference are shared with other tests, so the first is replaced by an empty one and the
    // second gets its former value.
    void TearDown() override {
        view.reset();
        placed.reset();
        GraphicObjectsSource::Instance().SetGraphicObjects(VisuGraphicObjects());
        preferences.SetShowEquipmentOrigin(showOrigin);
    }

    // The size repeats the client rectangle given to the window system in SetUp; the viewport
    // checks count on 300 x 200.
    void MakeView() {
        VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        info.SetWindowWidth(300);
        info.SetWindowHeight(200);
        info.SetWindowHandle(&window);
        view = std::make_unique<RenderingView3D>(info, nullptr);
    }
    // The deferred update and render of the views.
    void Deliver() {
        LeakCheckPause pause;
        windows.DeliverPending();
    }

    // The renderer of the window that is not the view's: the orientation marker's.
    vtkRenderer* MarkerRenderer() const {
        // The collection keeps its own position, so it has to be rewound before each walk.
        vtkRendererCollection* renderers = view->GetRenderWindow()->GetRenderers();
        renderers->InitTraversal();
        while (vtkRenderer* renderer = renderers->GetNextItem())
            if (renderer != view->GetRenderer())
                return renderer;
        return nullptr;
    }

    // The actor of the patient's axes: three line cells coloured by cell scalars.
    vtkActor* OriginActor() const {
        vtkActorCollection* actors = view->GetRenderer()->GetActors();
        actors->InitTraversal();
        while (vtkActor* actor = actors->GetNextActor()) {
            // The actor is recognised by its data, since nothing names it. A mapper of another
            // kind, or one without input, gives null here and the actor is passed over.
            auto* mapper = vtkPolyDataMapper::SafeDownCast(actor->GetMapper());
            vtkPolyData* data = mapper != nullptr ? mapper->GetInput() : nullptr;
            if (data != nullptr && data->GetNumberOfLines() == 3 &&
                data->GetCellData()->GetScalars() != nullptr)
                return actor;
        }
        return nullptr;
    }

    CVisuPreferences& preferences = CVisuPreferences::Instance();
    // Read when the fixture is built, before a test changes the preference. It needs the reference
    // above, so the order of the two matters.
    const bool showOrigin = preferences.GetShowEquipmentOrigin();
    // Declared before its token, so that it is still there when the token is destroyed.
    SoftwareRendering support;
    Orvane::ServiceToken supportInstallation;
    QueuedWindowSystem windows;
    // Only its address is used, as the window handle.
    int window = 0;
    std::unique_ptr<PlacedVolume> placed;
    std::unique_ptr<RenderingView3D> view;
};

TEST_F(View3DContents, TheOriginMarkerStandsAtTheWorldOriginAlongTheWorldAxesAsTheVolumeSeesThem) {
    preferences.SetShowEquipmentOrigin(true);
    MakeView();
    Deliver();
    vtkActor* axes = OriginActor();
    ASSERT_NE(axes, nullptr);
    EXPECT_TRUE(axes->GetVisibility());
    vtkPolyData* lines = vtkPolyDataMapper::SafeDownCast(axes->GetMapper())->GetInput();
    // Two points for each axis. The world x axis runs along the volume's -y, so the first line
    // goes from y = 12 + 8 = 20 down to 4; the second goes along x from 8 to 24 and the third
    // along z from 0 to 16.
    ASSERT_EQ(lines->GetNumberOfPoints(), 6);
    // A quarter of 40 + 24 voxels long, half on each side of the origin.
    const double expected[6][3] = {{16, 20, 8}, {16, 4, 8},  {8, 12, 8},
                                   {24, 12, 8}, {16, 12, 0}, {16, 12, 16}};
    for (vtkIdType i = 0; i < 6; ++i) {
        double point[3];
        lines->GetPoint(i, point);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(point[axis], expected[i][axis], 1e-9) << "point " << i << " axis " << axis;
    }

    // It follows the preference.
    preferences.SetShowEquipmentOrigin(false);
    // Nothing is delivered in between: the preference acts at once on the actor that is already in
    // the renderer.
    EXPECT_FALSE(axes->GetVisibility());
    preferences.SetShowEquipmentOrigin(true);
    EXPECT_TRUE(axes->GetVisibility());
}

TEST_F(View3DContents, TheOrientationCubeTurnsByTheVolumesOrientationAndKeepsItsSize) {
    MakeView();
    // Angles away from the axes, so that a swapped or negated component of the direction shows up
    // in the comparison below.
    view->SetCameraAngles(-40, 60, 290);
    Deliver();
    vtkRenderer* marker = MarkerRenderer();
    ASSERT_NE(marker, nullptr);

    // The labels of the patient's sides.
    vtkAnnotatedCubeActor* cube = nullptr;
    vtkPropCollection* props = marker->GetViewProps();
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp())
        if (auto* found = vtkAnnotatedCubeActor::SafeDownCast(prop))
            cube = found;
    ASSERT_NE(cube, nullptr);
    // The minus face comes before the plus face on each axis. In the patient's frame x grows to
    // the left, y to the back and z to the head.
    const std::vector<std::string> labels{cube->GetXMinusFaceText(), cube->GetXPlusFaceText(),
                                          cube->GetYMinusFaceText(), cube->GetYPlusFaceText(),
                                          cube->GetZMinusFaceText(), cube->GetZPlusFaceText()};
    EXPECT_EQ(labels, (std::vector<std::string>{"R", "L", "A", "P", "F", "H"}));

    // The marker looks along the view's direction turned into the patient's frame: the volume's x runs
    // along the patient's y, its y against the patient's x.
    double direction[3], seen[3];
    view->GetRenderer()->GetActiveCamera()->GetDirectionOfProjection(direction);
    marker->GetActiveCamera()->GetDirectionOfProjection(seen);
    // What points along the volume's x points along the patient's y, so (1, 0, 0) becomes (0, 1,
    // 0), and (0, 1, 0) becomes (-1, 0, 0).
    const double turned[3] = {-direction[1], direction[0], direction[2]};
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(seen[axis], turned[axis], 1e-6) << axis;

    // A fifth of the 200 pixels of the window's height, 15 pixels from its lower left corner.
    const double* viewport = marker->GetViewport();
    // The viewport is given in fractions of the window, so each side is scaled by its own length.
    // Both ways it spans 15 to 55 pixels: the marker stays square although the window is not.
    EXPECT_NEAR(viewport[0] * 300, 15, 1e-6);
    EXPECT_NEAR(viewport[1] * 200, 15, 1e-6);
    EXPECT_NEAR(viewport[2] * 300, 55, 1e-6);
    EXPECT_NEAR(viewport[3] * 200, 55, 1e-6);
}

// The props of the object in the renderer.
std::size_t PropsOf(const GraphicObject& object, vtkRenderer* renderer) {
    // Copies of an object share this body, so the count asked through a test's handle includes
    // what was drawn for the copy held by the document.
    return object.GetPimpl().CollectOwnProps(renderer).size();
}

class View3DObjectsShown : public View3DContents {
protected:
    void SetUp() override {
        View3DContents::SetUp();
        // The skip in the base class returned from the base function only, so it has to be asked
        // for again here.
        if (IsSkipped())
            return;
        importer.ServeImplantParts({0});
        // The view takes its objects from this shared source, so the document has to be there
        // before a test makes the view.
        GraphicObjectsSource::Instance().SetGraphicObjects(document);
    }

    Implant NewImplant(double x) {
        Visualization::ImplantDescription model;
        model.info.length = 10.0;
        model.info.diameter = 4.0;
        model.info.apicalDiameter = 4.0;
        Implant implant = Implant::Create();
        // The matrix is written row by row, with the translation (x, 12, 10) at the end of the
        // first three rows.
        implant.SetDescription(model, {{1, 0, 0, x, 0, 1, 0, 12, 0, 0, 1, 10, 0, 0, 0, 1}});
        return implant;
    }

    GraphicObjectsTesting::FakeDataImporter importer;
    VisuGraphicObjects document;
};

TEST_F(View3DObjectsShown, EveryObjectOfTheVolumesSetIsDrawnInTheViewUntilItOrTheViewGoes) {
    Implant held = NewImplant(10);
    document.GetCollection(GraphicObjectKind::Implant).GetList().Append(GraphicObjectRef(new Implant(held)));
    MakeView();
    // Holds the renderer beyond the life of the view, so that it can still be asked at the end of
    // the test.
    vtkSmartPointer<vtkRenderer> renderer = view->GetRenderer();
    EXPECT_EQ(PropsOf(held, renderer), 0u) << "built by the view's update";
    Deliver();
    EXPECT_EQ(PropsOf(held, renderer), 1u);

    // An object announced later is drawn too, and leaves with its last handle.
    int withLater = 0;
    {
        Implant later = NewImplant(20);
        document.SetCurrentObject(GraphicObjectRef(new Implant(later)));
        Deliver();
        EXPECT_EQ(PropsOf(later, renderer), 1u);
        // Counted while both implants are drawn, to compare with the count after one has gone.
        withLater = renderer->GetViewProps()->GetNumberOfItems();
        // This drops the document's handle. The last one is the local handle, which goes at the
        // closing brace, and the prop has to leave then without another delivery.
        document.ClearCurrentObject();
    }
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), withLater - 1);
    EXPECT_EQ(PropsOf(held, renderer), 1u);

    // The view goes: its objects' props leave its renderer.
    view.reset();
    // The implant itself lives on in the document and in this test; only what the view had made
    // for it is gone.
    EXPECT_EQ(PropsOf(held, renderer), 0u);
}

TEST_F(View3DObjectsShown, AnObjectHasOneRepresentationHoweverOftenItIsAnnounced) {
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    // Made over a bare renderer with no view around it, so the test calls Update itself and
    // nothing is deferred.
    View3DObjects objects(renderer, PipelineType::PL_3D, LayoutType::LYT_3D);
    Implant held = NewImplant(10);
    document.GetCollection(GraphicObjectKind::Implant).GetList().Append(GraphicObjectRef(new Implant(held)));
    objects.SetDocument(document);
    // The objects already in the document get their representation as soon as it is set, before
    // any update.
    ASSERT_EQ(objects.GetRepresentations().size(), 1u);
    // Made current for editing, it is announced again.
    document.SetCurrentObject(GraphicObjectRef(new Implant(held)));
    EXPECT_EQ(objects.GetRepresentations().size(), 1u);
    // The representations exist already; the prop is looked for only after this update.
    objects.Update();
    EXPECT_EQ(PropsOf(held, renderer), 1u);

    // Another document: the first one's objects leave the renderer.
    objects.SetDocument(VisuGraphicObjects());
    // Removal does not wait for an update either.
    EXPECT_TRUE(objects.GetRepresentations().empty());
    EXPECT_EQ(PropsOf(held, renderer), 0u);
    // The first one's announcements no longer reach the view.
    document.SetCurrentObject(GraphicObjectRef(new Implant(NewImplant(30))));
    EXPECT_TRUE(objects.GetRepresentations().empty());
    document.ClearCurrentObject();
}

// A window of the toolkit's kind that draws nothing.
class SilentWindow : public vtkGenericOpenGLRenderWindow {
public:
    static SilentWindow* New();
    vtkTypeMacro(SilentWindow, vtkGenericOpenGLRenderWindow);
    // Counts the frame in place of drawing it, which lets the test see that the list has really
    // rendered.
    void Render() override { ++frames; }
    int frames = 0;
};
vtkStandardNewMacro(SilentWindow);

TEST(ViewWindows, DrawWithoutMultisamplingOnlyOnASoftwareRasterizer) {
    if (!HasDisplay())
        GTEST_SKIP() << "no X display: the 3D view is not tested";
    SoftwareRendering software;
    HardwareRendering hardware;
    const struct {
        Visualization::VolumeRenderingSupport* support;
        int samples;
    } cases[] = {{&software, 0}, {&hardware, vtkOpenGLRenderWindow::GetGlobalMaximumNumberOfMultiSamples()}};
    // With 0 here both rows would expect the same number, and the test could not tell the two
    // kinds of support apart.
    ASSERT_GT(cases[1].samples, 0);
    for (const auto& row : cases) {
        // The token lives for one turn of the loop, so the installation of one row is over before
        // the next row makes its own.
        const Orvane::ServiceToken installation = Visualization::Services::RenderingSupport().Install(row.support);
        VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        RenderingView3D view(info, nullptr);
        EXPECT_EQ(view.GetRenderWindow()->GetMultiSamples(), row.samples) << "the 3D view";
        // The list chooses at its first frame.
        View3DTestSupport::ProvidedWindow<SilentWindow> windows;
        int window = 0;
        View2DList list(View2DList::AxialKind, false, true, &window);
        ASSERT_EQ(list.GetRenderWindow(), windows.window.Get());
        // Marks the list as changed, so that the Render that follows has a frame to draw.
        list.RenderModified();
        list.Render();
        ASSERT_EQ(windows.window->frames, 1);
        EXPECT_EQ(list.GetRenderWindow()->GetMultiSamples(), row.samples) << "a 2D view list";
    }
}

} // namespace
