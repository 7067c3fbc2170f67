// The fuzz entry of the print templates the film composer reads: the input is the template's text. The
// document read from it is written again; what is written must read back as XML, and settle: read and
// written once more, it gives the same text. Text frames take the system font, so the toolkit is
// brought up once, on an X server of the target's own when there is no display.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Printing/CompositionSerializer.h"
#include "PrivateXServer.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace {

using Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument;

void BringUpToolkit() {
    static std::unique_ptr<OrvaneTest::PrivateXServer> server;
    static std::unique_ptr<wxInitializer> toolkit;
    if (toolkit != nullptr)
        return;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::string failure;
        server = OrvaneTest::PrivateXServer::Start(640, 480, failure);
        if (server == nullptr) {
            std::fprintf(stderr, "no X server for the toolkit: %s\n", failure.c_str());
            std::abort();
        }
        setenv("DISPLAY", server->Display().c_str(), 1);
    }
    static char name[] = "FcTemplateFuzzTarget";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    wxApp::SetInstance(new wxApp);
    toolkit = std::make_unique<wxInitializer>(count, arguments);
    if (!toolkit->IsOk())
        std::abort();
    wxLog::EnableLogging(false);
}

std::string Written(const VantelTiXmlDocument& document) {
    FcLib::ParameterRoot root(&document, nullptr);
    FcLib::CompositionSerializer writer(false);
    root.Accept(writer);
    return writer.PrintedText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BringUpToolkit();
    VantelTiXmlDocument input;
    if (!input.ParseText(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    const std::string first = Written(input);
    VantelTiXmlDocument again;
    if (!again.ParseText(first))
        std::abort();
    const std::string second = Written(again);
    VantelTiXmlDocument settled;
    if (!settled.ParseText(second) || Written(settled) != second)
        std::abort();
    return 0;
}
