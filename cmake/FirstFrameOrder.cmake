# The code the game runs up to its settled first frame, laid out together at the front of the
# program's text. Linux maps a program's pages in 64 KiB runs around each page it touches, so
# start-up code spread over the whole text brings all of it into memory; together, it brings one
# run. The functions are listed in cmake/first_frame_functions.txt (bench/first_frame_functions.sh
# writes it from a profile); a listed function the program no longer has is passed over, and an
# unlisted one is only placed with the rest. GNU ld on Linux only: the order is the linker's own
# default script with the list put first into its text section.

option(QUIMBEL_ORDER_FIRST_FRAME "Place the game's start-up code together (GNU ld on Linux)" ON)
set(QUIMBEL_FIRST_FRAME_FUNCTIONS ${CMAKE_CURRENT_LIST_DIR}/first_frame_functions.txt)

# The compiler's and linker's flags of the program's link, as the build gives them.
function(quimbel_program_link_flags result)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND
    "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

# Whether this build orders the program's text: on Linux, where the program is linked by GNU ld
# (gold, lld and others take other scripts and leave the order as it is).
function(quimbel_first_frame_order_supported result)
  set(supported OFF)
  if(QUIMBEL_ORDER_FIRST_FRAME AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
     AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    quimbel_program_link_flags(flags)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Wl,--version
                    OUTPUT_VARIABLE version ERROR_QUIET)
    if(version MATCHES "^GNU ld ")
      set(supported ON)
    else()
      message(STATUS "The program is not linked by GNU ld: its start-up code keeps the link's order")
    endif()
  endif()
  set(${result} ${supported} PARENT_SCOPE)
endfunction()

# The linker's default script for the program's link, with the listed functions first in .text.
function(quimbel_write_first_frame_script script)
  set(probe_dir ${CMAKE_BINARY_DIR}/first_frame_order)
  file(MAKE_DIRECTORY ${probe_dir})
  file(WRITE ${probe_dir}/probe.cpp "int main() { return 0; }\n")
  quimbel_program_link_flags(flags)
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${probe_dir}/probe.cpp -o ${probe_dir}/probe -Wl,--verbose
    OUTPUT_VARIABLE verbose ERROR_QUIET RESULT_VARIABLE failed)
  # The script stands between two lines of "=" in what the linker prints.
  string(FIND "${verbose}" "\n==================================================" first)
  string(FIND "${verbose}" "\n==================================================" last REVERSE)
  if(failed OR first EQUAL -1 OR last LESS_EQUAL first)
    message(WARNING "The linker printed no default script: the game's start-up code is not "
                    "placed together (-DQUIMBEL_ORDER_FIRST_FRAME=OFF silences this)")
    file(REMOVE ${script})
    return()
  endif()
  math(EXPR start "${first} + 52")
  math(EXPR length "${last} - ${start}")
  string(SUBSTRING "${verbose}" ${start} ${length} default_script)
  # Where the text section's input begins: its first line, the unlikely-run code.
  set(anchor "    *(.text.unlikely .text.*_unlikely .text.unlikely.*)")
  string(FIND "${default_script}" "${anchor}" at)
  if(at EQUAL -1)
    message(WARNING "The linker's default script has no text section as expected: the game's "
                    "start-up code is not placed together")
    file(REMOVE ${script})
    return()
  endif()

  # First the start: the C runtime's entry, the static initialisers and main; then the list.
  set(placed "    /* The game's start-up code, together (cmake/FirstFrameOrder.cmake). */\n")
  string(APPEND placed "    *crt1.o(.text .text.*)\n    *crti.o(.text .text.*)\n")
  string(APPEND placed "    *crtbegin*.o(.text .text.*)\n    *(.text.startup .text.startup.*)\n")
  file(STRINGS ${QUIMBEL_FIRST_FRAME_FUNCTIONS} functions REGEX "^[^#]")
  foreach(function IN LISTS functions)
    string(APPEND placed "    *(.text.${function})\n")
  endforeach()
  string(SUBSTRING "${default_script}" 0 ${at} before)
  string(SUBSTRING "${default_script}" ${at} -1 after)
  # Written only when it changes, so that a new configure does not relink the game.
  set(content "${before}${placed}${after}")
  set(previous "")
  if(EXISTS ${script})
    file(READ ${script} previous)
  endif()
  if(NOT content STREQUAL previous)
    file(WRITE ${script} "${content}")
  endif()
endfunction()

# Orders target's text; the code linked into it must be compiled with -ffunction-sections, so
# that each function is a section of its own the script can place.
function(quimbel_order_first_frame target)
  set(script ${CMAKE_BINARY_DIR}/first_frame_order/first_frame.ld)
  quimbel_write_first_frame_script(${script})
  if(EXISTS ${script})
    target_link_options(${target} PRIVATE "-Wl,-T,${script}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUIMBEL_FIRST_FRAME_FUNCTIONS})
  endif()
endfunction()
