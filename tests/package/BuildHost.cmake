# Installs the component into a folder of the build, then builds a host outside the tree against that package.
#
#   cmake -D BUILD=<build folder> -D COMPILER=<C++ compiler> -D LISTING=<host source> -D HOST=<host build folder>
#         -P BuildHost.cmake

set(prefix ${HOST}/package)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${HOST}/build -G Ninja
                        -D CMAKE_SYSTEM_NAME=Windows -D CMAKE_CXX_COMPILER=${COMPILER} -D CMAKE_BUILD_TYPE=Release
                        -D CMAKE_PREFIX_PATH=${prefix} -D LISTING=${LISTING} --log-level=WARNING
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST}/build COMMAND_ERROR_IS_FATAL ANY)
