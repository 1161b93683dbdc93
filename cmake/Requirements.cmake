# What the build needs from the system, found or stopped on with the name of the
# Debian package that provides it (tools/setup-debian installs every one of them).

# olvenca_require_package(<find_package name> <Debian package> [find_package args...])
macro(olvenca_require_package name package)
  find_package(${name} ${ARGN})
  if(NOT ${name}_FOUND)
    string(REPLACE ";" " " olvenca_wanted "${name};${ARGN}")
    message(FATAL_ERROR "${olvenca_wanted} not found: install the Debian package ${package} "
      "(bash tools/setup-debian installs everything the build and the tests need)")
  endif()
endmacro()

# olvenca_require_pkg_config(<prefix> <pkg-config module> <Debian package>): PkgConfig::<prefix>.
macro(olvenca_require_pkg_config prefix module package)
  olvenca_require_package(PkgConfig pkg-config)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
  if(NOT ${prefix}_FOUND)
    message(FATAL_ERROR "pkg-config module ${module} not found: install the Debian package "
      "${package} (bash tools/setup-debian installs everything the build and the tests need)")
  endif()
endmacro()

# olvenca_require_program(<variable> <program> <Debian package>)
macro(olvenca_require_program variable program package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR "${program} not found: install the Debian package ${package} "
      "(bash tools/setup-debian installs everything the build and the tests need)")
  endif()
endmacro()
