# The sounds and the table bundle, made from the text under assets/.
set(asset_dir ${PROJECT_SOURCE_DIR}/assets)
set(built_dir ${PROJECT_BINARY_DIR}/assets)

tarvexo_library(tarvexo_table_tools FOLDER tools/tables USES tarvexo_io)
tarvexo_library(tarvexo_synth_tools FOLDER tools/synth USES tarvexo_io)
tarvexo_program(tarvexo-pack MAIN tools/tables/main.cpp USES tarvexo_table_tools)
tarvexo_program(tarvexo-synth MAIN tools/synth/main.cpp USES tarvexo_synth_tools)

file(GLOB tables CONFIGURE_DEPENDS ${asset_dir}/tables/*.json)
set(built_assets ${built_dir}/Data/Config/20210416144724.txt)
add_custom_command(OUTPUT ${built_assets}
    COMMAND tarvexo-pack ${asset_dir}/tables ${asset_dir}/deployment.json ${built_assets}
    DEPENDS tarvexo-pack ${tables} ${asset_dir}/deployment.json)

file(GLOB scores CONFIGURE_DEPENDS ${asset_dir}/audio/*.score)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(wave ${built_dir}/Audio/${name}.wav)
    add_custom_command(OUTPUT ${wave} COMMAND tarvexo-synth ${score} ${wave} DEPENDS tarvexo-synth ${score})
    list(APPEND built_assets ${wave})
endforeach()

add_custom_target(tarvexo_sounds_and_tables DEPENDS ${built_assets})
add_dependencies(tarvexo_assets tarvexo_sounds_and_tables)
