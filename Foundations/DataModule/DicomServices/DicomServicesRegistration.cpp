#include "DicomServices/DicomServicesRegistration.h"

#include <memory>

#include "DataSet/DataAdapterFactory.h"
#include "DicomServices/EtiamStoreDataAdapter.h"
#include "DicomServices/EtiamWorkListDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

namespace {

std::unique_ptr<DataAdapter> MakeWorkList(const DicomServerDataType& server) {
    return std::make_unique<EtiamWorkListDataAdapter>(server);
}

std::unique_ptr<DataAdapter> MakeStore(const DicomServerDataType& server) {
    return std::make_unique<EtiamStoreDataAdapter>(server);
}

} // namespace

void RegisterEtiamNetworkDataAdapters() {
    DataAdapterFactory::RegisterServerMaker(DataAdapterType::EtiamWorkList, &MakeWorkList);
    DataAdapterFactory::RegisterServerMaker(DataAdapterType::EtiamStore, &MakeStore);
    DataAdapterFactory::RegisterBareMaker(DataAdapterType::EtiamStore, &MakeDataAdapter<EtiamStoreDataAdapter>);
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
