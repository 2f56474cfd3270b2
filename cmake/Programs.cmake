# Programs that use the component as any host does: through vantrel.dll and the class library.

# add_host_program(<name> <source>...)
function(add_host_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE vantrel)
    add_dependencies(${name} languages)
    use_common_headers(${name})
endfunction()

# add_readme_program(<name>): builds the README's C++ listing, so that it cannot go stale.
function(add_readme_program name)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
    file(READ README.md readme)
    string(REGEX MATCH "```cpp\n([^`]*)```" listing "${readme}")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "${CMAKE_MATCH_1}" @ONLY)
    add_host_program(${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
endfunction()
