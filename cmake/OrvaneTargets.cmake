# Small helpers so that each unit's CMakeLists names only its sources and what it links.

# orvane_write_test_resources()
# The resources CTest shares out among the tests that ask for them, written for this machine and used by
# every ctest run of the build (CTEST_RESOURCE_SPEC_FILE): "programs", the whole programs that may run at
# once, one for each 2 GiB of memory (a program test peaks at 1.3 GB under AddressSanitizer, its share of
# "memory" below, which bounds them with the other large tests); "memory", the machine's memory in quarters of a GiB, 4 GiB left to the tests that ask
# for none and to the build that runs beside them. Called once, in the top directory.
function(orvane_write_test_resources)
  cmake_host_system_information(RESULT memory QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR programs "${memory} / 2048")
  if(programs LESS 1)
    set(programs 1)
  endif()
  math(EXPR quarters "(${memory} - 4096) / 256")
  if(quarters LESS 8)
    set(quarters 8)
  endif()
  set(file ${CMAKE_BINARY_DIR}/test-resources.json)
  file(CONFIGURE OUTPUT ${file} CONTENT
"{\"version\": {\"major\": 1, \"minor\": 0},
 \"local\": [{\"programs\": [{\"id\": \"0\", \"slots\": ${programs}}],
             \"memory\": [{\"id\": \"0\", \"slots\": ${quarters}}]}]}
")
  set(CTEST_RESOURCE_SPEC_FILE ${file} PARENT_SCOPE)
endfunction()

# orvane_read_table(<file> <variable>)
# Sets the variable to the lines of the table cmake/<file> that start with a digit, or to none when the
# table was read already in this configuration: each table is read once, its lines kept where the
# caller puts them. A change of the table configures the build again.
function(orvane_read_table file variable)
  get_property(read GLOBAL PROPERTY ORVANE_TABLE_READ_${file})
  set(lines "")
  if(NOT read)
    set_property(GLOBAL PROPERTY ORVANE_TABLE_READ_${file} TRUE)
    set(table ${PROJECT_SOURCE_DIR}/cmake/${file})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines REGEX "^[0-9]")
  endif()
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

# The seconds each test case took in the sanitized build, from cmake/TestCosts.txt: CTest starts the
# longest cases first (their COST), so that a run ends on many short cases instead of a long one
# started last. A fresh clone has no times of its own, and CTest keeps none where a cost is given.
# Each test binary's lines are kept under its name.
function(orvane_read_test_costs)
  orvane_read_table(TestCosts.txt lines)
  foreach(line IN LISTS lines)
    # "<seconds> <binary>" gives every case of the binary a cost, "<seconds> <binary> <case>" one case.
    if(line MATCHES "^([0-9.]+) ([^ ]+) ([^ ]+)$")
      set_property(GLOBAL APPEND PROPERTY ORVANE_TEST_COSTS_${CMAKE_MATCH_2}
                   "set_tests_properties([==[${CMAKE_MATCH_3}]==] PROPERTIES COST ${CMAKE_MATCH_1})")
    elseif(line MATCHES "^([0-9.]+) ([^ ]+)$")
      set_property(GLOBAL PROPERTY ORVANE_TEST_COST_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# The memory the cases of each window test binary take under AddressSanitizer (MiB, their largest peak),
# from cmake/TestMemory.txt (scripts/update-test-memory.py), kept under each binary's name.
function(orvane_read_test_memory)
  orvane_read_table(TestMemory.txt lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+) ([^ ]+)$")
      set_property(GLOBAL PROPERTY ORVANE_TEST_MEMORY_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# orvane_test_memory_share(<name> <variable> [PROGRAM])
# Sets the variable to the resource groups of a test of <name> that holds much memory (see
# orvane_add_test): with PROGRAM, one of the places for whole programs and 1.5 GB under the sanitizers
# (0.75 GB otherwise); without, what its cases were measured to take under AddressSanitizer
# (cmake/TestMemory.txt), a fifth more for the variations of a run, or 1.25 GB when not measured
# (0.5 GB in a build without the sanitizers).
function(orvane_test_memory_share name variable)
  cmake_parse_arguments(ARG "PROGRAM" "" "" ${ARGN})
  if(ORVANE_SANITIZE OR ORVANE_TSAN)
    set(quarters 5)
    set(program_quarters 6)
  else()
    set(quarters 2)
    set(program_quarters 3)
  endif()
  if(ARG_PROGRAM)
    set(${variable} "programs:1,memory:${program_quarters}" PARENT_SCOPE)
    return()
  endif()
  if(ORVANE_SANITIZE)
    orvane_read_test_memory()
    get_property(peak GLOBAL PROPERTY ORVANE_TEST_MEMORY_${name})
    if(peak)
      math(EXPR quarters "(${peak} * 6 / 5 + 255) / 256")
    endif()
  endif()
  set(${variable} "memory:${quarters}" PARENT_SCOPE)
endfunction()

# orvane_test_environment(<name> <variable> [<k=v>...])
# Sets the variable to the environment the test processes of <name> run in, the variables given last:
# a HOME, XDG configuration, registry hives and application-data folders of their own under the build
# tree (no test touches the user's or the machine's real ones), the fixtures' folder and the
# sanitizers' settings.
function(orvane_test_environment name variable)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  set(sanitizer_env "")
  if(ORVANE_SANITIZE)
    # Toolkit libraries (fontconfig, dbus, glib) keep caches for the life of the process. The table of
    # suppressions used is not printed at each exit: a test that reads a program's standard error reads
    # the program's own words only.
    set(sanitizer_env "LSAN_OPTIONS=suppressions='${CMAKE_SOURCE_DIR}/scripts/lsan.supp':print_suppressions=0")
  endif()
  file(MAKE_DIRECTORY ${home})
  set(${variable}
    HOME=${home}
    XDG_CONFIG_HOME=${home}/config
    ORVANE_REGISTRY_USER_DIR=${home}/registry-user
    ORVANE_REGISTRY_MACHINE_DIR=${home}/registry-machine
    ORVANE_APPDATA_DIR=${home}/appdata
    ORVANE_COMMON_APPDATA_DIR=${home}/common-appdata
    ORVANE_TESTDATA=${CMAKE_SOURCE_DIR}/testdata
    ${sanitizer_env}
    ${ARGN}
    PARENT_SCOPE)
endfunction()

# orvane_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENVIRONMENT <k=v...>] [PROCESSORS <n>]
#                 [CHILD_CASES <patterns...>] [PROGRAM])
# Builds one GoogleTest binary and registers its cases with CTest. Every test process gets its
# own HOME, XDG, registry and application-data folders under the build tree, so no test touches
# the user's or the machine's real ones. Tests that draw need an X display: the test command runs
# the whole of CTest under xvfb-run when there is none. PROCESSORS is what one case takes of the
# parallel run's slots, so that a run of many heavy cases at once does not starve each of them past its
# timeout. CHILD_CASES
# (GoogleTest filter patterns) are the cases that another case of the binary runs in a process of its
# own: CTest does not run them alone, where they have nothing to do. PROGRAM marks a binary each of
# whose cases starts the real viewer with an X server of its own: a case takes two slots (the three
# processes take one and a half cores on average under the sanitizers) and one of the places for whole
# programs that the machine's memory allows (orvane_write_test_resources), so that CTest starts no more
# of them at once than fit (the viewer alone holds over a gigabyte under AddressSanitizer). A case with
# an X server of its own (ORVANE_PRIVATE_X_SERVER=1 among its ENVIRONMENT) holds the toolkit, the
# rendering library and often a whole viewer in its process: 0.3 to 1.3 GB under AddressSanitizer, as
# its binary's cases were measured (orvane_read_test_memory), 1.25 GB for a binary not measured; it
# takes that much of the "memory" resource, so that a run that starts the heaviest cases first does not
# start more of them than the memory takes (the kernel killed one such case now and then).
function(orvane_add_test name)
  cmake_parse_arguments(ARG "PROGRAM" "PROCESSORS" "SOURCES;LIBS;ENVIRONMENT;CHILD_CASES" ${ARGN})
  set(resources "")
  if(ARG_PROGRAM)
    set(ARG_PROCESSORS 2)
    orvane_test_memory_share(${name} groups PROGRAM)
    set(resources RESOURCE_GROUPS "${groups}")
  elseif("ORVANE_PRIVATE_X_SERVER=1" IN_LIST ARG_ENVIRONMENT)
    orvane_test_memory_share(${name} groups)
    set(resources RESOURCE_GROUPS "${groups}")
  endif()
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} OrvaneTestSupport GTest::gmock GTest::gtest_main)
  if(ORVANE_SANITIZE OR ORVANE_TSAN)
    # The tests' own sources are not optimised in the sanitizer builds: instrumented at -O0 they compile
    # in half the time of -O1, and every check of the sanitizers stays; the libraries they test keep -Og.
    target_compile_options(${name} PRIVATE -O0)
  endif()
  orvane_test_environment(${name} env ${ARG_ENVIRONMENT})
  # The environment goes on the command line through env(1): a list given as the discovered tests'
  # ENVIRONMENT property would be split into separate properties, keeping only its first entry.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${env}")
  set(filter "")
  if(ARG_CHILD_CASES)
    list(JOIN ARG_CHILD_CASES ":" children)
    set(filter TEST_FILTER "-${children}")
  endif()
  # Labelled with the binary's name, so that one binary's cases can be run alone (ctest -L). A case is
  # named as GoogleTest names it (its parameter's name or number, not the value printed):
  # CTest keeps the times it measured under names without blanks only, and starts the longest cases
  # first by them.
  orvane_read_test_costs()
  get_property(cost GLOBAL PROPERTY ORVANE_TEST_COST_${name})
  if(NOT cost)
    set(cost 0.5)
  endif()
  gtest_discover_tests(${name}
    ${filter}
    NO_PRETTY_TYPES NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 600 LABELS ${name} PROCESSORS ${ARG_PROCESSORS} COST ${cost} ${resources})
  # The cases' own costs, set once CTest has read the cases the binary listed (the file above is read
  # before it, in the order the files were added); a case no longer there is passed over.
  get_property(costs GLOBAL PROPERTY ORVANE_TEST_COSTS_${name})
  if(costs)
    list(JOIN costs "\n" text)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}-costs.cmake CONTENT "${text}\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}-costs.cmake)
  endif()
endfunction()

# orvane_test_runs(<test> <programs...>)
# The test binary runs the programs: building it builds them too, before it is linked, while its own
# sources compile beside them (a target dependency would hold them back until the programs are linked,
# the last of the whole build for the viewer).
function(orvane_test_runs test)
  foreach(program IN LISTS ARGN)
    set_property(TARGET ${test} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${program}>)
  endforeach()
endfunction()

# orvane_add_fuzz_target(<name> SOURCES <files...> LIBS <targets...> [CORPUS <folder>])
# One fuzz entry (LLVMFuzzerTestOneInput). With a compiler that supports -fsanitize=fuzzer (clang; see
# scripts/fuzz.sh) it is a libFuzzer program; otherwise (g++) a program that replays the inputs named on
# its command line, so the target still builds and runs its corpus. Given a CORPUS folder of crafted
# inputs, the replaying program runs them as a test.
function(orvane_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT DEFINED ORVANE_HAVE_LIBFUZZER)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
    check_cxx_source_compiles("
#include <cstddef>
#include <cstdint>
extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }" ORVANE_HAVE_LIBFUZZER)
    unset(CMAKE_REQUIRED_FLAGS)
  endif()
  if(ORVANE_HAVE_LIBFUZZER)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  else()
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/testsupport/CorpusReplay.cpp)
    if(ARG_CORPUS AND ORVANE_BUILD_TESTS)
      file(GLOB corpus CONFIGURE_DEPENDS ${ARG_CORPUS}/*)
      list(SORT corpus)
      add_test(NAME ${name}Corpus COMMAND ${name} ${corpus})
      set_tests_properties(${name}Corpus PROPERTIES LABELS ${name} TIMEOUT 600)
      if(ORVANE_SANITIZE)
        # The toolkits' known leaks, as for every other test, also when CTest runs without the test
        # command's environment.
        set_tests_properties(${name}Corpus PROPERTIES
          ENVIRONMENT "LSAN_OPTIONS=suppressions='${CMAKE_SOURCE_DIR}/scripts/lsan.supp':print_suppressions=0")
      endif()
    endif()
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # The work folder of a target's own (FuzzWorkFolder.h).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport)
endfunction()

# orvane_link_wx(<target> <components...>)
# Gives the target the toolkit's flags and libraries for those components (CMake 3.25's FindwxWidgets
# has no imported target); toolkit headers are system headers. The target is marked as a toolkit
# library: the link test lets only such libraries of the foundations link the toolkit.
function(orvane_link_wx target)
  # The toolkit's answers for a set of components are asked of wx-config once: each search runs it
  # about ten times, some ten seconds of every configuration over the two dozen toolkit libraries.
  string(REPLACE ";" "_" set "${ARGN}")
  set(parts INCLUDE_DIRS DEFINITIONS CXX_FLAGS LIBRARIES)
  get_property(known GLOBAL PROPERTY ORVANE_WX_${set}_KNOWN)
  if(NOT known)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
    foreach(part IN LISTS parts)
      set_property(GLOBAL PROPERTY ORVANE_WX_${set}_${part} "${wxWidgets_${part}}")
    endforeach()
    set_property(GLOBAL PROPERTY ORVANE_WX_${set}_KNOWN TRUE)
  endif()
  foreach(part IN LISTS parts)
    get_property(wx_${part} GLOBAL PROPERTY ORVANE_WX_${set}_${part})
  endforeach()
  target_include_directories(${target} SYSTEM PUBLIC ${wx_INCLUDE_DIRS})
  target_compile_definitions(${target} PUBLIC ${wx_DEFINITIONS})
  target_compile_options(${target} PUBLIC ${wx_CXX_FLAGS})
  target_link_libraries(${target} PUBLIC ${wx_LIBRARIES})
  set_property(TARGET ${target} PROPERTY ORVANE_TOOLKIT_LIBRARY TRUE)
endfunction()

# orvane_all_targets(<variable> [TYPES <regex>])
# Sets the variable to every target the build defines, in every folder (with TYPES, those whose TYPE
# matches). Called after every folder was added.
function(orvane_all_targets variable)
  cmake_parse_arguments(ARG "" "TYPES" "" ${ARGN})
  set(all "")
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT ARG_TYPES OR type MATCHES "${ARG_TYPES}")
        list(APPEND all ${target})
      endif()
    endforeach()
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
  endwhile()
  set(${variable} ${all} PARENT_SCOPE)
endfunction()

# orvane_list_programs(<file>)
# Writes the path of every executable of the build, one a line, into <file> at generate time, for
# the tests that judge all our programs at once (such as their linkage). Called once, after every
# folder was added.
function(orvane_list_programs file)
  set(programs "")
  orvane_all_targets(targets TYPES "^EXECUTABLE$")
  foreach(target IN LISTS targets)
    # Programs left out of the default build (the link probes) are never built.
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(NOT excluded)
      string(APPEND programs "$<TARGET_FILE:${target}>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${programs}")
endfunction()

# orvane_source_path(<target> <source> <variable>)
# Sets the variable to the full path of one of the target's sources as CMake finds a relative one: in the
# target's source folder, else in its build folder (a generator expression stays as it is).
function(orvane_source_path target source variable)
  set(path "${source}")
  if(NOT source MATCHES "^\\$<" AND NOT IS_ABSOLUTE "${source}")
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(binary ${target} BINARY_DIR)
    if(EXISTS "${folder}/${source}")
      set(path "${folder}/${source}")
    else()
      set(path "${binary}/${source}")
    endif()
  endif()
  cmake_path(NORMAL_PATH path)
  set(${variable} "${path}" PARENT_SCOPE)
endfunction()

# orvane_leave_out_unlinked_sources(<table>)
# Takes out of the build's static and object libraries the sources that the table lists, one a line,
# relative to the source tree ("$build/" before those the build generates): those none of the test
# programs of the ThreadSanitizer build links (scripts/update-tsan-unlinked-sources.py writes the table
# from that build's link maps). A test program links only the members of a static library that it
# needs, so its code is the same without them, and a fifth of that build's compiles is saved. A library
# whose sources are all listed keeps them. Called once, after every folder was added.
function(orvane_leave_out_unlinked_sources table)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines REGEX "^[^#]")
  set(unlinked "")
  foreach(line IN LISTS lines)
    string(REPLACE "$build/" "${CMAKE_BINARY_DIR}/" line "${line}")
    if(NOT IS_ABSOLUTE "${line}")
      set(line "${CMAKE_SOURCE_DIR}/${line}")
    endif()
    list(APPEND unlinked "${line}")
  endforeach()
  orvane_all_targets(targets TYPES "^(STATIC|OBJECT)_LIBRARY$")
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    set(kept "")
    set(left 0)
    foreach(source IN LISTS sources)
      orvane_source_path(${target} "${source}" path)
      if(path IN_LIST unlinked)
        math(EXPR left "${left} + 1")
      else()
        list(APPEND kept "${source}")
      endif()
    endforeach()
    if(left GREATER 0 AND kept)
      set_property(TARGET ${target} PROPERTY SOURCES ${kept})
    endif()
  endforeach()
endfunction()

# orvane_embed_file_version(<target> [VERSION <major.minor.build.revision>])
# Links into the program the file version it carries inside, as a Windows binary carries its version
# resource: an ELF note (owner "Orvane", type 1, the version's two 32-bit words) that the version reader
# of Platform/Win32 (FileVersionInfo.h) finds again in the file, or in any copy of it. The version is the
# project's unless given.
function(orvane_embed_file_version target)
  cmake_parse_arguments(ARG "" "VERSION" "" ${ARGN})
  if(NOT ARG_VERSION)
    set(ARG_VERSION ${ORVANE_FILE_VERSION})
  endif()
  string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$" matched "${ARG_VERSION}")
  if(NOT matched)
    message(FATAL_ERROR "orvane_embed_file_version(${target}): a version of four numbers is needed, not '${ARG_VERSION}'")
  endif()
  foreach(part 1 2 3 4)
    if(CMAKE_MATCH_${part} GREATER 65535)
      message(FATAL_ERROR "orvane_embed_file_version(${target}): '${ARG_VERSION}' has a part above 65535")
    endif()
  endforeach()
  math(EXPR most "(${CMAKE_MATCH_1} << 16) | ${CMAKE_MATCH_2}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR least "(${CMAKE_MATCH_3} << 16) | ${CMAKE_MATCH_4}" OUTPUT_FORMAT HEXADECIMAL)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}-file-version.c)
  file(CONFIGURE OUTPUT ${source} CONTENT
"/* Made by CMake: the file version ${ARG_VERSION} that ${target} carries inside. */
__asm__(\".pushsection .note.orvane.version,\\\"a\\\",@note\\n\"
        \".balign 4\\n\"
        \".long 7\\n\"
        \".long 8\\n\"
        \".long 1\\n\"
        \".asciz \\\"Orvane\\\"\\n\"
        \".balign 4\\n\"
        \".long ${most}\\n\"
        \".long ${least}\\n\"
        \".popsection\\n\");
" @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()

# orvane_precompile_common_headers()
# Compiles the standard library's most used headers (with the toolkit's window header for the targets
# that use the toolkit, GoogleTest's for the tests) once for each kind of target, and lets every target
# of that kind read them precompiled: about half of each sanitized unit's compile time was spent parsing
# headers, the same ones in nearly all of them. A kind is what GCC requires a precompiled header to share
# with the unit reading it: position-independent code or executable, the optimisation level (one that
# GCC takes although it differs, such as -O3 for -Og, makes it crash), the toolkit's and the threads'
# macros, the test framework. GCC reads the header's text instead when a unit's flags do not match
# (-Winvalid-pch says so): the unit is slower, never wrong. A source with options of its own (-O0,
# -fno-math-errno) reads the headers as text, a C source not at all. Called once, after every folder
# was added.
function(orvane_precompile_common_headers)
  set(common <algorithm> <array> <atomic> <cmath> <condition_variable> <cstring> <fstream> <functional>
             <iomanip> <iostream> <list> <map> <memory> <mutex> <optional> <set> <sstream> <string>
             <thread> <tuple> <unordered_map> <variant> <vector>)
  orvane_all_targets(targets TYPES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
  set(hosts "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    set(cxx FALSE)
    foreach(source IN LISTS sources)
      # A source's properties are found by its path from the folder that calls, not the target's.
      orvane_source_path(${target} "${source}" path)
      if(source MATCHES "\\.(cpp|cc|cxx)$")
        set(cxx TRUE)
        get_source_file_property(options "${path}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
        if(options)
          set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
                                      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
      elseif(source MATCHES "\\.c$")
        # The headers are precompiled for C++ only (a program's file version is a C unit).
        set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    if(NOT cxx)
      continue()
    endif()
    # What the target's compiles are given: its own definitions and options and those its libraries pass
    # on, followed through the libraries they pass on in turn.
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    get_target_property(options ${target} COMPILE_OPTIONS)
    set(given "${definitions};${options}")
    get_target_property(pending ${target} LINK_LIBRARIES)
    set(seen "")
    while(pending)
      list(POP_FRONT pending item)
      if(NOT TARGET "${item}" OR item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${item})
      get_target_property(definitions ${item} INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(options ${item} INTERFACE_COMPILE_OPTIONS)
      string(APPEND given ";${definitions};${options}")
      get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND pending ${next})
      endif()
    endwhile()
    set(kind "")
    if(type STREQUAL "EXECUTABLE")
      string(APPEND kind "_program")
    endif()
    # Its own optimisation level, as the target gives it.
    set(levels "")
    foreach(entry IN LISTS given)
      if(entry MATCHES "(^|:)-O([0-9a-z]*)>*$")
        list(APPEND levels "${entry}")
        string(APPEND kind "_O${CMAKE_MATCH_2}")
      endif()
    endforeach()
    if(given MATCHES "__WXGTK__")
      string(APPEND kind "_toolkit")
    elseif(given MATCHES "-pthread")
      string(APPEND kind "_threads")
    endif()
    if("GTest::gtest" IN_LIST seen OR "GTest::GTest" IN_LIST seen)
      string(APPEND kind "_tests")
    endif()
    set(host OrvanePrecompiled${kind})
    if(NOT host IN_LIST hosts)
      list(APPEND hosts ${host})
      set(source ${CMAKE_BINARY_DIR}/precompiled/${host}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "// The unit that carries the precompiled headers of its kind.\n")
      add_library(${host} OBJECT ${source})
      set(headers ${common})
      if(kind MATCHES "_program")
        # As an executable's units are compiled.
        set_target_properties(${host} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${host} PRIVATE -fPIE)
      endif()
      if(levels)
        target_compile_options(${host} PRIVATE ${levels})
      endif()
      if(kind MATCHES "_toolkit")
        orvane_link_wx(${host} core base)
        set_property(TARGET ${host} PROPERTY ORVANE_TOOLKIT_LIBRARY FALSE)
        list(APPEND headers <wx/window.h>)
      elseif(kind MATCHES "_threads")
        target_compile_options(${host} PRIVATE -pthread)
      endif()
      if(kind MATCHES "_tests")
        target_link_libraries(${host} PRIVATE GTest::gtest)
        list(APPEND headers <gtest/gtest.h>)
      endif()
      target_precompile_headers(${host} PRIVATE ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()

# orvane_list_sources_with_own_options(<file>)
# Writes into <file> the C and C++ sources that carry compile options of their own, one full path a line:
# each source with options given to it alone, and one source of each target with options of its own
# beyond those the top folder gives every target. Options every compiler of the build takes alike are
# left out: an optimisation level, the sanitizers (whose builds choose them by compiler), -pthread. A
# source listed is compiled by the other compiler too (scripts/check-compiler-options.sh), so that an
# option only one of them has is given only to that one. Called once, after every folder was added.
function(orvane_list_sources_with_own_options file)
  get_property(common DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  set(neutral "(^|:)(-O[0-9a-z]*|-f(no-)?sanitize[^>]*|-pthread)>*$")
  set(listed "")
  orvane_all_targets(targets TYPES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
  foreach(target IN LISTS targets)
    get_target_property(options ${target} COMPILE_OPTIONS)
    set(own FALSE)
    if(options)
      foreach(option IN LISTS options)
        if(NOT option IN_LIST common AND NOT option MATCHES "${neutral}")
          set(own TRUE)
        endif()
      endforeach()
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(c|cc|cpp|cxx)$")
        continue()
      endif()
      orvane_source_path(${target} "${source}" path)
      set(special ${own})
      foreach(property COMPILE_OPTIONS COMPILE_FLAGS)
        get_source_file_property(given "${path}" TARGET_DIRECTORY ${target} ${property})
        if(given)
          if(property STREQUAL "COMPILE_FLAGS")
            separate_arguments(given UNIX_COMMAND "${given}")
          endif()
          foreach(option IN LISTS given)
            if(NOT option MATCHES "${neutral}")
              set(special TRUE)
            endif()
          endforeach()
        endif()
      endforeach()
      if(special AND NOT path IN_LIST listed)
        list(APPEND listed "${path}")
        # The target's own options are checked once, with its first source.
        set(own FALSE)
      endif()
    endforeach()
  endforeach()
  list(JOIN listed "\n" text)
  file(WRITE ${file}.new "${text}\n")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()
