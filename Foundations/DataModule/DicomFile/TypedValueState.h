#pragma once

// The null and modified state of the value types the file adapter moves, whatever each type calls
// them: typed values have SetNull and a modified flag, lists and composite items are emptied with
// Clear, person names and byte buffers call their modified flag "present", a byte buffer becomes
// null through Reset, and a few items have no modified flag at all.

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace TypedValueState {

template <typename T> auto MakeNull(T& value, int) -> decltype(value.SetNull(), void()) {
    value.SetNull();
}
template <typename T> auto MakeNull(T& value, long) -> decltype(value.Clear(), void()) {
    value.Clear();
}
template <typename T> auto MakeNull(T& value, ...) -> decltype(value.Reset(), void()) {
    value.Reset();
}

template <typename T>
auto MarkModified(T& value, bool modified, int) -> decltype(value.SetModified(modified), void()) {
    value.SetModified(modified);
}
template <typename T>
auto MarkModified(T& value, bool modified, long) -> decltype(value.SetPresent(modified), void()) {
    value.SetPresent(modified);
}
template <typename T> void MarkModified(T&, bool, ...) {}

template <typename T> auto IsMarkedModified(const T& value, int) -> decltype(bool(value.IsModified())) {
    return value.IsModified();
}
template <typename T> auto IsMarkedModified(const T& value, long) -> decltype(bool(value.IsPresent())) {
    return value.IsPresent();
}
template <typename T> bool IsMarkedModified(const T&, ...) {
    return false;
}

// Empty and not modified: what a value read from a file without the element is.
template <typename T> void MakeAbsent(T& value) {
    if (!value.IsNull()) {
        MakeNull(value, 0);
    }
    MarkModified(value, false, 0);
}

} // namespace TypedValueState
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
