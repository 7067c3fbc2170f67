#include "SoapBinding/ArchiveServerNamespaces.h"

#include <stdsoap2.h>

// The run time installs this table in every context it initialises. It is empty on purpose: a context that
// was not set up for the archive server (SoapContext) declares no namespace and matches no answer element,
// instead of speaking to the server half right.
SOAP_NMAC struct Namespace namespaces[] = {{nullptr, nullptr, nullptr, nullptr}};

namespace TarvosInterfaces {

namespace {

#define REMOTE ORVANE_TARVOS_REMOTE_SERVICES_NAMESPACE
#define ACQUISITION ORVANE_TARVOS_ACQUISITION_NAMESPACE
#define APPLICATION ORVANE_TARVOS_APPLICATION_NAMESPACE
#define IMPORT ORVANE_TARVOS_IMPORT_NAMESPACE

// The row order is part of every request: the envelope declares the namespaces in it. The binding rows run
// in the order of their prefixes compared as text (ns10 before ns5); each group's element namespace follows
// the group's first binding, except that of the remote services, which follows ns7.
const Namespace Table[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", nullptr},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {"ns10", REMOTE "/CrossSectionServiceSoap12Binding", nullptr, nullptr},
    {"ns11", REMOTE "/FileServiceSoap11Binding", nullptr, nullptr},
    {"ns12", REMOTE "/FileServiceSoap12Binding", nullptr, nullptr},
    {"ns13", REMOTE "/FMSServiceSoap11Binding", nullptr, nullptr},
    {"ns14", REMOTE "/FMSServiceSoap12Binding", nullptr, nullptr},
    {"ns15", REMOTE "/GenericInstanceServiceSoap11Binding", nullptr, nullptr},
    {"ns16", REMOTE "/GenericInstanceServiceSoap12Binding", nullptr, nullptr},
    {"ns17", REMOTE "/ImageServiceSoap11Binding", nullptr, nullptr},
    {"ns18", REMOTE "/ImageServiceSoap12Binding", nullptr, nullptr},
    {"ns19", REMOTE "/PatientServiceSoap11Binding", nullptr, nullptr},
    {"ns20", REMOTE "/PatientServiceSoap12Binding", nullptr, nullptr},
    {"ns21", REMOTE "/PresentationStateServiceSoap11Binding", nullptr, nullptr},
    {"ns22", REMOTE "/PresentationStateServiceSoap12Binding", nullptr, nullptr},
    {"ns23", REMOTE "/RadiologicalLogServiceSoap11Binding", nullptr, nullptr},
    {"ns24", REMOTE "/RadiologicalLogServiceSoap12Binding", nullptr, nullptr},
    {"ns25", REMOTE "/ReportServiceSoap11Binding", nullptr, nullptr},
    {"ns26", REMOTE "/ReportServiceSoap12Binding", nullptr, nullptr},
    {"ns27", REMOTE "/SimpleInstanceServiceSoap11Binding", nullptr, nullptr},
    {"ns28", REMOTE "/SimpleInstanceServiceSoap12Binding", nullptr, nullptr},
    {"ns29", REMOTE "/StudyServiceSoap11Binding", nullptr, nullptr},
    {"ns30", REMOTE "/StudyServiceSoap12Binding", nullptr, nullptr},
    {"ns31", REMOTE "/VersionServiceSoap11Binding", nullptr, nullptr},
    {"ns32", REMOTE "/VersionServiceSoap12Binding", nullptr, nullptr},
    {"ns33", REMOTE "/VolumeServiceSoap11Binding", nullptr, nullptr},
    {"ns34", REMOTE "/VolumeServiceSoap12Binding", nullptr, nullptr},
    {"ns35", ACQUISITION "/AcquisitionServiceSoap11Binding", nullptr, nullptr},
    {"ns2", ACQUISITION, nullptr, nullptr},
    {"ns36", ACQUISITION "/AcquisitionServiceSoap12Binding", nullptr, nullptr},
    {"ns37", APPLICATION "/ApplicationServiceSoap11Binding", nullptr, nullptr},
    {"ns3", APPLICATION, nullptr, nullptr},
    {"ns38", APPLICATION "/ApplicationServiceSoap12Binding", nullptr, nullptr},
    {"ns39", IMPORT "/ImportServiceSoap11Binding", nullptr, nullptr},
    {"ns4", IMPORT, nullptr, nullptr},
    {"ns40", IMPORT "/ImportServiceSoap12Binding", nullptr, nullptr},
    {"ns5", REMOTE "/Analysis3DServiceSoap11Binding", nullptr, nullptr},
    {"ns6", REMOTE "/Analysis3DServiceSoap12Binding", nullptr, nullptr},
    {"ns7", REMOTE "/AnalysisServiceSoap11Binding", nullptr, nullptr},
    {"ns1", REMOTE, nullptr, nullptr},
    {"ns8", REMOTE "/AnalysisServiceSoap12Binding", nullptr, nullptr},
    {"ns9", REMOTE "/CrossSectionServiceSoap11Binding", nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr}};

#undef REMOTE
#undef ACQUISITION
#undef APPLICATION
#undef IMPORT

} // namespace

const Namespace* ArchiveServerNamespaces() {
    return Table;
}

} // namespace TarvosInterfaces
