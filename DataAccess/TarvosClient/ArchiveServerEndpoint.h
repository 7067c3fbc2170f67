#pragma once

#include <string>

namespace TarvosInterfaces {

// The endpoint suffixes of the services the client calls: the service name, ".", the service name again
// with "HttpSoap12Endpoint", and a closing "/". They follow "/tarvos/services/" on the server.
inline constexpr char VOLUME_ENDPOINT[] = "VolumeService.VolumeServiceHttpSoap12Endpoint/";
inline constexpr char SIMPLEINSTANCE_ENDPOINT[] =
    "SimpleInstanceService.SimpleInstanceServiceHttpSoap12Endpoint/";
inline constexpr char ANALYSIS3D_ENDPOINT[] = "Analysis3DService.Analysis3DServiceHttpSoap12Endpoint/";
inline constexpr char CROSSSECTION_ENDPOINT[] = "CrossSectionService.CrossSectionServiceHttpSoap12Endpoint/";
inline constexpr char IMAGE_ENDPOINT[] = "ImageService.ImageServiceHttpSoap12Endpoint/";
inline constexpr char GENERICINSTANCE_ENDPOINT[] =
    "GenericInstanceService.GenericInstanceServiceHttpSoap12Endpoint/";
inline constexpr char STUDY_ENDPOINT[] = "StudyService.StudyServiceHttpSoap12Endpoint/";
inline constexpr char PRESENTATIONSTATE_ENDPOINT[] =
    "PresentationStateService.PresentationStateServiceHttpSoap12Endpoint/";
inline constexpr char PATIENT_ENDPOINT[] = "PatientService.PatientServiceHttpSoap12Endpoint/";

// The port the archive server listens on when its configuration gives none (or none that can be used).
constexpr int DefaultArchiveServerPort = 8080;

// The string value `valueName` of the key `keyPath` of the local machine's registry, or the empty text: a
// missing key or value, a refused access, or a value longer than 1023 bytes. A value of a text type comes as
// UTF-8; one of another type as its bytes. Either way it ends at its first zero byte.
std::string ReadRegistryString(const std::string& keyPath, const std::string& valueName);

// The archive server's port as its configuration file gives it: the "value" of the first element
// "/vantel/local/property[@key='httpPort']" of "Tarvos/keldon.config.xml" below the suite's application data
// folder (the local machine's registry value "AppDataPath" of "SOFTWARE\Classes\VANTEL"). The value may have
// leading blanks and trailing text after its digits. DefaultArchiveServerPort whenever that gives no port
// from 1 to 65535: no folder, no file, a file that does not parse, no such element or value, no number.
// Read anew at each call, so that a new port takes effect from the next request on.
int ReadArchiveServerPort();

// The port that the text of a server configuration file gives, by the same rule as ReadArchiveServerPort.
int ArchiveServerPortFromText(const std::string& configuration);

// The endpoint address of a service: `baseAddress` followed directly by `suffix` when the base address is
// not empty (used as it is; the port is not read); otherwise the local machine's address at the port of
// ReadArchiveServerPort, "/tarvos/services/" and the suffix.
std::string ArchiveServerEndpoint(const std::string& baseAddress, const char* suffix);

// The address of a service at the local machine on `port`, as a binding proxy calls it by default.
std::string LocalArchiveServerEndpoint(int port, const char* suffix);

} // namespace TarvosInterfaces
