# `cmake --install build` installs the game without its tools. It finds its files relative to the program.
install(TARGETS scrapline)
install(DIRECTORY content/ DESTINATION ${share_folder}/content PATTERN art EXCLUDE PATTERN sounds EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION ${share_folder}/baked PATTERN *.source EXCLUDE)
install(FILES cmake/scrapline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon takes its colours from the palette, which a desktop knows nothing of.
set(icon_sources ${PROJECT_SOURCE_DIR}/content/art/Textures/AppIcon.svg ${PROJECT_SOURCE_DIR}/content/art/palette.css)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_sources})
file(READ content/art/Textures/AppIcon.svg icon)
file(READ content/art/palette.css palette)
string(REPLACE "</title>" "</title><style><![CDATA[${palette}]]></style>" icon "${icon}")
file(WRITE ${PROJECT_BINARY_DIR}/scrapline.svg "${icon}")
install(FILES ${PROJECT_BINARY_DIR}/scrapline.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
