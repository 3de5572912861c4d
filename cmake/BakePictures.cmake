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
