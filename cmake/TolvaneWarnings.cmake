# The project's warning floor. Every target of the project (library, command,
# tools, tests, benchmarks, fuzz targets) calls tolvane_warnings on itself;
# the library also takes the sign-conversion warnings, which there catch
# index and length mix-ups between signed text positions and unsigned sizes.
# The two class warnings apply to C++ only (a test helper is written in C).
# TOLVANE_WERROR turns every warning into an error; `make` sets it, so the
# test build and CI stay warning-free.
option(TOLVANE_WERROR "Treat compiler warnings as errors" OFF)

set(TOLVANE_WARNING_FLAGS
  -Wall -Wextra -Wshadow -Wcast-qual
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor> $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>)
set(TOLVANE_LIBRARY_WARNING_FLAGS -Wsign-conversion)

function(tolvane_warnings target)
  target_compile_options(${target} PRIVATE ${TOLVANE_WARNING_FLAGS})
  if(TOLVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The library's own units: the floor plus the sign-conversion warnings.
function(tolvane_library_warnings target)
  tolvane_warnings(${target})
  target_compile_options(${target} PRIVATE ${TOLVANE_LIBRARY_WARNING_FLAGS})
endfunction()

# Adds the units of one Sources/<subsystem> folder to the library and exports
# the folder as a public include directory, so clients write #include "SLToken.h".
function(tolvane_subsystem)
  get_filename_component(subsystem_name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB units CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(tolvane PRIVATE ${units})
  target_include_directories(tolvane PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tolvane/${subsystem_name}>)
endfunction()
