#include "Database/CBusinessLayer.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Common/NumberText.h"

namespace ImplantLibrary {
namespace {

using Orvane::DataModule::SQLiteModule::QueryParameter;

// Yes/no values are stored as these two texts.
QueryParameter Flag(bool value) {
    return QueryParameter(value ? "true" : "false");
}

// A measure is stored, and compared, as the value of its six-significant-digit text.
QueryParameter Real(double value) {
    double stored = value;
    Foundations::Common::StringToDouble(Foundations::Common::DoubleToString(value, '.'), stored);
    return QueryParameter(stored);
}

QueryParameter Key(int64_t key) {
    return QueryParameter(key);
}

QueryParameter Colour(std::int32_t value) {
    return QueryParameter(static_cast<int>(value));
}

// Versions of models compare as the integer their text begins with: "12" is 12, "1.5" is 1, "" is 0.
long long LeadingInteger(const std::string& text) {
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? (value < 0 ? LLONG_MIN : LLONG_MAX) : value;
}

// A colour read as a real, cut to an integer.
std::int32_t CutToInteger(double value) {
    if (!(value > static_cast<double>(INT32_MIN) - 1.0 && value < static_cast<double>(INT32_MAX) + 1.0)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

// The columns of a model that are read into a description (ReadModelColumns), with its key.
const char* const ModelColumns = "model_pkey, apicaldiameter, diameter, issystem, red, green, blue, template, length, "
                                 "model_version, with_abutment, catalog_length, head_diameter, head_length";

} // namespace

bool CBusinessLayer::SelectKey(const std::string& statement, const Values& values, const char* column,
                               int64_t& key) {
    key = -1;
    int64_t found = -1;
    const bool fetched = Run(statement, values) && Fetch() && GetInt64(found, column);
    Free();
    if (fetched) {
        key = found;
    }
    return fetched;
}

bool CBusinessLayer::ManufacturerKey(const std::string& name, int64_t& key) {
    return SelectKey("SELECT manufacturer_pkey FROM manufacturer WHERE manufacturer_name = ?;", {name},
                     "manufacturer_pkey", key);
}

bool CBusinessLayer::BrandKey(int64_t manufacturerKey, const std::string& name, int64_t& key) {
    return SelectKey("SELECT brand_pkey FROM brand WHERE manufacturer_fkey = ? AND brand_name = ?;",
                     {Key(manufacturerKey), name}, "brand_pkey", key);
}

bool CBusinessLayer::UserKey(int64_t& key) {
    return SelectKey("SELECT user_pkey FROM user WHERE user_name = ?;", {m_Session.m_UserName}, "user_pkey", key);
}

void CBusinessLayer::ReadModelColumns(Description& description) {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    GetDouble(description.m_LowerDiameter, "apicaldiameter");
    GetDouble(description.m_UpperDiameter, "diameter");
    GetBool(description.m_SystemFlag, "issystem");
    GetDouble(red, "red");
    GetDouble(green, "green");
    GetDouble(blue, "blue");
    description.m_Red = CutToInteger(red);
    description.m_Green = CutToInteger(green);
    description.m_Blue = CutToInteger(blue);
    GetString(description.m_ModelCode, "template");
    GetDouble(description.m_Length, "length");
    GetString(description.m_ModelVersion, "model_version");
    GetBool(description.m_AbutmentFlag, "with_abutment");
    GetDouble(description.m_CatalogueLength, "catalog_length");
    GetDouble(description.m_HeadDiameter, "head_diameter");
    GetDouble(description.m_HeadLength, "head_length");
}

bool CBusinessLayer::ReadModel(int64_t brandKey, int64_t userKey, Description& description, int64_t& key) {
    key = -1;
    const bool fetched =
        Run(std::string("SELECT model_name, ") + ModelColumns +
                " FROM model WHERE brand_fkey = ? AND builder_user_fkey = ? AND model_name = ?;",
            {Key(brandKey), Key(userKey), description.m_ModelName}) &&
        Fetch();
    if (fetched) {
        GetInt64(key, "model_pkey");
        GetString(description.m_ModelName, "model_name");
        ReadModelColumns(description);
    }
    Free();
    return fetched;
}

bool CBusinessLayer::SelectionKey(int64_t userKey, int64_t modelKey, int64_t& key, bool& favourite) {
    key = -1;
    const bool fetched = Run("SELECT selection_pkey, favorite FROM selection WHERE model_fkey = ? AND user_fkey = ?;",
                             {Key(modelKey), Key(userKey)}) &&
                         Fetch() && GetInt64(key, "selection_pkey") && GetBool(favourite, "favorite");
    Free();
    return fetched;
}

bool CBusinessLayer::Count(const std::string& statement, int64_t key, int64_t& count) {
    count = 0;
    const bool ran = Run(statement, {Key(key)});
    if (ran && Fetch()) {
        GetInt64(count, "");
    }
    Free();
    return ran;
}

bool CBusinessLayer::Resolve(const Description& description, Resolved& keys) {
    keys = Resolved();
    if (!ManufacturerKey(description.m_ManufacturerName, keys.manufacturer) ||
        !BrandKey(keys.manufacturer, description.m_BrandName, keys.brand) || !UserKey(keys.user)) {
        return false;
    }
    Description stored = description;
    if (!ReadModel(keys.brand, keys.user, stored, keys.model)) {
        return false;
    }
    keys.isSystem = stored.m_SystemFlag;
    bool favourite = false;
    return SelectionKey(keys.user, keys.model, keys.selection, favourite);
}

bool CBusinessLayer::DeleteAll() {
    if (HasDeleteRight()) {
        for (const char* statement : {"DELETE FROM model;", "DELETE FROM brand;", "DELETE FROM manufacturer;",
                                      "DELETE FROM selection;", "DELETE FROM abutment_implant;"}) {
            Run(statement);
        }
        Free();
    }
    return false;
}

bool CBusinessLayer::GetDataBaseVersion(std::string& version) {
    std::string read;
    const bool fetched = Run("SELECT dbversion FROM status;") && Fetch() && GetString(read, "dbversion");
    Free();
    if (fetched) {
        version = read;
    }
    return fetched;
}

bool CBusinessLayer::GetManufacturerVersion(const std::string& name, std::string& version) {
    std::string read;
    const bool fetched =
        Run("SELECT manufacturer_version FROM manufacturer WHERE manufacturer_name = ?;", {name}) && Fetch() &&
        GetString(read, "manufacturer_version");
    Free();
    if (fetched) {
        version = read;
    }
    return fetched;
}

bool CBusinessLayer::SetManufacturerVersion(const std::string& name, const std::string& version) {
    int64_t key = -1;
    if (!ManufacturerKey(name, key)) {
        return false;
    }
    const bool ran = Run("UPDATE manufacturer SET manufacturer_version = ?, manufacturer_customdata = ? "
                         "WHERE manufacturer_pkey = ?;",
                         {version, version, Key(key)});
    Free();
    return ran;
}

bool CBusinessLayer::GetManufacturerVersions(std::map<std::string, std::string>& versions) {
    const bool ran = Run("SELECT manufacturer_name, manufacturer_version FROM manufacturer;");
    while (ran && Fetch()) {
        std::string name;
        std::string version;
        GetString(name, "manufacturer_name");
        GetString(version, "manufacturer_version");
        versions[name] = version;
    }
    Free();
    return ran && !versions.empty();
}

bool CBusinessLayer::InsertModel(int64_t brandKey, int64_t userKey, const Description& description) {
    const bool ran =
        Run("INSERT INTO model (model_name, brand_fkey, builder_user_fkey, apicaldiameter, diameter, issystem, red, "
            "green, blue, template, length, model_version, with_abutment, catalog_length, head_diameter, head_length) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
            {description.m_ModelName, Key(brandKey), Key(userKey), Real(description.m_LowerDiameter),
             Real(description.m_UpperDiameter), Flag(description.m_SystemFlag), Colour(description.m_Red),
             Colour(description.m_Green), Colour(description.m_Blue), description.m_ModelCode,
             Real(description.m_Length), description.m_ModelVersion, Flag(description.m_AbutmentFlag),
             Real(description.m_CatalogueLength), Real(description.m_HeadDiameter), Real(description.m_HeadLength)});
    Free();
    return ran;
}

bool CBusinessLayer::UpdateModel(int64_t modelKey, const Description& description) {
    const bool ran =
        Run("UPDATE model SET model_name = ?, apicaldiameter = ?, diameter = ?, length = ?, red = ?, green = ?, "
            "blue = ?, template = ?, model_version = ?, with_abutment = ?, catalog_length = ?, head_diameter = ?, "
            "head_length = ? WHERE model_pkey = ?;",
            {description.m_ModelName, Real(description.m_LowerDiameter), Real(description.m_UpperDiameter),
             Real(description.m_Length), Colour(description.m_Red), Colour(description.m_Green),
             Colour(description.m_Blue), description.m_ModelCode, description.m_ModelVersion,
             Flag(description.m_AbutmentFlag), Real(description.m_CatalogueLength),
             Real(description.m_HeadDiameter), Real(description.m_HeadLength), Key(modelKey)});
    Free();
    return ran;
}

bool CBusinessLayer::UpdateFavorite(int64_t selectionKey, bool favourite) {
    const bool ran = Run("UPDATE selection SET favorite = ? WHERE selection_pkey = ?;",
                         {Flag(favourite), Key(selectionKey)});
    Free();
    return ran;
}

bool CBusinessLayer::AddImplant(const Description& description) {
    if (!HasReadOrWriteRight()) {
        return false;
    }
    int64_t user = -1;
    UserKey(user);
    int64_t manufacturer = -1;
    if (!ManufacturerKey(description.m_ManufacturerName, manufacturer) &&
        Run("INSERT INTO manufacturer (manufacturer_name, manufacturer_customdata, manufacturer_version) "
            "VALUES (?, ?, ?);",
            {description.m_ManufacturerName, description.m_CatalogueVersion, description.m_CatalogueVersion})) {
        ManufacturerKey(description.m_ManufacturerName, manufacturer);
    }
    int64_t brand = -1;
    if (manufacturer >= 0 && !BrandKey(manufacturer, description.m_BrandName, brand) &&
        Run("INSERT INTO brand (brand_name, manufacturer_fkey) VALUES (?, ?);",
            {description.m_BrandName, Key(manufacturer)})) {
        BrandKey(manufacturer, description.m_BrandName, brand);
    }
    if (brand < 0) {
        return false;
    }
    bool added = false;
    int64_t model = -1;
    Description stored = description;
    if (!ReadModel(brand, user, stored, model)) {
        // The answer follows the model's look-up: an insert SQLite refused added nothing.
        added = InsertModel(brand, user, description) && ReadModel(brand, user, stored, model);
    } else if (stored.m_SystemFlag && description.m_SystemFlag) {
        added = LeadingInteger(description.m_ModelVersion) <= LeadingInteger(stored.m_ModelVersion) ||
                UpdateModel(model, description);
    }
    int64_t selection = -1;
    bool favourite = false;
    if (model >= 0 && user >= 0 && !SelectionKey(user, model, selection, favourite) &&
        Run("INSERT INTO selection (model_fkey, user_fkey, favorite) VALUES (?, ?, ?);",
            {Key(model), Key(user), Flag(description.m_FirstFlag)})) {
        SelectionKey(user, model, selection, favourite);
    }
    Free();
    return added;
}

bool CBusinessLayer::ChangeImplant(const Description& old, const Description& updated, bool personalOnly) {
    Resolved keys;
    if (!Resolve(old, keys) || keys.model < 0 || (personalOnly && keys.isSystem)) {
        return false;
    }
    if (updated.m_ModelName != old.m_ModelName) {
        Description renamed = old;
        renamed.m_ModelName = updated.m_ModelName;
        Resolved other;
        if (Resolve(renamed, other)) {
            return false;
        }
    }
    return UpdateModel(keys.model, updated) && UpdateFavorite(keys.selection, updated.m_FirstFlag);
}

bool CBusinessLayer::UpdateImplant(const Description& old, const Description& updated) {
    return ChangeImplant(old, updated, false);
}

bool CBusinessLayer::UpdatePersonalImplant(const Description& old, const Description& updated) {
    return ChangeImplant(old, updated, true);
}

bool CBusinessLayer::SetFavorite(const Description& description) {
    Resolved keys;
    return HasReadOrWriteRight() && Resolve(description, keys) &&
           UpdateFavorite(keys.selection, description.m_FirstFlag);
}

bool CBusinessLayer::UpdateCatalogLength(const Description& description, bool addHeadLength) {
    int64_t manufacturer = -1;
    int64_t brand = -1;
    int64_t user = -1;
    if (!ManufacturerKey(description.m_ManufacturerName, manufacturer) ||
        !BrandKey(manufacturer, description.m_BrandName, brand) || !UserKey(user)) {
        return false;
    }
    const std::string condition =
        " WHERE issystem = 'false' AND brand_fkey = ? AND builder_user_fkey = ? AND model_name = ?;";
    bool ran = false;
    if (addHeadLength) {
        ran = Run("UPDATE model SET catalog_length = ? + ?" + condition,
                  {Real(description.m_HeadLength), Real(description.m_SecondCatalogueLength), Key(brand), Key(user),
                   description.m_ModelName});
    } else {
        ran = Run("UPDATE model SET catalog_length = ?" + condition,
                  {Real(description.m_SecondCatalogueLength), Key(brand), Key(user), description.m_ModelName});
    }
    Free();
    return ran;
}

bool CBusinessLayer::FindByTemplate(const std::string& templateName, Description& description,
                                    std::string& brandName, std::string& modelName) {
    if (templateName.empty()) {
        return false;
    }
    int64_t brand = -1;
    bool found = Run("SELECT model_pkey, model_name, brand_fkey FROM model WHERE template = ?;", {templateName});
    bool model = false;
    while (found && Fetch()) {
        GetString(modelName, "model_name");
        GetInt64(brand, "brand_fkey");
        model = true;
    }
    int64_t manufacturer = -1;
    found = model && Run("SELECT brand_name, manufacturer_fkey FROM brand WHERE brand_pkey = ?;", {Key(brand)}) &&
            Fetch() && GetString(brandName, "brand_name") && GetInt64(manufacturer, "manufacturer_fkey");
    found = found &&
            Run("SELECT manufacturer_name FROM manufacturer WHERE manufacturer_pkey = ?;", {Key(manufacturer)}) &&
            Fetch() && GetString(description.m_ManufacturerName, "manufacturer_name");
    Free();
    return found;
}

bool CBusinessLayer::GetImplant(Description& description) {
    if (description.m_ManufacturerName.empty() && description.m_BrandName.empty() &&
        description.m_ModelName.empty() && description.m_SystemFlag) {
        const std::string templateName = description.m_ModelCode;
        if (!FindByTemplate(templateName, description, description.m_BrandName, description.m_ModelName)) {
            return false;
        }
    }
    description.m_ModelCode.clear();
    int64_t manufacturer = -1;
    int64_t brand = -1;
    if (!ManufacturerKey(description.m_ManufacturerName, manufacturer) ||
        !BrandKey(manufacturer, description.m_BrandName, brand)) {
        return false;
    }
    const bool ran = Run(std::string("SELECT ") + ModelColumns + " FROM model WHERE brand_fkey = ? AND model_name = ?;",
                         {Key(brand), description.m_ModelName});
    bool fetched = false;
    while (ran && Fetch()) {
        ReadModelColumns(description);
        fetched = true;
    }
    Free();
    return fetched;
}

bool CBusinessLayer::DeleteImplant(const Description& description, bool alsoSystemModels) {
    Resolved keys;
    if (!Resolve(description, keys) || (keys.isSystem && !alsoSystemModels)) {
        return false;
    }
    DeleteAbutment(description);
    if (!Run("DELETE FROM selection WHERE selection_pkey = ?;", {Key(keys.selection)}) ||
        !Run("DELETE FROM model WHERE model_pkey = ? AND builder_user_fkey = ?;", {Key(keys.model), Key(keys.user)})) {
        Free();
        return false;
    }
    // A count that cannot be run keeps the parent row: no model or brand is left without its own.
    int64_t count = 0;
    if (!Count("SELECT COUNT(*) FROM model WHERE brand_fkey = ?;", keys.brand, count) || count > 0) {
        return true;
    }
    if (!Run("DELETE FROM brand WHERE brand_pkey = ?;", {Key(keys.brand)})) {
        Free();
        return false;
    }
    if (!Count("SELECT COUNT(*) FROM brand WHERE manufacturer_fkey = ?;", keys.manufacturer, count) || count > 0) {
        return true;
    }
    const bool ran = Run("DELETE FROM manufacturer WHERE manufacturer_pkey = ?;", {Key(keys.manufacturer)});
    Free();
    return ran;
}

bool CBusinessLayer::KeyList(const std::string& statement, int64_t key, const char* column, Keys& keys) {
    keys.clear();
    const bool ran = Run(statement, {Key(key)});
    while (ran && Fetch()) {
        int64_t found = -1;
        GetInt64(found, column);
        keys.push_back(found);
    }
    Free();
    return !keys.empty();
}

bool CBusinessLayer::ListBrandKeys(int64_t manufacturerKey, Keys& keys) {
    return KeyList("SELECT brand_pkey FROM brand WHERE manufacturer_fkey = ?;", manufacturerKey, "brand_pkey", keys);
}

bool CBusinessLayer::ListModelKeys(int64_t brandKey, Keys& keys) {
    return KeyList("SELECT model_pkey FROM model WHERE brand_fkey = ?;", brandKey, "model_pkey", keys);
}

bool CBusinessLayer::RemoveManufacturer(const std::string& name) {
    int64_t manufacturer = -1;
    if (!ManufacturerKey(name, manufacturer)) {
        return false;
    }
    Keys brands;
    ListBrandKeys(manufacturer, brands);
    for (const int64_t brand : brands) {
        Keys models;
        ListModelKeys(brand, models);
        for (const int64_t model : models) {
            Run("DELETE FROM abutment_implant WHERE model_fkey = ?;", {Key(model)});
            Run("DELETE FROM selection WHERE model_fkey = ?;", {Key(model)});
            Run("DELETE FROM model WHERE model_pkey = ?;", {Key(model)});
        }
        Run("DELETE FROM brand WHERE brand_pkey = ?;", {Key(brand)});
    }
    Run("DELETE FROM manufacturer WHERE manufacturer_pkey = ?;", {Key(manufacturer)});
    Free();
    return true;
}

bool CBusinessLayer::ReadAbutment(int64_t modelKey, AbutmentData& abutment, int64_t& abutmentKey) {
    const bool ran = Run("SELECT abutment_pkey, abutment_name, model_fkey, mode, basediameter, baselength, "
                         "outputangle, outputlength, outputdiameter, axisangle FROM abutment_implant "
                         "WHERE model_fkey = ?;",
                         {Key(modelKey)});
    bool read = false;
    while (ran && Fetch()) {
        std::string mode;
        read = GetInt64(abutmentKey, "abutment_pkey") && GetString(mode, "mode") &&
               GetDouble(abutment.baseDiameter, "basediameter") && GetDouble(abutment.baseLength, "baselength") &&
               GetDouble(abutment.outputAngle, "outputangle") && GetDouble(abutment.outputLength, "outputlength") &&
               GetDouble(abutment.outputDiameter, "outputdiameter") && GetDouble(abutment.axisAngle, "axisangle");
        abutment.mode = AbutmentModeFromText(mode);
    }
    Free();
    return read;
}

bool CBusinessLayer::UpdateAbutmentRow(int64_t abutmentKey, const AbutmentData& abutment) {
    const bool ran = Run("UPDATE abutment_implant SET mode = ?, basediameter = ?, baselength = ?, outputangle = ?, "
                         "outputlength = ?, outputdiameter = ?, axisangle = ? WHERE abutment_pkey = ?;",
                         {AbutmentModeToText(abutment), Real(abutment.baseDiameter), Real(abutment.baseLength),
                          Real(abutment.outputAngle), Real(abutment.outputLength), Real(abutment.outputDiameter),
                          Real(abutment.axisAngle), Key(abutmentKey)});
    Free();
    return ran;
}

bool CBusinessLayer::GetAbutment(Description& description, AbutmentData& abutment) {
    Resolved keys;
    const bool resolved = Resolve(description, keys);
    if (keys.model >= 0) {
        description.m_SystemFlag = keys.isSystem;
    }
    int64_t abutmentKey = -1;
    return resolved && ReadAbutment(keys.model, abutment, abutmentKey);
}

bool CBusinessLayer::SaveAbutment(const Description& description, const AbutmentData& abutment) {
    Resolved keys;
    if (!Resolve(description, keys)) {
        return false;
    }
    AbutmentData stored;
    int64_t abutmentKey = -1;
    if (ReadAbutment(keys.model, stored, abutmentKey)) {
        UpdateAbutmentRow(abutmentKey, abutment);
        return true;
    }
    const bool ran = Run("INSERT INTO abutment_implant (abutment_name, model_fkey, mode, basediameter, baselength, "
                         "outputangle, outputlength, outputdiameter, axisangle) VALUES ('', ?, ?, ?, ?, ?, ?, ?, ?);",
                         {Key(keys.model), AbutmentModeToText(abutment), Real(abutment.baseDiameter),
                          Real(abutment.baseLength), Real(abutment.outputAngle), Real(abutment.outputLength),
                          Real(abutment.outputDiameter), Real(abutment.axisAngle)});
    Free();
    return ran;
}

bool CBusinessLayer::UpdateAbutment(const Description& description, const AbutmentData& abutment) {
    Resolved keys;
    AbutmentData stored;
    int64_t abutmentKey = -1;
    return Resolve(description, keys) && ReadAbutment(keys.model, stored, abutmentKey) &&
           UpdateAbutmentRow(abutmentKey, abutment);
}

bool CBusinessLayer::DeleteAbutment(const Description& description) {
    Resolved keys;
    AbutmentData stored;
    int64_t abutmentKey = -1;
    if (!Resolve(description, keys) || !ReadAbutment(keys.model, stored, abutmentKey)) {
        return false;
    }
    const bool ran = Run("DELETE FROM abutment_implant WHERE model_fkey = ?;", {Key(keys.model)});
    Free();
    return ran;
}

} // namespace ImplantLibrary
