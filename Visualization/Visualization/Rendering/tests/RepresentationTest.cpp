/*
 * Checks the image plane and curved surface representations through the state of their toolkit
 * objects, without rendering. The tests set a mode, visibility, image, table or geometry, then
 * read the actors, properties, texture and outline data that result. Small helpers condense an
 * actor pair into three flags, make an image with a known value range and bring an outline up to
 * date before it is read. Modes are plain numbers here: 0 flat, 1 wireframe, 2 textured.
 */
#include "Visualization/Rendering/CurvedSurfaceRepresentation.h"
#include "Visualization/Rendering/ImagePlaneRepresentation.h"

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCellArray.h>
#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPlaneSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTexture.h>

#include <gtest/gtest.h>

namespace {

using Visualization::Core::CurvedSurfaceRepresentation;
using Visualization::Core::ImagePlaneRepresentation;
using Visualization::Entities::Color;

// The state of a surface and outline pair, compared as a whole so that one expectation covers all
// three flags.
struct Shown {
    bool surface, surfacePickable, outline;
    bool operator==(const Shown& other) const {
        return surface == other.surface && surfacePickable == other.surfacePickable && outline == other.outline;
    }
};

// GoogleTest finds this operator and prints the flags by name when a comparison fails, instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "surface " << shown.surface << " pickable " << shown.surfacePickable << " outline " << shown.outline;
}

Shown ShownOf(vtkActor* surface, vtkActor* outline) {
    return Shown{surface->GetVisibility() != 0, surface->GetPickable() != 0, outline->GetVisibility() != 0};
}

// Makes an image of two pixels, one for each end, so its scalar range is exactly low to high. Both
// values must fit a signed short.
vtkSmartPointer<vtkImageData> ImageWithRange(double low, double high) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(2, 1, 1);
    image->AllocateScalars(VTK_SHORT, 1);
    image->SetScalarComponentFromDouble(0, 0, 0, 0, low);
    image->SetScalarComponentFromDouble(1, 0, 0, 0, high);
    return image;
}

// Updates the mapper first, because the toolkit computes its data on demand and the outline could
// otherwise still show the previous geometry. The result belongs to the pipeline, so callers must
// not delete it.
vtkPolyData* OutlineOf(vtkActor* outline) {
    auto* mapper = vtkPolyDataMapper::SafeDownCast(outline->GetMapper());
    mapper->Update();
    return mapper->GetInput();
}

TEST(ImagePlaneRepresentation, PlacesItsRectangleAndOutlineAndIgnoresAFlatOne) {
    ImagePlaneRepresentation plane;
    // The origin is (1, 2, 3), with 4 along x and 5 along z: the first point gets x 1 + 4 = 5, the
    // second z 3 + 5 = 8.
    plane.SetPlane(Vector3d(1, 2, 3), Vector3d(1, 0, 0), Vector3d(0, 0, 1), 4, 5);
    vtkPlaneSource* source = plane.GetPlaneSource();
    EXPECT_EQ(source->GetPoint1()[0], 5.0);
    EXPECT_EQ(source->GetPoint2()[2], 8.0);
    vtkPoints* corners = OutlineOf(plane.GetOutlineActor())->GetPoints();
    ASSERT_EQ(corners->GetNumberOfPoints(), 4);
    // The corners run around the rectangle: corner 2 lies opposite the origin at (5, 2, 8) and
    // corner 3 is back at x 1. Out of this order the sides would cross.
    EXPECT_EQ(corners->GetPoint(2)[0], 5.0);
    EXPECT_EQ(corners->GetPoint(2)[2], 8.0);
    EXPECT_EQ(corners->GetPoint(3)[0], 1.0);
    EXPECT_EQ(OutlineOf(plane.GetOutlineActor())->GetNumberOfLines(), 4);

    // No width, no height, or no direction: the plane stays where it was.
    plane.SetPlane(Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0), 0, 5);
    plane.SetPlane(Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0), 5, 0);
    // Both directions are the same, so they span no area even though width and height are valid.
    plane.SetPlane(Vector3d(0, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 1, 0), 5, 5);
    EXPECT_EQ(source->GetOrigin()[0], 1.0);
    EXPECT_EQ(source->GetPoint1()[0], 5.0);

    // Reset must move the outline as well, or a border would remain around a plane that is gone.
    plane.Reset();
    EXPECT_EQ(source->GetPoint1()[0], 0.0);
    EXPECT_EQ(source->GetPoint2()[2], 0.0);
    EXPECT_EQ(OutlineOf(plane.GetOutlineActor())->GetPoints()->GetPoint(2)[0], 0.0);
}

TEST(ImagePlaneRepresentation, ModesSwitchLooksAndKeepBothActorsShown) {
    ImagePlaneRepresentation plane;
    // A new plane starts textured, although it has no image yet.
    EXPECT_EQ(plane.GetDisplayMode(), 2);
    EXPECT_TRUE(plane.IsVisible());
    vtkActor* surface = plane.GetPlaneActor();
    vtkActor* outline = plane.GetOutlineActor();
    EXPECT_EQ(ShownOf(surface, outline), (Shown{true, true, true}));
    // The outline is left out of picking, so a pick can only hit the surface actor.
    EXPECT_FALSE(outline->GetPickable());
    // Full ambient light keeps the brightness independent of the angle to the light, which the
    // grey levels of a slice need.
    EXPECT_EQ(surface->GetProperty()->GetAmbient(), 1.0);
    EXPECT_EQ(surface->GetProperty()->GetInterpolation(), VTK_FLAT);
    // No image yet: nothing to map.
    EXPECT_EQ(surface->GetTexture(), nullptr);

    // The colour is set while the textured look is on, yet the wireframe and flat looks must both
    // have it when they are chosen later.
    plane.SetColor(Color(0, 1, 0));
    plane.SetDisplayMode(1);
    EXPECT_EQ(surface->GetProperty()->GetRepresentation(), VTK_WIREFRAME);
    // In wireframe both actors use one property object, so surface edges and outline cannot differ
    // in colour or width.
    EXPECT_EQ(surface->GetProperty(), outline->GetProperty());
    EXPECT_EQ(surface->GetProperty()->GetColor()[1], 1.0);
    EXPECT_EQ(ShownOf(surface, outline), (Shown{true, true, true}));
    plane.SetDisplayMode(0);
    EXPECT_EQ(surface->GetProperty()->GetRepresentation(), VTK_SURFACE);
    EXPECT_EQ(surface->GetProperty()->GetDiffuse(), 0.0);
    // The toolkit's default colour is white, so a red of 0 shows that the flat look took the green
    // too.
    EXPECT_EQ(surface->GetProperty()->GetColor()[0], 0.0);
    // Modes outside 0 to 2 are ignored, and the plane stays in mode 0.
    plane.SetDisplayMode(7);
    EXPECT_EQ(plane.GetDisplayMode(), 0);

    plane.SetVisible(false);
    EXPECT_EQ(ShownOf(surface, outline), (Shown{false, false, false}));
    // An unchanged value does nothing unless forced.
    surface->VisibilityOn();
    // The plane already counts as hidden, so this call returns without touching the actor that was
    // switched on directly; the forced call below applies the state again.
    plane.SetVisible(false);
    EXPECT_TRUE(surface->GetVisibility());
    plane.SetVisible(false, true);
    EXPECT_FALSE(surface->GetVisibility());
    // Hidden planes stay hidden through a change of mode.
    plane.SetDisplayMode(2);
    EXPECT_EQ(ShownOf(surface, outline), (Shown{false, false, false}));

    vtkNew<vtkImageData> image;
    image->SetDimensions(2, 2, 1);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
    // The plane is back in textured mode, so the image puts the texture on the actor at once, with
    // no further change of mode.
    plane.SetImage(image);
    EXPECT_EQ(surface->GetTexture(), plane.GetTexture());
    vtkTexture* texture = plane.GetTexture();
    EXPECT_EQ(texture->GetQuality(), VTK_TEXTURE_QUALITY_32BIT);
    EXPECT_TRUE(texture->GetInterpolate());
    // Without repeat, interpolation at one edge of the slice does not blend in pixels from the
    // opposite edge.
    EXPECT_FALSE(texture->GetRepeat());
    plane.SetDisplayMode(1);
    // Leaving the textured mode takes the texture off the actor, or it would cover the plain look.
    EXPECT_EQ(surface->GetTexture(), nullptr);
}

TEST(ImagePlaneRepresentation, ALookupTableTakesTheImagesRangeUnlessKept) {
    const auto image = ImageWithRange(-1000, 3000);
    for (const bool keep : {false, true}) {
        ImagePlaneRepresentation plane;
        // The flag and the image are set before the table arrives. With keep false the range goes
        // from 0..255 to -1000..3000; with keep true it stays at 0..255.
        plane.SetKeepTableRange(keep);
        EXPECT_EQ(plane.GetKeepTableRange(), keep);
        plane.SetImage(image);
        vtkNew<vtkLookupTable> table;
        table->SetTableRange(0, 255);
        plane.SetLookupTable(table);
        // The texture uses the caller's table itself, not a copy, so an adjusted range is also
        // seen by whoever else uses that table.
        EXPECT_EQ(plane.GetTexture()->GetLookupTable(), table.GetPointer());
        EXPECT_EQ(table->GetTableRange()[0], keep ? 0.0 : -1000.0) << keep;
        EXPECT_EQ(table->GetTableRange()[1], keep ? 255.0 : 3000.0) << keep;
    }
    // Without an image the table keeps its range.
    ImagePlaneRepresentation plane;
    vtkNew<vtkLookupTable> table;
    table->SetTableRange(5, 6);
    plane.SetLookupTable(table);
    EXPECT_EQ(table->GetTableRange()[0], 5.0);
    // Null is ignored, and the table set before stays in use.
    plane.SetLookupTable(nullptr);
    EXPECT_EQ(plane.GetTexture()->GetLookupTable(), table.GetPointer());
}

TEST(ImagePlaneRepresentation, HandsOutItsActorsAndJoinsARenderer) {
    ImagePlaneRepresentation plane;
    const auto actors = plane.GetActors();
    ASSERT_EQ(actors.size(), 2u);
    // The order is fixed, surface first and outline second; the tests below rely on it when they
    // take entry 1 as the outline.
    EXPECT_EQ(actors[0].GetActor(), plane.GetPlaneActor());
    EXPECT_EQ(actors[1].GetActor(), plane.GetOutlineActor());
    // Hiding through an actor handle hides the plane's own actor.
    Visualization::Core::Actor3DGeneric handle = actors[1];
    handle.SetVisible(false);
    EXPECT_FALSE(plane.GetOutlineActor()->GetVisibility());

    EXPECT_FALSE(plane.AddToRenderer(nullptr));
    vtkNew<vtkRenderer> renderer;
    EXPECT_TRUE(plane.AddToRenderer(renderer));
    ASSERT_EQ(renderer->GetActors()->GetNumberOfItems(), 2);
    // The surface joins the renderer before its outline, in the same order as in GetActors.
    EXPECT_EQ(renderer->GetActors()->GetItemAsObject(0), plane.GetPlaneActor());
    EXPECT_EQ(renderer->GetActors()->GetItemAsObject(1), plane.GetOutlineActor());
    const ImagePlaneRepresentation copy = plane;
    // The removal goes through a temporary made from a copy and still empties the renderer,
    // because copies share their actors. The end of the temporary leaves the plane usable.
    ImagePlaneRepresentation(copy).RemoveFromRenderer(renderer);
    EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 0);
    // Nothing is compared here: the call only has to get through a null renderer.
    plane.RemoveFromRenderer(nullptr);

    plane.SetInterpolate(false);
    EXPECT_FALSE(copy.GetInterpolate());
    EXPECT_TRUE(plane.GetTexture()->GetInterpolate());
}

TEST(CurvedSurfaceRepresentation, WireframeShowsOnlyTheBoundary) {
    CurvedSurfaceRepresentation surface;
    vtkActor* band = surface.GetSurfaceActor();
    vtkActor* outline = surface.GetActors()[1].GetActor();
    EXPECT_EQ(surface.GetDisplayMode(), 0);
    // A new band is shown but not pickable; the first SetVisible(true) below makes it so.
    EXPECT_EQ(ShownOf(band, outline), (Shown{true, false, true}));
    EXPECT_EQ(band->GetProperty()->GetDiffuse(), 0.0);

    surface.SetDisplayMode(1);
    // Wireframe hides the band itself and leaves the outline, so the inner edges of its mesh are
    // not drawn.
    EXPECT_EQ(ShownOf(band, outline), (Shown{false, false, true}));
    surface.SetVisible(false);
    EXPECT_EQ(ShownOf(band, outline), (Shown{false, false, false}));
    surface.SetVisible(true);
    // Showing the surface again must not bring the filled band back in wireframe. Its pickable
    // flag follows SetVisible, not the mode, and so is on although the band is hidden.
    EXPECT_EQ(ShownOf(band, outline), (Shown{false, true, true}));
    surface.SetDisplayMode(0);
    EXPECT_EQ(ShownOf(band, outline), (Shown{true, true, true}));
    surface.SetVisible(false);
    // A mode chosen while hidden shows nothing yet; it takes effect with the next
    // SetVisible(true).
    surface.SetDisplayMode(2);
    EXPECT_EQ(ShownOf(band, outline), (Shown{false, false, false}));
    surface.SetVisible(true);
    EXPECT_EQ(ShownOf(band, outline), (Shown{true, true, true}));
    EXPECT_EQ(band->GetTexture(), nullptr);
    // The textured mode was chosen before there was an image, so the texture has to be attached
    // when the image arrives.
    surface.SetImage(ImageWithRange(0, 10));
    EXPECT_NE(band->GetTexture(), nullptr);
}

TEST(CurvedSurfaceRepresentation, OutlinesTheBoundaryOfItsSurface) {
    // A band of 3 x 2 quads: its boundary has 10 edges.
    auto band = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    // Points are stored row by row, four to a row, so the point at x, z has index 4 * z + x, and
    // there are 12.
    for (int z = 0; z <= 2; ++z)
        for (int x = 0; x <= 3; ++x)
            points->InsertNextPoint(x, 0, z);
    auto quads = vtkSmartPointer<vtkCellArray>::New();
    for (vtkIdType z = 0; z < 2; ++z)
        for (vtkIdType x = 0; x < 3; ++x) {
            // The corners go around the quad: for z 1, x 2 they are 6, 7, 11 and 10. Neighbours
            // share point indices, which is what makes their common edges inner ones.
            const vtkIdType quad[4] = {4 * z + x, 4 * z + x + 1, 4 * z + x + 5, 4 * z + x + 4};
            quads->InsertNextCell(4, quad);
        }
    band->SetPoints(points);
    band->SetPolys(quads);

    CurvedSurfaceRepresentation surface;
    vtkActor* outline = surface.GetActors()[1].GetActor();
    EXPECT_EQ(OutlineOf(outline)->GetNumberOfLines(), 0);
    surface.SetSurface(band);
    EXPECT_EQ(surface.GetSurfaceMapper()->GetInput(), band.GetPointer());
    // The boundary is 2 * (3 + 2) = 10 of the 17 edges; the 7 edges between two quads are left
    // out.
    EXPECT_EQ(OutlineOf(outline)->GetNumberOfLines(), 10);
    surface.SetSurface(nullptr);
    EXPECT_EQ(OutlineOf(outline)->GetNumberOfLines(), 0);
    // After null the mapper still has an input, an empty one, so it can be read without a null
    // check.
    EXPECT_EQ(surface.GetSurfaceMapper()->GetInput()->GetNumberOfPoints(), 0);

    // One call colours both actors, so the band and its boundary match.
    surface.SetColor(Color(0, 0, 1));
    EXPECT_EQ(outline->GetProperty()->GetColor()[2], 1.0);
    EXPECT_EQ(surface.GetSurfaceActor()->GetProperty()->GetColor()[2], 1.0);
}

} // namespace
