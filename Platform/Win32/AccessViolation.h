#pragma once

namespace Platform::Win32 {

// The run-time's handling of access violations (SIGSEGV) around a guarded section of work. A fault
// cannot become an exception on this platform (a signal handler may not throw), so while a section is
// guarded a fault writes one line naming the section to the standard error and then goes to the
// handling that was in place before the section (by default the program ends with a core dump).
// Sections nest: the first install keeps the previous handling, the last remove puts it back. The
// handling is process-wide: a fault on any thread inside a guarded time is reported this way.

// `section` is a short text such as "3D rendering" (cut at 127 bytes); it names the outermost section.
void InstallAccessViolationHandler(const char* section);
// Ignored when no section is guarded.
void RemoveAccessViolationHandler();
// Whether a section is guarded right now.
bool IsAccessViolationHandlerInstalled();

} // namespace Platform::Win32
