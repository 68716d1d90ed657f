# The translations: po/<lang>.po compiled by msgfmt into the build tree's
# locale/<lang>/LC_MESSAGES/redline.mo (beside the program, where the game
# looks first) and installed under share/locale. msgfmt --check refuses a
# translation that drops or changes a printf conversion, so such a slip
# fails the build rather than the game.
include(GNUInstallDirs)
find_program(REDLINE_MSGFMT msgfmt REQUIRED)

file(GLOB redline_po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(REDLINE_LOCALE_BUILD_DIR ${CMAKE_BINARY_DIR}/locale)
set(redline_mo_files)
foreach(po ${redline_po_files})
  get_filename_component(lang ${po} NAME_WE)
  set(mo ${REDLINE_LOCALE_BUILD_DIR}/${lang}/LC_MESSAGES/redline.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${REDLINE_LOCALE_BUILD_DIR}/${lang}/LC_MESSAGES
    COMMAND ${REDLINE_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} translation")
  list(APPEND redline_mo_files ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(redline_translations ALL DEPENDS ${redline_mo_files})

# The installed tree's catalogues, the last place the game looks.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/i18n/language.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "REDLINE_LOCALE_INSTALL_DIR=\"${CMAKE_INSTALL_FULL_LOCALEDIR}\"")
if(TARGET redline)
  add_dependencies(redline redline_translations)
endif()
