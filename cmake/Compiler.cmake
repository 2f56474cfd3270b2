# How every target is compiled, and where it goes.

option(VANTREL_CHECKED "Trap undefined behaviour and turn on the standard library's assertions" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
string(APPEND CMAKE_RC_FLAGS " --codepage=65001")

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
add_compile_definitions(UNICODE _UNICODE NOMINMAX)

set(options -Wall -Wextra -Werror)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The x87's longer intermediates would truncate to other pixels than x64 does. Windows aligns a 32-bit stack to
    # four bytes only, which SSE code must allow for.
    list(APPEND options -msse2 -mfpmath=sse -mstackrealign)
endif()
if(VANTREL_CHECKED)
    list(APPEND options -fsanitize=undefined,float-cast-overflow -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${options}>")

# Exceptions cross module boundaries only when all modules share the compiler's run-time DLLs.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(unwinder libgcc_s_dw2-1.dll)
else()
    set(unwinder libgcc_s_seh-1.dll)
endif()
foreach(dll ${unwinder} libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    if(NOT EXISTS ${copy} OR NOT ${copy} IS_NEWER_THAN ${path})
        file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
        execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o ${copy} ${path} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND runtime_dlls ${copy})
endforeach()

# glob_sources(<variable> <folder>...): every source file below the folders.
function(glob_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

add_library(common_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/CommonHeaders.cpp)
target_precompile_headers(common_headers PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CommonHeaders.h)

# use_common_headers(<target>): compiles the target with the one precompiled header.
function(use_common_headers target)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()
