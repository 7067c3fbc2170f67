// The fuzz entry of the implants, root canals, meshes, surgical guides, segments and resamples that
// patients' documents bring back: reads the input as each kind's plural element and as one element of
// each kind, with an importer that serves the input itself as the surface of the first part of every
// model and mesh (so the Object3D reader takes it too); what a reader took must be written well-formed
// and read again. A reader may refuse the input only with the library's exceptions. An older resample
// gives its cut to a volume context that the cut planes of a small volume take it from.
#include "GraphicObjectsRoundTrip.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Xml/XMLObject3D.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Guide.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/Mesh.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/Resample.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/Segment.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Visualization::GraphicObjects;

// A triangle as an Object3D text: the second part of every model, so that a model whose first part
// the reader refuses still loads.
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

class InputImporter : public Visualization::IDataImporter {
public:
    explicit InputImporter(const std::string& input) : m_Input(input) {}

    bool ImportMesh(std::string, std::vector<Visualization::ImportItem>& items) override {
        items = Parts();
        return true;
    }
    bool ImportImplant(const Visualization::ImplantDescription&, std::vector<Visualization::ImportItem>& items,
                       bool) override {
        items = Parts();
        return true;
    }

private:
    std::vector<Visualization::ImportItem> Parts() const {
        std::vector<Visualization::ImportItem> parts(2);
        parts[0].index = 0;
        parts[0].content = m_Input;
        parts[1].index = 1;
        parts[1].content = Triangle;
        return parts;
    }

    const std::string& m_Input;
};

// The written element as it is read on its own: a guide element takes its version from its collection,
// so alone it needs one of its own.
template <class Read> std::string ReadAlone(const std::string& written) {
    return written;
}
std::string WithVersion(const std::string& written, const std::string& element, const char* version) {
    const std::string start = "<" + element;
    if (written.compare(0, start.size(), start) != 0)
        std::abort();
    return start + " version=\"" + version + "\"" + written.substr(start.size());
}
template <> std::string ReadAlone<Guide>(const std::string& written) {
    return WithVersion(written, "Guide", "1.1");
}
// Alone, a resample element without version is one of the older form, which carried its cut.
template <> std::string ReadAlone<Resample>(const std::string& written) {
    return WithVersion(written, "Resample", "2");
}

// FuzzRoundTrip::Check, where a reader may also refuse with the library's unknown failure (guides do).
template <class Read> void Check(const std::string& input) {
    Read read;
    try {
        read.Read(input);
    } catch (const Visualization::VisuException&) {
        return;
    } catch (const Visualization::VisuUnknownException&) {
        return;
    }
    read.GetObjectInfo();
    const std::string written = read.Write();
    FuzzRoundTrip::RequireWellFormed(written);
    Read again;
    again.Read(ReadAlone<Read>(written));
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
    if (again.GetList().GetCount() != read.GetList().GetCount())
        std::abort();
}

// The volume context that older resamples give their cuts to, current and taken by the installed cut
// planes of a 64 x 48 x 40 volume for one input; released by the planes before it goes.
class ConversionContext {
public:
    ConversionContext()
        : m_Context(Volume()), m_Installed(Visualization::Services::LayoutCutPlanes().Install(&CutPlanes::Instance())) {
        CutPlanes::Instance().SetVolumeExtent({{0, 63, 0, 47, 0, 39}}, 17);
        SetCurrentContextVolume(&m_Context);
    }
    ~ConversionContext() {
        SetCurrentContextVolume(nullptr);
        CutPlanes::Instance().OnContextVolumeReleased();
    }
    ConversionContext(const ConversionContext&) = delete;
    ConversionContext& operator=(const ConversionContext&) = delete;

private:
    static CVisuVolume& Volume() {
        static const std::unique_ptr<CVisuVolume> volume = [] {
            Visualization::SetVolumeChargingOff(true);
            // Made first, so that the cut planes and the caches they and the objects empty outlive the
            // volume, whose destruction at exit runs the caches' clean-up.
            CutPlanes::Instance();
            Visualization::GetPointSetIntersectionCache();
            Visualization::GetPlaneIntersectionCache();
            return std::make_unique<CVisuVolume>();
        }();
        return *volume;
    }

    ContextVolume m_Context;
    Orvane::ServiceToken m_Installed;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const ConversionContext conversion;
    InputImporter importer(input);
    GraphicObjectsSource::Instance().SetLoadingContext(&importer);
    Check<Implant>(input);
    Check<RootCanal>(input);
    Check<Mesh>(input);
    Check<Guide>(input);
    Check<Segment>(input);
    Check<Resample>(input);
    CheckCollection<ImplantCollection>(input);
    CheckCollection<RootCanalCollection>(input);
    CheckCollection<MeshCollection>(input);
    CheckCollection<GuideCollection>(input);
    CheckCollection<SegmentsCollection>(input);
    CheckCollection<ResampleCollection>(input);
    GraphicObjectsSource::Instance().ClearLoadingContext();
    return 0;
}
