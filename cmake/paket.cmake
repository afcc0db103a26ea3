# Installing and packaging: `cmake --install` puts the program, its desktop
# entry, its icon (SVG and PNGs made from it), the AppStream metainfo, the man
# page and the licence under the prefix; CPack builds the Debian package from
# that, its dependencies found by dpkg-shlibdeps.
include(GNUInstallDirs)

set(MENSURA_ID de.mensura.MensuraPro)
set(MENSURA_DATEN ${PROJECT_SOURCE_DIR}/data)
set(MENSURA_SVG ${MENSURA_DATEN}/${MENSURA_ID}.svg)

install(TARGETS mensura RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${MENSURA_DATEN}/${MENSURA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MENSURA_DATEN}/${MENSURA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MENSURA_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${MENSURA_DATEN}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon at the usual sizes, drawn from the SVG (librsvg2-bin).
find_program(MENSURA_RSVG_CONVERT rsvg-convert)
if(MENSURA_RSVG_CONVERT)
    set(symbole "")
    foreach(g 16 22 24 32 48 64 128 256)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/symbole/${g}x${g}/${MENSURA_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/symbole/${g}x${g}
            COMMAND ${MENSURA_RSVG_CONVERT} -w ${g} -h ${g} -o ${png} ${MENSURA_SVG}
            DEPENDS ${MENSURA_SVG} VERBATIM)
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${g}x${g}/apps)
        list(APPEND symbole ${png})
    endforeach()
    add_custom_target(mensura_symbole ALL DEPENDS ${symbole})
else()
    message(STATUS "rsvg-convert (librsvg2-bin) not found: only the SVG icon is installed")
endif()

# The man page, compressed as Debian keeps them.
set(MENSURA_MAN ${CMAKE_CURRENT_BINARY_DIR}/mensura.1.gz)
add_custom_command(OUTPUT ${MENSURA_MAN}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${MENSURA_DATEN}/mensura.1 ${MENSURA_MAN}
    DEPENDS ${MENSURA_DATEN}/mensura.1 VERBATIM)
add_custom_target(mensura_handbuch ALL DEPENDS ${MENSURA_MAN})
install(FILES ${MENSURA_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: mensura_4.0.0_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mensura)
set(CPACK_PACKAGE_VERSION 4.0.0)
set(CPACK_PACKAGE_VENDOR "Mensura-Entwicklerteam")
set(CPACK_PACKAGE_CONTACT "Mensura-Entwicklerteam <mensura@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rechner für Werkstatt- und Baugeometrie")
set(CPACK_PACKAGE_DESCRIPTION "Mensura Pro 4.0 berechnet in neunzehn Modulen regelmäßige Vielecke, \
Lochkreise, Zylinderabwicklungen, Stahlprofile, Flächen, Dreiecke, Kreisabschnitte und Körper, \
rechnet Einheiten und Winkel um, zeichnet und druckt die Ergebnisse und speichert \
Koordinatenlisten als CSV und DXF.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is measured in these fonts; Qt's translations make its dialogs German.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mensura.example.org/")
include(CPack)

# The files of the package: validated, installed into a folder and looked at.
if(MENSURA_TESTS)
    set(pruefen ${PROJECT_SOURCE_DIR}/tests/paket/werkzeug.sh)
    add_test(NAME paket_desktop_eintrag
        COMMAND ${pruefen} desktop-file-validate ${MENSURA_DATEN}/${MENSURA_ID}.desktop)
    add_test(NAME paket_metainfo
        COMMAND ${pruefen} appstreamcli validate --no-net ${MENSURA_DATEN}/${MENSURA_ID}.metainfo.xml)
    add_test(NAME paket_installation
        COMMAND ${PROJECT_SOURCE_DIR}/tests/paket/installation.sh ${CMAKE_BINARY_DIR} ${MENSURA_ID})
    set_tests_properties(paket_desktop_eintrag paket_metainfo paket_installation PROPERTIES SKIP_RETURN_CODE 77)
endif()
