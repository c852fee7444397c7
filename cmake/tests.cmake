# One test program per layer. CTest runs every test in a process of its own, because the engine and the framework
# are process-wide.
include(GoogleTest)
tarvexo_precompiled_header(tarvexo_test_pch <gtest/gtest.h> <gmock/gmock.h>)

# A test's own code runs once, so it is not worth optimising.
target_compile_options(tarvexo_test_pch PRIVATE $<$<CONFIG:Release>:-O0>)
function(tarvexo_compile_as_test name)
    target_precompile_headers(${name} REUSE_FROM tarvexo_test_pch)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O0>)
endfunction()

# RUNS: the programs and asset steps that the tests need built.
function(tarvexo_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;RUNS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/tests/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES} test_support GTest::gmock_main)
    tarvexo_compile_as_test(${name})
    foreach(program IN LISTS ARG_RUNS)
        if(TARGET ${program})
            add_dependencies(${name} ${program})
        endif()
    endforeach()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 1500 ENVIRONMENT TZ=UTC)
endfunction()

function(tarvexo_fixtures name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE tarvexo_common)
    tarvexo_compile_as_test(${name})
endfunction()

# Every test program gets the shared fixtures that need only io. Those that need a higher layer are libraries of their own.
file(GLOB support_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/support/*.cpp)
foreach(fixture engine_fixture hosted_app_fixture player own_server hostile_load)
    tarvexo_fixtures(${fixture} tests/support/${fixture}.cpp)
    list(REMOVE_ITEM support_sources tests/support/${fixture}.cpp)
endforeach()
tarvexo_fixtures(test_support ${support_sources})
target_link_libraries(own_server PRIVATE tarvexo_server)
target_link_libraries(hostile_load PRIVATE tarvexo_server)

tarvexo_tests(io_tests FOLDERS runtime/io USES tarvexo_io ${TARVEXO_IO_LIBRARIES})
tarvexo_tests(engine_tests FOLDERS runtime/engine USES tarvexo_engine engine_fixture ${TARVEXO_ENGINE_LIBRARIES}
              PkgConfig::SdlMixer RUNS tarvexo_assets)
tarvexo_tests(toolkit_tests FOLDERS runtime/toolkit USES tarvexo_toolkit engine_fixture tarvexo_ui_classes RUNS tarvexo_assets tarvexo-binder)
tarvexo_tests(framework_tests FOLDERS framework USES tarvexo_host hosted_app_fixture engine_fixture tarvexo_ui_classes PkgConfig::Theora RUNS tarvexo_assets)
tarvexo_tests(host_tests FOLDERS host USES tarvexo_host hosted_app_fixture engine_fixture RUNS tarvexo_assets)
tarvexo_tests(server_tests FOLDERS server USES tarvexo_server hostile_load RUNS tarvexo_assets tarvexo-server)
tarvexo_tests(game_tests FOLDERS game launcher USES tarvexo_driver hosted_app_fixture engine_fixture player RUNS tarvexo_assets)
tarvexo_tests(tools_tests FOLDERS tools USES tarvexo_table_tools tarvexo_synth_tools
              RUNS tarvexo-pack tarvexo-synth tarvexo-binder tarvexo tarvexo-server tarvexo-drive tarvexo-preview
                   benchmarks)
tarvexo_tests(scenario_tests FOLDERS scenarios USES tarvexo_server player own_server RUNS tarvexo tarvexo-drive tarvexo-server)
