#pragma once

#include <memory>
#include <string>

#include "FileAdapterTestSupport.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterProbe.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/EtiamDirDataAdapter.h"
#include "DicomFile/EtiamFileDataAdapter.h"
#include "DicomFile/VantelDirDataAdapter.h"

namespace VendorFallback {

using namespace AdapterTest;

// The adapters of the factory, as a program registers them at start.
inline void RegisterAdapters() {
    RegisterVantelFileDataAdapter();
    RegisterVantelDirDataAdapter();
    RegisterEtiamFileDataAdapter();
    RegisterEtiamDirDataAdapter();
}

// A small CT file written by the own back end.
inline bool WriteCtFile(const std::string& path) {
    return WriteNewFile(path, TransferSyntax::ExplicitVRLittleEndian, [](DicomFileDataAdapter& adapter) {
        adapter.WriteElementValue(Id::SOPClassUID, UIDDataType(CtImage), nullptr);
        adapter.WriteElementValue(Id::SOPInstanceUID, UIDDataType(InstanceUid), nullptr);
        adapter.WriteElementValue(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::CT), nullptr);
    });
}

// Fill through the adapter the factory makes for the type, false when it makes none.
inline bool FillThrough(DataAdapterType::Enum type, const std::string& path) {
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(type, path);
    if (!adapter)
        return false;
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    return adapter->Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr) &&
           instances.GetCount() == 1;
}

} // namespace VendorFallback
