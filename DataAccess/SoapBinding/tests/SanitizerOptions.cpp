// Gives AddressSanitizer the suppressions of the SOAP run time's own overlapping copies (scripts/asan.supp),
// whatever else ASAN_OPTIONS sets.
extern "C" const char* __asan_default_options() {
    return "suppressions='" ORVANE_ASAN_SUPPRESSIONS "'";
}
