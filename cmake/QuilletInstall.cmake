# What `cmake --install` and the Debian package put where: the three programs into bin/, the
# program's data into share/quillet/ (its help pages, and - when the real EXFOR material is beside
# the sources - the dictionary store, the reaction builder's list files and the EXFOR rules "LEXFOR
# HELP", made at build time by quillet-cli), and the desktop integration: the desktop entry, the
# icon in the hicolor theme, the text/x-exfor file type and the AppStream metainfo.
include(GNUInstallDirs)

set(QUILLET_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/quillet)
set(QUILLET_APP_ID org.quillet.Quillet)

install(TARGETS quillet-cli privrun RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quillet)
  install(TARGETS quillet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/Help_Quillet DESTINATION ${QUILLET_DATA_INSTALL_DIR})

# The data made from the real EXFOR material: archive dictionaries, entries and manuals.
set(quillet_archive ${QUILLET_SHARED_DIR}/exfor/dictionaries/archive-9129)
set(quillet_entries ${QUILLET_SHARED_DIR}/exfor/corpus)
set(quillet_docs ${QUILLET_SHARED_DIR}/exfor/docs)
if(EXISTS ${quillet_archive}/DICT_ARC.TOP AND EXISTS ${quillet_entries} AND EXISTS ${quillet_docs}/lexfor.txt)
  set(data ${CMAKE_BINARY_DIR}/program-data)
  set(store ${data}/d4acc1.sqlite)
  file(GLOB archive_files CONFIGURE_DEPENDS ${quillet_archive}/*)
  add_custom_command(OUTPUT ${store}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${data}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${store}
    COMMAND quillet-cli import-dictionaries ${quillet_archive} -o ${store}
    DEPENDS quillet-cli ${archive_files}
    COMMENT "Importing the EXFOR dictionaries into ${store}" VERBATIM)
  set(lists allSF3.txt allSf7.txt allSF5.txt allSF6.txt allSF8.txt)
  list(TRANSFORM lists PREPEND ${data}/ OUTPUT_VARIABLE list_paths)
  add_custom_command(OUTPUT ${list_paths}
    COMMAND quillet-cli build-reaction-data --db ${store} --entries ${quillet_entries} --out ${data}
    DEPENDS quillet-cli ${store}
    COMMENT "Building the reaction builder's list files from ${quillet_entries}" VERBATIM)
  set(lexfor_stamp ${data}/lexfor-help.stamp)
  add_custom_command(OUTPUT ${lexfor_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${data}/LEXFOR HELP"
    COMMAND quillet-cli build-lexfor-help ${quillet_docs} "${data}/LEXFOR HELP" --db ${store}
    COMMAND ${CMAKE_COMMAND} -E touch ${lexfor_stamp}
    DEPENDS quillet-cli ${store} ${quillet_docs}/lexfor.txt ${quillet_docs}/exfor-formats-manual.txt
    COMMENT "Building LEXFOR HELP from ${quillet_docs}" VERBATIM)
  add_custom_target(quillet_program_data ALL DEPENDS ${store} ${list_paths} ${lexfor_stamp})
  install(FILES ${store} ${list_paths} DESTINATION ${QUILLET_DATA_INSTALL_DIR})
  install(DIRECTORY "${data}/LEXFOR HELP" DESTINATION ${QUILLET_DATA_INSTALL_DIR})
else()
  message(STATUS "No EXFOR material in ${QUILLET_SHARED_DIR}/exfor: the installed program has no dictionaries")
endif()

set(dist ${PROJECT_SOURCE_DIR}/dist)
install(FILES ${dist}/${QUILLET_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/${QUILLET_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${dist}/quillet-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quillet.xml)
install(FILES ${dist}/${QUILLET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: scripts/package-deb.sh runs cpack in a build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "Quillet developers")
set(CPACK_PACKAGE_CONTACT "Quillet developers <quillet@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for compiling nuclear reaction data into EXFOR")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillet)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "antiword")
include(CPack)
