#pragma once

#include <vtkXMLPolyDataWriter.h>

#include <iosfwd>
#include <string>

// The toolkit's XML poly-data writer, writing into a text held in memory: a surface kept as text
// instead of as a file (object3D documents, the poly-data entity).
class vtkXmlObject3DWriter : public vtkXMLPolyDataWriter {
public:
    static vtkXmlObject3DWriter* New();
    vtkTypeMacro(vtkXmlObject3DWriter, vtkXMLPolyDataWriter);
    void PrintSelf(ostream& os, vtkIndent indent) override;

    // When set (not owned), the writer writes to the stream instead of its file name. The writer
    // rewinds it before writing and seeks back in it to fill in offsets.
    virtual std::ostream* GetStream();
    virtual void SetStream(std::ostream* stream);

    // The current input written, with the writer's settings, into a new text. The stream setting is
    // left as it was. Empty when the writer fails (no input).
    std::string WriteToString();

protected:
    vtkXmlObject3DWriter();
    ~vtkXmlObject3DWriter() override;

private:
    vtkXmlObject3DWriter(const vtkXmlObject3DWriter&) = delete;
    void operator=(const vtkXmlObject3DWriter&) = delete;
};
