# The Windows program file: a window program (no console window opens with it), with the icon,
# the version information and the manifest built in (data/tarvolin.rc.in and
# data/tarvolin.manifest.in). Elsewhere nothing changes.
if(WIN32)
  enable_language(RC)
endif()

set(TARVOLIN_DATA_DIR ${CMAKE_CURRENT_LIST_DIR}/../data)
cmake_path(NORMAL_PATH TARVOLIN_DATA_DIR)

# tarvolin_windows_resources(TARGET VERSION): builds the resources into TARGET. VERSION is
# "major.minor".
function(tarvolin_windows_resources target version)
  string(REPLACE "." ";" parts "${version}.0.0")
  list(GET parts 0 TARVOLIN_VERSION_MAJOR)
  list(GET parts 1 TARVOLIN_VERSION_MINOR)
  set(TARVOLIN_VERSION ${version})
  set(TARVOLIN_ICON ${TARVOLIN_DATA_DIR}/tarvolin.ico)
  set(TARVOLIN_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.manifest)
  configure_file(${TARVOLIN_DATA_DIR}/tarvolin.manifest.in ${TARVOLIN_MANIFEST} @ONLY)
  configure_file(${TARVOLIN_DATA_DIR}/tarvolin.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc
                 @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc APPEND PROPERTY OBJECT_DEPENDS
               ${TARVOLIN_ICON} ${TARVOLIN_MANIFEST})
  # The Microsoft linker writes a manifest of its own unless told not to; ours is the one.
  if(MSVC)
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()

function(tarvolin_windows_program target version)
  if(NOT WIN32)
    return()
  endif()
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  tarvolin_windows_resources(${target} ${version})
endfunction()
