// The XML of the clip surfaces: one surface's "ClipSurface" element, with its planes block kept as
// Base64 of its snappy compression, and the "ClipSurfaces" element of a collection.
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"

#include "Security/Base64.h"
#include "Security/Data.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/TextWrapping.h"
#include "VisuCore/Xml/VisuPointXml.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/ClipSurfacePimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <vector>

namespace Visualization::GraphicObjects {

namespace {

// The longest snappy stream of a planes block (snappy's bound: 32 + n + n / 6 bytes), as Base64: a
// longer text is no block this program wrote, and is refused before anything is decoded.
constexpr std::size_t LongestCompressedBlock =
    32 + ClipSurface::PlanesBlockSize + ClipSurface::PlanesBlockSize / 6;
// Base64 turns each started group of three bytes into four characters: for the 408-byte block the
// bound is 32 + 408 + 68 = 508 bytes, giving (508 + 2) / 3 * 4 = 680 characters. PlanesBlockSize
// drives both constants, so the limit follows the block's size.
constexpr std::size_t LongestPlanesText = (LongestCompressedBlock + 2) / 3 * 4;

// Compress works on the block in place, so ToBase64 encodes the compressed bytes. ReadPlanes
// undoes the two steps in reverse order.
std::string PlanesText(const std::array<unsigned char, ClipSurface::PlanesBlockSize>& planes) {
    Security::Data block;
    block.Assign(planes.data(), planes.size());
    if (!block.Compress())
        throw Visualization::VisuException();
    return block.ToBase64();
}

// The block read back into the planes (at most their size; a shorter block leaves the rest). A text that
// is not whole Base64, longer than a block compresses to, or no snappy stream fails the surface.
void ReadPlanes(const std::string& stored, std::array<unsigned char, ClipSurface::PlanesBlockSize>& planes) {
    // Stripped first, so that line breaks and indentation in the document neither count towards
    // the length limit nor fail the Base64 check.
    const std::string text = VisuUtils::StripWhitespace(stored);
    Security::Data block;
    // The order matters: the length is tested before the text is examined, and Uncompress works on
    // the bytes FromBase64 has just put into the block.
    if (text.size() > LongestPlanesText || !Security::Base64::IsWellFormed(text) || !block.FromBase64(text) ||
        !block.Uncompress())
        throw Visualization::VisuException();
    // The planes are written only here, after the checks, so a refused text leaves them untouched.
    block.CopyTo(planes.data(), planes.size());
}

// The surface read from the element into the implementation (kind, name, visibility, volume, outlines,
// planes); the plane contours are left to the caller.
void ReadInto(ClipSurface::Pimpl& target, const std::string& text) {
    VisuUtils::XmlHandler handler(text);
    const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
    if (!element)
        throw Visualization::VisuException();
    VisuGOFlags flags;
    VisuGOFlags::Read(element, flags);
    // The kind has to be settled before the outlines are read, because it decides how they are
    // keyed and whether a planes block is expected.
    if (flags.objectType == ObjectType::e_ClipSurface_2D)
        target.kind = 0;
    else if (flags.objectType == ObjectType::e_ClipSurface_3D)
        target.kind = 1;
    else
        throw Visualization::VisuException();
    target.name = element.attribute("name").value();
    target.GetState().SetVisible(flags.visibility);
    // The current volume serves as the default: without the attribute a new surface stays at 0,
    // and one read in place keeps its former volume. The name differs, as a missing attribute
    // empties it.
    target.volumeMeasure =
        VisuUtils::ReadDoubleAttribute(element.attribute("volumemeasure"), target.volumeMeasure);
    std::int32_t read = 0;
    for (const pugi::xml_node& child : element.children("Outline")) {
        ClipOutline outline;
        // A missing attribute means outside here, although a new ClipOutline starts as inside.
        outline.inside = VisuUtils::ReadBoolAttribute(child.attribute("inside"), false);
        outline.normal = Vector3d(VisuUtils::ReadDoubleAttribute(child.attribute("nx"), 0.0),
                                  VisuUtils::ReadDoubleAttribute(child.attribute("ny"), 0.0),
                                  VisuUtils::ReadDoubleAttribute(child.attribute("nz"), 0.0));
        std::vector<CVisuPoint> points;
        VisuUtils::ReadPointList(child, points);
        for (const CVisuPoint& point : points)
            outline.worldLine.AddPoint(Vector3d(point.x, point.y, point.z));
        // A cut step's key is its place among the Outline elements (0, 1, 2 ...), a contour's key
        // is the row of its view. Two contours naming the same view therefore end as one, the
        // later replacing the earlier. A row that is no oblique view is stored here and refused
        // later by RecomputePlaneLines.
        const std::int32_t key =
            target.kind == 1 ? read : PipelineType::FromString(child.attribute("pipelinetype").value());
        target.outlines[key] = outline;
        ++read;
    }
    // Without a "Planes" child the target keeps the block it has: zeros in a new surface, whose
    // matrices then have no inverse and give empty plane lines, or the previous planes when
    // reading in place.
    if (target.kind == 0) {
        if (const pugi::xml_node planes = element.child("Planes"))
            ReadPlanes(planes.text().get(), target.planes);
    }
}

} // namespace

std::string ClipSurface::Write() const {
    std::string written;
    AsVisuException([&] {
        // The flags, name and volume are taken from the container record, the outlines and planes
        // straight from the implementation. The cast is to a reference, so a container of another
        // type throws instead of giving null.
        const ObjectInfo info = GetObjectInfo();
        const auto& record = dynamic_cast<const ClipSurfaceContainer&>(*info.GetContainer());
        const Pimpl& pimpl = *m_Pimpl;
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "ClipSurface", record);
        element.append_attribute("name").set_value(record.name.c_str());
        VisuUtils::SetDoubleAttribute(element, "volumemeasure", record.volume);
        // The map is walked in key order. ReadInto numbers cut steps by their place in the
        // element, so this order is what brings them back in the same sequence.
        for (const auto& entry : pimpl.outlines) {
            const ClipOutline& outline = entry.second;
            pugi::xml_node child = element.append_child("Outline");
            VisuUtils::SetBoolAttribute(child, "inside", outline.inside);
            VisuUtils::SetDoubleAttribute(child, "nx", outline.normal.x);
            VisuUtils::SetDoubleAttribute(child, "ny", outline.normal.y);
            VisuUtils::SetDoubleAttribute(child, "nz", outline.normal.z);
            if (pimpl.kind == 0)
                child.append_attribute("pipelinetype").set_value(PipelineType::ToString(entry.first).c_str());
            // Only the world line is stored. A contour's plane line is derived from it and the
            // planes block on reading, so the two must be written from the same state.
            std::vector<CVisuPoint> points;
            for (const Vector3d& point : outline.worldLine.GetPoints())
                points.emplace_back(point.x, point.y, point.z);
            VisuUtils::WritePointList(child, points);
        }
        if (pimpl.kind == 0)
            element.append_child("Planes").text().set(PlanesText(pimpl.planes).c_str());
        written = VisuUtils::NodeToString(element);
    });
    return written;
}

// Everything is read into a separate surface and the assignment comes last, so an exception on the
// way leaves this handle on its old surface. Other handles of that old surface are not moved to
// the new one.
void ClipSurface::Read(const std::string& text) {
    AsVisuException([&] {
        ClipSurface read;
        Pimpl& pimpl = *read.m_Pimpl;
        ReadInto(pimpl, text);
        // Comes after ReadInto has finished, since it needs both the world lines and the planes
        // block, which is read after them.
        if (pimpl.kind == 0)
            pimpl.RecomputePlaneLines();
        *this = read;
    });
}

// Works directly on the shared implementation, so the handles sharing this surface see the result,
// including a partial one after a failure.
void ClipSurface::ReadInPlace(const std::string& text) {
    AsVisuException([&] {
        Pimpl& pimpl = *m_Pimpl;
        // ReadInto only adds or overwrites keys. Without clearing, a surface with contours in
        // PL_O1 and PL_O2 that reads an element holding just PL_O1 would keep the old PL_O2
        // contour. The undone steps are positions among the outlines, so they go too.
        pimpl.outlines.clear();
        pimpl.undoneCuts.clear();
        ReadInto(pimpl, text);
        if (pimpl.kind == 0)
            pimpl.RecomputePlaneLines();
    });
}

// ---- collection --------------------------------------------------------------------------------------

ClipSurfaceCollection::ClipSurfaceCollection() = default;

ClipSurfaceCollection::ClipSurfaceCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

ClipSurfaceCollection::ClipSurfaceCollection(const ClipSurfaceCollection& other) = default;

ClipSurfaceCollection& ClipSurfaceCollection::operator=(const ClipSurfaceCollection& other) = default;

ClipSurfaceCollection::~ClipSurfaceCollection() = default;

// The surface is found by its id, so another handle to the same surface serves as well. The using
// declaration in the class keeps the inherited overload visible, which this one would otherwise
// hide.
void ClipSurfaceCollection::Remove(const ClipSurface& surface) {
    Remove(surface.GetId());
}

std::string ClipSurfaceCollection::Write() const {
    std::string text;
    AsVisuException([&] {
        VisuUtils::XmlHandler handler;
        pugi::xml_node root =
            VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("ClipSurfaces");
        VisuUtils::SetDoubleAttribute(root, "version", 1.0);
        VisuUtils::SetBoolAttribute(root.append_child("Global"), "visibility", IsVisible());
        std::vector<GraphicObjectRef> entries;
        GetList().GetEntries(entries);
        for (const GraphicObjectRef& entry : entries) {
            // Entries of another type are skipped. A surface that fails to write ends the whole
            // Write, unlike Read, which leaves out a surface it cannot read.
            if (const auto* surface = dynamic_cast<const ClipSurface*>(&entry.Get()))
                VisuUtils::AppendXmlText(root, surface->Write());
        }
        text = VisuUtils::NodeToString(root);
    });
    return text;
}

void ClipSurfaceCollection::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node surfaces = VisuUtils::XmlHandlerAccessor(handler).SelectNode("//ClipSurfaces");
        const double version = VisuUtils::ReadDoubleAttribute(surfaces.attribute("version"), 1.0);
        const bool visible =
            VisuUtils::ReadBoolAttribute(surfaces.child("Global").attribute("visibility"), true);
        KindTypeState(GraphicObjectKind::ClipSurface).SetVisible(visible);
        // The surfaces are gathered in a separate collection with its own list, so the shared list
        // stays untouched until the loop is over.
        ClipSurfaceCollection read;
        for (pugi::xml_node child : surfaces.children("ClipSurface")) {
            // Each surface is read from its own text, cut off from the root, so the root's version
            // is copied onto it in place of one it may carry. This edits the parsed document, not
            // the caller's text.
            child.remove_attribute("version");
            VisuUtils::SetDoubleAttribute(child, "version", version);
            ClipSurface surface;
            try {
                surface.Read(VisuUtils::NodeToString(child));
            } catch (const Visualization::VisuException&) {
                Visualization::LogCaughtException(
                    "ClipSurfaces: a clip surface that cannot be read is left out");
                continue;
            }
            read.Add(surface);
        }
        // The shared list is emptied and refilled rather than exchanged for another, so
        // collections sharing it get the new surfaces too. Their visibility is their own and does
        // not follow the SetVisible below.
        ObjectList list = GetList();
        list.Clear();
        list.AppendAll(read.GetList());
        SetVisible(visible);
    });
}

} // namespace Visualization::GraphicObjects
