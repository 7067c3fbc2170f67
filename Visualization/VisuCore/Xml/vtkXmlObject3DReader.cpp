/*
 * Wraps the toolkit's poly-data reading in checks before and after it. ReadFromString only stores
 * the text; a later Update leads to ReadPiece, which tests the announced counts, then the data the
 * text holds, then the ends of the cell lists, and only then lets the base class go on.
 * RequestData examines the finished surface and empties it when it is inconsistent. Each refusal
 * is reported as a VTK error and a return of 0.
 */
#include "VisuCore/Xml/vtkXmlObject3DReader.h"

#include "VisuCore/Xml/PolyDataChecks.h"

#include <vtkObjectFactory.h>
#include <vtkType.h>
#include <vtkPolyData.h>
#include <vtkXMLDataParser.h>

#include <cstring>
#include <vtkXMLDataElement.h>

vtkObjectFactoryNewMacro(vtkXmlObject3DReader);

vtkXmlObject3DReader::vtkXmlObject3DReader() = default;

vtkXmlObject3DReader::~vtkXmlObject3DReader() = default;

void vtkXmlObject3DReader::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    // Only the size is printed, since the text itself can be very large.
    os << indent << "Input text: " << InputString.size() << " bytes\n";
}

bool vtkXmlObject3DReader::ReadFromString(const std::string& text) {
    SetReadFromInputString(1);
    SetInputString(text);
    // Marks the reader as changed, so the next Update runs again even when the new text equals the
    // old one. The true returned below says nothing about the text being valid, because parsing
    // has not happened yet.
    Modified();
    return true;
}

int vtkXmlObject3DReader::ReadPiece(vtkXMLDataElement* piece) {
    // The toolkit sizes its arrays from these counts before it reads any data.
    for (const char* name :
         {"NumberOfPoints", "NumberOfVerts", "NumberOfLines", "NumberOfStrips", "NumberOfPolys"}) {
        long long count = 0;
        // An absent attribute is not refused here. A present one must lie between 0 and 16,777,216
        // inclusive; the count is read as a long long so that a huge value is compared as it
        // stands.
        if (piece->GetScalarAttribute(name, count) && (count < 0 || count > MaximumPieceCount)) {
            vtkErrorMacro("The piece announces " << count << " for " << name << ": refused.");
            return 0;
        }
    }
    std::string problem;
    Visualization::PolyDataChecks::HeldValues held;
    // The order matters: HoldsDeclaredData fills held, which ConnectivityIsHeld then looks up, and
    // the short circuit skips the second check when the first fails. Both need the text in memory,
    // so they run only when reading from the input string.
    if (ReadFromInputString &&
        (!Visualization::PolyDataChecks::HoldsDeclaredData(InputString, XMLParser->GetRootElement(), piece,
                                                            XMLParser->GetAppendedDataPosition(), problem, &held) ||
         !ConnectivityIsHeld(piece, held, problem))) {
        vtkErrorMacro("The surface is refused: " << problem << ".");
        return 0;
    }
    return Superclass::ReadPiece(piece);
}

bool vtkXmlObject3DReader::ReadOffsetEntry(vtkXMLDataElement* offsets, long long index, double& value) {
    static const struct {
        const char* name;
        int wordType;
    } types[] = {{"Int8", VTK_SIGNED_CHAR}, {"UInt8", VTK_UNSIGNED_CHAR}, {"Int16", VTK_SHORT},
                 {"UInt16", VTK_UNSIGNED_SHORT}, {"Int32", VTK_INT}, {"UInt32", VTK_UNSIGNED_INT},
                 {"Int64", VTK_LONG_LONG}, {"UInt64", VTK_UNSIGNED_LONG_LONG}, {"Float32", VTK_FLOAT},
                 {"Float64", VTK_DOUBLE}};
    const char* type = offsets->GetAttribute("type");
    // No entry of the table uses 0, so it can stand for a missing or unknown type name.
    int wordType = 0;
    for (const auto& entry : types)
        if (type != nullptr && std::strcmp(type, entry.name) == 0)
            wordType = entry.wordType;
    if (wordType == 0)
        return false;
    // The parser writes one raw word of the requested type at this address, and the switch below
    // reads the member matching that type.
    union {
        signed char int8;
        unsigned char uint8;
        short int16;
        unsigned short uint16;
        int int32;
        unsigned int uint32;
        long long int64;
        unsigned long long uint64;
        float float32;
        double float64;
    } word{};
    size_t read = 0;
    // An offset attribute means that the values lie in the appended data section; otherwise they
    // are inside the element itself, read as ASCII unless the format is exactly "binary".
    if (offsets->GetAttribute("offset") != nullptr) {
        long long offset = 0;
        offsets->GetScalarAttribute("offset", offset);
        read = XMLParser->ReadAppendedData(offset, &word, vtkTypeUInt64(index), 1, wordType);
    } else {
        const char* format = offsets->GetAttribute("format");
        const int ascii = format == nullptr || std::strcmp(format, "binary") != 0;
        read = XMLParser->ReadInlineData(offsets, ascii, &word, vtkTypeUInt64(index), 1, wordType);
    }
    switch (wordType) {
    case VTK_SIGNED_CHAR:
        value = word.int8;
        break;
    case VTK_UNSIGNED_CHAR:
        value = word.uint8;
        break;
    case VTK_SHORT:
        value = word.int16;
        break;
    case VTK_UNSIGNED_SHORT:
        value = word.uint16;
        break;
    case VTK_INT:
        value = word.int32;
        break;
    case VTK_UNSIGNED_INT:
        value = word.uint32;
        break;
    case VTK_LONG_LONG:
        value = double(word.int64);
        break;
    case VTK_UNSIGNED_LONG_LONG:
        value = double(word.uint64);
        break;
    case VTK_FLOAT:
        value = word.float32;
        break;
    default:
        value = word.float64;
    }
    // The value is assigned even after a failed read, so callers may use it only when exactly one
    // word was read.
    return read == 1;
}

bool vtkXmlObject3DReader::ConnectivityIsHeld(vtkXMLDataElement* piece,
                                              const Visualization::PolyDataChecks::HeldValues& held,
                                              std::string& problem) {
    for (const char* name : {"Verts", "Lines", "Strips", "Polys"}) {
        const auto cells = static_cast<long long>(Visualization::PolyDataChecks::CellsOfList(piece, name));
        vtkXMLDataElement* list = piece->FindNestedElementWithName(name);
        if (cells <= 0 || list == nullptr)
            continue;
        vtkXMLDataElement* offsets = list->FindNestedElementWithNameAndAttribute("DataArray", "Name", "offsets");
        vtkXMLDataElement* connectivity =
            list->FindNestedElementWithNameAndAttribute("DataArray", "Name", "connectivity");
        // The map gives the number of values the text holds for each data array element.
        const auto entries = held.find(offsets);
        const auto ids = held.find(connectivity);
        if (offsets == nullptr || connectivity == nullptr || entries == held.end() || ids == held.end())
            continue;
        // A list's last cell ends at entry cells - 1, or at entry cells when the list starts with a 0
        // entry: neither may reach beyond the point ids the text holds.
        for (long long index : {cells - 1, cells}) {
            // Two triangles stored as offsets 3 6 have entry 1 = 6 checked, and index 2 is skipped
            // as past the end. Stored as 0 3 6, entries 1 and 2 are checked, and 6 is the real
            // end. Both forms fit 6 point ids.
            if (static_cast<unsigned long long>(index) >= entries->second)
                continue;
            double end = 0.0;
            if (!ReadOffsetEntry(offsets, index, end)) {
                problem = "a cell list's offsets cannot be read";
                return false;
            }
            // Written as a negated range so that a NaN from a floating-point offsets array is
            // refused too, since each comparison with it is false.
            if (!(end >= 0.0 && end <= double(ids->second))) {
                problem = "a cell list's offsets reach beyond its point ids";
                return false;
            }
        }
    }
    return true;
}

int vtkXmlObject3DReader::RequestData(vtkInformation* request, vtkInformationVector** inputs,
                                      vtkInformationVector* outputs) {
    // The base class fills the output first, because the consistency check needs the finished
    // points, cells and attributes.
    const int result = Superclass::RequestData(request, inputs, outputs);
    vtkPolyData* surface = vtkPolyData::GetData(outputs);
    std::string problem;
    if (surface != nullptr && !Visualization::PolyDataChecks::IsConsistent(surface, problem)) {
        vtkErrorMacro("The surface is refused: " << problem << ".");
        // Emptying the output keeps a caller that ignores the error from using a surface whose
        // cells point outside its points.
        surface->Initialize();
        return 0;
    }
    return result;
}
