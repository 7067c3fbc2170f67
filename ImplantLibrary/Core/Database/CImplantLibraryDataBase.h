/*
 * Declares the InterfaceDataBase implementation that serialises calls to a privately owned
 * CBusinessLayer. Callers such as CDataBaseManager see only the interface, and reach the layer
 * through the lock taken in each operation. The layer is only named here, so that including this
 * header does not bring in its definition; construction and destruction are therefore left to the
 * source file. Failures come back as return values, with GetOpenFailure and WasBusy to ask for
 * more afterwards.
 */
#pragma once

#include <memory>
#include <mutex>

#include "Database/InterfaceDataBase.h"
#include "Database/sSession.h"

namespace ImplantLibrary {

// Enough for the unique_ptr member; whatever creates, deletes or calls the layer needs the full
// definition.
class CBusinessLayer;

// The implant database over its layers (CBusinessLayer). The GUI thread and the library's workers share
// one object: each operation holds the object's lock from start to end, so that operations never
// interleave their statements. A transaction spans several operations; it is the caller's to keep
// other threads out of it.
class CImplantLibraryDataBase : public InterfaceDataBase {
public:
    CImplantLibraryDataBase();
    ~CImplantLibraryDataBase() override;
    // A copy would need a second layer and lock for the same database, so the object is shared by
    // pointer or reference instead.
    CImplantLibraryDataBase(const CImplantLibraryDataBase&) = delete;
    CImplantLibraryDataBase& operator=(const CImplantLibraryDataBase&) = delete;

    bool Open(const std::string& path, const std::string& userName, const std::string& password,
              const std::string& key) override;
    bool Close() override;
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    bool RollbackTransaction() override;
    bool WasBusy() override;
    bool PrepareImport() override;
    bool HasAnyRight() override;
    bool HasReadOrWriteRight() override;
    bool HasDeleteRight() override;
    bool SetFavorite(const Description& description) override;
    bool UpdatePersonalImplant(const Description& old, const Description& updated) override;
    bool AddImplant(const Description& description) override;
    bool SetManufacturerVersion(const std::string& name, const std::string& version) override;
    bool UpdateImplant(const Description& description) override;
    bool UpdateCatalogLength(const Description& description, const bool& addHeadLength) override;
    bool UpgradeTo111() override;
    bool GetManufacturerVersions(std::map<std::string, std::string>& versions) override;
    int FindInLastSearch(const std::string& manufacturer, const std::string& brand,
                         const std::string& model) override;
    // The description is not const: it is passed in and may come back changed, so pass a copy
    // where the original is still needed.
    bool GetImplant(Description& description) override;
    bool DeleteImplant(const Description& description, bool alsoSystemModels) override;
    bool RemoveManufacturer(const std::string& name) override;
    bool SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                               IDataDestImplant& destination) override;
    bool SearchImplants(const ImplantSearchCriteria& criteria, IDataDestImplant& destination) override;
    bool ListImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                             Descriptions& list) override;
    bool ListImplants(const ImplantSearchCriteria& criteria, Descriptions& list) override;
    bool GetDataBaseVersion(std::string& version) override;
    bool GetManufacturerVersion(const std::string& name, std::string& version) override;
    bool ExportTables(const unsigned char& tables, const std::string& folder) override;
    int64_t CountImplants(const ImplantSearchCriteria& criteria) override;
    int64_t CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) override;
    bool GetAbutment(Description& description, AbutmentData& abutment) override;
    bool SaveAbutment(const Description& description, const AbutmentData& abutment) override;
    bool UpdateAbutment(const Description& description, const AbutmentData& abutment) override;
    bool DeleteAbutment(const Description& description) override;
    std::string GetOpenFailure() override;

    // Connects with the session, which receives the rights of the log-in.
    virtual bool Connect(sSession& session);
    // This and ListFavorites, like Connect, are not marked as overrides, unlike the operations
    // above; call them through this class. They take the same lock.
    virtual bool DeleteAll();
    virtual bool ListFavorites(Descriptions& list);

private:
    // Not recursive: code that holds it must go to m_Layer directly and not through another public
    // operation. Threads coming through CDataBaseManager hold that manager's lock first and then
    // this one; keep to that order, since taking them the other way round can deadlock.
    std::mutex m_Lock;
    // Owned, and destroyed before m_Lock, as members go in reverse order of declaration. Use it
    // only with m_Lock held.
    std::unique_ptr<CBusinessLayer> m_Layer;
};

} // namespace ImplantLibrary
