// The fuzz entry of the file and DICOMDIR adapters over the external DICOM access library: the bytes
// as a DICOM file (Fill, the walk, frames, a rewrite) and as a DICOMDIR (Fill), in a folder of the
// process's own. The library must be beside the program; without it nothing runs.
#include "FuzzWorkFolder.h"

#include <cstddef>
#include <cstdint>

#include "DataSet/DataElementVisitor.h"
#include "DataSet/PatientDataSet.h"
#include "DicomCodec/DicomDataElementCodec.h"
#include "DicomFile/EtiamDirDataAdapter.h"
#include "DicomFile/EtiamFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"

namespace {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

class ReadEveryValue : public DataElementVisitor {
public:
    bool Visit(DicomDataElement& element) override {
        element.GetDisplayText(Encoding::UTF8);
        element.GetCodec().DecodeDoubleList();
        return true;
    }
};

void ReadAsFile(const std::string& path, const std::string& folder) {
    EtiamFileDataAdapter adapter(path);
    PatientDataSet rows;
    DataCollection<InstanceDataRow*> instances;
    const std::int32_t flags = DicomFileDataAdapter::ReadCustomDataValues;
    adapter.Fill(rows, instances, &flags, nullptr, nullptr, nullptr, nullptr);
    ReadEveryValue visitor;
    adapter.ForEachElement(visitor);
    if (adapter.OpenWithCharacterSet()) {
        for (std::uint32_t frame = 0; frame < 2; ++frame) {
            PointerDataType bytes;
            adapter.ReadFrameBytes(DicomAttributeId::PixelData, frame, 16, bytes, nullptr);
        }
        adapter.Close(nullptr);
    }
    EtiamFileDataAdapter again(folder + "/again.dcm");
    if (again.Open(DicomFileDataAdapter::OpenForWriting, path))
        again.Close(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& folder = OrvaneTest::FuzzWorkFolder::Process();
    if (!EnsureDcmAcc32Loaded())
        return 0;
    const std::string path = folder.File("DICOMDIR");
    if (!folder.Write("DICOMDIR", data, size))
        return 0;
    ReadAsFile(path, folder.Path());
    PatientDataSet rows;
    EtiamDirDataAdapter(path).Fill(rows);
    return 0;
}
