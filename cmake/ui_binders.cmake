# Generates "ui/<Package>.h" from every UI package: the game's in assets/ui/, the tests' in tests/support/ui/.
# The generator needs only the package format, so that no change to the engine runs it again.
file(GLOB binder_sources CONFIGURE_DEPENDS tools/binder/*.cpp src/runtime/toolkit/format/*.cpp)
list(APPEND binder_sources src/runtime/io/command_line.cpp)
add_executable(tarvexo-binder ${binder_sources})
target_link_libraries(tarvexo-binder PRIVATE tarvexo_common pugixml::pugixml)
target_precompile_headers(tarvexo-binder REUSE_FROM tarvexo_pch)

set(ui_folders ${PROJECT_SOURCE_DIR}/assets/ui ${PROJECT_SOURCE_DIR}/tests/support/ui)
set(ui_generated ${PROJECT_BINARY_DIR}/generated)
list(TRANSFORM ui_folders APPEND /*.xml OUTPUT_VARIABLE ui_patterns)
file(GLOB ui_files CONFIGURE_DEPENDS ${ui_patterns})
list(TRANSFORM ui_files REPLACE ".*/(.+)\\.xml$" "${ui_generated}/ui/\\1.h" OUTPUT_VARIABLE ui_headers)
list(REMOVE_ITEM ui_headers ${ui_generated}/ui/theme.h)
list(TRANSFORM ui_headers REPLACE "\\.h$" ".cpp" OUTPUT_VARIABLE ui_sources)

# The files are by-products: one that the generator leaves alone keeps its date and recompiles nothing.
add_custom_command(OUTPUT ${ui_generated}/ui.stamp BYPRODUCTS ${ui_headers} ${ui_sources}
    COMMAND tarvexo-binder ${ui_generated}/ui ${ui_folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${ui_generated}/ui.stamp
    DEPENDS tarvexo-binder ${ui_files}
    COMMENT "Checking UI packages")
add_custom_target(tarvexo_ui DEPENDS ${ui_generated}/ui.stamp)
target_include_directories(tarvexo_common INTERFACE ${ui_generated})

# An archive, so that a program holds only the packages that it uses.
add_library(tarvexo_ui_classes STATIC ${ui_sources})
target_link_libraries(tarvexo_ui_classes PRIVATE tarvexo_common)
target_precompile_headers(tarvexo_ui_classes REUSE_FROM tarvexo_pch)
add_dependencies(tarvexo_ui_classes tarvexo_ui)
target_link_libraries(tarvexo_game INTERFACE tarvexo_ui_classes)

# Deferred, because most of these targets are declared further down.
function(tarvexo_wait_for_ui_headers)
    foreach(target tarvexo_game_objects tarvexo_launcher_objects tarvexo_driver_objects
            toolkit_tests framework_tests game_tests)
        if(TARGET ${target})
            add_dependencies(${target} tarvexo_ui)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER CALL tarvexo_wait_for_ui_headers)

tarvexo_program(tarvexo-preview MAIN tools/preview/main.cpp USES tarvexo_toolkit)
