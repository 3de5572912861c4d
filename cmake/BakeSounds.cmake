# Bakes the sound bank from assets/sound/ and assets/music/.
#
#   baked_sounds  writes ${TOWERDUEL_ASSET_DIR}/sound/<name>.wav
#   sound_ids     writes ${TOWERDUEL_GENERATED_DIR}/assets/sounds.h, without waiting for any audio

find_package(Python3 3.10 REQUIRED COMPONENTS Interpreter)
find_program(TOWERDUEL_SOX sox REQUIRED)
find_program(TOWERDUEL_ABC2MIDI abc2midi REQUIRED)
find_program(TOWERDUEL_FLUIDSYNTH fluidsynth REQUIRED)
find_file(TOWERDUEL_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

block()
    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
    set(python ${Python3_EXECUTABLE} -B)
    set(sounds_py ${root}/tools/bake/sounds.py)
    set(music_py ${root}/tools/bake/music.py)
    set(score ${root}/assets/music/one_more_floor.abc)
    set(out ${TOWERDUEL_ASSET_DIR}/sound)
    set(header ${TOWERDUEL_GENERATED_DIR}/assets/sounds.h)
    file(GLOB recipes CONFIGURE_DEPENDS ${root}/assets/sound/*.txt)

    add_custom_command(
        OUTPUT ${out}/.effects.stamp
        COMMAND ${python} ${sounds_py} ${root}/assets/sound --out ${out}
        COMMAND ${CMAKE_COMMAND} -E touch ${out}/.effects.stamp
        DEPENDS ${sounds_py} ${recipes}
        COMMENT "Baking sound effects"
        VERBATIM)
    add_custom_command(
        OUTPUT ${out}/.music.stamp
        COMMAND ${python} ${music_py} ${score} --soundfont ${TOWERDUEL_SOUNDFONT} --out ${out}
        COMMAND ${CMAKE_COMMAND} -E touch ${out}/.music.stamp
        DEPENDS ${music_py} ${score} ${TOWERDUEL_SOUNDFONT}
        COMMENT "Baking music"
        VERBATIM)
    add_custom_target(baked_sounds DEPENDS ${out}/.effects.stamp ${out}/.music.stamp)

    # The header is a by-product so that retuning a sound recompiles nothing.
    add_custom_command(
        OUTPUT ${header}.stamp
        BYPRODUCTS ${header}
        COMMAND ${python} ${sounds_py} ${root}/assets/sound --score ${score} --header ${header}
        COMMAND ${CMAKE_COMMAND} -E touch ${header}.stamp
        DEPENDS ${sounds_py} ${music_py} ${recipes} ${score}
        COMMENT "Listing sounds"
        VERBATIM)
    add_custom_target(sound_ids DEPENDS ${header}.stamp)
endblock()
