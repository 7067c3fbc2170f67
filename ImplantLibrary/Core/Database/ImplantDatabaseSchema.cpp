/*
 * Holds the database's SQL as text and hands it out as ordered lists of statements; nothing here
 * runs them. NewFile builds the whole schema at once, while each step function takes a file from
 * one version to the next, so a 1.0.0 file needs all three in turn. A step renames a table aside,
 * creates its new form, copies the rows, drops the old table and then restores the indexes. The
 * steps and NewFile share the same CREATE texts, so an edit to one of these also changes what the
 * older steps build and must still fit their copy statements.
 */
#include "Database/ImplantDatabaseSchema.h"

namespace ImplantLibrary::ImplantDatabaseSchema {
namespace {

// The integer primary key is SQLite's row id, so a row inserted with a NULL or omitted key gets a
// fresh number rather than the declared default; the other tables rely on this too. ON CONFLICT
// FAIL stops the statement at the offending row but keeps the rows it wrote before, so a failed
// copy of several rows needs a rollback.
const char* const CreateManufacturer =
    "CREATE TABLE manufacturer ("
    " manufacturer_pkey integer PRIMARY KEY NOT NULL ON CONFLICT FAIL UNIQUE DEFAULT 1,"
    " manufacturer_name varchar(256) NOT NULL ON CONFLICT FAIL UNIQUE,"
    " manufacturer_customdata TEXT DEFAULT '',"
    " manufacturer_version varchar(256) DEFAULT '');";
const char* const IndexManufacturerName =
    "CREATE UNIQUE INDEX IF NOT EXISTS manufacturer_name_ID ON manufacturer( manufacturer_name);";

// Unlike a manufacturer's name, a brand's is not unique: two manufacturers may each have a brand
// of the same name, so a look-up by brand name alone can match several rows.
const char* const CreateBrand =
    "CREATE TABLE brand ("
    " brand_pkey integer PRIMARY KEY NOT NULL ON CONFLICT FAIL UNIQUE DEFAULT 1,"
    " brand_name varchar(256) NOT NULL ON CONFLICT FAIL,"
    " manufacturer_fkey integer,"
    " brand_customdata TEXT DEFAULT '',"
    " FOREIGN KEY (manufacturer_fkey) REFERENCES manufacturer(manufacturer_pkey));";
const char* const IndexBrandName = "CREATE INDEX brand_name_ID ON brand(brand_name);";

// The flags are stored as the texts 'true' and 'false', which SQLite keeps as text in a boolean
// column; conditions must compare with these texts, not with 1 or 0. The measures from
// catalog_length to head_length, and length itself, may be NULL and have no default, so a copy
// that leaves one out leaves it empty.
const char* const CreateModel =
    "CREATE TABLE model ("
    " model_pkey integer PRIMARY KEY NOT NULL ON CONFLICT FAIL UNIQUE DEFAULT 1,"
    " model_name varchar(256) NOT NULL ON CONFLICT FAIL,"
    " brand_fkey integer NOT NULL ON CONFLICT FAIL,"
    " builder_user_fkey integer NOT NULL ON CONFLICT FAIL,"
    " apicaldiameter float(1) NOT NULL ON CONFLICT FAIL,"
    " diameter float(1) NOT NULL ON CONFLICT FAIL,"
    " issystem boolean NOT NULL ON CONFLICT FAIL DEFAULT 'false',"
    " red integer DEFAULT 255,"
    " green integer DEFAULT 255,"
    " blue integer DEFAULT 255,"
    " template varchar(256),"
    " length float(1),"
    " model_version varchar(256) DEFAULT '0',"
    " model_customdata1 TEXT DEFAULT '',"
    " model_customdata2 TEXT DEFAULT '',"
    " with_abutment boolean DEFAULT 'false',"
    " catalog_length float(1),"
    " body_length float(1),"
    " head_diameter float(1),"
    " head_length float(1),"
    " FOREIGN KEY (brand_fkey) REFERENCES brand(brand_pkey),"
    " FOREIGN KEY (builder_user_fkey) REFERENCES user(user_pkey));";
const char* const IndexModelDimension =
    "CREATE INDEX IF NOT EXISTS model_dimension_ID ON model(apicaldiameter, diameter, length, catalog_length, "
    "body_length, head_diameter, head_length);";
const char* const IndexModelName = "CREATE INDEX IF NOT EXISTS model_name_ID ON model(model_name);";

// One row describes an abutment of the model in model_fkey. Every measure is mandatory and has no
// default, so an insert that omits one fails.
const char* const CreateAbutment =
    "CREATE TABLE abutment_implant ("
    " abutment_pkey integer PRIMARY KEY NOT NULL ON CONFLICT FAIL UNIQUE DEFAULT 1,"
    " abutment_name varchar(256) NOT NULL ON CONFLICT FAIL,"
    " model_fkey integer NOT NULL ON CONFLICT FAIL,"
    " mode varchar(256) NOT NULL ON CONFLICT FAIL,"
    " basediameter float(1) NOT NULL ON CONFLICT FAIL,"
    " baselength float(1) NOT NULL ON CONFLICT FAIL,"
    " outputangle float(1) NOT NULL ON CONFLICT FAIL,"
    " outputlength float(1) NOT NULL ON CONFLICT FAIL,"
    " outputdiameter float(1) NOT NULL ON CONFLICT FAIL,"
    " axisangle float(1) NOT NULL ON CONFLICT FAIL,"
    " abutment_implant_customdata TEXT DEFAULT '',"
    " FOREIGN KEY (model_fkey) REFERENCES model(model_pkey));";
const char* const IndexAbutmentDimension =
    "CREATE INDEX abutment_dimension_ID ON abutment_implant(basediameter, baselength, "
    "outputangle,outputlength,outputdiameter,axisangle );";
const char* const IndexAbutmentName = "CREATE INDEX abutment_name_ID ON abutment_implant(abutment_name);";

// Links a user to a model with that user's favourite flag and counter. Both times default to the
// moment of the insert, in UTC, as CURRENT_TIMESTAMP gives it.
const char* const CreateSelection =
    "CREATE TABLE selection ("
    " selection_pkey integer PRIMARY KEY NOT NULL ON CONFLICT FAIL UNIQUE DEFAULT 1,"
    " favorite boolean DEFAULT 'false',"
    " counter integer NOT NULL ON CONFLICT FAIL DEFAULT 0,"
    " model_fkey integer NOT NULL,"
    " user_fkey integer NOT NULL,"
    " selection_customdata TEXT DEFAULT '',"
    " selection_updatetime datetime DEFAULT CURRENT_TIMESTAMP,"
    " selection_inserttime datetime DEFAULT CURRENT_TIMESTAMP,"
    " FOREIGN KEY (model_fkey) REFERENCES model(model_pkey),"
    " FOREIGN KEY (user_fkey) REFERENCES user(user_pkey));";
const char* const IndexSelectionUpdateTime =
    "CREATE INDEX selection_updatetime_ID ON selection(selection_updatetime);";
const char* const IndexSelectionInsertTime =
    "CREATE INDEX selection_inserttime_ID ON selection(selection_inserttime);";

// Fires for each updated model row, whichever column changed, and stamps the selection rows of all
// users for that model. Inserts do not fire it, so copying models in a step leaves the times
// alone. It has no IF NOT EXISTS: creating it while one of that name exists is an error.
const char* const Trigger =
    " CREATE TRIGGER update_selection_updatetime AFTER  UPDATE ON model  BEGIN  UPDATE selection SET "
    "selection_updatetime = DATETIME('NOW')  WHERE selection.model_fkey = old.model_pkey;  END; ";

// The dbversion default is what a new file's status row receives, and the last upgrade step looks
// for exactly that text; the two must be changed together.
const char* const CreateStatus =
    "CREATE TABLE status ("
    " status_pkey integer PRIMARY KEY NOT NULL ON CONFLICT FAIL UNIQUE DEFAULT 1,"
    " dbversion varchar(256) NOT NULL ON CONFLICT FAIL DEFAULT '1.1.0',"
    " pelagorversion varchar(256) NOT NULL DEFAULT '3.0.0',"
    " status_comment varchar(256) NOT NULL DEFAULT 'implant library database',"
    " status_customdata TEXT DEFAULT '');";

// A column default cannot be a bound value: the password is written as an SQL text literal, its quotes
// doubled, so that it stays one literal whatever it holds.
std::string TextLiteral(const std::string& text) {
    // For example, it's becomes 'it''s', which SQL reads back as it's; an empty text becomes '',
    // still a valid literal.
    std::string literal = "'";
    for (const char c : text) {
        literal += c;
        if (c == '\'') {
            literal += '\'';
        }
    }
    return literal + "'";
}

std::string CreateUser(const std::string& loginPassword) {
    // Built at run time, unlike the other tables, because the password's literal becomes part of
    // the table's definition. The three rights are texts as well, each 'true' unless an insert
    // says otherwise.
    return "CREATE TABLE user ("
           " user_pkey integer PRIMARY KEY NOT NULL ON CONFLICT FAIL UNIQUE DEFAULT 1,"
           " user_name varchar(256) UNIQUE ON CONFLICT FAIL DEFAULT 'anonymous',"
           " user_comment varchar(256) DEFAULT 'anonymous',"
           " localization varchar(256) DEFAULT '0000',"
           " read boolean DEFAULT 'true',"
           " write boolean DEFAULT 'true',"
           " supprime boolean DEFAULT 'true',"
           " password varchar(256) DEFAULT " +
           TextLiteral(loginPassword) +
           ","
           " user_customdata TEXT DEFAULT '');";
}

// The column lists of the model copies: what every version of the table holds, then what the copy adds.
const char* const OldModelColumns = "model_pkey, model_name, brand_fkey, builder_user_fkey, apicaldiameter, diameter";
const char* const OldModelLook = "red, green, blue, template, length, model_version, model_customdata1, model_customdata2";
// Models whose system flag is anything but 'true' read as personal: they are copied as such.
const char* const SystemModels = " FROM oldmodel WHERE issystem = 'true';";
// IS NOT also accepts NULL, where != would give NULL and lose the row. Together with the system
// condition it therefore covers each old row exactly once.
const char* const PersonalModels = " FROM oldmodel WHERE issystem IS NOT 'true';";

// The values in selected must follow the order of the column list: first the one for issystem,
// then the look columns, then one for each column named in added. SQL matches them by position
// alone, so a swapped pair of measures would be stored without an error. The keys are copied
// rather than renumbered, so that selection and abutment rows still refer to the same models.
std::string ModelCopy(const std::string& added, const std::string& selected, const char* rows) {
    return std::string("INSERT INTO model (") + OldModelColumns + ", issystem, " + OldModelLook + added +
           ") SELECT " + OldModelColumns + ", " + selected + rows;
}

// An old table renamed aside and its new form created; the copy follows.
void RenameAndCreate(std::vector<std::string>& step, const std::string& table, const char* create) {
    // The rename frees the name for the new table while the rows wait under the old one, for
    // example model as oldmodel.
    step.push_back("ALTER TABLE " + table + " RENAME TO old" + table + ";");
    step.push_back(create);
}

// The old table dropped: its indexes and triggers go with it (they moved with the rename), so the new
// table's own are made only now.
void DropOldModel(std::vector<std::string>& step) {
    // Were the indexes requested before the drop, IF NOT EXISTS would find the old ones under the
    // same names and skip them silently, and the drop would then leave the new table with none.
    // The trigger, lacking that clause, would fail instead.
    step.push_back("DROP TABLE oldmodel;");
    step.push_back(IndexModelDimension);
    step.push_back(IndexModelName);
    step.push_back(Trigger);
}

} // namespace

std::vector<std::string> NewFile(const std::string& loginPassword) {
    // Each index and the trigger come after the table they are on, and the two inserts after all
    // tables. Each insert gives only a NULL key, so the key is numbered 1 and the other columns
    // take their defaults: this makes the anonymous user and the status row.
    return {CreateManufacturer,
            IndexManufacturerName,
            CreateBrand,
            IndexBrandName,
            CreateModel,
            IndexModelDimension,
            IndexModelName,
            CreateAbutment,
            IndexAbutmentDimension,
            IndexAbutmentName,
            CreateUser(loginPassword),
            CreateSelection,
            IndexSelectionUpdateTime,
            IndexSelectionInsertTime,
            Trigger,
            CreateStatus,
            "INSERT INTO status(status_pkey) VALUES(NULL);",
            "INSERT INTO user(user_pkey) VALUES(NULL);"};
}

std::vector<std::string> LookupIndexes() {
    // The column order matters: an index on model_fkey then user_fkey also serves a search by
    // model alone, but not one by user alone. IF NOT EXISTS makes repeated calls harmless.
    return {"CREATE INDEX IF NOT EXISTS selection_model_ID ON selection(model_fkey, user_fkey);",
            "CREATE INDEX IF NOT EXISTS abutment_model_ID ON abutment_implant(model_fkey);",
            "CREATE INDEX IF NOT EXISTS model_brand_ID ON model(brand_fkey, model_name);"};
}

std::vector<std::string> Step100To101() {
    std::vector<std::string> step;
    RenameAndCreate(step, "selection", CreateSelection);
    // The two times take their default, the time of the copy.
    step.push_back("INSERT INTO selection (selection_pkey, favorite, counter, model_fkey, user_fkey, "
                   "selection_customdata) SELECT selection_pkey, favorite, counter, model_fkey, user_fkey, "
                   "selection_customdata FROM oldselection;");
    step.push_back("DROP TABLE oldselection;");
    step.push_back(IndexSelectionUpdateTime);
    step.push_back(IndexSelectionInsertTime);
    // The trigger belongs to model, which this step does not rebuild, so dropping oldselection
    // removes no trigger: the file must not have one of this name yet.
    step.push_back(Trigger);
    // The version changes last and only from the expected one; a status row with another version
    // stays as it is.
    step.push_back("UPDATE status SET dbversion='1.0.1' WHERE dbversion='1.0.0';");
    return step;
}

std::vector<std::string> Step101To110() {
    std::vector<std::string> step;
    RenameAndCreate(step, "manufacturer", CreateManufacturer);
    // The custom data is selected twice, the second time to fill manufacturer_version.
    step.push_back("INSERT INTO manufacturer (manufacturer_pkey, manufacturer_name, manufacturer_customdata, "
                   "manufacturer_version) SELECT manufacturer_pkey, manufacturer_name, manufacturer_customdata, "
                   "manufacturer_customdata FROM oldmanufacturer;");
    step.push_back("DROP TABLE oldmanufacturer;");
    step.push_back(IndexManufacturerName);
    step.push_back(CreateAbutment);
    step.push_back(IndexAbutmentDimension);
    step.push_back(IndexAbutmentName);
    RenameAndCreate(step, "model", CreateModel);
    // A system model's length is also its catalogue length; its head measures stay NULL and
    // with_abutment takes its default.
    step.push_back(ModelCopy(", catalog_length", std::string("issystem, ") + OldModelLook + ", length", SystemModels));
    // A personal model's length is split into body and head: with length 10 and diameter 4,
    // catalog_length becomes 8, head_length 2 and head_diameter 4, while length stays 10. Here
    // catalog_length holds the body's part, which the next step moves to body_length.
    step.push_back(ModelCopy(", head_diameter, catalog_length, head_length",
                             std::string("'false', ") + OldModelLook + ", diameter, 0.8*length, 0.2*length",
                             PersonalModels));
    DropOldModel(step);
    step.push_back("UPDATE status SET dbversion='1.1.0' WHERE dbversion='1.0.1';");
    return step;
}

std::vector<std::string> Step110To111() {
    std::vector<std::string> step;
    // The table is rebuilt although its columns may already be the current ones, because the
    // meaning of catalog_length changes. Continuing the example of length 10, a personal model's 8
    // goes to body_length, and catalog_length is left NULL.
    RenameAndCreate(step, "model", CreateModel);
    // A system model keeps its catalogue length; its head and body measures start empty.
    step.push_back(ModelCopy(", catalog_length, with_abutment",
                             std::string("issystem, ") + OldModelLook + ", catalog_length, with_abutment",
                             SystemModels));
    // A personal model's catalogue length was its body's: the manager computes the new one afterwards.
    step.push_back(ModelCopy(", head_diameter, head_length, with_abutment, body_length",
                             std::string("'false', ") + OldModelLook +
                                 ", head_diameter, head_length, with_abutment, catalog_length",
                             PersonalModels));
    DropOldModel(step);
    step.push_back("UPDATE status SET dbversion='1.1.1' WHERE dbversion='1.1.0';");
    return step;
}

} // namespace ImplantLibrary::ImplantDatabaseSchema
