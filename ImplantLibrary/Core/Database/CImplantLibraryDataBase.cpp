/*
 * Puts one mutex in front of a single CBusinessLayer, so that threads sharing the object run its
 * operations one after another. Apart from Open, which fills a session and hands it to Connect,
 * each operation takes the lock, makes one call on the layer and returns that call's answer as it
 * is. The lock spans a single call only: a sequence such as begin, add, commit, or an operation
 * followed by WasBusy, needs a lock of the caller's around it, as CDataBaseManager offers with
 * GetLock.
 */
#include "Database/CImplantLibraryDataBase.h"

#include "Database/CBusinessLayer.h"

namespace ImplantLibrary {

namespace {
using Guard = std::lock_guard<std::mutex>;
} // namespace

// The layer is made here and not replaced later, so the operations use m_Layer without testing it
// for null, also before a database is opened.
CImplantLibraryDataBase::CImplantLibraryDataBase() : m_Layer(std::make_unique<CBusinessLayer>()) {}

// Defaulted here, where CBusinessLayer is a complete type, because unique_ptr must see the whole
// class to delete it. It takes no lock: the threads using the object must be done with it before
// it goes.
CImplantLibraryDataBase::~CImplantLibraryDataBase() = default;

// Takes no guard of its own: Connect locks m_Lock, and a std::mutex must not be locked twice by
// the same thread. The session is local, so whatever Connect writes into it is gone on return; a
// caller who wants to read it back calls Connect with a session of its own.
bool CImplantLibraryDataBase::Open(const std::string& path, const std::string& userName,
                                   const std::string& password, const std::string& key) {
    sSession session;
    session.m_DatabasePath = path;
    session.m_UserName = userName;
    session.m_UserPassword = password;
    session.m_DatabaseKey = key;
    return Connect(session);
}

bool CImplantLibraryDataBase::Connect(sSession& session) {
    // Here as in the methods below, the returned value is complete before the guard is destroyed,
    // so the layer's work lies wholly under the lock. The guard also lets go when the layer
    // throws.
    Guard guard(m_Lock);
    return m_Layer->Connect(session);
}

// Returned by value, so the caller's text stays as it is when another thread connects later. Open
// and this call lock separately, though: a Connect of another thread can come between them.
std::string CImplantLibraryDataBase::GetOpenFailure() {
    Guard guard(m_Lock);
    return m_Layer->GetConnectFailure();
}

bool CImplantLibraryDataBase::Close() {
    Guard guard(m_Lock);
    return m_Layer->Close();
}

// The lock is free again when this returns, while the transaction goes on. If thread A begins and
// thread B then calls AddImplant, B's row goes through the same layer into A's transaction, and
// A's rollback would take it away too. Callers therefore hold a lock of their own from here to the
// commit or rollback.
bool CImplantLibraryDataBase::BeginTransaction() {
    Guard guard(m_Lock);
    return m_Layer->BeginTransaction();
}

bool CImplantLibraryDataBase::CommitTransaction() {
    Guard guard(m_Lock);
    return m_Layer->CommitTransaction();
}

bool CImplantLibraryDataBase::RollbackTransaction() {
    Guard guard(m_Lock);
    return m_Layer->RollbackTransaction();
}

// Asked after an operation that failed, in a second hold of the lock; without the caller's own
// lock around both, another thread's operation may run in between.
bool CImplantLibraryDataBase::WasBusy() {
    Guard guard(m_Lock);
    return m_Layer->WasBusy();
}

bool CImplantLibraryDataBase::PrepareImport() {
    Guard guard(m_Lock);
    return m_Layer->PrepareImport();
}

bool CImplantLibraryDataBase::HasAnyRight() {
    Guard guard(m_Lock);
    return m_Layer->HasAnyRight();
}

bool CImplantLibraryDataBase::HasReadOrWriteRight() {
    Guard guard(m_Lock);
    return m_Layer->HasReadOrWriteRight();
}

bool CImplantLibraryDataBase::HasDeleteRight() {
    Guard guard(m_Lock);
    return m_Layer->HasDeleteRight();
}

bool CImplantLibraryDataBase::SetFavorite(const Description& description) {
    Guard guard(m_Lock);
    return m_Layer->SetFavorite(description);
}

bool CImplantLibraryDataBase::UpdatePersonalImplant(const Description& old, const Description& updated) {
    Guard guard(m_Lock);
    return m_Layer->UpdatePersonalImplant(old, updated);
}

bool CImplantLibraryDataBase::AddImplant(const Description& description) {
    Guard guard(m_Lock);
    return m_Layer->AddImplant(description);
}

bool CImplantLibraryDataBase::SetManufacturerVersion(const std::string& name, const std::string& version) {
    Guard guard(m_Lock);
    return m_Layer->SetManufacturerVersion(name, version);
}

bool CImplantLibraryDataBase::UpdateImplant(const Description& description) {
    Guard guard(m_Lock);
    // The layer takes an old and an updated description; the same one is given for both, so this
    // call cannot express a change of names. UpdatePersonalImplant passes two different ones.
    return m_Layer->UpdateImplant(description, description);
}

bool CImplantLibraryDataBase::UpdateCatalogLength(const Description& description, const bool& addHeadLength) {
    Guard guard(m_Lock);
    return m_Layer->UpdateCatalogLength(description, addHeadLength);
}

bool CImplantLibraryDataBase::UpgradeTo111() {
    Guard guard(m_Lock);
    return m_Layer->UpgradeTo111();
}

bool CImplantLibraryDataBase::GetManufacturerVersions(std::map<std::string, std::string>& versions) {
    Guard guard(m_Lock);
    return m_Layer->GetManufacturerVersions(versions);
}

int CImplantLibraryDataBase::FindInLastSearch(const std::string& manufacturer, const std::string& brand,
                                              const std::string& model) {
    // The search and this look-up are separate holds of the lock, so another thread's search can
    // come between them.
    Guard guard(m_Lock);
    return m_Layer->FindInLastSearch(manufacturer, brand, model);
}

bool CImplantLibraryDataBase::SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                                                    IDataDestImplant& destination) {
    Guard guard(m_Lock);
    // The destination is handed on with the lock held. Its Add and Clear must not call back into
    // this object, because the thread would then lock the mutex it already holds.
    return m_Layer->SearchImplantsInRange(low, high, destination);
}

bool CImplantLibraryDataBase::SearchImplants(const ImplantSearchCriteria& criteria, IDataDestImplant& destination) {
    Guard guard(m_Lock);
    return m_Layer->SearchImplants(criteria, destination);
}

bool CImplantLibraryDataBase::ListImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                                                  Descriptions& list) {
    Guard guard(m_Lock);
    // The lock guards the layer, not the caller's list: a list shared between threads needs
    // protection of its own.
    return m_Layer->ListImplantsInRange(low, high, list);
}

bool CImplantLibraryDataBase::ListImplants(const ImplantSearchCriteria& criteria, Descriptions& list) {
    Guard guard(m_Lock);
    return m_Layer->ListImplants(criteria, list);
}

bool CImplantLibraryDataBase::ExportTables(const unsigned char& tables, const std::string& folder) {
    Guard guard(m_Lock);
    return m_Layer->ExportTables(tables, folder);
}

int64_t CImplantLibraryDataBase::CountImplants(const ImplantSearchCriteria& criteria) {
    Guard guard(m_Lock);
    return m_Layer->CountImplants(criteria);
}

int64_t CImplantLibraryDataBase::CountImplantsInRange(const ImplantSearchCriteria& low,
                                                      const ImplantSearchCriteria& high) {
    Guard guard(m_Lock);
    return m_Layer->CountImplantsInRange(low, high);
}

bool CImplantLibraryDataBase::ListFavorites(Descriptions& list) {
    Guard guard(m_Lock);
    return m_Layer->ListFavorites(list);
}

bool CImplantLibraryDataBase::GetImplant(Description& description) {
    Guard guard(m_Lock);
    return m_Layer->GetImplant(description);
}

bool CImplantLibraryDataBase::DeleteImplant(const Description& description, bool alsoSystemModels) {
    Guard guard(m_Lock);
    return m_Layer->DeleteImplant(description, alsoSystemModels);
}

bool CImplantLibraryDataBase::RemoveManufacturer(const std::string& name) {
    Guard guard(m_Lock);
    return m_Layer->RemoveManufacturer(name);
}

bool CImplantLibraryDataBase::GetDataBaseVersion(std::string& version) {
    Guard guard(m_Lock);
    return m_Layer->GetDataBaseVersion(version);
}

bool CImplantLibraryDataBase::GetManufacturerVersion(const std::string& name, std::string& version) {
    Guard guard(m_Lock);
    return m_Layer->GetManufacturerVersion(name, version);
}

bool CImplantLibraryDataBase::GetAbutment(Description& description, AbutmentData& abutment) {
    Guard guard(m_Lock);
    return m_Layer->GetAbutment(description, abutment);
}

// Choosing between this and UpdateAbutment by a GetAbutment beforehand takes two holds of the
// lock, so the choice stays right only while the caller keeps other threads out.
bool CImplantLibraryDataBase::SaveAbutment(const Description& description, const AbutmentData& abutment) {
    Guard guard(m_Lock);
    return m_Layer->SaveAbutment(description, abutment);
}

bool CImplantLibraryDataBase::UpdateAbutment(const Description& description, const AbutmentData& abutment) {
    Guard guard(m_Lock);
    return m_Layer->UpdateAbutment(description, abutment);
}

bool CImplantLibraryDataBase::DeleteAbutment(const Description& description) {
    Guard guard(m_Lock);
    return m_Layer->DeleteAbutment(description);
}

bool CImplantLibraryDataBase::DeleteAll() {
    Guard guard(m_Lock);
    return m_Layer->DeleteAll();
}

} // namespace ImplantLibrary
