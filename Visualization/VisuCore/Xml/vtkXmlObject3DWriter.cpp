#include "VisuCore/Xml/vtkXmlObject3DWriter.h"

#include <vtkObjectFactory.h>

#include <sstream>

vtkObjectFactoryNewMacro(vtkXmlObject3DWriter);

vtkXmlObject3DWriter::vtkXmlObject3DWriter() = default;

vtkXmlObject3DWriter::~vtkXmlObject3DWriter() = default;

void vtkXmlObject3DWriter::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    os << indent << "Stream: " << static_cast<const void*>(Stream) << "\n";
}

std::ostream* vtkXmlObject3DWriter::GetStream() {
    return Stream;
}

void vtkXmlObject3DWriter::SetStream(std::ostream* stream) {
    if (Stream == stream)
        return;
    Stream = stream;
    Modified();
}

std::string vtkXmlObject3DWriter::WriteToString() {
    // The writer seeks to position 0 before writing: an empty string stream cannot be positioned, so it
    // starts with one character, which the first character of the output overwrites.
    std::ostringstream text;
    text.put('\0');
    std::ostream* const previous = Stream;
    Stream = &text;
    const int written = Write();
    Stream = previous;
    return written != 0 ? text.str() : std::string();
}
