/*
 * Holds two surface slots with their tables and orientations, plus one colour, and turns them into
 * XML text and back. Each VisuPolyData is a handle to a Body through a shared pointer: copying a
 * handle shares the Body, and the setters write into it, so a change shows through every handle
 * that shares it. Read is the exception: it fills a private copy of the Body and switches this
 * handle to it at the end, so a failed read changes nothing and other handles keep the old values.
 */
#include "VisuCore/Entities/VisuPolyData.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/EntityXml.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "VisuCore/Xml/vtkXmlObject3DReader.h"
#include "VisuCore/Xml/vtkXmlObject3DWriter.h"

#include <vtkLookupTable.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Visualization::Entities {

namespace {

constexpr int SlotCount = 2;

// Guards the array accesses of the indexed setters and getters, so an index such as -1 or 2 never
// reaches the arrays.
bool IsSlot(int index) {
    return index >= 0 && index < SlotCount;
}

// The count is set to 0 explicitly, so an untouched slot is written with NumberOfTableValues 0,
// which Read takes as "keep the table".
vtkSmartPointer<vtkLookupTable> EmptyTable() {
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(0);
    return table;
}

// `held` is the fallback, and the caller picks its meaning: 0 for the colour, the present value
// for an orientation, the previous entry for a table.
double ReadNumber(const pugi::xml_node& node, const char* name, double held) {
    return VisuUtils::ReadDoubleAttribute(node.attribute(name), held);
}

// Base 10, 0 when absent or no number.
long ReadTableCount(const pugi::xml_node& table) {
    // strtol sets errno only on failure, so an old ERANGE has to be cleared first. A number too
    // large for long, such as 99999999999999999999, then comes back as LONG_MAX and fails the
    // limit check in Read.
    errno = 0;
    const long count = std::strtol(table.attribute("NumberOfTableValues").value(), nullptr, 10);
    return errno == ERANGE ? LONG_MAX : count;
}

void WriteTable(pugi::xml_node parent, vtkLookupTable* table) {
    pugi::xml_node element = parent.append_child("LookupTable");
    const vtkIdType count = table->GetNumberOfTableValues();
    // The width of vtkIdType depends on how the toolkit was built; the cast settles which
    // attribute overload is taken.
    element.append_attribute("NumberOfTableValues") = static_cast<long long>(count);
    for (vtkIdType i = 0; i < count; ++i) {
        double rgba[4];
        table->GetTableValue(i, rgba);
        pugi::xml_node value = element.append_child("Value");
        Xml::SetNumber(value, "R", rgba[0]);
        Xml::SetNumber(value, "G", rgba[1]);
        Xml::SetNumber(value, "B", rgba[2]);
        Xml::SetNumber(value, "A", rgba[3]);
    }
}

// A table of `count` entries from the first `count` "Value" children; an absent component repeats the
// previous entry's, and entries the document does not give are transparent black.
vtkSmartPointer<vtkLookupTable> ReadTable(const pugi::xml_node& element, long count) {
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(count);
    // Lives outside the loop so that components carry over: after (1, 0.5, 0.25, 1), an entry with
    // only R = 0.2 becomes (0.2, 0.5, 0.25, 1).
    double rgba[4] = {0.0, 0.0, 0.0, 0.0};
    long i = 0;
    for (const pugi::xml_node& value : element.children("Value")) {
        // Surplus "Value" elements are dropped, since the table has room for `count` entries and
        // no more.
        if (i == count)
            break;
        rgba[0] = ReadNumber(value, "R", rgba[0]);
        rgba[1] = ReadNumber(value, "G", rgba[1]);
        rgba[2] = ReadNumber(value, "B", rgba[2]);
        rgba[3] = ReadNumber(value, "A", rgba[3]);
        table->SetTableValue(i++, rgba);
    }
    // Goes on from where the elements ended, so no entry is left with whatever the resize gave it.
    for (; i < count; ++i)
        table->SetTableValue(i, 0.0, 0.0, 0.0, 0.0);
    return table;
}

std::string WriteSurface(vtkPolyData* polyData) {
    auto writer = vtkSmartPointer<vtkXmlObject3DWriter>::New();
    writer->SetInputData(polyData);
    return writer->WriteToString();
}

// The surface of a "VTKFile" element; an empty surface without one.
vtkSmartPointer<vtkPolyData> ReadSurface(const pugi::xml_node& file) {
    auto surface = vtkSmartPointer<vtkPolyData>::New();
    if (!file)
        return surface;
    std::string text = VisuUtils::NodeToString(file);
    // The toolkit's parser takes nothing after the document's element.
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    auto reader = vtkSmartPointer<vtkXmlObject3DReader>::New();
    reader->ReadFromString(text);
    reader->Update();
    // Gives the caller a surface that is separate from the reader's own output; the reader ends
    // with this function.
    surface->ShallowCopy(reader->GetOutput());
    return surface;
}

} // namespace

// The state that handles share. Its pointers are never null from construction on, which is why the
// methods use surfaces and tables without a check.
struct VisuPolyData::Body {
    vtkSmartPointer<vtkPolyData> surfaces[SlotCount];
    vtkSmartPointer<vtkLookupTable> tables[SlotCount];
    Vector3d orientations[SlotCount];
    Color color;

    Body() {
        for (int i = 0; i < SlotCount; ++i) {
            surfaces[i] = vtkSmartPointer<vtkPolyData>::New();
            tables[i] = EmptyTable();
        }
    }

    // A body of its own with the same values: surfaces share their data, tables are copied.
    std::shared_ptr<Body> Copy() const {
        auto copy = std::make_shared<Body>();
        for (int i = 0; i < SlotCount; ++i) {
            // Shallow is enough here: a later ShallowCopy into the copy's slot replaces that
            // slot's arrays and leaves the original's surface as it was.
            copy->surfaces[i]->ShallowCopy(surfaces[i]);
            copy->tables[i]->DeepCopy(tables[i]);
            copy->orientations[i] = orientations[i];
        }
        copy->color = color;
        return copy;
    }
};

VisuPolyData::VisuPolyData() : m_Body(std::make_shared<Body>()) {}

VisuPolyData::VisuPolyData(vtkPolyData* polyData) : VisuPolyData() {
    SetPolyData(polyData, 0);
}

// The Body was just made by the delegated constructor, so no other handle sees this write.
VisuPolyData::VisuPolyData(vtkPolyData* polyData, const Color& color) : VisuPolyData(polyData) {
    m_Body->color = color;
}

// Copies the shared pointer, not the Body: a later SetColor on either handle is seen through both.
VisuPolyData::VisuPolyData(const VisuPolyData& other) = default;

VisuPolyData& VisuPolyData::operator=(const VisuPolyData& other) = default;

VisuPolyData::~VisuPolyData() = default;

// The data goes into the slot's existing object instead of replacing it, so a pointer obtained
// earlier from GetPolyData shows the new surface.
void VisuPolyData::SetPolyData(vtkPolyData* polyData, int index) {
    if (IsSlot(index) && polyData != nullptr)
        m_Body->surfaces[index]->ShallowCopy(polyData);
}

// The Body owns the result. It stays valid while some handle holds that Body; Read moves this
// handle to another one, so fetch the pointer again afterwards or keep a smart pointer.
vtkPolyData* VisuPolyData::GetPolyData(int index) const {
    return IsSlot(index) ? m_Body->surfaces[index].Get() : nullptr;
}

vtkPolyData* VisuPolyData::GetPolyData() const {
    return GetPolyData(0);
}

bool VisuPolyData::HasData() const {
    return m_Body->surfaces[1]->GetNumberOfPoints() > 0;
}

void VisuPolyData::SetLookupTable(vtkLookupTable* table, int index) {
    if (IsSlot(index) && table != nullptr)
        m_Body->tables[index]->DeepCopy(table);
}

vtkLookupTable* VisuPolyData::GetLookupTable(int index) const {
    return IsSlot(index) ? m_Body->tables[index].Get() : nullptr;
}

void VisuPolyData::SetOrientation(const Vector3d& orientation, int index) {
    if (IsSlot(index))
        m_Body->orientations[index] = orientation;
}

Vector3d VisuPolyData::GetOrientation(int index) const {
    return IsSlot(index) ? m_Body->orientations[index] : Vector3d();
}

void VisuPolyData::SetColor(const Color& color) {
    m_Body->color = color;
}

Color VisuPolyData::GetColor() const {
    return m_Body->color;
}

std::string VisuPolyData::Write() const {
    std::string text;
    Xml::ConvertFailures([&] {
        VisuUtils::XmlHandler handler;
        pugi::xml_node root =
            VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("VisuPolyData");
        pugi::xml_node color = root.append_child("Color");
        Xml::SetNumber(color, "R", m_Body->color.GetRed());
        Xml::SetNumber(color, "G", m_Body->color.GetGreen());
        Xml::SetNumber(color, "B", m_Body->color.GetBlue());
        for (int i = 0; i < SlotCount; ++i) {
            // A slot without points is skipped whole: its orientation and table are not written
            // either.
            if (m_Body->surfaces[i]->GetNumberOfPoints() < 1)
                continue;
            pugi::xml_node orientation = root.append_child("Orientation");
            Xml::SetNumber(orientation, "x", m_Body->orientations[i].x);
            Xml::SetNumber(orientation, "y", m_Body->orientations[i].y);
            Xml::SetNumber(orientation, "z", m_Body->orientations[i].z);
            WriteTable(orientation, m_Body->tables[i]);
            VisuUtils::AppendXmlText(orientation, WriteSurface(m_Body->surfaces[i]));
        }
        text = VisuUtils::NodeToString(root);
    });
    return text;
}

void VisuPolyData::Read(const std::string& text) {
    Xml::ConvertFailures([&] {
        // Starting from the present values lets slots and components that the document omits keep
        // what they held.
        std::shared_ptr<Body> read = m_Body->Copy();
        VisuUtils::XmlHandler handler(text);
        VisuUtils::XmlHandlerAccessor accessor(handler);
        // The colour differs from the slots: a missing element or component reads as 0, not as the
        // held value.
        const pugi::xml_node color = accessor.SelectNode("//VisuPolyData/Color");
        read->color =
            Color(ReadNumber(color, "R", 0.0), ReadNumber(color, "G", 0.0), ReadNumber(color, "B", 0.0));
        int slot = 0;
        for (const pugi::xml_node& orientation : accessor.GetRootNode().children("Orientation")) {
            if (slot == SlotCount)
                break;
            Vector3d& vector = read->orientations[slot];
            vector = {ReadNumber(orientation, "x", vector.x), ReadNumber(orientation, "y", vector.y),
                      ReadNumber(orientation, "z", vector.z)};
            const pugi::xml_node table = orientation.child("LookupTable");
            const long count = ReadTableCount(table);
            // Tested before the table is allocated: 1048576 entries pass, 1048577 throw. The
            // exception leaves m_Body untouched, since only `read` has been changed so far.
            if (count > MaximumTableValues)
                throw VisuException();
            if (count > 0)
                read->tables[slot]->DeepCopy(ReadTable(table, count));
            // An "Orientation" without a "VTKFile" yields an empty surface, so it empties the slot
            // instead of keeping the old one.
            read->surfaces[slot]->ShallowCopy(ReadSurface(orientation.child("VTKFile")));
            ++slot;
        }
        // The only write to the entity, made once nothing can throw any more.
        m_Body = read;
    });
}

} // namespace Visualization::Entities
