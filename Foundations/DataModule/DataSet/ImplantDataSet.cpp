/*
 * Keeps the implant catalogue as three tables joined by two one-to-many relations, manufacturer to
 * brand and brand to model. The constructor builds them and sets one flag, which the other
 * operations test before they touch a table. Rows are made by the New methods and enter the
 * catalogue through the Add methods, which first search under the same parent for an equal row.
 * AddImplant runs that whole path from plain names, and MergeUserModels feeds it from another
 * catalogue. Because identifiers take precedence over names in a search, AddImplant hides the
 * identifier of a new row while it looks for a double.
 */
#include "DataSet/ImplantDataSet.h"

#include <new>
#include <utility>

#include "DataSet/DataRelationInterface.h"
#include "DataSet/DataSetParts.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/ImplantModelDataRowCollectionMerger.h"
#include "DataSet/OwningDataSet.h"

namespace Orvane::DataModule {

// Plain pointers for quick access: the constructor passes the owning pointers to AdoptTable and
// AdoptRelation, and nothing here deletes a table or relation.
struct ImplantDataSet::Impl {
    bool initialized = false;
    DataTableInterface<ImplantManufacturerDataRow>* manufacturers = nullptr;
    DataTableInterface<ImplantBrandDataRow>* brands = nullptr;
    DataTableInterface<ImplantModelDataRow>* models = nullptr;
    DataRelation* manufacturerBrand = nullptr;
    DataRelation* brandModel = nullptr;
};

namespace {

// By identifier when the row looked for has one, else by name when it has one.
template <typename RowT>
bool FindByIdentifierOrName(const RowT& row, const DataCollection<RowT*>& candidates, RowT*& found) {
    for (RowT* candidate : candidates) {
        // The row looked for decides the key for the whole search. When it has an identifier, a
        // candidate with the same name but another identifier is not equal, and there is no second
        // pass by name.
        const bool equal = !row.m_Identifier.IsNull() ? candidate->m_Identifier == row.m_Identifier
                                                      : candidate->m_Name == row.m_Name;
        if (equal) {
            found = candidate;
            return true;
        }
    }
    return false;
}

// All three must agree: 10 / 4 / 3.5 and 10 / 4 / 3 are two different models.
bool SameMeasures(const ImplantModelDataRow& a, const ImplantModelDataRow& b) {
    return a.m_Length == b.m_Length && a.m_UpperDiameter == b.m_UpperDiameter &&
           a.m_LowerDiameter == b.m_LowerDiameter;
}

// Adds the child to its table and links it under the parent; a refused link takes it out again.
bool AddUnder(DataTable* table, DataRelation* relation, DataRow* parent, DataRow* child) {
    if (!table->AddRow(child, false)) {
        return false;
    }
    if (!relation->Add(parent, child)) {
        // Without this the table would keep a child that no parent leads to, counted in the table
        // but missing from its parent's list.
        table->RemoveRow(child);
        return false;
    }
    return true;
}

// Looks a new row up by its name alone: the row found replaces it (the new row is cleared and
// left to be collected), or it is added with its own identifier.
template <typename RowT, typename FindT, typename AddT> RowT* ReuseOrAdd(RowT* row, FindT find, AddT add) {
    // A new brand row already carries a generated identifier, which would steer the search away
    // from the name and match nothing. With it set to null the search falls to the name.
    const UIDDataType identifier = row->m_Identifier;
    row->m_Identifier.SetNull();
    RowT* found = nullptr;
    if (find(row, found)) {
        row->Clear(true);
        return found;
    }
    // Put back before the add, so that the row enters its table with its identifier. The double
    // check inside the add method then goes by identifier, which is why the name had to be checked
    // above.
    row->m_Identifier = identifier;
    add(row);
    return row;
}

} // namespace

ImplantDataSet::ImplantDataSet() : DataSet(DataSetType::Implant), m_Impl(std::make_unique<Impl>()) {
    Impl& impl = *m_Impl;
    try {
        auto manufacturers =
            std::make_unique<DataTableInterface<ImplantManufacturerDataRow>>("Manufacturers");
        auto brands = std::make_unique<DataTableInterface<ImplantBrandDataRow>>("Brands");
        auto models = std::make_unique<DataTableInterface<ImplantModelDataRow>>("Models");
        bool added = AdoptTable(*this, manufacturers, impl.manufacturers);
        // The adoption stands left of the && so that it is tried even when an earlier table
        // failed; the other order would skip it.
        added = AdoptTable(*this, brands, impl.brands) && added;
        added = AdoptTable(*this, models, impl.models) && added;
        // The relations are built from the table pointers that the adoptions fill in, so they have
        // to wait until all three tables are in place.
        if (added) {
            std::unique_ptr<DataRelation> manufacturerBrand =
                std::make_unique<OneToManyDataRelation>(impl.manufacturers, impl.brands);
            std::unique_ptr<DataRelation> brandModel =
                std::make_unique<OneToManyDataRelation>(impl.brands, impl.models);
            added = AdoptRelation(*this, manufacturerBrand, impl.manufacturerBrand);
            added = AdoptRelation(*this, brandModel, impl.brandModel) && added;
        }
        // One flag stands for all tables and relations: a single refusal makes the whole data set
        // answer as uninitialised.
        impl.initialized = added;
    } catch (const std::bad_alloc&) {
        impl.initialized = false;
    }
}

ImplantDataSet::~ImplantDataSet() {
    ImplantDataSet::Dispose(false);
}

// With false there is nothing to do at this level, since Impl holds only plain pointers and a flag
// and goes with its unique_ptr. With true the base empties the data set.
void ImplantDataSet::Dispose(bool disposing) {
    if (disposing) {
        DataSet::Dispose(true);
    }
}

bool ImplantDataSet::IsInitialized() const {
    return m_Impl->initialized;
}

// The row is not yet part of the catalogue; the matching Add method puts it there.
ImplantManufacturerDataRow* ImplantDataSet::NewManufacturerRow() {
    return IsInitialized() ? m_Impl->manufacturers->NewRow() : nullptr;
}

ImplantBrandDataRow* ImplantDataSet::NewBrandRow() {
    return IsInitialized() ? m_Impl->brands->NewRow() : nullptr;
}

ImplantModelDataRow* ImplantDataSet::NewModelRow() {
    return IsInitialized() ? m_Impl->models->NewRow() : nullptr;
}

// The conditions run left to right: the flag protects the table pointer, and the search for an
// equal row has to come before the add, or the row would find itself.
bool ImplantDataSet::AddManufacturer(ImplantManufacturerDataRow* manufacturer) {
    ImplantManufacturerDataRow* equal = nullptr;
    return IsInitialized() && !FindManufacturer(manufacturer, equal) &&
           m_Impl->manufacturers->AddRow(manufacturer, false);
}

// The search covers only this manufacturer's brands, so two manufacturers may each have a brand of
// the same name. The search also answers false when the brands cannot be listed, so a bad parent
// is not caught there; the result of linking in AddUnder decides.
bool ImplantDataSet::AddBrand(ImplantManufacturerDataRow* manufacturer, ImplantBrandDataRow* brand) {
    ImplantBrandDataRow* equal = nullptr;
    return IsInitialized() && !FindBrand(manufacturer, brand, equal) &&
           AddUnder(m_Impl->brands, m_Impl->manufacturerBrand, manufacturer, brand);
}

bool ImplantDataSet::AddModel(ImplantBrandDataRow* brand, ImplantModelDataRow* model) {
    ImplantModelDataRow* equal = nullptr;
    return IsInitialized() && !FindModel(brand, model, equal) &&
           AddUnder(m_Impl->models, m_Impl->brandModel, brand, model);
}

bool ImplantDataSet::RemoveManufacturer(ImplantManufacturerDataRow*& manufacturer) {
    return RemoveWithCascade(*this, IsInitialized(), manufacturer);
}

bool ImplantDataSet::RemoveBrand(ImplantBrandDataRow*& brand) {
    return RemoveWithCascade(*this, IsInitialized(), brand);
}

bool ImplantDataSet::RemoveModel(ImplantModelDataRow*& model) {
    return RemoveWithCascade(*this, IsInitialized(), model);
}

std::size_t ImplantDataSet::GetManufacturerCount() const {
    return IsInitialized() ? m_Impl->manufacturers->GetRowCount() : 0;
}

std::size_t ImplantDataSet::GetBrandCount() const {
    return IsInitialized() ? m_Impl->brands->GetRowCount() : 0;
}

std::size_t ImplantDataSet::GetModelCount() const {
    return IsInitialized() ? m_Impl->models->GetRowCount() : 0;
}

bool ImplantDataSet::FindManufacturer(const ImplantManufacturerDataRow* manufacturer,
                                      ImplantManufacturerDataRow*& found) const {
    // Set before any test, so a failed search never leaves an old pointer with the caller.
    found = nullptr;
    DataCollection<ImplantManufacturerDataRow*> manufacturers;
    return manufacturer != nullptr && GetManufacturers(manufacturers) &&
           FindByIdentifierOrName(*manufacturer, manufacturers, found);
}

bool ImplantDataSet::FindBrand(ImplantManufacturerDataRow* manufacturer, const ImplantBrandDataRow* brand,
                               ImplantBrandDataRow*& found) const {
    found = nullptr;
    DataCollection<ImplantBrandDataRow*> brands;
    return brand != nullptr && GetBrands(manufacturer, brands) &&
           FindByIdentifierOrName(*brand, brands, found);
}

bool ImplantDataSet::FindModel(ImplantBrandDataRow* brand, const ImplantModelDataRow* model,
                               ImplantModelDataRow*& found) const {
    found = nullptr;
    DataCollection<ImplantModelDataRow*> models;
    if (model == nullptr || !GetModels(brand, models)) {
        return false;
    }
    // The ordinary search serves a row with an identifier or a name text. Only a row with neither
    // goes on to the special cases below.
    if (!model->m_Identifier.IsNull() || !model->m_Name.IsEmpty()) {
        return FindByIdentifierOrName(*model, models, found);
    }
    // A name that was never set gives no match at all; only one that is set but empty lets the
    // measures decide.
    if (model->m_Name.IsNull()) {
        return false;
    }
    // The candidate's own name is not looked at. A nameless model of 10 / 4 / 3.5 therefore
    // matches the first model of the brand with these measures, even one that has a name.
    for (ImplantModelDataRow* candidate : models) {
        if (SameMeasures(*model, *candidate)) {
            found = candidate;
            return true;
        }
    }
    return false;
}

bool ImplantDataSet::GetManufacturers(DataCollection<ImplantManufacturerDataRow*>& manufacturers) const {
    // The flag decides and not the pointer, because one table may have been adopted before another
    // one failed.
    return TableRows(IsInitialized() ? m_Impl->manufacturers : nullptr, manufacturers);
}

bool ImplantDataSet::GetBrands(DataCollection<ImplantBrandDataRow*>& brands) const {
    return TableRows(IsInitialized() ? m_Impl->brands : nullptr, brands);
}

bool ImplantDataSet::GetModels(DataCollection<ImplantModelDataRow*>& models) const {
    return TableRows(IsInitialized() ? m_Impl->models : nullptr, models);
}

bool ImplantDataSet::GetBrands(ImplantManufacturerDataRow* manufacturer,
                               DataCollection<ImplantBrandDataRow*>& brands) const {
    return ChildRows(IsInitialized() ? m_Impl->manufacturerBrand : nullptr, manufacturer, brands);
}

bool ImplantDataSet::GetModels(ImplantBrandDataRow* brand,
                               DataCollection<ImplantModelDataRow*>& models) const {
    return ChildRows(IsInitialized() ? m_Impl->brandModel : nullptr, brand, models);
}

bool ImplantDataSet::GetManufacturerModels(ImplantManufacturerDataRow* manufacturer,
                                           DataCollection<ImplantModelDataRow*>& models) const {
    // Emptied before the first test, so that a failure to list the brands also leaves nothing
    // behind.
    models.Clear();
    DataCollection<ImplantBrandDataRow*> brands;
    if (!GetBrands(manufacturer, brands)) {
        return false;
    }
    // The merger is given the caller's collection and gathers the models of one brand after
    // another into it.
    ImplantModelDataRowCollectionMerger merger(&models);
    for (ImplantBrandDataRow* brand : brands) {
        DataCollection<ImplantModelDataRow*> ofBrand;
        GetModels(brand, ofBrand);
        if (!ofBrand.ForEach(merger)) {
            // The brands handled before this one have already put their models in; a partial list
            // must not pass for the whole.
            models.Clear();
            return false;
        }
    }
    // A manufacturer without brands ends here too, with true and an empty list.
    // HasManufacturerModels therefore tests for emptiness as well.
    return true;
}

bool ImplantDataSet::GetBrandManufacturer(ImplantBrandDataRow* brand,
                                          ImplantManufacturerDataRow*& manufacturer) const {
    manufacturer = nullptr;
    return IsInitialized() && SingleParentAs(m_Impl->manufacturerBrand, brand, manufacturer);
}

bool ImplantDataSet::GetModelBrand(ImplantModelDataRow* model, ImplantBrandDataRow*& brand) const {
    brand = nullptr;
    return IsInitialized() && SingleParentAs(m_Impl->brandModel, model, brand);
}

bool ImplantDataSet::HasBrands(ImplantManufacturerDataRow* manufacturer) const {
    DataCollection<ImplantBrandDataRow*> brands;
    // False covers both a manufacturer without brands and a list that could not be read; a caller
    // who must tell them apart uses GetBrands.
    return GetBrands(manufacturer, brands) && !brands.IsEmpty();
}

bool ImplantDataSet::HasModels(ImplantBrandDataRow* brand) const {
    DataCollection<ImplantModelDataRow*> models;
    return GetModels(brand, models) && !models.IsEmpty();
}

bool ImplantDataSet::HasManufacturerModels(ImplantManufacturerDataRow* manufacturer) const {
    DataCollection<ImplantModelDataRow*> models;
    return GetManufacturerModels(manufacturer, models) && !models.IsEmpty();
}

namespace {
// Stops at the first model of the wanted kind. Has to stand before the manufacturer overload,
// which calls it.
bool HasModelsOfKind(const ImplantDataSet& dataSet, ImplantBrandDataRow* brand, bool systemModels) {
    DataCollection<ImplantModelDataRow*> models;
    if (!dataSet.GetModels(brand, models)) {
        return false;
    }
    for (const ImplantModelDataRow* model : models) {
        if (model->m_SystemModel.GetValue() == systemModels) {
            return true;
        }
    }
    return false;
}

// The two kinds do not exclude each other: a manufacturer with one system model and one user model
// answers true for both, and one without models answers false for both.
bool HasModelsOfKind(const ImplantDataSet& dataSet, ImplantManufacturerDataRow* manufacturer,
                     bool systemModels) {
    DataCollection<ImplantBrandDataRow*> brands;
    if (!dataSet.GetBrands(manufacturer, brands)) {
        return false;
    }
    for (ImplantBrandDataRow* brand : brands) {
        if (HasModelsOfKind(dataSet, brand, systemModels)) {
            return true;
        }
    }
    return false;
}
} // namespace

bool ImplantDataSet::HasSystemModels(ImplantBrandDataRow* brand) const {
    return HasModelsOfKind(*this, brand, true);
}

bool ImplantDataSet::HasUserModels(ImplantBrandDataRow* brand) const {
    return HasModelsOfKind(*this, brand, false);
}

bool ImplantDataSet::HasSystemModels(ImplantManufacturerDataRow* manufacturer) const {
    return HasModelsOfKind(*this, manufacturer, true);
}

bool ImplantDataSet::HasUserModels(ImplantManufacturerDataRow* manufacturer) const {
    return HasModelsOfKind(*this, manufacturer, false);
}

bool ImplantDataSet::AddImplant(const WStringDataType& manufacturerName, const WStringDataType& brandName,
                                const WStringDataType& modelName, const WStringDataType& modelText,
                                bool systemModel, const NumberDataType<double>& length,
                                const NumberDataType<double>& upperDiameter,
                                const NumberDataType<double>& lowerDiameter, const WStringDataType& status,
                                const NumberDataType<unsigned char>& red,
                                const NumberDataType<unsigned char>& green,
                                const NumberDataType<unsigned char>& blue,
                                std::unique_ptr<DataRow::CustomData> customData) {
    ImplantManufacturerDataRow* newManufacturer = NewManufacturerRow();
    ImplantBrandDataRow* newBrand = NewBrandRow();
    ImplantModelDataRow* model = NewModelRow();
    // All three rows are made before any is added, so a failure here leaves the catalogue's
    // contents as they were.
    if (newManufacturer == nullptr || newBrand == nullptr || model == nullptr) {
        return false;
    }
    newManufacturer->m_Name = manufacturerName;
    // From here on the manufacturer is either the row already in the catalogue or the new one. The
    // brand search below captures it, so this step has to come first.
    ImplantManufacturerDataRow* manufacturer = ReuseOrAdd(
        newManufacturer,
        [this](const ImplantManufacturerDataRow* row, ImplantManufacturerDataRow*& found) {
            return FindManufacturer(row, found);
        },
        [this](ImplantManufacturerDataRow* row) { return AddManufacturer(row); });
    newBrand->m_Name = brandName;
    ImplantBrandDataRow* brand = ReuseOrAdd(
        newBrand,
        [this, manufacturer](const ImplantBrandDataRow* row, ImplantBrandDataRow*& found) {
            return FindBrand(manufacturer, row, found);
        },
        [this, manufacturer](ImplantBrandDataRow* row) { return AddBrand(manufacturer, row); });

    // Everything is filled in before the search, since FindModel reads the name and, for an empty
    // name, the three measures.
    model->m_Name = modelName;
    model->m_Model = modelText;
    model->m_SystemModel.SetValue(systemModel);
    model->m_Length = length;
    model->m_UpperDiameter = upperDiameter;
    model->m_LowerDiameter = lowerDiameter;
    model->m_Status = status;
    model->m_Red = red;
    model->m_Green = green;
    model->m_Blue = blue;
    // The row takes the custom data over before the double check, so the caller has given it up
    // even when the model is refused.
    if (customData) {
        model->SetCustomData(std::move(customData));
    }
    // Hidden for the search as in ReuseOrAdd, but an equal model ends the call here instead of
    // being reused. If the brand has a model named X of length 10, another X of length 12 is
    // refused, because the name decides before the measures.
    const UIDDataType identifier = model->m_Identifier;
    model->m_Identifier.SetNull();
    ImplantModelDataRow* equal = nullptr;
    if (FindModel(brand, model, equal)) {
        model->Clear(true);
        return false;
    }
    // AddModel searches once more, by identifier if the row has one, so the comparison by name or
    // measures depends on the search above.
    model->m_Identifier = identifier;
    return AddModel(brand, model);
}

bool ImplantDataSet::AddImplant(const WStringDataType& manufacturerName, const WStringDataType& brandName,
                                const WStringDataType& modelName, const WStringDataType& modelText,
                                const NumberDataType<double>& length,
                                const NumberDataType<double>& upperDiameter,
                                const NumberDataType<double>& lowerDiameter, const WStringDataType& status,
                                const NumberDataType<unsigned char>& red,
                                const NumberDataType<unsigned char>& green,
                                const NumberDataType<unsigned char>& blue) {
    // The overloads form a chain told apart by their number of arguments: ten become eleven and
    // eleven become thirteen, and only the longest does the work.
    return AddImplant(manufacturerName, brandName, modelName, modelText, false, length, upperDiameter,
                      lowerDiameter, status, red, green, blue, nullptr);
}

bool ImplantDataSet::AddImplant(const WStringDataType& manufacturerName, const WStringDataType& brandName,
                                const WStringDataType& modelName, const NumberDataType<double>& length,
                                const NumberDataType<double>& upperDiameter,
                                const NumberDataType<double>& lowerDiameter, const WStringDataType& status,
                                const NumberDataType<unsigned char>& red,
                                const NumberDataType<unsigned char>& green,
                                const NumberDataType<unsigned char>& blue) {
    return AddImplant(manufacturerName, brandName, modelName, WStringDataType(std::string()), length,
                      upperDiameter, lowerDiameter, status, red, green, blue);
}

bool ImplantDataSet::MergeUserModels(const ImplantDataSet& source) {
    DataCollection<ImplantManufacturerDataRow*> manufacturers;
    if (!IsInitialized() || !source.GetManufacturers(manufacturers)) {
        return false;
    }
    for (ImplantManufacturerDataRow* manufacturer : manufacturers) {
        DataCollection<ImplantBrandDataRow*> brands;
        // The test is made per manufacturer, not per model. One user model among three is enough
        // for all three to be passed on below, while a manufacturer with system models only is
        // skipped.
        if (!source.HasUserModels(manufacturer) || !source.GetBrands(manufacturer, brands)) {
            continue;
        }
        for (ImplantBrandDataRow* brand : brands) {
            DataCollection<ImplantModelDataRow*> models;
            if (!source.GetModels(brand, models)) {
                // Models taken over in earlier rounds stay in this catalogue.
                return false;
            }
            for (const ImplantModelDataRow* model : models) {
                // Only names and values travel, neither identifiers nor custom data, so a
                // manufacturer or brand already here under the same name is reused. The answer is
                // not looked at, because false is also what a model already here gives, and that
                // must not stop the merge.
                AddImplant(manufacturer->m_Name, brand->m_Name, model->m_Name, model->m_Model,
                           model->m_Length, model->m_UpperDiameter, model->m_LowerDiameter, model->m_Status,
                           model->m_Red, model->m_Green, model->m_Blue);
            }
        }
    }
    return true;
}

ImplantDataSet* GetOwningImplantDataSet(const DataRow* row) {
    // The type is the one the constructor passes to DataSet; the two have to stay the same for a
    // row to find its catalogue.
    return GetOwningDataSet<ImplantDataSet>(row, DataSetType::Implant);
}

} // namespace Orvane::DataModule
