#pragma once

#include <exception>
#include <utility>

namespace DicomVendor {

// Keeps the fault of an export where the library keeps its other failures. Each library has its
// own: the network library writes it to its log, the access library reports through its results.
void RecordExportFault(const char* exportName, const char* what) noexcept;

// The one body of every export: `return Guarded(__func__, failure, [&]() -> Result { ... });`.
// The toolkit throws on some damaged input (a malformed text in a directory record), and an
// allocation may fail; nothing thrown below may leave a C function, where it would end the caller's
// process. It ends here as the export's failure answer, recorded like the library's other failures.
template <typename Body>
auto Guarded(const char* exportName, decltype(std::declval<Body&>()()) failure, Body&& body) noexcept
    -> decltype(std::declval<Body&>()()) {
    try {
        return body();
    } catch (const std::exception& fault) {
        RecordExportFault(exportName, fault.what());
    } catch (...) {
        RecordExportFault(exportName, "an exception of no standard type");
    }
    return failure;
}

// Throws, as the toolkit call after it would on damaged input, when the process's environment arms
// the point (DicomVendor/LibraryFault.h): how the tests make a toolkit call of each kind of export
// fail. Does nothing else.
void FaultPoint(const char* point);

} // namespace DicomVendor
