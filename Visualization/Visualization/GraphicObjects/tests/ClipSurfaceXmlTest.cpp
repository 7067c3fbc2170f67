// Clip surfaces as XML: one surface's element written and read back, the planes block kept byte for
// byte, the collection's element, and damaged or crafted planes blocks that fail their surface without
// any large allocation.
#include "TestGraphicObjects.h"

#include "ExternalTool.h"
#include "Security/Data.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/ObjectState.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <random>
#include <string>
#include <vector>

// The largest single request made of operator new, for the checks that crafted input allocates
// nothing large. Replaces the program's operators new and delete (every form without alignment, so that
// no block passes between these and the sanitizers' own); memory still comes from malloc, which the
// sanitizers watch. Alone in its test program for that reason.
namespace {

// Atomic because operator new may run on several threads. Its constant initial value is in place
// before any dynamic initializer runs, and those may already allocate.
std::atomic<std::size_t> g_LargestRequest{0};

void* Allocate(std::size_t size) noexcept {
    // A failed exchange reloads seen, so the loop ends as soon as another thread has recorded
    // something larger: with size 300 and seen 100, a concurrent 500 makes seen 500 and 300 is
    // dropped. The record is made before malloc, so a request that fails counts as well.
    std::size_t seen = g_LargestRequest.load();
    while (size > seen && !g_LargestRequest.compare_exchange_weak(seen, size)) {
    }
    // malloc(0) may return null, which the callers would take for exhausted memory; one byte
    // avoids that.
    return std::malloc(size != 0 ? size : 1);
}

} // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size))
        return memory;
    // A null from malloc becomes bad_alloc at once; no new-handler is called and nothing is
    // retried.
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}

// The nothrow forms pass null on to the caller and must not throw, which is why Allocate is
// noexcept.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

// GCC takes the free of a block that "new" gave out for a mismatch: here it is the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    // Pairs with the malloc in Allocate. free accepts null, so deleting a null pointer needs no
    // check.
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

// The compiler may choose the sized forms by itself. The size is not needed, because malloc keeps
// its own record of the block.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

// The language calls this form when a constructor throws inside a new (std::nothrow) expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using namespace TestGraphicObjects;
using Visualization::Entities::Line;
using P = PipelineType;

// The node returned belongs to document, so the caller has to keep the document alive while using
// it. A parse failure is only recorded here, since the ASSERT macros need a function that returns
// void; the test goes on.
pugi::xml_node Parse(pugi::xml_document& document, const std::string& text) {
    const std::string plain = VisuUtils::WithoutTrailingNul(text);
    EXPECT_TRUE(document.load_string(plain.c_str())) << plain;
    return document.document_element();
}

// The matrix of a plane through `origin` whose x and y axes are turned by `angle` about z and which
// is then tipped about x by `tip`.
ClipSurface::Matrix PlaneMatrix(double angle, double tip, const Vector3d& origin) {
    // The third column, (0, -st, ct), is the plane's normal and the fourth its origin, so plane
    // point (0, 0) lands on origin. A rotation always has an inverse, which the reading of plane
    // contours depends on.
    const double c = std::cos(angle), s = std::sin(angle), ct = std::cos(tip), st = std::sin(tip);
    // R = Rx(tip) * Rz(angle), rows.
    return {c,      -s,     0,   origin.x, //
            ct * s, ct * c, -st, origin.y, //
            st * s, st * c, ct,  origin.z, //
            0,      0,      0,   1};
}

ClipSurface FlatSurface() {
    ClipSurface surface(0);
    // The characters &, < and > have to be escaped in an attribute, so this name checks the
    // escaping.
    surface.SetName("maxilla & <sinus>");
    surface.SetVolumeMeasure(1234.5678);
    const ClipSurface::PlaneMatrices matrices{PlaneMatrix(0.3, 0.2, {10.25, -3.5, 7}),
                                              PlaneMatrix(-1.1, 1.4, {0.1, 0.2, 0.3}),
                                              PlaneMatrix(2.0, -0.7, {-40, 12.125, 99})};
    // The sines and cosines in the matrices do not fit in six digits, so a planes block rounded
    // like the attributes would fail the byte comparison.
    surface.SetPlanes({31.75, -0.0625, 1e-9}, matrices);
    // PL_O3 is drawn first so that a file in key order differs from one in drawing order.
    for (const int view : {P::PL_O3, P::PL_O1}) {
        // The world points are all zero while drawing, which does no harm because the spacing is
        // measured in the plane. Their real positions come from UpdateContourFromPlane after
        // closing.
        surface.AddContourPoint({12, 8, 0}, {}, view);
        surface.AddContourPoint({40, 9, 0}, {}, view);
        surface.AddContourPoint({30, 35, 0}, {}, view);
        surface.AddContourPoint({11, 30, 0}, {}, view);
        surface.CloseContour({0, 0, 1});
        // Matrix 0 belongs to PL_O1 and matrix 2 to PL_O3; matrix 1 has no contour here.
        surface.UpdateContourFromPlane(view, matrices[view == P::PL_O1 ? 0 : 2]);
    }
    surface.SetContourInside(P::PL_O3, false);
    return surface;
}

ClipSurface SolidSurface() {
    // The first cut carries more than six significant digits to show the rounding, and the last
    // cut is undone to show what a file does with such a step.
    ClipSurface surface(1);
    surface.SetName("chin");
    surface.AddCut(Line({{1.23456789, 2, 3}, {4, 5.5, 6}, {7, 8, 9.000001}, {1.23456789, 2, 3}}),
                   {0.1234567, 0, -0.9923}, true);
    surface.AddCut(Line({{10, 0, 0}, {12, 0, 0}, {10, 2, 0}, {10, 0, 0}}), {0, 1, 0}, false);
    surface.AddCut(Line({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}), {0, 0, 1}, true);
    surface.UndoCut();
    return surface;
}

// A "ClipSurface" element of a 2D surface with one contour of PL_O1, with the given planes text (no
// "Planes" element when empty).
std::string FlatElement(const std::string& planes, const char* name = "crafted") {
    // Name and planes are inserted as they are, without escaping, so callers must pass text that
    // needs none.
    std::string text =
        std::string("<ClipSurface objecttype=\"e_ClipSurface_2D\" pipelinetype=\"PL_NONE\" "
                    "active=\"1\" visibility=\"1\" R=\"1\" G=\"1\" B=\"1\" name=\"") +
        name +
        "\" volumemeasure=\"2\"><Outline inside=\"1\" nx=\"0\" ny=\"0\" nz=\"1\" "
        "pipelinetype=\"PL_O1\"><Point x=\"0\" y=\"0\" z=\"0\"/><Point x=\"4\" y=\"0\" z=\"0\"/>"
        "<Point x=\"0\" y=\"4\" z=\"0\"/><Point x=\"0\" y=\"0\" z=\"0\"/></Outline>";
    if (!planes.empty())
        text += "<Planes>" + planes + "</Planes>";
    return text + "</ClipSurface>";
}

std::string Base64Of(const std::vector<unsigned char>& bytes) {
    // The bytes are encoded but not compressed, so a case decides exactly which stream comes out
    // of the Base64 decoding.
    Security::Data data;
    data.Assign(bytes.data(), bytes.size());
    return data.ToBase64();
}

// Reading a collection also changes the visibility of the whole kind, so the type states are
// cleared around each test.
class ClipSurfaceXmlTest : public ::testing::Test {
protected:
    ClipSurfaceXmlTest() { ClearTypeStates(); }
    ~ClipSurfaceXmlTest() override { ClearTypeStates(); }
};

TEST_F(ClipSurfaceXmlTest, A3DSurfaceComesBackAsANewObjectWithEveryStepDone) {
    const ClipSurface written = SolidSurface();
    const std::string text = written.Write();

    pugi::xml_document document;
    const pugi::xml_node element = Parse(document, text);
    EXPECT_STREQ(element.name(), "ClipSurface");
    EXPECT_STREQ(element.attribute("objecttype").value(), "e_ClipSurface_3D");
    EXPECT_STREQ(element.attribute("pipelinetype").value(), "PL_NONE");
    EXPECT_STREQ(element.attribute("active").value(), "1");
    EXPECT_STREQ(element.attribute("R").value(), "1");
    // A missing child or attribute is an empty pugixml handle that converts to false.
    EXPECT_FALSE(element.child("Planes")) << "3D surfaces keep no planes";
    const pugi::xml_node outline = element.child("Outline");
    // 0.1234567 is written with six significant digits as 0.123457.
    EXPECT_STREQ(outline.attribute("nx").value(), "0.123457");
    EXPECT_STREQ(outline.child("Point").attribute("x").value(), "1.23457");
    EXPECT_FALSE(outline.attribute("pipelinetype"));
    EXPECT_EQ(std::distance(element.children("Outline").begin(), element.children("Outline").end()), 3)
        << "the undone step is written too";

    ClipSurface read;
    read.Read(text);
    // Read makes a new object for the handle instead of filling the one it had; ReadInPlace is the
    // call that keeps the id.
    EXPECT_NE(read.GetId(), written.GetId());
    EXPECT_EQ(read.GetSurfaceKind(), 1);
    EXPECT_EQ(read.GetName(), "chin");
    ASSERT_EQ(read.GetOutlineCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        // The third step was undone when written, but the file does not record that, so it comes
        // back as done.
        EXPECT_FALSE(read.IsCutUndone(i)) << i;
        EXPECT_EQ(read.IsOutlineInside(i), written.IsOutlineInside(i)) << i;
        // The lines are not identical: 1.23456789 comes back as 1.23457 and 9.000001 as 9. The
        // comparison of lines has to accept differences of about 0.000002.
        EXPECT_EQ(read.GetOutline(i), written.GetOutline(i)) << i;
    }
    // Six significant digits.
    EXPECT_EQ(read.GetOutline(0).GetPoint(0).x, 1.23457);
    // Exact equality works because the text and the literal are the same decimal number and give
    // the same double.
    EXPECT_EQ(read.GetOutlineNormal(0).x, 0.123457);
    EXPECT_EQ(read.GetOutlineNormal(0).z, -0.9923);
    EXPECT_TRUE(read.GetState().IsVisible());
    EXPECT_TRUE(read.IsValid());
}

TEST_F(ClipSurfaceXmlTest, A2DSurfaceKeepsItsPlanesByteForByteAndFindsItsPlaneContoursAgain) {
    const ClipSurface written = FlatSurface();
    const std::string text = written.Write();
    pugi::xml_document document;
    const pugi::xml_node element = Parse(document, text);
    EXPECT_STREQ(element.attribute("volumemeasure").value(), "1234.57");
    EXPECT_STREQ(element.attribute("name").value(), "maxilla & <sinus>");
    // Key order: PL_O1 before PL_O3.
    EXPECT_STREQ(element.child("Outline").attribute("pipelinetype").value(), "PL_O1");
    // The second outline is PL_O3, whose side FlatSurface sets to false.
    EXPECT_STREQ(element.child("Outline").next_sibling("Outline").attribute("inside").value(), "0");
    ASSERT_TRUE(element.child("Planes"));

    ClipSurface read;
    read.Read(text);
    EXPECT_EQ(read.GetSurfaceKind(), 0);
    EXPECT_EQ(read.GetVolumeMeasure(), 1234.57);
    std::array<double, 3> centre{}, writtenCentre{};
    ClipSurface::PlaneMatrices matrices{}, writtenMatrices{};
    read.GetPlanes(centre, matrices);
    written.GetPlanes(writtenCentre, writtenMatrices);
    // memcmp compares bit patterns, which is stricter than ==; it would even tell -0.0 from 0.0.
    EXPECT_EQ(std::memcmp(centre.data(), writtenCentre.data(), sizeof(centre)), 0);
    EXPECT_EQ(std::memcmp(matrices.data(), writtenMatrices.data(), sizeof(matrices)), 0);

    // The plane contours are the world contours (as written, six digits) taken back through the planes.
    for (const int view : {P::PL_O1, P::PL_O3}) {
        const Line plane = read.GetContour(view);
        const Line original = written.GetContour(view);
        ASSERT_EQ(plane.GetNumberOfPoints(), original.GetNumberOfPoints()) << view;
        for (int i = 0; i < plane.GetNumberOfPoints(); ++i) {
            // Exactly zero, although rounding in the file puts the world points slightly off the
            // plane.
            EXPECT_EQ(plane.GetPoint(i).z, 0.0);
            // One world z of PL_O3 is about 100.6, which six digits round to three decimals, an
            // error of up to 0.0005. Turning back does not lengthen that error, so 0.001 is
            // enough.
            EXPECT_NEAR(plane.GetPoint(i).x, original.GetPoint(i).x, 1e-3) << view << " point " << i;
            EXPECT_NEAR(plane.GetPoint(i).y, original.GetPoint(i).y, 1e-3) << view << " point " << i;
        }
    }
    EXPECT_TRUE(read.IsContourInside(P::PL_O1));
    EXPECT_FALSE(read.IsContourInside(P::PL_O3));
}

TEST_F(ClipSurfaceXmlTest, MissingPartsReadAsTheirDefaults) {
    // Without "Planes" there is no plane to go back through: the plane contours stay empty.
    ClipSurface withoutPlanes;
    withoutPlanes.Read(FlatElement(""));
    EXPECT_EQ(withoutPlanes.GetSurfaceKind(), 0);
    // The world outline is still read with its four points; only the contour derived from it
    // through the plane is lacking.
    EXPECT_TRUE(withoutPlanes.GetContour(P::PL_O1).IsEmpty());
    EXPECT_EQ(withoutPlanes.GetOutline(0).GetNumberOfPoints(), 4);

    // An outline without "inside" removes its inside; a 3D outline without normal has a zero one.
    ClipSurface solid;
    solid.Read("<ClipSurface objecttype=\"e_ClipSurface_3D\" visibility=\"0\"><Outline>"
               "<Point x=\"1\" y=\"2\" z=\"3\"/></Outline></ClipSurface>");
    // The default of a missing attribute differs from that of a missing outline: here the side is
    // false, while asking for an index without outline gives true.
    EXPECT_FALSE(solid.IsOutlineInside(0));
    EXPECT_TRUE(IsEqual(solid.GetOutlineNormal(0), Vector3d()));
    EXPECT_FALSE(solid.GetState().IsVisible());
    EXPECT_EQ(solid.GetName(), "");
    EXPECT_EQ(solid.GetVolumeMeasure(), 0.0);
}

TEST_F(ClipSurfaceXmlTest, ASurfaceThatCannotBeReadLeavesTheHandleAsItWas) {
    const char* refused[] = {
        "",
        "not xml",
        "<ClipSurface objecttype=\"e_Implant\"/>",
        "<ClipSurface/>",
        // A 2D contour of a view that has no plane.
        "<ClipSurface objecttype=\"e_ClipSurface_2D\"><Outline pipelinetype=\"PL_Z\"><Point x=\"1\"/>"
        "</Outline></ClipSurface>",
    };
    // One surface takes all the refused texts, so each must leave it unchanged for the next check
    // to hold.
    ClipSurface surface = SolidSurface();
    const int id = surface.GetId();
    for (const char* text : refused) {
        EXPECT_THROW(surface.Read(text), Visualization::VisuException) << text;
        // A successful Read would have given the handle a new id, so the old id shows that it
        // still refers to the same object.
        EXPECT_EQ(surface.GetId(), id);
        EXPECT_EQ(surface.GetOutlineCount(), 3u);
    }
    EXPECT_THROW(surface.ReadInPlace("<ClipSurface objecttype=\"e_Note\"/>"), Visualization::VisuException);
}

TEST_F(ClipSurfaceXmlTest, ReadingInPlaceKeepsTheObject) {
    ClipSurface surface = FlatSurface();
    const int id = surface.GetId();
    // Copying a surface copies the handle, not the contours: both variables refer to one object.
    const ClipSurface copy = surface;
    const std::string kept = surface.Write();
    surface.RemoveContour(P::PL_O1);
    surface.SetName("changed");
    surface.ReadInPlace(kept);
    EXPECT_EQ(surface.GetId(), id);
    // Removing PL_O1 left one outline; the copy sees two again because the shared object itself
    // was refilled.
    EXPECT_EQ(copy.GetOutlineCount(), 2u) << "every handle of the object sees it";
    EXPECT_EQ(surface.GetName(), "maxilla & <sinus>");
    // The values in kept are already rounded, so reading and writing them again changes nothing:
    // 1234.57 stays 1234.57.
    EXPECT_EQ(VisuUtils::WithoutTrailingNul(surface.Write()), VisuUtils::WithoutTrailingNul(kept));
}

TEST_F(ClipSurfaceXmlTest, TheCollectionSkipsWhatItCannotReadAndKeepsTheRest) {
    // The unreadable element stands before the good one, so the test also shows that reading goes
    // on after a failure.
    const std::string text = "<ClipSurfaces version=\"1\"><Global visibility=\"0\"/>"
                             "<ClipSurface objecttype=\"e_Implant\" name=\"implant\"/>" +
                             FlatElement("", "kept") + "</ClipSurfaces>";
    ClipSurfaceCollection collection;
    collection.Read(text);
    ASSERT_EQ(collection.GetCount(), 1u);
    EXPECT_EQ(collection.GetAt(0).GetName(), "kept");
    EXPECT_FALSE(collection.IsVisible());
    // The collection's visibility and that of the kind agree, so hiding through a file reaches the
    // kind's shared state.
    EXPECT_FALSE(KindTypeState(GraphicObjectKind::ClipSurface).IsVisible());

    // Without "Global" the collection is visible.
    collection.Read("<ClipSurfaces/>");
    // Read replaces the content instead of adding to it, so the surface from the first text is
    // gone.
    EXPECT_EQ(collection.GetCount(), 0u);
    EXPECT_TRUE(collection.IsVisible());
}

TEST_F(ClipSurfaceXmlTest, TheCollectionIsWrittenAsWellFormedXmlAndReadBack) {
    ClipSurfaceCollection collection;
    collection.Add(FlatSurface());
    collection.Add(SolidSurface());
    collection.SetVisible(false);
    const std::string text = collection.Write();

    pugi::xml_document document;
    const pugi::xml_node root = Parse(document, text);
    EXPECT_STREQ(root.name(), "ClipSurfaces");
    EXPECT_STREQ(root.attribute("version").value(), "1");
    EXPECT_STREQ(root.first_child().name(), "Global");
    EXPECT_STREQ(root.first_child().attribute("visibility").value(), "0");

    // The result is empty when the tool is absent, and the test then relies on pugixml alone. The
    // trailing NUL is removed first because XML does not allow that character.
    if (const auto lint = OrvaneTest::XmlLint(VisuUtils::WithoutTrailingNul(text)))
        EXPECT_TRUE(lint->Succeeded()) << lint->output;
    else
        std::cout << "xmllint is not installed: the independent check is skipped\n";

    ClipSurfaceCollection read;
    read.Read(text);
    ASSERT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.GetAt(0).GetSurfaceKind(), 0);
    // Three outlines, because the undone step of SolidSurface is written like the others.
    EXPECT_EQ(read.GetAt(1).GetOutlineCount(), 3u);
    EXPECT_FALSE(read.IsVisible());
    // The first writing did the rounding, so a second writing of what was read must give the same
    // text.
    EXPECT_EQ(VisuUtils::WithoutTrailingNul(read.Write()), VisuUtils::WithoutTrailingNul(text));
}

TEST_F(ClipSurfaceXmlTest, CraftedPlanesBlocksFailTheirSurfaceWithoutALargeAllocation) {
    // A snappy stream that declares 4 GiB of output in a few bytes.
    const std::vector<unsigned char> liar{0x80, 0x80, 0x80, 0x80, 0x10, 0x00, 0x41};
    // A genuine stream of 20000 bytes: whole Base64 and snappy, but no block this program writes.
    std::vector<unsigned char> large(20000);
    // The fixed seed gives the same bytes on each run. Random bytes hold hardly any repeats, so
    // the compressed stream stays near 20000 bytes, far more than a centre and three matrices, 51
    // numbers, could take.
    std::mt19937 random(7);
    for (unsigned char& byte : large)
        byte = static_cast<unsigned char>(random());
    Security::Data compressed;
    compressed.Assign(large.data(), large.size());
    // Compress works in place: the Base64 text taken from this object in the last case is that of
    // the compressed stream.
    ASSERT_TRUE(compressed.Compress());
    const struct {
        const char* what;
        std::string planes;
    } cases[] = {
        {"not Base64", "QUJD$$RUY="},
        {"Base64 cut short by a character", "AAAA AAA*AAAA"},
        {"no snappy stream", Base64Of({0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        {"4 GiB declared", Base64Of(liar)},
        {"longer than a block compresses to", compressed.ToBase64()},
    };
    for (const auto& c : cases) {
        ClipSurfaceCollection collection;
        // The reset comes right before the read, but the text joined in the call is still counted.
        // The longest planes text is about 27000 characters, well below the limit.
        g_LargestRequest = 0;
        collection.Read("<ClipSurfaces>" + FlatElement(c.planes, "crafted") + FlatElement("", "kept") +
                        "</ClipSurfaces>");
        // The limit is 1 MiB. A buffer of 4 GiB would exceed it 4096 times and be recorded even if
        // malloc refused it.
        EXPECT_LT(g_LargestRequest.load(), std::size_t(1) << 20) << c.what;
        // The two elements differ only in name and planes, so the planes block alone makes the
        // first one drop out. ASSERT stops here because GetAt(0) needs an entry.
        ASSERT_EQ(collection.GetCount(), 1u) << c.what;
        EXPECT_EQ(collection.GetAt(0).GetName(), "kept") << c.what;
    }

    // The block this program writes, wrapped over lines by some editor, still reads.
    const std::string planes = FlatSurface().Write();
    pugi::xml_document document;
    // The text is copied into a string, so it no longer depends on the document.
    const std::string block = Parse(document, planes).child("Planes").text().get();
    ClipSurface wrapped;
    // A line break and two spaces go in after the fortieth character, so the decoder has to skip
    // white space inside the text.
    wrapped.Read(FlatElement(block.substr(0, 40) + "\n  " + block.substr(40)));
    // Without readable planes this contour would stay empty, so points in it show that the wrapped
    // block was decoded.
    EXPECT_FALSE(wrapped.GetContour(P::PL_O1).IsEmpty());
}

} // namespace
