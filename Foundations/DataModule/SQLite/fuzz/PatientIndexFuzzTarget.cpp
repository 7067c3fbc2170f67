// One fuzz entry for what the patient index reads of outside files: the bytes are a patient index
// file (a SQLite database, maybe cut, corrupt or holding values of any kind), filled through every
// filter mode and the search by patient ID. Whatever the file holds, a fill answers and every
// instance it lists belongs to the data set.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DataSet/PatientDataSet.h"
#include "FuzzWorkFolder.h"
#include "SQLite/SQLiteDataAdapter.h"

using namespace Orvane::DataModule;
using Orvane::DataModule::DataAdapterModule::SQLiteModule::SQLiteDataAdapter;

namespace {

void Check(const PatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances) {
    for (InstanceDataRow* instance = instances.GetFirst(); instance != nullptr; instance = instances.GetNext()) {
        PatientDataRow* patient = nullptr;
        if (!dataSet.GetPatient(instance, patient)) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& work = OrvaneTest::FuzzWorkFolder::Process();
    static const std::string path = work.File("index.db");
    const bool written = work.Write("index.db", data, size);
    if (written) {
        SQLiteDataAdapter adapter(path);
        adapter.GetFilter().SetLastName("S");
        adapter.GetFilter().SetFirstName("");
        adapter.GetFilter().SetBirthDate("19");
        adapter.GetFilter().SetStudyId("");
        for (const int32_t mode : {0, 2, 3, 4, 5}) {
            PatientDataSet dataSet;
            DataCollection<InstanceDataRow*> instances;
            adapter.SetFilterMode(mode);
            const int32_t options = 0x2;
            adapter.Fill(dataSet, instances, &options, nullptr, nullptr, nullptr, nullptr);
            Check(dataSet, instances);
        }
        PatientDataSet dataSet;
        DataCollection<InstanceDataRow*> instances;
        adapter.FillByPatientID(dataSet, instances, "");
        Check(dataSet, instances);
    }
    std::remove(path.c_str());
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::remove((path + companion).c_str());
    }
    return 0;
}
