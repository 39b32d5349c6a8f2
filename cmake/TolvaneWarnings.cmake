# Warnings every unit of the project compiles with.
function(tolvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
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
