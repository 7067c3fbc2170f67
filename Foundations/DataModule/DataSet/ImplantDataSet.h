#pragma once

#include <cstddef>
#include <memory>

#include "DataSet/DataCollection.h"
#include "DataSet/DataSet.h"
#include "DataSet/ImplantBrandDataRow.h"
#include "DataSet/ImplantManufacturerDataRow.h"
#include "DataSet/ImplantModelDataRow.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// The implant catalogue: manufacturers ("Manufacturers"), the brands of each ("Brands") and the
// models of each brand ("Models"). Several libraries merge into one catalogue without doubles:
// a manufacturer, brand or model is recognised by its identifier when the row looked for has one,
// else by its name (a model without a name text by its three measures).
//
// Rows are added as Added whatever the filling flag. Every operation answers false, null or 0
// while the data set could not be initialised.
class ImplantDataSet : public DataSet {
public:
    ImplantDataSet();
    ~ImplantDataSet() override;

    void Dispose(bool disposing) override;

    bool IsInitialized() const;

    ImplantManufacturerDataRow* NewManufacturerRow();
    ImplantBrandDataRow* NewBrandRow();
    ImplantModelDataRow* NewModelRow();

    // Each refuses a row equal to one already there (under the same parent).
    bool AddManufacturer(ImplantManufacturerDataRow* manufacturer);
    bool AddBrand(ImplantManufacturerDataRow* manufacturer, ImplantBrandDataRow* brand);
    bool AddModel(ImplantBrandDataRow* brand, ImplantModelDataRow* model);

    // Removes the row with everything under it and sets the caller's pointer to null. The rows
    // wait, Detached, among their tables' new rows until DeleteNewRows, Clear or the data set's end.
    bool RemoveManufacturer(ImplantManufacturerDataRow*& manufacturer);
    bool RemoveBrand(ImplantBrandDataRow*& brand);
    bool RemoveModel(ImplantModelDataRow*& model);

    std::size_t GetManufacturerCount() const;
    std::size_t GetBrandCount() const;
    std::size_t GetModelCount() const;

    // The first row (under the parent) equal to the given one: by identifier when the given row's
    // is set, else by name when set; a model whose name is set but empty by its length, upper and
    // lower diameter, all set in both rows.
    bool FindManufacturer(const ImplantManufacturerDataRow* manufacturer,
                          ImplantManufacturerDataRow*& found) const;
    bool FindBrand(ImplantManufacturerDataRow* manufacturer, const ImplantBrandDataRow* brand,
                   ImplantBrandDataRow*& found) const;
    bool FindModel(ImplantBrandDataRow* brand, const ImplantModelDataRow* model,
                   ImplantModelDataRow*& found) const;

    // Every added row of a table, into a collection emptied first.
    bool GetManufacturers(DataCollection<ImplantManufacturerDataRow*>& manufacturers) const;
    bool GetBrands(DataCollection<ImplantBrandDataRow*>& brands) const;
    bool GetModels(DataCollection<ImplantModelDataRow*>& models) const;
    // The children of a row; false for a row outside its table.
    bool GetBrands(ImplantManufacturerDataRow* manufacturer,
                   DataCollection<ImplantBrandDataRow*>& brands) const;
    bool GetModels(ImplantBrandDataRow* brand, DataCollection<ImplantModelDataRow*>& models) const;
    // Every model of every brand of the manufacturer; on failure the collection is left empty.
    bool GetManufacturerModels(ImplantManufacturerDataRow* manufacturer,
                               DataCollection<ImplantModelDataRow*>& models) const;
    // The row's one parent; false (out null) otherwise.
    bool GetBrandManufacturer(ImplantBrandDataRow* brand, ImplantManufacturerDataRow*& manufacturer) const;
    bool GetModelBrand(ImplantModelDataRow* model, ImplantBrandDataRow*& brand) const;

    bool HasBrands(ImplantManufacturerDataRow* manufacturer) const;
    bool HasModels(ImplantBrandDataRow* brand) const;
    bool HasManufacturerModels(ImplantManufacturerDataRow* manufacturer) const;
    // Whether some model of the brand (of some brand of the manufacturer) is a system model,
    // respectively a user model.
    bool HasSystemModels(ImplantBrandDataRow* brand) const;
    bool HasUserModels(ImplantBrandDataRow* brand) const;
    bool HasSystemModels(ImplantManufacturerDataRow* manufacturer) const;
    bool HasUserModels(ImplantManufacturerDataRow* manufacturer) const;

    // Adds a model by the names of its manufacturer and brand, adding those that are not there
    // yet. False, with nothing of the model added, when the brand already has an equal model (by
    // name, or by measures for an empty name); the manufacturer and brand stay added then.
    bool AddImplant(const WStringDataType& manufacturerName, const WStringDataType& brandName,
                    const WStringDataType& modelName, const WStringDataType& modelText, bool systemModel,
                    const NumberDataType<double>& length, const NumberDataType<double>& upperDiameter,
                    const NumberDataType<double>& lowerDiameter, const WStringDataType& status,
                    const NumberDataType<unsigned char>& red, const NumberDataType<unsigned char>& green,
                    const NumberDataType<unsigned char>& blue,
                    std::unique_ptr<DataRow::CustomData> customData);
    // A user model without custom data.
    bool AddImplant(const WStringDataType& manufacturerName, const WStringDataType& brandName,
                    const WStringDataType& modelName, const WStringDataType& modelText,
                    const NumberDataType<double>& length, const NumberDataType<double>& upperDiameter,
                    const NumberDataType<double>& lowerDiameter, const WStringDataType& status,
                    const NumberDataType<unsigned char>& red, const NumberDataType<unsigned char>& green,
                    const NumberDataType<unsigned char>& blue);
    // The same with an empty model text.
    bool AddImplant(const WStringDataType& manufacturerName, const WStringDataType& brandName,
                    const WStringDataType& modelName, const NumberDataType<double>& length,
                    const NumberDataType<double>& upperDiameter, const NumberDataType<double>& lowerDiameter,
                    const WStringDataType& status, const NumberDataType<unsigned char>& red,
                    const NumberDataType<unsigned char>& green, const NumberDataType<unsigned char>& blue);

    // Takes every model of each manufacturer of the source that has user models, its system
    // models too, as user models of this catalogue; models already here are passed over. False
    // when the source cannot list its manufacturers or the models of a brand.
    bool MergeUserModels(const ImplantDataSet& source);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// The implant data set of the row's table; null otherwise.
ImplantDataSet* GetOwningImplantDataSet(const DataRow* row);

} // namespace Orvane::DataModule
