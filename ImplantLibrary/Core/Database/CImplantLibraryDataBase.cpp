#include "Database/CImplantLibraryDataBase.h"

#include "Database/CBusinessLayer.h"

namespace ImplantLibrary {

namespace {
using Guard = std::lock_guard<std::mutex>;
} // namespace

CImplantLibraryDataBase::CImplantLibraryDataBase() : m_Layer(std::make_unique<CBusinessLayer>()) {}

CImplantLibraryDataBase::~CImplantLibraryDataBase() = default;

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
    Guard guard(m_Lock);
    return m_Layer->Connect(session);
}

bool CImplantLibraryDataBase::Close() {
    Guard guard(m_Lock);
    return m_Layer->Close();
}

bool CImplantLibraryDataBase::BeginTransaction() {
    Guard guard(m_Lock);
    return m_Layer->BeginTransaction();
}

bool CImplantLibraryDataBase::CommitTransaction() {
    Guard guard(m_Lock);
    return m_Layer->CommitTransaction();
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
