#pragma once

#include "XmlCodec/XmlListSelectDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// Fills a FileRepositoryDataSet from a "filerepositories" document: one row per "filerepository" element of
// its "filerepositories" list.
class FileRepositoryXmlSelectDataCommand : public XmlListSelectDataCommand {
public:
    FileRepositoryXmlSelectDataCommand();
    ~FileRepositoryXmlSelectDataCommand() override;

protected:
    bool ReadRow(DataSet& dataSet, IXmlElement& element) override;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
