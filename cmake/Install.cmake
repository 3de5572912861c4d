# The layout is that of the build tree, so the game finds its assets under any prefix.
install(TARGETS towerduel towerduel-server RUNTIME DESTINATION bin)
install(DIRECTORY ${TOWERDUEL_ASSET_DIR} DESTINATION share
        PATTERN "*.stamp" EXCLUDE PATTERN "ch.TTF" EXCLUDE PATTERN "display.ttf" EXCLUDE)

# The fonts belong to Debian packages that the game needs in any case: the installed game links to them, rather than
# carry seven megabytes of copies.
foreach(font IN ITEMS "ch.TTF|${TOWERDUEL_TEXT_FONT}" "display.ttf|${TOWERDUEL_DISPLAY_FONT}")
  string(REPLACE "|" ";" font ${font})
  list(GET font 0 name)
  list(GET font 1 original)
  install(CODE "file(CREATE_LINK \"${original}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/towerduel/${name}\" SYMBOLIC)")
endforeach()
install(FILES assets/art/interface/window_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME towerduel.svg)

# The menu entry names the program in full, and the prefix is not known until installing.
install(CODE "set(entry \"${PROJECT_BINARY_DIR}/towerduel.desktop\")
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/assets/towerduel.desktop.in\" \"\${entry}\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/towerduel.desktop DESTINATION share/applications)
