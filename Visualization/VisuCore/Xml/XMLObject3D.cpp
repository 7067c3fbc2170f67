/*
 * Builds, stores and reads the object3D document with TinyXML. ToXmlString and SaveFile share
 * BuildDocument and differ only in the printed form: compact text through PrintNode, or the
 * indented form written to a file. Every reader parses the document anew and looks up one child of
 * the root, and the file variants load the file and pass its text to the text variants. The
 * instance's text and matrix take no part in any of this.
 */
#include "VisuCore/Xml/XMLObject3D.h"

#include "Common/NumberText.h"
#include "VisuCore/Diagnostics/Log.h"
#include "FileUtils/FileToMemory.h"
#include "Win32/FileReplace.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>

namespace {

// Indexed by DataType. BuildDocument's range check repeats the last index, so a new word needs
// that check widened too.
constexpr const char* DataTypeWords[] = {"", "vtk", "obj"};

const double Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The document's tree; null when it cannot be made.
std::unique_ptr<TiXmlDocument> BuildDocument(const double matrix[16], int dataType,
                                             const std::string& surface) {
    if (dataType < 0 || dataType > 2 || surface.find("]]>") != std::string::npos)
        return nullptr;
    try {
        // A linked node belongs to its parent, so deleting the document frees the whole tree.
        auto document = std::make_unique<TiXmlDocument>();
        document->LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
        auto* root = new TiXmlElement("object3D");
        document->LinkEndChild(root);
        root->LinkEndChild(new TiXmlComment(" matrix projection "));
        auto* cells = new TiXmlElement("matrix");
        root->LinkEndChild(cells);
        for (int k = 0; k < 16; ++k) {
            auto* cell = new TiXmlElement("cell");
            // The separator is passed explicitly, so the locale plays no part; 0.1234567 is stored
            // as 0.123457.
            cell->SetAttribute("v", Foundations::Common::DoubleToString(matrix[k], '.'));
            cells->LinkEndChild(cell);
        }
        auto* data = new TiXmlElement("data");
        data->SetAttribute("type", DataTypeWords[dataType]);
        root->LinkEndChild(data);
        root->LinkEndChild(new TiXmlComment(" 3D Data file "));
        auto* data3D = new TiXmlElement("data3D");
        auto* text = new TiXmlText(surface);
        // As CDATA the surface's own markup is stored unescaped and comes back unchanged, line
        // breaks included.
        text->SetCDATA(true);
        data3D->LinkEndChild(text);
        root->LinkEndChild(data3D);
        return document;
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes the same null result as a refused input, which both
        // callers already handle.
        Visualization::LogCaughtException("XMLObject3D");
        return nullptr;
    }
}

// False when TinyXML reports an error, which includes an empty text. The text is read as a C
// string, so it ends at its first NUL.
bool Parse(const std::string& text, TiXmlDocument& document) {
    // TinyXML steps over a whole UTF-8 sequence from its first byte: one cut short at the end of the
    // text would take it past the terminator. A few more terminators stop it.
    std::string padded = text;
    padded.append(8, '\0');
    document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

// The first child element of that name of the document's root, whatever the root's name.
const TiXmlElement* RootChild(const TiXmlDocument& document, const char* name) {
    // FirstChildElement steps over the declaration and any comments before the root.
    const TiXmlElement* root = document.FirstChildElement();
    return root != nullptr ? root->FirstChildElement(name) : nullptr;
}

bool ReadFile(const std::string& path, std::string& text) {
    FileUtilsUTF8::FileToMemory file;
    if (!file.Read(path, false))
        return false;
    // The bytes are taken with their count, so a NUL inside the file does not shorten the string
    // here; Parse stops at it later.
    text.assign(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
    return true;
}

} // namespace

XMLObject3D::XMLObject3D() {
    std::memcpy(m_Matrix, Identity, sizeof m_Matrix);
}

XMLObject3D::~XMLObject3D() = default;

const std::string& XMLObject3D::GetText() const {
    return m_Text;
}

void XMLObject3D::SetText(const std::string& text) {
    m_Text = text;
}

void XMLObject3D::GetMatrix(double matrix[16]) const {
    // The size has to come from the member: the parameter is only a pointer, whatever its declared
    // bound. The caller provides room for 16 doubles.
    std::memcpy(matrix, m_Matrix, sizeof m_Matrix);
}

void XMLObject3D::SetMatrix(const double matrix[16]) {
    std::memcpy(m_Matrix, matrix, sizeof m_Matrix);
}

std::string XMLObject3D::ToXmlString(const double matrix[16], int dataType, const std::string& surface) {
    const std::unique_ptr<TiXmlDocument> document = BuildDocument(matrix, dataType, surface);
    std::string text;
    if (document != nullptr)
        PrintNode(*document, text);
    return text;
}

bool XMLObject3D::SaveFile(const std::string& path, const double matrix[16], int dataType,
                           const std::string& surface) {
    const std::unique_ptr<TiXmlDocument> document = BuildDocument(matrix, dataType, surface);
    if (document == nullptr)
        return false;
    // TinyXML's own file form, printed into memory and then written as a whole.
    char* bytes = nullptr;
    size_t size = 0;
    // The stream allocates its buffer itself and sets bytes and size. Both can be relied on only
    // after a flush or close, so the stream is closed before they are used.
    FILE* memory = open_memstream(&bytes, &size);
    if (memory == nullptr)
        return false;
    const bool printed = document->SaveFile(memory);
    // Closed in a statement of its own, so that a failed print does not leave the stream open.
    const bool closed = std::fclose(memory) == 0;
    // The target is replaced only after the whole document was printed and the stream closed;
    // otherwise it is not touched.
    const bool written = printed && closed && Platform::Win32::ReplaceFileContents(path, bytes, size);
    // The stream's buffer belongs to the caller and is freed on success and failure alike.
    std::free(bytes);
    return written;
}

bool XMLObject3D::GetData3D(const std::string& document, std::string& surface) {
    TiXmlDocument parsed;
    if (!Parse(document, parsed))
        return false;
    const TiXmlElement* data3D = RootChild(parsed, "data3D");
    // Only the first child node counts: a comment ahead of the text makes the call fail. Plain
    // text is accepted as well as CDATA.
    const TiXmlNode* child = data3D != nullptr ? data3D->FirstChild() : nullptr;
    const TiXmlText* text = child != nullptr ? child->ToText() : nullptr;
    if (text == nullptr)
        return false;
    surface = text->ValueStr();
    return true;
}

bool XMLObject3D::GetData3DFromFile(const std::string& path, std::string& surface) {
    std::string document;
    // The file is parsed only when it could be read; either failure gives false.
    return ReadFile(path, document) && GetData3D(document, surface);
}

bool XMLObject3D::ReadMatrix(const std::string& document, double matrix[16]) {
    TiXmlDocument parsed;
    if (!Parse(document, parsed))
        return false;
    const TiXmlElement* cells = RootChild(parsed, "matrix");
    const TiXmlElement* cell = cells != nullptr ? cells->FirstChildElement("cell") : nullptr;
    // k advances with every cell, also one without "v", so later values keep their places: in
    // cells "0,5", none, "x", "3" the last one still goes to entry 3. With fewer than 16 cells the
    // remaining entries stay as the caller set them.
    for (int k = 0; k < 16 && cell != nullptr; ++k, cell = cell->NextSiblingElement("cell")) {
        if (const char* value = cell->Attribute("v"))
            Foundations::Common::StringToDouble(value, matrix[k]);
    }
    return true;
}

bool XMLObject3D::ReadMatrixFromFile(const std::string& path, double matrix[16]) {
    std::string document;
    return ReadFile(path, document) && ReadMatrix(document, matrix);
}

int XMLObject3D::GetDataType(const std::string& path) {
    std::string document;
    // Takes a path, while GetDataTypeOfText takes the document itself.
    return ReadFile(path, document) ? GetDataTypeOfText(document) : NoDataType;
}

int XMLObject3D::GetDataTypeOfText(const std::string& document) {
    TiXmlDocument parsed;
    if (!Parse(document, parsed))
        return NoDataType;
    const TiXmlElement* data = RootChild(parsed, "data");
    const char* type = data != nullptr ? data->Attribute("type") : nullptr;
    if (type == nullptr)
        return NoDataType;
    std::istringstream stream(type);
    std::string word;
    // Extraction skips leading blanks and takes the first word, so " obj x" counts as "obj". The
    // comparison is case-sensitive, and an empty value leaves the word empty, which gives
    // NoDataType.
    stream >> word;
    if (word == "obj")
        return ObjDataType;
    return word == "vtk" ? VtkDataType : NoDataType;
}

bool XMLObject3D::PrintNode(const TiXmlNode& node, std::string& text) {
    TiXmlPrinter printer;
    // Turns indentation and line breaks off; it must come before Accept, which prints while it
    // visits the nodes.
    printer.SetStreamPrinting();
    node.Accept(&printer);
    // Replaces what the text held before.
    text = printer.Str();
    return true;
}
