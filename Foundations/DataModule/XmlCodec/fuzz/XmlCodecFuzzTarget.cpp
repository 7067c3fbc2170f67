// One fuzz entry for what the XML codec reads of outside documents: the bytes as a document file
// (transfer requests, server and repository lists, package entries), every child of its root read
// into every kind of row and as an instance list, the rows written back and printed; and the bytes
// as XML text appended to an element.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DataSet/DicomServerDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/TransferDataRow.h"
#include "FuzzWorkFolder.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlRowDispatch.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule;

namespace {
// The input's file, in the process's own work folder.
const std::string& InputPath() {
    static const std::string path = OrvaneTest::FuzzWorkFolder::Process().File("input.xml");
    return path;
}

void WriteInput(const std::string& bytes) {
    if (!OrvaneTest::FuzzWorkFolder::WriteFile(InputPath(), bytes.data(), bytes.size())) {
        __builtin_trap();
    }
}

void ReadEveryRow(IXmlElement& element) {
    PatientDataSet set;
    std::vector<DataRow*> rows = {set.NewPatientRow(), set.NewStudyRow(),
                                  set.NewSeriesRow(SOPClass::XRay3DCraniofacialImageStorage),
                                  set.NewEquipmentRow(SOPClass::SecondaryCaptureImageStorage)};
    for (SOPClass::Enum sopClass :
         {SOPClass::VerificationSOPClass, SOPClass::UnknownImageStorage, SOPClass::DigitalXRayImageStorage_ForPresentation,
          SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation, SOPClass::CTImageStorage,
          SOPClass::SecondaryCaptureImageStorage, SOPClass::VLPhotographicImageStorage,
          SOPClass::ComputedRadiographyImageStorage, SOPClass::XRay3DCraniofacialImageStorage,
          SOPClass::RawDataStorage, SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass}) {
        rows.push_back(set.NewInstanceRow(sopClass));
    }
    TransferDataRow transfer;
    DicomServerDataRow server;
    FileRepositoryDataRow repository;
    rows.insert(rows.end(), {&transfer, &server, &repository});

    VantelTiXmlDocument written(XmlDocumentType::DicomStore);
    VantelTiXmlElement writtenRoot(written.RootElement());
    for (DataRow* row : rows) {
        ReadRowFromXml(element, *row);
        WriteRowToXml(*row, writtenRoot);
    }
    DataCollection<InstanceDataRow*> instances;
    ReadInstanceListFromXml(element, set, instances, false);
    WriteInstanceListToXml(instances, writtenRoot);
    ReadInstanceSopClassFromXml(element);
    written.PrintedText();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    WriteInput(bytes);
    VantelTiXmlDocument document(InputPath().c_str());
    ReadXmlDocumentType(document);
    if (TiXmlElement* rootNode = document.RootElement()) {
        VantelTiXmlElement root(rootNode);
        ReadEveryRow(root);
        // The children of the root, and those of the first list below it.
        int walked = 0;
        for (IXmlElement* child = root.IterateChildren(nullptr); child != nullptr && walked < 16;
             child = root.IterateChildren(child), ++walked) {
            ReadEveryRow(*child);
            if (IXmlElement* first = child->IterateChildren(nullptr)) {
                ReadEveryRow(*first);
            }
        }
        document.PrintedText();
        root.ToString();
    }
    VantelTiXmlElement scratch("scratch");
    scratch.AddXml(bytes);
    scratch.Print();
    return 0;
}
