/*
 * Packs a graphic-objects document into a reviewInfo element, unpacks it, and rewrites packed
 * objects to fit a picture whose columns or rows were reversed. The public mirror functions only
 * choose the axis, the extent and whether grids alone change. Mirror does the work: Read unpacks,
 * the parsed tree is changed in place, and Write packs it again. Overlays and grids carry a
 * document of their own inside that tree, which is taken out as text, turned and put back. No
 * state is kept between calls.
 */
#include "Visualization/Documents/ReviewInfo.h"

#include "Annotation/Overlays/OverlayMirror.h"
#include "Common/NumberText.h"
#include "Security/Base64.h"
#include "Security/Data.h"
#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "VisuCore/Xml/TextWrapping.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"

#include <pugixml.hpp>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstring>

namespace ReviewInfo {

namespace {

// Only writing depends on this length: Read strips whitespace before decoding, so a payload broken
// at other places reads too.
constexpr int LineLength = 2048;

// Which way a picture was mirrored: its columns put in the other order (x at extent - x) or its rows
// (y at extent - y).
enum class Axis { LeftRight, TopBottom };

// The reflection is extent - value, so with an extent of 512 a coordinate of 100 becomes 412, and
// 0 and 512 change places. A point without the attribute is left without it.
void MirrorCoordinate(pugi::xml_node point, Axis axis, int extent) {
    pugi::xml_attribute value = point.attribute(axis == Axis::LeftRight ? "x" : "y");
    if (value)
        value.set_value(
            Foundations::Common::DoubleToString(extent - VisuUtils::ReadDoubleAttribute(value, 0.0), '.').c_str());
}

// Only direct children are looked at; those with other names keep their values.
void MirrorPoints(pugi::xml_node object, Axis axis, int extent) {
    for (pugi::xml_node child : object.children()) {
        if (std::strcmp(child.name(), "Point") == 0 || std::strcmp(child.name(), "LabelPositioner") == 0)
            MirrorCoordinate(child, axis, extent);
    }
}

// Takes the first child alone, as text that a reader can parse as a document of its own.
std::string ChildText(const pugi::xml_node& node) {
    return VisuUtils::WithoutTrailingNul(VisuUtils::NodeToString(node.first_child()));
}

// The node's content replaced by the text's top element.
void ReplaceContent(pugi::xml_node node, const std::string& text) {
    // AppendXmlText adds to what the node holds, so the old content has to go first or both would
    // stand side by side. The node's attributes stay.
    while (node.first_child())
        node.remove_child(node.first_child());
    VisuUtils::AppendXmlText(node, text);
}

// The outlines of an overlay, every surface point mirrored.
std::string MirroredOutlines(const std::string& text, Axis axis, int extent) {
    using Visualization::Entities::VisuPolyData;
    Visualization::Entities::VisuPolyDataCollection read, mirrored;
    read.Read(text);
    for (int i = 0; i < read.GetCount(); ++i) {
        // Going through the written form gives a separate item to change while the collection
        // being read stays as it is.
        VisuPolyData item;
        item.Read(read.GetItem(i).Write());
        // An item has two surface slots; one without a surface or without points is skipped and
        // keeps what was read.
        for (int slot = 0; slot < 2; ++slot) {
            vtkPolyData* surface = item.GetPolyData(slot);
            if (surface == nullptr || surface->GetPoints() == nullptr)
                continue;
            // The points are changed in a deep copy, because a VTK surface may share its points
            // object with others.
            auto turned = vtkSmartPointer<vtkPolyData>::New();
            turned->DeepCopy(surface);
            vtkPoints* points = turned->GetPoints();
            for (vtkIdType p = 0; p < points->GetNumberOfPoints(); ++p) {
                double at[3];
                points->GetPoint(p, at);
                // Index 0 is x and 1 is y; z is copied back unchanged.
                const int along = axis == Axis::LeftRight ? 0 : 1;
                at[along] = extent - at[along];
                points->SetPoint(p, at);
            }
            // SetPoint does not update the modification time, so without this call VTK could go on
            // using bounds computed earlier.
            points->Modified();
            item.SetPolyData(turned, slot);
        }
        mirrored.Add(item);
    }
    return mirrored.Write();
}

// The result is assigned last, so a failed read or parse leaves it untouched, and the caller may
// pass the same string for input and output.
bool Mirror(const std::string& document, Axis axis, int extent, bool gridsOnly, std::string& mirrored) {
    std::string objects;
    if (!Read(document, objects))
        return false;
    pugi::xml_document parsed;
    if (!parsed.load_buffer(objects.data(), objects.size()))
        return false;
    const pugi::xml_node root = parsed.document_element();
    for (pugi::xml_node kind : root.children()) {
        const std::string name = kind.name();
        for (pugi::xml_node object : kind.children()) {
            // Objects named Global are passed over in every kind. With gridsOnly set, kinds other
            // than Grids are left as parsed.
            if (std::strcmp(object.name(), "Global") == 0 || (gridsOnly && name != "Grids"))
                continue;
            if (name == "Measures" || name == "Notes") {
                MirrorPoints(object, axis, extent);
            } else if (name == "Overlays") {
                // An empty Data element has no outlines to turn and stays empty.
                if (pugi::xml_node data = object.child("Data"); data && data.first_child())
                    ReplaceContent(data, MirroredOutlines(ChildText(data), axis, extent));
            } else if (name == "Grids") {
                std::string layers;
                pugi::xml_node grid = object.child("NxGrid");
                // The tests run left to right, so ChildText is reached only when the grid has
                // content. If the layers cannot be mirrored, this grid keeps its old ones and the
                // other objects are still processed.
                const bool mirroredLayers =
                    grid && grid.first_child() &&
                    (axis == Axis::LeftRight ? Annotation::MirrorOverlayLeftRight(ChildText(grid), extent, layers)
                                             : Annotation::MirrorOverlayTopBottom(ChildText(grid), extent, layers));
                if (mirroredLayers)
                    ReplaceContent(grid, layers);
            }
        }
    }
    // Parsing dropped any XML declaration, and format_default writes a new one.
    VisuUtils::StringXmlWriter writer;
    parsed.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    mirrored = Write(writer.text);
    return true;
}

} // namespace

// The order is compress, encode, wrap; Read undoes these steps in reverse, so the two must change
// together.
std::string Write(const std::string& objectsDocument) {
    Security::Data payload(objectsDocument);
    payload.Compress();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("reviewInfo");
    root.append_attribute("version") = 1;
    root.text().set(VisuUtils::WrapText(payload.ToBase64(), LineLength).c_str());
    VisuUtils::StringXmlWriter writer;
    document.save(writer, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.text;
}

bool Read(const std::string& document, std::string& objectsDocument) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size()))
        return false;
    // The first reviewInfo element at any depth is taken, and its version is not looked at.
    const pugi::xml_node info = parsed.select_node("//reviewInfo").node();
    if (!info)
        return false;
    // The line breaks put in by WrapText must go before the Base64 check.
    const std::string text = VisuUtils::StripWhitespace(info.text().get());
    Security::Data payload;
    // Each step needs the one before it: the text is checked, decoded into the payload, then
    // expanded there. The output is assigned only after all three succeed.
    if (!Security::Base64::IsWellFormed(text) || !payload.FromBase64(text) || !payload.Uncompress())
        return false;
    objectsDocument = payload.ToString();
    return true;
}

bool MirrorLeftRight(const std::string& document, int width, std::string& mirrored) {
    return Mirror(document, Axis::LeftRight, width, false, mirrored);
}

bool MirrorTopBottom(const std::string& document, int height, std::string& mirrored) {
    return Mirror(document, Axis::TopBottom, height, false, mirrored);
}

// Measures, notes and overlays still go through parsing and saving, so their XML may be laid out
// differently while their values stay the same.
bool MirrorGridsTopBottom(const std::string& document, int height, std::string& mirrored) {
    return Mirror(document, Axis::TopBottom, height, true, mirrored);
}

} // namespace ReviewInfo
