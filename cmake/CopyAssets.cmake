# The assets that need no baking: the fonts and the word list.

find_file(TOWERDUEL_TEXT_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
find_file(TOWERDUEL_DISPLAY_FONT SmileySans-Oblique.ttf PATHS /usr/share/fonts/truetype/smiley-sans REQUIRED)
configure_file(${TOWERDUEL_TEXT_FONT} ${TOWERDUEL_ASSET_DIR}/ch.TTF COPYONLY)
configure_file(${TOWERDUEL_DISPLAY_FONT} ${TOWERDUEL_ASSET_DIR}/display.ttf COPYONLY)

file(GLOB word_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.txt)
foreach(word_list ${word_lists})
  configure_file(${word_list} ${TOWERDUEL_ASSET_DIR}/ COPYONLY)
endforeach()
