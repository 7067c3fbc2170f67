#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Catalogue/ImplantCatalogItem.h"
#include "Database/IDataDestImplant.h"
#include "Database/ImplantSearchCriteria.h"

namespace ImplantLibrary {

// How the implant library reaches its database file "implantLibrary.db": opening it with a user's log-in
// and the file's key, transactions, the user's rights, the 1.1.1 upgrade, the catalogue operations
// on the user's implant models, the searches and the export of the tables (CBusinessLayer says what each
// does). Operations answer false on failure
// and never throw; their calls may come from any thread (the implementation serialises them).
class InterfaceDataBase {
public:
    using Description = Orvane::DataModule::ImplantModelDescription;
    using Descriptions = std::vector<Description>;

    virtual ~InterfaceDataBase() = default;

    // Connects with a new session of the four texts; the rights reach the caller through the Has...Right
    // operations.
    virtual bool Open(const std::string& path, const std::string& userName, const std::string& password,
                      const std::string& key) = 0;
    virtual bool Close() = 0;
    // A write transaction: its begin takes the file's write lock, waiting a while for another viewer's;
    // false when it could not (WasBusy tells whether another viewer held the file). A commit that fails
    // as busy leaves the transaction open, for another commit or a rollback.
    virtual bool BeginTransaction() = 0;
    virtual bool CommitTransaction() = 0;
    virtual bool RollbackTransaction() { return false; }
    // Whether the last open, begin or commit failed because another viewer held the file.
    virtual bool WasBusy() { return false; }
    // Readies the file, in the begun transaction, for an import's look-ups (its indexes); false when it
    // could not, which leaves the import slower, not wrong.
    virtual bool PrepareImport() { return true; }
    virtual bool HasAnyRight() = 0;
    virtual bool HasReadOrWriteRight() = 0;
    virtual bool HasDeleteRight() = 0;
    virtual bool SetFavorite(const Description& description) = 0;
    virtual bool UpdatePersonalImplant(const Description& old, const Description& updated) = 0;
    virtual bool AddImplant(const Description& description) = 0;
    virtual bool SetManufacturerVersion(const std::string& name, const std::string& version) = 0;
    // The stored model of the description takes the description's values.
    virtual bool UpdateImplant(const Description& description) = 0;
    virtual bool UpdateCatalogLength(const Description& description, const bool& addHeadLength) = 0;
    virtual bool UpgradeTo111() = 0;
    virtual bool GetManufacturerVersions(std::map<std::string, std::string>& versions) = 0;
    virtual int FindInLastSearch(const std::string& manufacturer, const std::string& brand,
                                 const std::string& model) = 0;
    virtual bool GetImplant(Description& description) = 0;
    virtual bool DeleteImplant(const Description& description, bool alsoSystemModels) = 0;
    virtual bool RemoveManufacturer(const std::string& name) = 0;
    virtual bool SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                                       IDataDestImplant& destination) = 0;
    virtual bool SearchImplants(const ImplantSearchCriteria& criteria, IDataDestImplant& destination) = 0;
    virtual bool ListImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                                     Descriptions& list) = 0;
    virtual bool ListImplants(const ImplantSearchCriteria& criteria, Descriptions& list) = 0;
    virtual bool GetDataBaseVersion(std::string& version) = 0;
    virtual bool GetManufacturerVersion(const std::string& name, std::string& version) = 0;
    // Folder: UTF-8.
    virtual bool ExportTables(const unsigned char& tables, const std::string& folder) = 0;
    virtual int64_t CountImplants(const ImplantSearchCriteria& criteria) = 0;
    virtual int64_t CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) = 0;
    virtual bool GetAbutment(Description& description, AbutmentData& abutment) = 0;
    virtual bool SaveAbutment(const Description& description, const AbutmentData& abutment) = 0;
    virtual bool UpdateAbutment(const Description& description, const AbutmentData& abutment) = 0;
    virtual bool DeleteAbutment(const Description& description) = 0;

    // Why the last Open failed, in a few words ("file is encrypted or is not a database"), for the user
    // and the log; empty after one that worked.
    virtual std::string GetOpenFailure() { return std::string(); }
};

} // namespace ImplantLibrary
