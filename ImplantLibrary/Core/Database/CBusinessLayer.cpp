/*
 * Keeps a catalogue of implant models in SQL tables by turning names into row keys and keys into
 * parameterised statements. Most single-model operations walk down from manufacturer to brand to
 * user to model to the user's selection, and stop at the first step that has no row. Run, Fetch
 * and the column getters take no statement handle, so a row's values must be copied out before the
 * next Run, and methods call Free once they are done. Searches are built as a text with a matching
 * list of values, which can then be counted, listed, sent to a destination or remembered to find a
 * row's position later.
 */
#include "Database/CBusinessLayer.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Common/NumberText.h"
#include "Win32/FileReplace.h"

namespace ImplantLibrary {
namespace {

using Orvane::DataModule::SQLiteModule::QueryParameter;

// Yes/no values are stored as these two texts.
QueryParameter Flag(bool value) {
    // Conditions written as literals must use the same spelling, as the issystem = 'false' of
    // UpdateCatalogLength does.
    return QueryParameter(value ? "true" : "false");
}

// A measure is stored, and compared, as the value of its six-significant-digit text.
QueryParameter Real(double value) {
    // Inserts, updates and searches all round through here, so an equality test on a measure can
    // match. A computed 0.30000000000000004 becomes the text 0.3 and is stored as 0.3; a search
    // for 0.3 takes the same path and finds it.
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
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would be taken for an overflow here.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // A number too long for the type saturates at the end its sign points to, so an overlong
    // version still compares as higher than a normal one.
    return errno == ERANGE ? (value < 0 ? LLONG_MIN : LLONG_MAX) : value;
}

// A colour read as a real, cut to an integer.
std::int32_t CutToInteger(double value) {
    // The test is written as a negated "inside" so that a NaN, for which both comparisons are
    // false, also gives 0. The limits are one wider than the integer range because the fraction is
    // dropped afterwards: 2147483647.5 still fits as 2147483647, while 2147483648.0 gives 0.
    // Casting a value outside the range would be undefined behaviour.
    if (!(value > static_cast<double>(INT32_MIN) - 1.0 && value < static_cast<double>(INT32_MAX) + 1.0)) {
        return 0;
    }
    // Cuts towards zero and does not round: 254.9 gives 254 and -0.9 gives 0.
    return static_cast<std::int32_t>(std::trunc(value));
}

// A name condition: equality, or the name containing the text.
void AddName(std::string& text, CBusinessLayer::Values& values, bool ignore, bool exact, const char* column,
             const std::string& name) {
    // An ignored name adds neither a condition nor a value, which keeps the placeholders and the
    // values equal in number.
    if (ignore) {
        return;
    }
    // The column goes into the text itself and so has to be a fixed name from this file; the
    // searched name is bound as a value.
    text += std::string(" AND ") + column + (exact ? " = ?" : " LIKE ?");
    // An inexact search for "abc" binds "%abc%". By default SQLite's LIKE also ignores the case of
    // ASCII letters, which the equality test does not.
    values.push_back(exact ? name : "%" + name + "%");
}

// The searched measures of a criteria record: its ignore flag, its value.
struct Measure {
    // The member pointers let SearchStatement read the same measure from the low and the high
    // criteria in one loop. The value belongs to the description type that the criteria extend,
    // the ignore flag to the criteria themselves.
    const char* column;
    bool ImplantSearchCriteria::*ignore;
    double Orvane::DataModule::ImplantModelDescription::*value;
};

// A row added here takes part in exact and range searches alike. The column text is pasted into
// the SQL, so it must be a real column name, unambiguous across the four joined tables. Note the
// pairing: the lower diameter is stored as apicaldiameter and the upper one as diameter.
const Measure Measures[] = {
    {"length", &ImplantSearchCriteria::ignoreLength, &ImplantSearchCriteria::m_Length},
    {"apicaldiameter", &ImplantSearchCriteria::ignoreApicalDiameter, &ImplantSearchCriteria::m_LowerDiameter},
    {"diameter", &ImplantSearchCriteria::ignoreDiameter, &ImplantSearchCriteria::m_UpperDiameter},
    {"catalog_length", &ImplantSearchCriteria::ignoreCatalogLength, &ImplantSearchCriteria::m_CatalogueLength},
    {"head_diameter", &ImplantSearchCriteria::ignoreHeadDiameter, &ImplantSearchCriteria::m_HeadDiameter},
    {"head_length", &ImplantSearchCriteria::ignoreHeadLength, &ImplantSearchCriteria::m_HeadLength},
};

// The columns of an exported table and the select that reads them.
struct ExportedTable {
    // The table's bit in the mask given to ExportTables; the bits do not follow the order of the
    // files.
    unsigned char bit;
    const char* file;
    // These names serve twice, as the header line and as the keys by which ExportTable reads each
    // value, so each must be a column of the select below.
    std::vector<const char*> columns;
    const char* select;
};

// In the order the files are written.
const ExportedTable& Exported(size_t index) {
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid. The index is not checked; the caller's loop keeps it below
    // ExportedTables. The model select joins brand and manufacturer to add their names, so a model
    // without a matching brand and manufacturer row is left out of its file.
    static const ExportedTable tables[] = {
        {0x01, "/Manufacturer.csv",
         {"manufacturer_pkey", "manufacturer_name", "manufacturer_customdata", "manufacturer_version"},
         "SELECT manufacturer_pkey, manufacturer_name, manufacturer_customdata, manufacturer_version FROM "
         "manufacturer;"},
        {0x02, "/Brand.csv",
         {"brand_pkey", "brand_name", "manufacturer_fkey", "brand_customdata"},
         "SELECT brand_pkey, brand_name, manufacturer_fkey, brand_customdata FROM brand;"},
        {0x04, "/Model.csv",
         {"model_pkey", "model_name", "brand_fkey", "brand_name", "manufacturer_fkey", "manufacturer_name", "template",
          "builder_user_fkey", "apicaldiameter", "diameter", "issystem", "red", "green", "blue", "length",
          "model_version", "model_customdata1", "model_customdata2", "with_abutment", "catalog_length",
          "head_diameter", "head_length"},
         "SELECT model_pkey, model_name, brand_fkey, brand_name, manufacturer_fkey, manufacturer_name, template, "
         "builder_user_fkey, apicaldiameter, diameter, issystem, red, green, blue, length, model_version, "
         "model_customdata1, model_customdata2, with_abutment, catalog_length, head_diameter, head_length FROM model, "
         "brand, manufacturer WHERE brand_pkey = brand_fkey AND manufacturer_pkey = manufacturer_fkey ORDER BY "
         "model_name;"},
        {0x20, "/User.csv",
         {"user_pkey", "user_name", "user_comment", "localization", "read", "write", "supprime", "user_customdata"},
         "SELECT user_pkey, user_name, user_comment, localization, read, write, supprime, user_customdata FROM "
         "user;"},
        {0x40, "/Status.csv",
         {"status_pkey", "dbversion", "pelagorversion", "status_comment", "status_customdata"},
         "SELECT status_pkey, dbversion, pelagorversion, status_comment, status_customdata FROM status;"},
        {0x08, "/Selection.csv",
         {"selection_pkey", "favorite", "counter", "model_fkey", "user_fkey", "selection_customdata",
          "selection_updatetime", "selection_inserttime"},
         "SELECT selection_pkey, favorite, counter, model_fkey, user_fkey, selection_customdata, "
         "selection_updatetime, selection_inserttime FROM selection;"},
        {0x10, "/abutment_implant.csv",
         {"abutment_pkey", "abutment_name", "model_fkey", "mode", "basediameter", "baselength", "outputangle",
          "outputlength", "outputdiameter", "axisangle", "abutment_implant_customdata"},
         "SELECT abutment_pkey, abutment_name, model_fkey, mode, basediameter, baselength, outputangle, "
         "outputlength, outputdiameter, axisangle, abutment_implant_customdata FROM abutment_implant;"},
    };
    return tables[index];
}
// Must equal the number of entries in Exported: a larger value reads past the array, a smaller one
// silently drops the last files.
constexpr size_t ExportedTables = 7;

// The columns of a model that are read into a description (ReadModelColumns), with its key.
const char* const ModelColumns = "model_pkey, apicaldiameter, diameter, issystem, red, green, blue, template, length, "
                                 "model_version, with_abutment, catalog_length, head_diameter, head_length";

} // namespace

// Takes the first row of the statement and ignores further ones. The key is -1 whenever the answer
// is false, whether the statement could not run, had no row or had no readable column, so callers
// can test either the result or the key.
bool CBusinessLayer::SelectKey(const std::string& statement, const Values& values, const char* column,
                               int64_t& key) {
    key = -1;
    // Read into a local first, so a getter that fails cannot leave anything but -1 in the caller's
    // key.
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

// A brand is looked up within its manufacturer, so two manufacturers can each have a brand of the
// same name.
bool CBusinessLayer::BrandKey(int64_t manufacturerKey, const std::string& name, int64_t& key) {
    return SelectKey("SELECT brand_pkey FROM brand WHERE manufacturer_fkey = ? AND brand_name = ?;",
                     {Key(manufacturerKey), name}, "brand_pkey", key);
}

// The user is the one named by the session, never one from a description. Models and selections
// are tied to this key.
bool CBusinessLayer::UserKey(int64_t& key) {
    return SelectKey("SELECT user_pkey FROM user WHERE user_name = ?;", {m_Session.m_UserName}, "user_pkey", key);
}

// Needs a fetched row whose select names these columns, either through ModelColumns or through the
// longer list in SearchStatement; a column added here has to be added to both. The names, the keys
// and the favourite flag are left to the callers, since not each select carries them.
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
    // The colours are read as reals and cut, so a column holding 127.6 gives 127, and a value no
    // integer can hold gives 0.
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

// Without a high record every measure that is not ignored must be equal to its value; with one,
// the two records are the ends of a range. Names and flags are taken from the first record in both
// cases, and the high one gives measures only. Each condition and its value are added together,
// because the placeholders are filled by position.
CBusinessLayer::Statement CBusinessLayer::SearchStatement(const ImplantSearchCriteria& criteria,
                                                          const ImplantSearchCriteria* high) {
    Statement statement;
    std::string& text = statement.text;
    Values& values = statement.values;
    // The text ends without a semicolon so that CountRows can wrap it and Ordered can extend it.
    // The join includes selection, so a model appears once for each selection row it has and not
    // at all when it has none.
    text = "SELECT manufacturer_name, brand_name, model_name, length, apicaldiameter, diameter, issystem, red, green, "
           "blue, template, favorite, model_version, with_abutment, catalog_length, head_diameter, head_length, "
           "selection_updatetime, selection_inserttime, manufacturer_pkey, brand_pkey, model_pkey, selection_pkey "
           "FROM manufacturer, brand, model, selection WHERE manufacturer_pkey = manufacturer_fkey AND brand_pkey = "
           "brand_fkey AND model_pkey = model_fkey";
    AddName(text, values, criteria.ignoreManufacturer, criteria.exactManufacturer, "manufacturer_name",
            criteria.m_ManufacturerName);
    AddName(text, values, criteria.ignoreBrand, criteria.exactBrand, "brand_name", criteria.m_BrandName);
    AddName(text, values, criteria.ignoreModel, criteria.exactModel, "model_name", criteria.m_ModelName);
    // A favourite flag that is clear does not look at favourites.
    if (criteria.m_FirstFlag) {
        text += " AND favorite = ?";
        values.push_back(Flag(true));
    }
    if (!criteria.ignoreIsSystem) {
        text += " AND issystem = ?";
        values.push_back(Flag(criteria.m_SystemFlag));
    }
    if (!criteria.ignoreWithAbutment) {
        text += " AND with_abutment = ?";
        values.push_back(Flag(criteria.m_AbutmentFlag));
    }
    for (const Measure& measure : Measures) {
        const std::string column = measure.column;
        const bool lowIgnored = criteria.*measure.ignore;
        // Rounded before the comparison below, so that both ends are compared as they will be
        // bound.
        const QueryParameter low = Real(criteria.*measure.value);
        if (high == nullptr) {
            if (!lowIgnored) {
                text += " AND " + column + " = ?";
                values.push_back(low);
            }
            continue;
        }
        // Each end has its own ignore flag, so a range can be open at one side or, with both
        // ignored, put no condition on the column.
        const bool highIgnored = (*high).*measure.ignore;
        const QueryParameter upper = Real((*high).*measure.value);
        // Ends that round to the same value become one equality: 4.0 and 4.0000001 both turn into
        // 4 and give "diameter = ?" with a single value.
        if (!lowIgnored && !highIgnored && low.GetReal() == upper.GetReal()) {
            text += " AND " + column + " = ?";
            values.push_back(low);
            continue;
        }
        // With 3.5 and 4.5 this gives "diameter >= ? AND diameter <= ?", both ends included. A low
        // end above the high one is not swapped and matches no row.
        if (!lowIgnored) {
            text += " AND " + column + " >= ?";
            values.push_back(low);
        }
        if (!highIgnored) {
            text += " AND " + column + " <= ?";
            values.push_back(upper);
        }
    }
    return statement;
}

// Has to be the last step on a statement, since it closes the text. UPPER makes the order of
// manufacturers ignore the case of ASCII letters.
CBusinessLayer::Statement CBusinessLayer::Ordered(Statement statement) {
    statement.text += " ORDER BY UPPER(manufacturer_name) ASC ;";
    return statement;
}

// Counts by wrapping the search as a subselect, so the count uses the very conditions that the
// listing uses. It needs the text from SearchStatement before Ordered has closed it with a
// semicolon. A statement that cannot run also gives 0.
int64_t CBusinessLayer::CountRows(const Statement& search) {
    int64_t count = 0;
    if (Run(" SELECT COUNT(*) FROM ( " + search.text + " ) ;", search.values) && Fetch()) {
        GetInt64(count, "");
    }
    Free();
    return count;
}

int64_t CBusinessLayer::CountImplants(const ImplantSearchCriteria& criteria) {
    return CountRows(SearchStatement(criteria, nullptr));
}

int64_t CBusinessLayer::CountImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) {
    return CountRows(SearchStatement(low, &high));
}

// Calls row once per result, in the order of the statement. The result is still being read during
// the call, so row must not run a statement of its own. No rows at all still counts as success;
// false means that the statement could not run.
template <typename Row> bool CBusinessLayer::EachRow(const Statement& statement, Row&& row) {
    if (!Run(statement.text, statement.values)) {
        Free();
        return false;
    }
    while (Fetch()) {
        // A new description for each row keeps a value of the previous row from showing through.
        Description description;
        GetString(description.m_ManufacturerName, "manufacturer_name");
        GetString(description.m_BrandName, "brand_name");
        GetString(description.m_ModelName, "model_name");
        GetBool(description.m_FirstFlag, "favorite");
        ReadModelColumns(description);
        row(description);
    }
    Free();
    return true;
}

bool CBusinessLayer::Search(const Statement& statement, IDataDestImplant& destination) {
    // Cleared before the statement runs, so after a failure the destination is empty and does not
    // show the previous result.
    destination.Clear();
    bool remembered = false;
    return EachRow(statement, [&](const Description& description) {
        // The search is remembered at its first row. One that finds nothing, or cannot run,
        // therefore leaves the earlier remembered search in place for FindInLastSearch.
        if (!remembered) {
            m_LastSearch = statement;
            m_HasLastSearch = remembered = true;
        }
        destination.Add(description);
    });
}

// Unlike Search, this does not touch the remembered search, so filling a list in between does not
// change what FindInLastSearch refers to.
bool CBusinessLayer::List(const Statement& statement, Descriptions& list) {
    list.clear();
    return EachRow(statement, [&list](const Description& description) { list.push_back(description); });
}

bool CBusinessLayer::SearchImplants(const ImplantSearchCriteria& criteria, IDataDestImplant& destination) {
    return Search(Ordered(SearchStatement(criteria, nullptr)), destination);
}

bool CBusinessLayer::SearchImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                                           IDataDestImplant& destination) {
    return Search(Ordered(SearchStatement(low, &high)), destination);
}

bool CBusinessLayer::ListImplants(const ImplantSearchCriteria& criteria, Descriptions& list) {
    return List(Ordered(SearchStatement(criteria, nullptr)), list);
}

bool CBusinessLayer::ListImplantsInRange(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high,
                                         Descriptions& list) {
    return List(Ordered(SearchStatement(low, &high)), list);
}

bool CBusinessLayer::ListFavorites(Descriptions& list) {
    // Checked first, so that without the right the caller's list is left as it was.
    if (!HasReadOrWriteRight()) {
        return false;
    }
    ImplantSearchCriteria favourites(true);
    // This flag is what makes SearchStatement add its favourite condition.
    favourites.m_FirstFlag = true;
    return ListImplants(favourites, list);
}

// Gives the zero-based position of a model in the remembered search, or -1. The search is run
// again, so the position refers to the tables as they are now and not as they were when the search
// was shown.
int CBusinessLayer::FindInLastSearch(const std::string& manufacturer, const std::string& brand,
                                     const std::string& model) {
    int64_t manufacturerKey = -1;
    int64_t brandKey = -1;
    int64_t modelKey = -1;
    // The key look-ups only establish that the model exists; their keys are not used further on.
    // The remembered statement has to run last in this chain, because its rows are fetched below
    // and another Run would replace them.
    if (!ManufacturerKey(manufacturer, manufacturerKey) || !BrandKey(manufacturerKey, brand, brandKey) ||
        !SelectKey("SELECT model_pkey FROM model WHERE brand_fkey = ? AND model_name = ?;", {Key(brandKey), model},
                   "model_pkey", modelKey) ||
        !m_HasLastSearch || !Run(m_LastSearch.text, m_LastSearch.values)) {
        Free();
        return -1;
    }
    int found = -1;
    // The test of found comes before Fetch, so reading stops at the match. If the third row
    // matches, row is 2 and that is the answer.
    for (int row = 0; found < 0 && Fetch(); ++row) {
        std::string names[3];
        GetString(names[0], "manufacturer_name");
        GetString(names[1], "brand_name");
        GetString(names[2], "model_name");
        if (names[0] == manufacturer && names[1] == brand && names[2] == model) {
            found = row;
        }
    }
    Free();
    return found;
}

// Builds the whole file in memory, then writes it in one go. The header is joined with ";" alone
// but the values with " ; ", so the first lines of a brand file look like "brand_pkey;brand_name"
// and "3 ; abc": a reader has to trim the spaces.
bool CBusinessLayer::ExportTable(const std::string& path, const std::vector<const char*>& columns,
                                 const std::string& select) {
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i) {
        text += (i == 0 ? "" : ";") + std::string(columns[i]);
    }
    text += "\n";
    const bool ran = Run(select);
    while (ran && Fetch()) {
        for (size_t i = 0; i < columns.size(); ++i) {
            std::string value;
            GetString(value, columns[i]);
            text += (i == 0 ? "" : " ; ") + value;
        }
        text += "\n";
    }
    Free();
    // The file is written before ran is looked at. A select that cannot run therefore still leaves
    // a file holding just the header line, and the answer is false.
    return Platform::Win32::ReplaceFileContents(path, text) && ran;
}

// A mask of 0x03 writes the manufacturer and the brand file; a mask of 0 writes none and succeeds.
bool CBusinessLayer::ExportTables(unsigned char tables, const std::string& folder) {
    bool written = true;
    for (size_t i = 0; i < ExportedTables; ++i) {
        const ExportedTable& table = Exported(i);
        if ((tables & table.bit) != 0) {
            // The export stands to the left of the &&, so a table that fails does not keep the
            // later ones from being written; it only makes the final answer false.
            written = ExportTable(folder + table.file, table.columns, table.select) && written;
        }
    }
    return written;
}

// The description is both question and answer: its model name selects the row, and the row then
// overwrites its model columns. Without a row it stays unchanged and the key is -1. The builder is
// part of the condition, so a model of the same name built by another user is not found.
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

// The selection is the link between one user and one model, and carries that user's favourite
// flag. The key is -1 when there is no such row.
bool CBusinessLayer::SelectionKey(int64_t userKey, int64_t modelKey, int64_t& key, bool& favourite) {
    key = -1;
    const bool fetched = Run("SELECT selection_pkey, favorite FROM selection WHERE model_fkey = ? AND user_fkey = ?;",
                             {Key(modelKey), Key(userKey)}) &&
                         Fetch() && GetInt64(key, "selection_pkey") && GetBool(favourite, "favorite");
    Free();
    return fetched;
}

// Tells a count of 0 apart from a count that could not be run, which CountRows does not.
// DeleteImplant depends on the difference before it removes a parent row.
bool CBusinessLayer::Count(const std::string& statement, int64_t key, int64_t& count) {
    count = 0;
    const bool ran = Run(statement, {Key(key)});
    if (ran && Fetch()) {
        GetInt64(count, "");
    }
    Free();
    return ran;
}

// Each look-up needs the key found before it, so the order is fixed. Success means that all five
// rows exist, the selection included. On failure the keys found so far stay in place, which
// GetAbutment makes use of.
bool CBusinessLayer::Resolve(const Description& description, Resolved& keys) {
    keys = Resolved();
    if (!ManufacturerKey(description.m_ManufacturerName, keys.manufacturer) ||
        !BrandKey(keys.manufacturer, description.m_BrandName, keys.brand) || !UserKey(keys.user)) {
        return false;
    }
    // ReadModel overwrites what it is given, so it works on a copy and the caller's description
    // stays as it was.
    Description stored = description;
    if (!ReadModel(keys.brand, keys.user, stored, keys.model)) {
        return false;
    }
    // Taken from the stored row and not from the caller's description, so a wrong flag in the
    // description cannot make a system model pass for a personal one.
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
    // Read into a local, so the caller's version keeps its old value when nothing could be read.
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
    // An UPDATE that matches no row still runs successfully, so an unknown name has to be caught
    // here to be reported as false.
    if (!ManufacturerKey(name, key)) {
        return false;
    }
    // The version goes into both columns, as it does when AddImplant inserts a manufacturer, which
    // keeps the two equal.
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

// The sixteen columns, placeholders and values must stay in the same order, since they are matched
// by position. True means that the statement ran; AddImplant reads the row back to get its key.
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

// The brand, the builder and the system flag are left out, so an update cannot move a model to
// another brand or user or turn a personal model into a system one. The key is bound last because
// its placeholder is the last in the text.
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

// Creates whatever is missing on the way down: manufacturer, brand, model and the user's
// selection. True means that a model was inserted, or that a stored system model is now at least
// as new as the given one. A model of that name already stored is left alone and gives false
// unless both it and the given one are system models.
bool CBusinessLayer::AddImplant(const Description& description) {
    if (!HasReadOrWriteRight()) {
        return false;
    }
    int64_t user = -1;
    UserKey(user);
    int64_t manufacturer = -1;
    // The insert runs only when the look-up found no row, and the second look-up then fetches the
    // key of the new row. The brand and the selection below follow the same pattern.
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
    // Also covers a missing manufacturer, since the brand is not even looked for without one.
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
        // With version "12" stored, a given "13" updates the row. A given "12.4" also counts as
        // 12, so nothing is written, and the answer is still true because the stored model is not
        // older.
        added = LeadingInteger(description.m_ModelVersion) <= LeadingInteger(stored.m_ModelVersion) ||
                UpdateModel(model, description);
    }
    int64_t selection = -1;
    bool favourite = false;
    // Runs for a model that was already stored too, so that it gets a selection if it lacked one.
    // An existing selection keeps its favourite flag; the description's flag is used for a new one
    // alone.
    if (model >= 0 && user >= 0 && !SelectionKey(user, model, selection, favourite) &&
        Run("INSERT INTO selection (model_fkey, user_fkey, favorite) VALUES (?, ?, ?);",
            {Key(model), Key(user), Flag(description.m_FirstFlag)})) {
        SelectionKey(user, model, selection, favourite);
    }
    Free();
    return added;
}

// The old description finds the row and the updated one supplies the new values. The manufacturer
// and brand of the updated description are not used, so the model stays under its brand.
bool CBusinessLayer::ChangeImplant(const Description& old, const Description& updated, bool personalOnly) {
    Resolved keys;
    if (!Resolve(old, keys) || keys.model < 0 || (personalOnly && keys.isSystem)) {
        return false;
    }
    // The new name is tried under the old manufacturer, brand and user. If it resolves, another
    // model already has it, and the change is refused before anything is written. With the name
    // unchanged this test is skipped, because it would find the model itself.
    if (updated.m_ModelName != old.m_ModelName) {
        Description renamed = old;
        renamed.m_ModelName = updated.m_ModelName;
        Resolved other;
        if (Resolve(renamed, other)) {
            return false;
        }
    }
    // The favourite flag lives in the selection row, so it takes a second statement, which runs
    // only if the first one did.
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

// Writes the description's second catalogue length into catalog_length, on request with the head
// length added: 1.5 and 10 store 11.5. Success means that the statement ran; a system model or an
// unknown model name matches no row and still gives true.
bool CBusinessLayer::UpdateCatalogLength(const Description& description, bool addHeadLength) {
    int64_t manufacturer = -1;
    int64_t brand = -1;
    int64_t user = -1;
    if (!ManufacturerKey(description.m_ManufacturerName, manufacturer) ||
        !BrandKey(manufacturer, description.m_BrandName, brand) || !UserKey(user)) {
        return false;
    }
    // Both statements end in this condition, so the brand, user and name must be the last three
    // values in each list, after the one or two lengths.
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

// Climbs from the model to its brand and on to its manufacturer through the foreign keys, the
// reverse of the way Resolve goes. The names are written as they are found, so after a failure
// further up, some of them may already be set.
bool CBusinessLayer::FindByTemplate(const std::string& templateName, Description& description,
                                    std::string& brandName, std::string& modelName) {
    if (templateName.empty()) {
        return false;
    }
    int64_t brand = -1;
    bool found = Run("SELECT model_pkey, model_name, brand_fkey FROM model WHERE template = ?;", {templateName});
    bool model = false;
    // Reads to the last row, so when several models share a template the last one gives both the
    // name and the brand key.
    while (found && Fetch()) {
        GetString(modelName, "model_name");
        GetInt64(brand, "brand_fkey");
        model = true;
    }
    int64_t manufacturer = -1;
    // The brand key was copied out above, because this Run replaces the rows of the first select.
    found = model && Run("SELECT brand_name, manufacturer_fkey FROM brand WHERE brand_pkey = ?;", {Key(brand)}) &&
            Fetch() && GetString(brandName, "brand_name") && GetInt64(manufacturer, "manufacturer_fkey");
    found = found &&
            Run("SELECT manufacturer_name FROM manufacturer WHERE manufacturer_pkey = ?;", {Key(manufacturer)}) &&
            Fetch() && GetString(description.m_ManufacturerName, "manufacturer_name");
    Free();
    return found;
}

// Finds the model by its names, or by its template when all three names are empty and the system
// flag is set. The template search just fills in the names; the row is then read in the same way
// for both. The user plays no part here, unlike in ReadModel, so models built by others are found
// as well.
bool CBusinessLayer::GetImplant(Description& description) {
    if (description.m_ManufacturerName.empty() && description.m_BrandName.empty() &&
        description.m_ModelName.empty() && description.m_SystemFlag) {
        const std::string templateName = description.m_ModelCode;
        if (!FindByTemplate(templateName, description, description.m_BrandName, description.m_ModelName)) {
            return false;
        }
    }
    // Emptied once the template has served as the question, so that a look-up that fails below
    // does not hand back a code that was not read from a row.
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
    // If several users built a model of this name under the brand, each row overwrites the one
    // before and the last remains.
    while (ran && Fetch()) {
        ReadModelColumns(description);
        fetched = true;
    }
    Free();
    return fetched;
}

// Deletes from the leaves upwards: abutment, selection and model, then the brand if that was its
// last model, then the manufacturer if that was its last brand. Stopping at a parent that is still
// in use is a success.
bool CBusinessLayer::DeleteImplant(const Description& description, bool alsoSystemModels) {
    Resolved keys;
    if (!Resolve(description, keys) || (keys.isSystem && !alsoSystemModels)) {
        return false;
    }
    // Has to come before the deletes below, because DeleteAbutment resolves the description again
    // and needs the model and selection rows to do so. Its answer is not used, since a model may
    // well have no abutment.
    DeleteAbutment(description);
    if (!Run("DELETE FROM selection WHERE selection_pkey = ?;", {Key(keys.selection)}) ||
        !Run("DELETE FROM model WHERE model_pkey = ? AND builder_user_fkey = ?;", {Key(keys.model), Key(keys.user)})) {
        Free();
        return false;
    }
    // A count that cannot be run keeps the parent row: no model or brand is left without its own.
    int64_t count = 0;
    // With two models under the brand, deleting one leaves a count of 1 and the brand stays;
    // deleting the other gives 0 and the brand goes too.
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

// Copies all keys into the list before returning, so the caller can run other statements while it
// walks through them. False means an empty list, be it for want of rows or because the statement
// could not run.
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

// Removes everything below the manufacturer whoever built it, system models included, whereas
// DeleteImplant handles one model of the current user.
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
            // Rows that refer to the model go first, then the model, and the brand after its
            // models, so no step removes a row that the rows still to be deleted refer to.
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

// Fills the abutment from the model's row and returns that row's key for a later update. Should a
// model have several rows, the last one decides both the values and the answer. The mode is stored
// as text and converted here.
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

// Changes the mode and the six measures; the name and the link to the model are not touched.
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
    // Resolve can fail at the selection after it has found the model. The system flag is passed on
    // in that case too, although the method then returns false.
    if (keys.model >= 0) {
        description.m_SystemFlag = keys.isSystem;
    }
    int64_t abutmentKey = -1;
    return resolved && ReadAbutment(keys.model, abutment, abutmentKey);
}

// Updates the model's abutment if there is one and inserts it otherwise, so repeated saves do not
// pile up rows for one model.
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

// Never inserts: a model without an abutment gives false, where SaveAbutment would create one.
bool CBusinessLayer::UpdateAbutment(const Description& description, const AbutmentData& abutment) {
    Resolved keys;
    AbutmentData stored;
    int64_t abutmentKey = -1;
    return Resolve(description, keys) && ReadAbutment(keys.model, stored, abutmentKey) &&
           UpdateAbutmentRow(abutmentKey, abutment);
}

// The read serves only to tell whether there is an abutment, so that deleting none gives false.
// The delete itself goes by the model's key and removes every abutment row of the model.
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
