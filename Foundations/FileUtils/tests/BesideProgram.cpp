// Loaded by the tests from the test program's own folder only.
extern "C" int OrvaneBesideProgramAnswer() {
    return 42;
}
