# The icon's sizes: all of them go into the icon theme (the install rules), the
# ones a window frame, task bar or window switcher shows into the window
# library, with the header that tells the window which sizes it has.
set(QUIMBEL_ICON_SIZES 16 32 48 64 128 256)
# Launchers and software centres take the large sizes from the theme; carried
# by the window they would only cost memory in every running game.
set(QUIMBEL_WINDOW_ICON_SIZES 16 32 48 64)
set(QUIMBEL_ICON_DIR ${PROJECT_SOURCE_DIR}/data/icons)

# quimbel_add_window_icons(TARGET): the window's icons compiled into TARGET as
# straight RGBA bytes (data/icons/quimbel_SIZE.rgba, rendered beside the PNGs,
# so that no PNG decoder runs at start), and window_icons.h (WindowIcons) on
# its include path. A missing icon stops the configuration.
function(quimbel_add_window_icons target)
  set(declarations "")
  set(entries "")
  foreach(size IN LISTS QUIMBEL_ICON_SIZES)
    set(file ${QUIMBEL_ICON_DIR}/quimbel_${size}.png)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "The icon ${file} is missing (data/icons/render.sh makes it)")
    endif()
    if(NOT size IN_LIST QUIMBEL_WINDOW_ICON_SIZES)
      continue()
    endif()
    set(pixels ${QUIMBEL_ICON_DIR}/quimbel_${size}.rgba)
    set(bytes 0)
    if(EXISTS ${pixels})
      file(SIZE ${pixels} bytes)
    endif()
    math(EXPR expected "${size} * ${size} * 4")
    if(NOT bytes EQUAL expected)
      message(FATAL_ERROR "The icon ${pixels} is missing or not ${size} x ${size} RGBA "
                          "(data/icons/render.sh makes it)")
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/window_icons/quimbel_${size}_rgba.cpp)
    add_custom_command(
      OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${pixels} -DOUTPUT=${source} -DSYMBOL=WindowIcon${size}
              -DNAMESPACE=quimbel -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
      DEPENDS ${pixels} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
      COMMENT "Embedding the ${size} x ${size} window icon")
    target_sources(${target} PRIVATE ${source})
    string(APPEND declarations "extern const char WindowIcon${size}[];\n")
    list(APPEND entries "{${size}, WindowIcon${size}}")
  endforeach()
  list(JOIN entries ", " QUIMBEL_WINDOW_ICON_ENTRIES)
  list(LENGTH entries QUIMBEL_WINDOW_ICON_COUNT)
  set(QUIMBEL_WINDOW_ICON_DECLARATIONS "${declarations}")
  set(header_dir ${CMAKE_CURRENT_BINARY_DIR}/window_icons)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/window_icons.h.in ${header_dir}/window_icons.h @ONLY)
  target_include_directories(${target} PUBLIC ${header_dir})
endfunction()
