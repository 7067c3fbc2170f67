# Small helpers so that each unit's CMakeLists names only its sources and what it links.

# orvane_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENVIRONMENT <k=v...>])
# Builds one GoogleTest binary and registers its cases with CTest. Every test process gets its
# own HOME, XDG, registry and application-data folders under the build tree, so no test touches
# the user's or the machine's real ones. Tests that draw need an X display: the test command runs
# the whole of CTest under xvfb-run when there is none.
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

# orvane_link_wx(<target> <components...>)
# Gives the target the toolkit's flags and libraries for those components (CMake 3.25's FindwxWidgets
# has no imported target); toolkit headers are system headers. The target is marked as a toolkit
# library: the link test lets only such libraries of the foundations link the toolkit.
function(orvane_link_wx target)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  target_include_directories(${target} SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} PUBLIC ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} PUBLIC ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${target} PUBLIC ${wxWidgets_LIBRARIES})
  set_property(TARGET ${target} PROPERTY ORVANE_TOOLKIT_LIBRARY TRUE)
endfunction()
