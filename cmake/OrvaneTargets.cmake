# Small helpers so that each unit's CMakeLists names only its sources and what it links.

# orvane_add_test(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <k=v...>] [XVFB])
# Builds one GoogleTest binary and registers its cases with CTest. Every test process gets its
# own HOME, XDG, registry and application-data folders under the build tree, so no test touches
# the user's or the machine's real ones.
function(orvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} OrvaneTestSupport GTest::gmock GTest::gtest_main)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  set(sanitizer_env "")
  if(ORVANE_SANITIZE)
    # Toolkit libraries (fontconfig, dbus, glib) keep caches for the life of the process.
    set(sanitizer_env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
  endif()
  file(MAKE_DIRECTORY ${home})
  set(env
    HOME=${home}
    XDG_CONFIG_HOME=${home}/config
    ORVANE_REGISTRY_USER_DIR=${home}/registry-user
    ORVANE_REGISTRY_MACHINE_DIR=${home}/registry-machine
    ORVANE_APPDATA_DIR=${home}/appdata
    ORVANE_COMMON_APPDATA_DIR=${home}/common-appdata
    ORVANE_TESTDATA=${CMAKE_SOURCE_DIR}/testdata
    ${sanitizer_env}
    ${ARG_ENVIRONMENT})
  # The environment goes on the command line through env(1): a list given as the discovered tests'
  # ENVIRONMENT property would be split into separate properties, keeping only its first entry.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${env}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 600)
endfunction()

# orvane_add_fuzz_target(<name> SOURCES <files...> LIBS <targets...>)
# A fuzz target: with a compiler that supports -fsanitize=fuzzer (clang; see scripts/fuzz.sh) a libFuzzer
# program; otherwise (g++) a program that replays the inputs named on its command line, so that the target
# still builds and runs its corpus.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
check_cxx_source_compiles("
#include <cstddef>
#include <cstdint>
extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }" ORVANE_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)

function(orvane_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ORVANE_HAVE_LIBFUZZER)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  else()
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/testsupport/CorpusReplay.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
