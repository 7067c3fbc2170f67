# Generates the archive server's SOAP binding from the interface header with soapcpp2, quietly (it reports a
# page per service): its report is shown only when it fails.
#   cmake -DSOAPCPP2=<program> -DHEADER=<interface header> -DOUTPUT_DIR=<folder> [-DWITHOUT_SCHEMAS=ON]
#         -P GenerateBinding.cmake
# The one list of soapcpp2's options, shared by the build and by the dry run with which CMake learns the names
# of the files it writes:
#   -1        SOAP 1.1 envelopes for every binding (the SOAP 1.2 bindings differ only in prefix and endpoint)
#   -C -L     the client side only, without the library variants of the call stubs
#   -x        no sample messages
#   -c++17    code for the language level of the tree
#   -f100     serializers in files of 100 definitions, so that no single file takes minutes to compile
#   -w        (dry run only) no WSDL and schema files
set(options -1 -C -L -x -c++17 -f100)
if(WITHOUT_SCHEMAS)
  list(APPEND options -w)
endif()
file(MAKE_DIRECTORY ${OUTPUT_DIR})
execute_process(
  COMMAND ${SOAPCPP2} ${options} -d ${OUTPUT_DIR} ${HEADER}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "soapcpp2 failed on ${HEADER}:\n${report}")
endif()
