# quimbel_add_test(NAME SOURCES ... LIBRARIES ... [LABELS ...]): one Qt Test
# program, one CTest test. LABELS default to QUIMBEL_TEST_LABELS, which
# tests/CMakeLists.txt sets to "unit" and a folder may set for its own tests.
function(quimbel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    set(ARG_LABELS ${QUIMBEL_TEST_LABELS})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  # Tests need no display.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${ARG_LABELS}")
endfunction()
