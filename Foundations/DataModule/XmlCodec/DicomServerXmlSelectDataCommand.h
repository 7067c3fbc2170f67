#pragma once

#include "XmlCodec/XmlListSelectDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// Fills a DicomServerDataSet from a "dicomservers" document: one row per "dicomserver" element of its
// "dicomservers" list.
class DicomServerXmlSelectDataCommand : public XmlListSelectDataCommand {
public:
    DicomServerXmlSelectDataCommand();
    ~DicomServerXmlSelectDataCommand() override;

protected:
    bool ReadRow(DataSet& dataSet, IXmlElement& element) override;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
