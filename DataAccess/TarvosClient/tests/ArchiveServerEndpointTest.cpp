#include "ArchiveServerSetup.h"

#include "TarvosClient/ArchiveServerEndpoint.h"
#include "Win32/RegistryKey.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace TarvosInterfaces;
namespace Win32 = Platform::Win32;

constexpr char SuiteKey[] = "SOFTWARE\\Classes\\VANTEL";

std::string Configuration(const std::string& inner) {
    return "<?xml version=\"1.0\"?>\n" + inner + "\n";
}

// Stores a value of any type and any bytes straight into the emulated registry.
void StoreRaw(const std::u16string& name, Win32::RegistryType type, const std::vector<uint8_t>& bytes) {
    Win32::RegistryKey key;
    ASSERT_EQ(key.Create(Win32::RegistryKey::Root(Win32::RegistryRoot::LocalMachine),
                         u"SOFTWARE\\Classes\\VANTEL", Win32::RegistryWrite),
              Win32::RegistryStatus::Success);
    ASSERT_EQ(key.SetValue(name, type, bytes.data(), bytes.size()), Win32::RegistryStatus::Success);
}

std::vector<uint8_t> Utf16(const std::u16string& text) {
    std::vector<uint8_t> bytes;
    for (char16_t unit : text + u'\0') {
        bytes.push_back(static_cast<uint8_t>(unit & 0xff));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

// The port from the configuration file as the server's installation may leave it, or leave it out.
TEST(ArchiveServerPort, ReadsThePortOrFallsBackTo8080) {
    struct Case {
        const char* name;
        std::optional<std::string> file; // none: no file at all
        int port;
    };
    const std::string local = "<vantel><local><property key=\"httpPort\" value=\"";
    const std::string end = "\"/></local></vantel>";
    const Case cases[] = {
        {"a plain number", local + "8081" + end, 8081},
        {"blanks before, letters after the digits", local + " 8081abc" + end, 8081},
        {"a sign and a tab before the digits", local + "\t+8082" + end, 8082},
        {"the highest port", local + "65535" + end, 65535},
        {"letters only", local + "abc" + end, 8080},
        {"an empty value", local + end, 8080},
        {"a negative number", local + "-8081" + end, 8080},
        {"zero", local + "0" + end, 8080},
        {"above the port range", local + "65536" + end, 8080},
        {"far above any integer", local + "99999999999999999999999" + end, 8080},
        {"no value attribute", "<vantel><local><property key=\"httpPort\"/></local></vantel>", 8080},
        {"another key", "<vantel><local><property key=\"httpsPort\" value=\"8443\"/></local></vantel>", 8080},
        {"no property element", "<vantel><local/></vantel>", 8080},
        {"two matching elements: the first wins",
         "<vantel><local><property key=\"httpPort\" value=\"8083\"/><property key=\"httpPort\" "
         "value=\"8084\"/>"
         "</local><local><property key=\"httpPort\" value=\"8085\"/></local></vantel>",
         8083},
        {"a property outside vantel/local is ignored",
         "<vantel><property key=\"httpPort\" value=\"9001\"/><remote><property key=\"httpPort\" "
         "value=\"9002\"/>"
         "</remote><local><property key=\"httpPort\" value=\"8086\"/></local></vantel>",
         8086},
        {"only properties outside vantel/local",
         "<vantel><remote><property key=\"httpPort\" value=\"9002\"/></remote></vantel>", 8080},
        {"another root", "<keldon><local><property key=\"httpPort\" value=\"9003\"/></local></keldon>", 8080},
        {"a file that does not parse", local + "8087\"></local>", 8080},
        {"an empty file", "", 8080},
        {"no file", std::nullopt, 8080},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        ArchiveServerSetup setup;
        setup.SetAppDataPath(setup.AppDataFolder());
        if (entry.file)
            setup.WriteConfiguration(Configuration(*entry.file));
        EXPECT_EQ(ReadArchiveServerPort(), entry.port);
        if (entry.file) {
            EXPECT_EQ(ArchiveServerPortFromText(Configuration(*entry.file)), entry.port);
        }
    }
}

// The file's encoding is detected as XML allows: a UTF-16 file with its byte order mark reads too.
TEST(ArchiveServerPort, ReadsAUtf16ConfigurationFile) {
    ArchiveServerSetup setup;
    setup.SetAppDataPath(setup.AppDataFolder());
    const std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><vantel><local>"
                                u"<property key=\"httpPort\" value=\"8091\"/></local></vantel>";
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text)
        bytes += {static_cast<char>(unit & 0xff), static_cast<char>(unit >> 8)};
    setup.WriteConfiguration(bytes);
    EXPECT_EQ(ReadArchiveServerPort(), 8091);
}

// Without an application data folder the file is never looked for elsewhere (the file system's root, the
// current folder): the port is 8080 even when such a file lies in the current folder.
TEST(ArchiveServerPort, AMissingOrEmptyFolderReadsNoFileAndGives8080) {
    ArchiveServerSetup setup;
    const std::string current = setup.AppDataFolder();
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(current.c_str()), 0);
    setup.WritePort(9123);
    EXPECT_EQ(ReadArchiveServerPort(), 8080);
    setup.SetAppDataPath("");
    EXPECT_EQ(ReadArchiveServerPort(), 8080);
    // The same file through the folder that the registry names gives its port.
    setup.SetAppDataPath(current);
    EXPECT_EQ(ReadArchiveServerPort(), 9123);
    // A folder given with a closing separator ends in one separator.
    setup.SetAppDataPath(current + "/");
    EXPECT_EQ(ReadArchiveServerPort(), 9123);
    ASSERT_EQ(chdir(previous), 0);
}

// The registry value is read as the 8-bit registry interface gives it: up to its first zero byte and up to
// 1023 bytes; a longer value gives nothing rather than a cut path.
TEST(ArchiveServerRegistry, ReadsAMachineStringUpTo1023Bytes) {
    ArchiveServerSetup setup;
    EXPECT_EQ(ReadRegistryString(SuiteKey, "AppDataPath"), "");
    EXPECT_EQ(ReadRegistryString("SOFTWARE\\Classes\\Missing", "AppDataPath"), "");

    StoreRaw(u"Text", Win32::RegistryType::String, Utf16(u"/data/Caf\u00e9"));
    EXPECT_EQ(ReadRegistryString(SuiteKey, "Text"), "/data/Caf\xC3\xA9");
    EXPECT_EQ(ReadRegistryString("software\\classes\\vantel", "text"), "/data/Caf\xC3\xA9");
    StoreRaw(u"Expand", Win32::RegistryType::ExpandString, Utf16(u"/data/%name%"));
    EXPECT_EQ(ReadRegistryString(SuiteKey, "Expand"), "/data/%name%");
    StoreRaw(u"Zero", Win32::RegistryType::String, Utf16(std::u16string(u"/first") + u'\0' + u"/second"));
    EXPECT_EQ(ReadRegistryString(SuiteKey, "Zero"), "/first");
    StoreRaw(u"Binary", Win32::RegistryType::Binary, {'/', 'b', 'i', 'n', 0, 'x'});
    EXPECT_EQ(ReadRegistryString(SuiteKey, "Binary"), "/bin");

    // 1022 characters and the terminator fill the buffer; one more does not fit.
    StoreRaw(u"Fits", Win32::RegistryType::String, Utf16(std::u16string(1022, u'x')));
    EXPECT_EQ(ReadRegistryString(SuiteKey, "Fits"), std::string(1022, 'x'));
    StoreRaw(u"TooLong", Win32::RegistryType::String, Utf16(std::u16string(1023, u'x')));
    EXPECT_EQ(ReadRegistryString(SuiteKey, "TooLong"), "");
}

// A base address is used as it is, followed directly by the suffix, and no port is read; without one the
// endpoint is the local machine at the port configured at this moment.
TEST(ArchiveServerEndpointAddress, UsesABaseAddressVerbatimElseTheConfiguredLocalPort) {
    ArchiveServerSetup setup;
    setup.SetAppDataPath(setup.AppDataFolder());
    setup.WritePort(8099);
    EXPECT_EQ(ArchiveServerEndpoint("http://archive.invalid:81/base", IMAGE_ENDPOINT),
              "http://archive.invalid:81/baseImageService.ImageServiceHttpSoap12Endpoint/");
    EXPECT_EQ(ArchiveServerEndpoint("", IMAGE_ENDPOINT),
              "http://localhost:8099/tarvos/services/ImageService.ImageServiceHttpSoap12Endpoint/");
    // A new port counts from the next endpoint on.
    setup.WritePort(8100);
    EXPECT_EQ(ArchiveServerEndpoint("", VOLUME_ENDPOINT),
              "http://localhost:8100/tarvos/services/VolumeService.VolumeServiceHttpSoap12Endpoint/");
}

} // namespace
