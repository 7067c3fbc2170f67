#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "FileAdapterTestSupport.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterSignature.h"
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

// The adapter type the first bytes of the file give, as the gallery probes a file it shows.
inline DataAdapterType::Enum ProbedType(const std::string& path) {
    std::string bytes(GetSignatureProbeLength(), '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    const std::size_t count = file ? std::fread(&bytes[0], 1, bytes.size(), file) : 0;
    if (file)
        std::fclose(file);
    return MatchFileSignature(reinterpret_cast<const unsigned char*>(bytes.data()), count);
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
