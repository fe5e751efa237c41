# The distribution's hardening flags, for a build that goes into a package: position-independent
# code, full RELRO with immediate binding, the stack protector, _FORTIFY_SOURCE and format
# checks. dpkg-buildflags says which (with every hardening feature on, unless the packager's
# DEB_BUILD_MAINT_OPTIONS says otherwise); optimisation and debug information stay with the
# build type. Without dpkg-buildflags, the same flags by hand.
option(TARVOLIN_HARDENING "Build with the distribution's hardening flags" OFF)

if(TARVOLIN_HARDENING AND NOT WIN32)
  find_program(TARVOLIN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(TARVOLIN_DPKG_BUILDFLAGS)
    if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
      set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    else()
      set(maint_options "hardening=+all")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
                ${TARVOLIN_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-O|^-g$")
      set(hardening_${kind} ${flags})
    endforeach()
  else()
    set(hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
    set(hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
  endif()
  add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
  add_link_options(${hardening_LDFLAGS})
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  list(JOIN hardening_CPPFLAGS " " cppflags)
  list(JOIN hardening_CXXFLAGS " " cxxflags)
  list(JOIN hardening_LDFLAGS " " ldflags)
  message(STATUS "Hardening: compile ${cppflags} ${cxxflags}; link ${ldflags}")
endif()
