# tarvexo-fuzz, in the preset "fuzz". Only the code that reads outside input reports its coverage, so everything else
# is the same object as in the preset "sanitize".
file(GLOB fuzzer_runtime /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-${CMAKE_SYSTEM_PROCESSOR}.a)
list(GET fuzzer_runtime -1 fuzzer_runtime)

file(GLOB_RECURSE covered src/server/handlers/*.cpp src/server/service/*.cpp src/server/rules/*.cpp
    src/framework/net/ws_net_*.cpp src/framework/core/config/*.cpp src/game/app/tables/*.cpp
    src/game/app/protocol/*.cpp src/game/app/session/info_*.cpp src/game/puzzle/rules/*.cpp src/game/puzzle/save/*.cpp src/game/redeem/*_ctrl.cpp
    src/game/reward/*_ctrl.cpp src/runtime/engine/draw/markup.cpp src/runtime/engine/draw/text_layout.cpp)
set_source_files_properties(${covered} PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=trace-pc SKIP_PRECOMPILE_HEADERS ON)
add_link_options(-Wl,--wrap=__sanitizer_cov_trace_pc)

add_executable(tarvexo-fuzz tools/fuzz/main.cpp tests/game/fuzz/fuzz_targets.cpp tests/game/fuzz/mutate.cpp)
target_include_directories(tarvexo-fuzz PRIVATE tests)
target_link_libraries(tarvexo-fuzz PRIVATE tarvexo_launcher ${fuzzer_runtime})
add_dependencies(tarvexo-fuzz tarvexo_assets)
