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

// Absent, and emptied even when it already reads as null: the IsNull of an item looks at its key
// value alone, and the item's other values would outlive a failed read.
template <typename T> void MakeEmpty(T& value) {
    MakeNull(value, 0);
    MarkModified(value, false, 0);
}

// Null and not modified: nothing to write, not even an empty element.
template <typename T> bool IsAbsent(const T& value) {
    return value.IsNull() && !IsMarkedModified(value, 0);
}

// What a read answers, with a value that failed to read left absent (or, for an item, empty).
template <typename T> bool KeepIfRead(T& value, bool read) {
    if (!read) {
        MakeAbsent(value);
    }
    return read;
}
template <typename T> bool KeepItemIfRead(T& item, bool read) {
    if (!read) {
        MakeEmpty(item);
    }
    return read;
}

} // namespace TypedValueState
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
