# Programs that use the component as any host does: through vantrel.dll and the class library.

# add_host_program(<name> <source>...)
function(add_host_program name)
    if(NOT TARGET vantrel OR NOT ARGN)
        return()
    endif()
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE vantrel)
    add_dependencies(${name} languages)
    use_common_headers(${name})
endfunction()
