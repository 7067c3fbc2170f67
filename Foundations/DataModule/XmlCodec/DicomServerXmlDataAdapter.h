#pragma once

#include <string>

#include "XmlCodec/XmlListDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The list of DICOM servers as a "dicomservers" document (adapter type 10, the file's path as connection
// text): Fill reads it into a DicomServerDataSet, Update writes the data set's rows back as the whole file.
class DicomServerXmlDataAdapter : public XmlListDataAdapter {
public:
    explicit DicomServerXmlDataAdapter(const std::string& path = std::string());
    ~DicomServerXmlDataAdapter() override;

protected:
    bool WriteRows(DataSet& dataSet, IXmlElement& list) override;
};

// Installs the list's maker in the adapter factory; programs and tests call it at start.
bool RegisterDicomServerXmlDataAdapter();

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
