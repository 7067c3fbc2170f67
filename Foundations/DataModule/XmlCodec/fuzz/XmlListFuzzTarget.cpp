// One fuzz entry for the files the XML list adapters read: the bytes as a transfer request, a list of
// DICOM servers, a list of file repositories and an implant catalogue, each filled into its data set
// and written back into a work folder of its own; and the bytes as a catalogue given as text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "DataSet/DicomServerDataSet.h"
#include "DataSet/FileRepositoryDataSet.h"
#include "DataSet/ImplantDataSet.h"
#include "DataSet/TransferDataSet.h"
#include "Win32/FileReplace.h"
#include "XmlCodec/DicomServerXmlDataAdapter.h"
#include "XmlCodec/FileRepositoryXmlDataAdapter.h"
#include "XmlCodec/ImplantXmlDataAdapter.h"
#include "XmlCodec/TransferSimpleXmlDataAdapter.h"
#include "XmlCodec/TransferSimpleXmlSelectDataCommand.h"
#include "XmlCodec/TransferSimpleXmlUpdateDataCommand.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule;
using namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule;

namespace {
// A work folder made once under a name nobody can guess, emptied after each input, removed at exit.
std::string g_Work;

void EmptyFolder(const std::string& path, bool removeFolder) {
    if (DIR* folder = opendir(path.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                unlink((path + "/" + name).c_str());
            }
        }
        closedir(folder);
    }
    if (removeFolder) {
        rmdir(path.c_str());
    }
}

const std::string& Work() {
    if (g_Work.empty()) {
        const char* base = getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/xmllistfuzz-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) {
            __builtin_trap();
        }
        g_Work = name.data();
        std::atexit([] { EmptyFolder(g_Work, true); });
    }
    return g_Work;
}

// Every transfer read is written back, whole and as its transfer alone, to a file of the work folder.
void ReadTransfers(const std::string& input, bool firstInstanceOnly) {
    TransferDataSet set;
    TransferSimpleXmlDataAdapter reader(input);
    static_cast<TransferSimpleXmlSelectDataCommand*>(reader.GetCommand(DataCommandKind::Select))
        ->SetFirstInstanceOnly(firstInstanceOnly);
    if (!reader.Fill(set)) {
        return;
    }
    DataCollection<TransferDataRow*> transfers;
    set.GetTransfers(transfers, TransferStatus::Unknown);
    for (bool transferOnly : {false, true}) {
        for (TransferDataRow* transfer : transfers) {
            transfer->DocumentPath.SetValue(Work() + "/request.xml");
            transfer->SetModified();
        }
        TransferSimpleXmlDataAdapter writer;
        static_cast<TransferSimpleXmlUpdateDataCommand*>(writer.GetCommand(DataCommandKind::Update))
            ->SetTransferOnly(transferOnly);
        writer.Update(set);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string input = Work() + "/input.xml";
    if (!Platform::Win32::ReplaceFileContents(input, bytes)) {
        __builtin_trap();
    }
    ReadTransfers(input, false);
    ReadTransfers(input, true);
    {
        DicomServerDataSet servers;
        if (DicomServerXmlDataAdapter(input).Fill(servers)) {
            DicomServerXmlDataAdapter(Work() + "/servers.xml").Update(servers);
        }
        FileRepositoryDataSet repositories;
        if (FileRepositoryXmlDataAdapter(input).Fill(repositories)) {
            FileRepositoryXmlDataAdapter(Work() + "/repositories.xml").Update(repositories);
        }
    }
    {
        ImplantDataSet implants;
        ImplantXmlDataAdapter catalogue(input);
        if (catalogue.Fill(implants)) {
            ImplantXmlDataAdapter(Work() + "/catalogue.xml").Update(implants);
        }
        catalogue.FillManufacturers(implants);
        // A text that opens as XML is read as the catalogue itself; other texts would name files.
        if (size > 0 && data[0] == '<') {
            ImplantDataSet fromText;
            ImplantXmlDataAdapter(bytes.substr(0, bytes.find('\0'))).Fill(fromText);
        }
    }
    EmptyFolder(Work(), false);
    return 0;
}
