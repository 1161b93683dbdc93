# What the build needs from the system, found or stopped on with the name of the
# Debian package that provides it (tools/setup-debian installs every one of them).

# olvenca_missing(<what> <Debian packages>): stops the configure.
function(olvenca_missing what packages)
  message(FATAL_ERROR "${what} not found: install the Debian package ${packages} "
    "(bash tools/setup-debian installs everything the build and the tests need)")
endfunction()

# olvenca_require_package(<find_package name> <Debian package> [find_package args...])
macro(olvenca_require_package name package)
  find_package(${name} ${ARGN})
  if(NOT ${name}_FOUND)
    string(REPLACE ";" " " olvenca_wanted "${name};${ARGN}")
    olvenca_missing("${olvenca_wanted}" "${package}")
  endif()
endmacro()

# olvenca_require_pkg_config(<prefix> <pkg-config module> <Debian package>): PkgConfig::<prefix>.
macro(olvenca_require_pkg_config prefix module package)
  olvenca_require_package(PkgConfig pkg-config)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
  if(NOT ${prefix}_FOUND)
    olvenca_missing("pkg-config module ${module}" "${package}")
  endif()
endmacro()

# olvenca_require_program(<variable> <program> <Debian package> [find_program args...])
macro(olvenca_require_program variable program package)
  find_program(${variable} ${program} ${ARGN})
  if(NOT ${variable})
    olvenca_missing(${program} "${package}")
  endif()
endmacro()

# olvenca_require_file(<variable> <file name> <Debian package> <directory>): the
# file in that directory alone.
macro(olvenca_require_file variable file package directory)
  find_file(${variable} ${file} PATHS ${directory} NO_DEFAULT_PATH)
  if(NOT ${variable})
    olvenca_missing(${directory}/${file} "${package}")
  endif()
endmacro()

# olvenca_require_python_module(<python> <module> <Debian packages>)
macro(olvenca_require_python_module python module packages)
  execute_process(COMMAND ${python} -c "import ${module}"
    RESULT_VARIABLE olvenca_python_import OUTPUT_QUIET ERROR_QUIET)
  if(NOT olvenca_python_import EQUAL 0)
    olvenca_missing("the Python module ${module} for ${python}" "${packages}")
  endif()
endmacro()
