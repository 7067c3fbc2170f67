// The fuzz entry of the reader of the archive server's answers: the input is an answer message as it comes
// from the connection, read as the answer of getVolumeInfo (every answer class is read alike; the other
// classes are reached through the elements that the answer carries with ids and references). Built as a
// libFuzzer target where the compiler supports -fsanitize=fuzzer, else as a program that replays the files
// named on its command line.
#include "SoapBinding/SoapAnswerReader.h"
#include "SoapBinding/SoapContext.h"

#include "soapH.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarvosInterfaces::SoapContext context;
    TarvosInterfaces::SoapAnswerReader reader(context);
    _ns1__getVolumeInfoResponse answer;
    reader.Read(std::string_view(reinterpret_cast<const char*>(data), size), "ns1:getVolumeInfoResponse",
                answer);
    context.Release();
    return 0;
}
