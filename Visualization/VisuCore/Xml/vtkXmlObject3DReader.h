#pragma once

#include "VisuCore/Xml/PolyDataChecks.h"

#include <vtkXMLPolyDataReader.h>

#include <string>

// The toolkit's XML poly-data reader, reading a text held in memory (written by
// vtkXmlObject3DWriter). A document that announces more points or cells than a surface of the
// system can have, or more data than it holds, is refused before anything is allocated for it; a
// surface whose cells or attributes do not fit its points is refused after reading (the output is
// then empty).
class vtkXmlObject3DReader : public vtkXMLPolyDataReader {
public:
    static vtkXmlObject3DReader* New();
    vtkTypeMacro(vtkXmlObject3DReader, vtkXMLPolyDataReader);
    void PrintSelf(ostream& os, vtkIndent indent) override;

    // The reader's input becomes a copy of the text (replacing an earlier one); the next Update parses
    // it. The output is the reader's usual poly-data output: reference it before releasing the reader.
    bool ReadFromString(const std::string& text);

    // The largest count of points, and of cells of each kind, a piece may announce.
    static constexpr long long MaximumPieceCount = 1LL << 24;

protected:
    vtkXmlObject3DReader();
    ~vtkXmlObject3DReader() override;

    int ReadPiece(vtkXMLDataElement* piece) override;
    int RequestData(vtkInformation* request, vtkInformationVector** inputs, vtkInformationVector* outputs) override;

private:
    // The toolkit sizes each cell list's point ids from the last of its offsets, a value of the data.
    bool ConnectivityIsHeld(vtkXMLDataElement* piece, const Visualization::PolyDataChecks::HeldValues& held,
                            std::string& problem);
    bool ReadOffsetEntry(vtkXMLDataElement* offsets, long long index, double& value);

    vtkXmlObject3DReader(const vtkXmlObject3DReader&) = delete;
    void operator=(const vtkXmlObject3DReader&) = delete;
};
