// One fuzz entry for the files the XML list adapters read: the bytes as a transfer request, a list of
// DICOM servers, a list of file repositories and an implant catalogue, each filled into its data set
// and written back into a work folder of its own; and the bytes as a catalogue given as text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataSet/DicomServerDataSet.h"
#include "DataSet/FileRepositoryDataSet.h"
#include "DataSet/ImplantDataSet.h"
#include "DataSet/TransferDataSet.h"
#include "FuzzWorkFolder.h"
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
const OrvaneTest::FuzzWorkFolder& Work() {
    return OrvaneTest::FuzzWorkFolder::Process();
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
            transfer->DocumentPath.SetValue(Work().File("request.xml"));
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
    const std::string input = Work().File("input.xml");
    if (!Work().Write("input.xml", bytes.data(), bytes.size())) {
        __builtin_trap();
    }
    ReadTransfers(input, false);
    ReadTransfers(input, true);
    {
        DicomServerDataSet servers;
        if (DicomServerXmlDataAdapter(input).Fill(servers)) {
            DicomServerXmlDataAdapter(Work().File("servers.xml")).Update(servers);
        }
        FileRepositoryDataSet repositories;
        if (FileRepositoryXmlDataAdapter(input).Fill(repositories)) {
            FileRepositoryXmlDataAdapter(Work().File("repositories.xml")).Update(repositories);
        }
    }
    {
        ImplantDataSet implants;
        ImplantXmlDataAdapter catalogue(input);
        if (catalogue.Fill(implants)) {
            ImplantXmlDataAdapter(Work().File("catalogue.xml")).Update(implants);
        }
        catalogue.FillManufacturers(implants);
        // A text that opens as XML is read as the catalogue itself; other texts would name files.
        if (size > 0 && data[0] == '<') {
            ImplantDataSet fromText;
            ImplantXmlDataAdapter(bytes.substr(0, bytes.find('\0'))).Fill(fromText);
        }
    }
    Work().Empty();
    return 0;
}
