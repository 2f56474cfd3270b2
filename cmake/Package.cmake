# What `cmake --install` lays out for a host: the DLLs, the import libraries, the headers, the documents, and a CMake
# package with the imported target Vantrel::vantrel.

include(CMakePackageConfigHelpers)

set(package_dir lib/cmake/Vantrel)

# What a host compiles with, as the component was: the folder above vantrel/ and classlib/, C++20, and UTF-16 texts.
# NOMINMAX, because the class library's headers use std::min and std::max after <windows.h>.
target_include_directories(classlib INTERFACE $<INSTALL_INTERFACE:include>)
target_compile_features(classlib INTERFACE cxx_std_20)
target_compile_definitions(classlib INTERFACE "$<INSTALL_INTERFACE:UNICODE;_UNICODE;NOMINMAX>")

# Every DLL that must lie beside a host's program: component, class library, languages and the compiler's run time.
get_target_property(language_modules languages MANUALLY_ADDED_DEPENDENCIES)
set(runtime_dll_names vantrel.dll VantrelClassLib.dll)
foreach(module ${language_modules})
    list(APPEND runtime_dll_names ${module}.dll)
endforeach()
foreach(dll ${runtime_dlls})
    cmake_path(GET dll FILENAME name)
    list(APPEND runtime_dll_names ${name})
endforeach()

cmake_path(GET CMAKE_CXX_COMPILER FILENAME compiler_name)
math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
configure_package_config_file(cmake/package/VantrelConfig.cmake.in VantrelConfig.cmake
                              INSTALL_DESTINATION ${package_dir})
configure_file(cmake/package/VantrelConfigVersion.cmake.in VantrelConfigVersion.cmake @ONLY)

install(TARGETS vantrel classlib EXPORT VantrelTargets)
install(FILES ${runtime_dlls} TYPE BIN)
install(DIRECTORY include/vantrel classlib TYPE INCLUDE FILES_MATCHING PATTERN *.h)
install(EXPORT VantrelTargets NAMESPACE Vantrel:: DESTINATION ${package_dir})
install(FILES ${PROJECT_BINARY_DIR}/VantrelConfig.cmake ${PROJECT_BINARY_DIR}/VantrelConfigVersion.cmake
        DESTINATION ${package_dir})
# The README's links into docs/ hold in the installed folder too.
install(FILES README.md DESTINATION share/doc/vantrel)
install(DIRECTORY docs DESTINATION share/doc/vantrel)
