# The icon's sizes: all of them go into the icon theme (the install rules), the
# ones a window frame, task bar or window switcher shows into the window
# library's resources, with the header that tells the window which sizes it has.
set(QUIMBEL_ICON_SIZES 16 32 48 64 128 256)
# Launchers and software centres take the large sizes from the theme; carried
# by the window they would only cost memory in every running game.
set(QUIMBEL_WINDOW_ICON_SIZES 16 32 48 64)
set(QUIMBEL_ICON_DIR ${PROJECT_SOURCE_DIR}/data/icons)

# quimbel_add_window_icons(TARGET): the window's icons as resources
# :/icons/quimbel_SIZE.png of TARGET, and window_icons.h (WindowIconSizes) on
# its include path. A missing icon stops the configuration, and rcc stops the
# build if one goes later.
function(quimbel_add_window_icons target)
  set(files "")
  foreach(size IN LISTS QUIMBEL_ICON_SIZES)
    set(file ${QUIMBEL_ICON_DIR}/quimbel_${size}.png)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "The icon ${file} is missing (data/icons/render.sh makes it)")
    endif()
    if(size IN_LIST QUIMBEL_WINDOW_ICON_SIZES)
      list(APPEND files ${file})
    endif()
  endforeach()
  qt_add_resources(${target} quimbel_icons PREFIX "/icons" BASE ${QUIMBEL_ICON_DIR} FILES ${files})

  list(JOIN QUIMBEL_WINDOW_ICON_SIZES ", " QUIMBEL_ICON_SIZE_LIST)
  set(header_dir ${CMAKE_CURRENT_BINARY_DIR}/window_icons)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/window_icons.h.in ${header_dir}/window_icons.h @ONLY)
  target_include_directories(${target} PUBLIC ${header_dir})
endfunction()
