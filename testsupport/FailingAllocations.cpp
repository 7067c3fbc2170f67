// Linked into a test binary that makes allocations fail on purpose (a volume larger than any machine's
// address space): under the sanitizers such a request then fails as it does in a plain build, with a
// null from new (std::nothrow) and std::bad_alloc from new, instead of ending the program. The
// sanitizer options of the environment (ASAN_OPTIONS, TSAN_OPTIONS) still apply on top.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}

extern "C" const char* __tsan_default_options() {
    return "allocator_may_return_null=1";
}
