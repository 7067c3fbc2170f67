#pragma once

#include <string>

#include "XmlCodec/XmlListDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The list of file repositories as a "filerepositories" document (adapter type 11, the file's path as
// connection text): Fill reads it into a FileRepositoryDataSet, Update writes the data set's rows back as the
// whole file.
class FileRepositoryXmlDataAdapter : public XmlListDataAdapter {
public:
    explicit FileRepositoryXmlDataAdapter(const std::string& path = std::string());
    ~FileRepositoryXmlDataAdapter() override;

protected:
    bool WriteRows(DataSet& dataSet, IXmlElement& list) override;
};

// Installs the list's maker in the adapter factory; programs and tests call it at start.
bool RegisterFileRepositoryXmlDataAdapter();

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
