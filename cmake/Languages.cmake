# The resource-only DLLs, one a language. The target `languages` builds them all.

add_custom_target(languages)
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)

# add_language(<DLL name> <script in resources/, without its extension>)
function(add_language name language)
    set(script ${PROJECT_SOURCE_DIR}/resources/${language}.rc)
    add_library(${name} MODULE ${script})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${resource_files}")
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/resources)
    target_link_options(${name} PRIVATE -nostdlib LINKER:-e,0)
    add_dependencies(languages ${name})
    install(TARGETS ${name} DESTINATION bin)
endfunction()
