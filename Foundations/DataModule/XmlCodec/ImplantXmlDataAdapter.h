#pragma once

#include <memory>
#include <string>

#include "DataSet/DataAdapter.h"

namespace Orvane::DataModule {
class ImplantBrandDataRow;
class ImplantDataSet;
class ImplantManufacturerDataRow;
class ImplantModelDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The implant catalogue document (adapter type 8): root "vantel" of type "implantlibrary", version
// "1.0" (or a top element "implantfile"), holding "manufacturer" elements holding "brand" elements
// holding "implant" elements. Only the attributes of the rows are read and written; everything else of
// a catalogue is left aside. Names and values are compared exactly. The connection text is the
// document itself or the path of its file; the adapter writes to it as a path.
//
// A catalogue whose root says "issystem" greater than 0 holds system models; the writers never write a
// system model, so a catalogue written here holds only the user's models. Reals are read with "." or
// "," and written with "." in the general form of six significant digits. Failures answer false; the
// adapter's error is not set. A failed write saves nothing.
class ImplantXmlDataAdapter : public DataAdapter {
public:
    explicit ImplantXmlDataAdapter(const std::string& connection);
    ~ImplantXmlDataAdapter() override;

    using DataAdapter::Fill;

    // Adds the catalogue's models to the implant data set with their brands and manufacturers, merging
    // those already there (equal by identifier, else by name); a manufacturer or brand without models
    // is not added. Any failure (another kind of data set, no catalogue, a model already under its
    // brand) empties the data set.
    bool Fill(DataSet& dataSet) override;
    // The manufacturers alone, each added unless an equal one is there.
    bool FillManufacturers(DataSet& dataSet);
    // A model row: ExportModel.
    bool WriteRow(DataRow* row) override;
    // One user model with its brand and manufacturer as a new catalogue at the connection's path; a
    // system model is nothing to write (true).
    bool ExportModel(ImplantModelDataRow& model);
    // The whole data set as a new catalogue at the connection's path: every manufacturer with user
    // models, with all its brands and their user models. Row states are neither read nor changed.
    bool Update(DataSet& dataSet) override;
    // Lets go of the document last opened.
    void ReleaseDocument();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Installs the catalogue adapter's maker in the adapter factory; programs and tests call it at start.
bool RegisterImplantXmlDataAdapter();

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
