# How libraries and programs are declared. Sources are found by folder, so a new file needs no edit here.
add_library(tarvexo_common INTERFACE)
target_include_directories(tarvexo_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(tarvexo_common INTERFACE fmt::fmt)

# The library headers that nearly every file needs, parsed once for the whole build.
set(TARVEXO_PRECOMPILED <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant>
    <vector> <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp>)
function(tarvexo_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE tarvexo_common)
    target_precompile_headers(${name} PRIVATE ${TARVEXO_PRECOMPILED} ${ARGN})
endfunction()
tarvexo_precompiled_header(tarvexo_pch)

# What the build makes from assets/; cmake/assets.cmake adds the steps.
add_custom_target(tarvexo_assets ALL)

# Every source under FOLDER but main.cpp. Programs link the objects themselves (<name>_objects), not an archive, so
# that components which only register themselves by name are kept.
function(tarvexo_library name)
    cmake_parse_arguments(ARG "" "FOLDER;EXCLUDE" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tarvexo_common ${ARG_USES})
    if(NOT sources)
        return()
    endif()
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE tarvexo_common ${ARG_PRIVATE})
    target_precompile_headers(${name}_objects REUSE_FROM tarvexo_pch)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    foreach(library IN LISTS ARG_PRIVATE)
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
    add_dependencies(${name} ${name}_objects)
endfunction()

# ASSETS: the program reads what the build makes from assets/.
function(tarvexo_program name)
    cmake_parse_arguments(ARG "ASSETS" "MAIN" "USES" ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${ARG_MAIN})
        return()
    endif()
    add_executable(${name} ${ARG_MAIN})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    if(ARG_ASSETS)
        add_dependencies(${name} tarvexo_assets)
    endif()
endfunction()
