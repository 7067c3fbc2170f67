// The fuzz entry of the graphic-objects document that volume contexts bring back, with the overlays and
// grids it holds: reads the input as the whole document (with an importer that serves a triangle as
// every model and mesh part), as an overlay and a grid element and as their plural elements, and the
// grids layer of the input as a grid's layers document. What a reader took must be written well-formed
// and read again to the same objects; a reader may refuse the input only with the library's exception.
#include "GraphicObjectsRoundTrip.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/Overlay.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Visualization::GraphicObjects;

const char* const Triangle =
    "<object3D><matrix><cell v=\"1\"/><cell v=\"0\"/><cell v=\"0\"/><cell v=\"0\"/><cell v=\"0\"/>"
    "<cell v=\"1\"/><cell v=\"0\"/><cell v=\"0\"/><cell v=\"0\"/><cell v=\"0\"/><cell v=\"1\"/>"
    "<cell v=\"0\"/><cell v=\"0\"/><cell v=\"0\"/><cell v=\"0\"/><cell v=\"1\"/></matrix><data type=\"vtk\"/>"
    "<data3D><![CDATA[<?xml version=\"1.0\"?><VTKFile type=\"PolyData\" version=\"0.1\" "
    "byte_order=\"LittleEndian\"><PolyData><Piece NumberOfPoints=\"3\" NumberOfPolys=\"1\"><Points>"
    "<DataArray type=\"Float32\" NumberOfComponents=\"3\" format=\"ascii\">0 0 0 1 0 0 0 1 0</DataArray>"
    "</Points><Polys><DataArray type=\"Int32\" Name=\"connectivity\" format=\"ascii\">0 1 2</DataArray>"
    "<DataArray type=\"Int32\" Name=\"offsets\" format=\"ascii\">3</DataArray></Polys></Piece></PolyData>"
    "</VTKFile>]]></data3D></object3D>";

class TriangleImporter : public Visualization::IDataImporter {
public:
    bool ImportMesh(std::string, std::vector<Visualization::ImportItem>& items) override {
        items = Parts();
        return true;
    }
    bool ImportImplant(const Visualization::ImplantDescription&,
                       std::vector<Visualization::ImportItem>& items, bool) override {
        items = Parts();
        return true;
    }

private:
    static std::vector<Visualization::ImportItem> Parts() {
        std::vector<Visualization::ImportItem> parts(1);
        parts[0].content = Triangle;
        return parts;
    }
};

void CheckDocument(const std::string& input) {
    VisuGraphicObjects read;
    try {
        read.Read(input);
    } catch (const Visualization::VisuException&) {
        if (read.GetAllObjects().GetCount() != 0)
            std::abort();
        return;
    }
    const std::string written = read.Write();
    FuzzRoundTrip::RequireWellFormed(written);
    VisuGraphicObjects again;
    again.Read(written);
    if (again.GetAllObjects().GetCount() != read.GetAllObjects().GetCount())
        std::abort();
    FuzzRoundTrip::RequireWellFormed(again.Write());
}

template <class Collection> void CheckCollection(const std::string& input) {
    Collection read;
    try {
        read.Read(input);
    } catch (const Visualization::VisuException&) {
        return;
    }
    const std::string written = read.Write();
    FuzzRoundTrip::RequireWellFormed(written);
    Collection again;
    again.Read(written);
    if (again.GetCount() != read.GetCount())
        std::abort();
}

void CheckGridLayer(const std::string& input) {
    Grid grid;
    grid.SetLayerXml(input);
    Grid again;
    again.SetLayerXml(grid.GetLayerXml());
    if (again.GetScales().size() != grid.GetScales().size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TriangleImporter importer;
    GraphicObjectsSource::Instance().SetLoadingContext(&importer);
    CheckDocument(input);
    FuzzRoundTrip::Check<Overlay>(input);
    FuzzRoundTrip::Check<Grid>(input);
    CheckCollection<OverlayCollection>(input);
    CheckCollection<GridCollection>(input);
    CheckGridLayer(input);
    GraphicObjectsSource::Instance().ClearLoadingContext();
    return 0;
}
