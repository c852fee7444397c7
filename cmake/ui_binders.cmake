# Generates "ui/<Package>.h" from every UI package: the game's in assets/ui/, the tests' in tests/support/ui/.
# The generator needs only the package format, so that no change to the engine runs it again.
file(GLOB binder_sources CONFIGURE_DEPENDS tools/binder/*.cpp src/runtime/toolkit/format/*.cpp)
add_executable(tarvexo-binder ${binder_sources})
target_link_libraries(tarvexo-binder PRIVATE tarvexo_common pugixml::pugixml)
target_precompile_headers(tarvexo-binder REUSE_FROM tarvexo_pch)

set(ui_folders ${PROJECT_SOURCE_DIR}/assets/ui ${PROJECT_SOURCE_DIR}/tests/support/ui)
set(ui_generated ${PROJECT_BINARY_DIR}/generated)
list(TRANSFORM ui_folders APPEND /*.xml OUTPUT_VARIABLE ui_patterns)
file(GLOB ui_files CONFIGURE_DEPENDS ${ui_patterns})
list(TRANSFORM ui_files REPLACE ".*/(.+)\\.xml$" "${ui_generated}/ui/\\1.h" OUTPUT_VARIABLE ui_headers)
list(REMOVE_ITEM ui_headers ${ui_generated}/ui/theme.h)

# The headers are by-products: one that the generator leaves alone keeps its date and recompiles nothing.
add_custom_command(OUTPUT ${ui_generated}/ui.stamp BYPRODUCTS ${ui_headers}
    COMMAND tarvexo-binder ${ui_generated}/ui ${ui_folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${ui_generated}/ui.stamp
    DEPENDS tarvexo-binder ${ui_files}
    COMMENT "Checking UI packages")
add_custom_target(tarvexo_ui DEPENDS ${ui_generated}/ui.stamp)
target_include_directories(tarvexo_common INTERFACE ${ui_generated})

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
