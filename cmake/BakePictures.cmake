file(GLOB_RECURSE TOWERDUEL_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg)

# The names and sizes of the pictures, as code. The outputs are touched only when they change.
add_custom_command(
  OUTPUT ${TOWERDUEL_GENERATED_DIR}/picture_ids.stamp
  BYPRODUCTS ${TOWERDUEL_GENERATED_DIR}/assets/pictures.h ${TOWERDUEL_GENERATED_DIR}/assets/pictures.cpp
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/bake/picture_ids.py ${PROJECT_SOURCE_DIR}/assets/art
          ${TOWERDUEL_GENERATED_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E touch ${TOWERDUEL_GENERATED_DIR}/picture_ids.stamp
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/picture_ids.py ${TOWERDUEL_PICTURES}
  COMMENT "Naming the pictures")
add_custom_target(picture_ids DEPENDS ${TOWERDUEL_GENERATED_DIR}/picture_ids.stamp)

pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 libpng)
find_package(Threads REQUIRED)
sources_in(baker_sources ${PROJECT_SOURCE_DIR}/tools/bake/atlas)
add_executable(bake_atlas ${baker_sources})
target_link_libraries(bake_atlas PRIVATE PkgConfig::rsvg fmt::fmt Threads::Threads)
# It goes through a hundred million pixels in every kind of build, so it is always built for speed.
target_compile_options(bake_atlas PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake_atlas PRIVATE -fno-sanitize=all)
set_target_properties(bake_atlas PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

add_custom_command(
  OUTPUT ${TOWERDUEL_ASSET_DIR}/atlas/index.txt
  COMMAND bake_atlas ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_BINARY_DIR}/picture_cache ${TOWERDUEL_ASSET_DIR}/atlas
  DEPENDS bake_atlas ${TOWERDUEL_PICTURES}
  COMMENT "Baking the pictures")
add_custom_target(baked_pictures DEPENDS ${TOWERDUEL_ASSET_DIR}/atlas/index.txt)
