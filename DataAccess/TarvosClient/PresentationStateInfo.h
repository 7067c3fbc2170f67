#pragma once

#include "Common/TarvosInfo.h"
#include "FileUtils/XmlStream.h"
#include "TarvosClient/InfoAccessors.h"

namespace TarvosHelper {

// The presentation state of one image, built for setCrossSectionPS.
class PresentationStateInfo : public Info {
public:
    // A new request document.
    PresentationStateInfo();
    ~PresentationStateInfo() override;

    TARVOS_PARAMETER(GeneralXml, wxString, "presentationstate", "general.xml")
    TARVOS_PARAMETER(ProcessingXml, wxString, "presentationstate", "processing.xml")
    TARVOS_PARAMETER(AnnotationXml, Portability::XmlStream, "presentationstate", "annotation.xml")
};

} // namespace TarvosHelper
