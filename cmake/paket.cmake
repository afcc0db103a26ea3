# Installing and packaging: `cmake --install` puts the program, its desktop
# entry, its icon (SVG and PNGs made from it, cmake/programmsymbol.cmake), the
# AppStream metainfo, the man page, the changelog, the copyright and the
# lintian overrides under the prefix; CPack builds the Debian package from that, its dependencies found by
# dpkg-shlibdeps.
include(GNUInstallDirs)

set(MENSURA_DATEN ${PROJECT_SOURCE_DIR}/data)

install(TARGETS mensura RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compiler's notes in the .comment section are of no use in the installed
# program; it leaves without them, as the binaries of a Debian package do.
install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:mensura>\"
    COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${MENSURA_DATEN}/${MENSURA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MENSURA_DATEN}/${MENSURA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MENSURA_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(g png IN ZIP_LISTS MENSURA_SYMBOLGROESSEN MENSURA_SYMBOLE)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${g}x${g}/apps)
endforeach()
install(FILES ${MENSURA_DATEN}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The German words lintian takes for English misspellings, each with its reason.
install(FILES ${MENSURA_DATEN}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME mensura)

# The changelog (data/changelog, in the form of debian/changelog) compressed
# as Debian keeps it; its first entry gives the package's version.
file(STRINGS ${MENSURA_DATEN}/changelog MENSURA_CHANGELOG_KOPF LIMIT_COUNT 1)
if(NOT MENSURA_CHANGELOG_KOPF MATCHES "^mensura \\(([0-9.]+)\\) ")
    message(FATAL_ERROR "data/changelog: the first line is not \"mensura (VERSION) ...\"")
endif()
set(MENSURA_PAKETVERSION ${CMAKE_MATCH_1})
set(MENSURA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${MENSURA_CHANGELOG}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${MENSURA_DATEN}/changelog ${MENSURA_CHANGELOG}
    DEPENDS ${MENSURA_DATEN}/changelog VERBATIM)
add_custom_target(mensura_changelog ALL DEPENDS ${MENSURA_CHANGELOG})
install(FILES ${MENSURA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The man page, compressed as Debian keeps them.
set(MENSURA_MAN ${CMAKE_CURRENT_BINARY_DIR}/mensura.1.gz)
add_custom_command(OUTPUT ${MENSURA_MAN}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${MENSURA_DATEN}/mensura.1 ${MENSURA_MAN}
    DEPENDS ${MENSURA_DATEN}/mensura.1 VERBATIM)
add_custom_target(mensura_handbuch ALL DEPENDS ${MENSURA_MAN})
install(FILES ${MENSURA_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: mensura_4.0.0_amd64.deb. The project has no web site of
# its own, so the package names none. Nor has it a mailbox; the format wants an
# address, and one under .invalid (reserved for that, RFC 2606) says so to
# whoever reads it and sends no mail to a stranger. When the project has an
# address, it goes here and into the trailer of data/changelog.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mensura)
set(CPACK_PACKAGE_VERSION ${MENSURA_PAKETVERSION})
set(CPACK_PACKAGE_VENDOR "Mensura-Entwicklerteam")
set(CPACK_PACKAGE_CONTACT "Mensura-Entwicklerteam <dev@mensura.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rechner für Werkstatt- und Baugeometrie")
# Lines of at most 80 columns; an empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION [[
Mensura Pro 4.0 rechnet die Geometrie, die in der Werkstatt und auf der
Baustelle gebraucht wird, für Metallbauer, Schlosser, Zerspaner, Techniker und
alle, die anreißen, bohren, abwickeln oder Material bestellen. Sie geben die
bekannten Maße ein, das Programm rechnet die übrigen aus, zeigt eine
erklärende Zeichnung und druckt das Ergebnis auf eine Seite.

Neunzehn Module: regelmäßiges Vieleck und Lochkreis mit den Koordinaten der
Ecken und Löcher, Zylinderabwicklung mit den Anrisspunkten, Gewicht von
Stahlprofilen, Kreis, Kreisring, Rechteck, Parallelogramm, rechtwinkliges und
beliebiges Dreieck, Kreisabschnitt, Prisma, Zylinder, Hohlzylinder, Pyramide,
Kegel und Kugel, dazu die Umrechnung von Längen-, Flächen- und Raumeinheiten
und von Grad, Minuten und Sekunden.

Die Koordinatenlisten lassen sich als CSV-Tabelle für die Tabellenkalkulation
und als DXF-Zeichnung für CAD-Programme speichern.
]])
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
include(CPack)

# The files of the package: validated, installed into a folder and looked at.
# The package itself, built by ./paket.sh once per test run (a build of its
# own in build/paket, with Debian's flags), is looked at by lintian and
# hardening-check.
if(MENSURA_TESTS)
    set(pruefen ${PROJECT_SOURCE_DIR}/tests/paket/werkzeug.sh)
    add_test(NAME paket_desktop_eintrag
        COMMAND ${pruefen} desktop-file-validate ${MENSURA_DATEN}/${MENSURA_ID}.desktop)
    add_test(NAME paket_metainfo
        COMMAND ${pruefen} appstreamcli validate --no-net ${MENSURA_DATEN}/${MENSURA_ID}.metainfo.xml)
    add_test(NAME paket_installation
        COMMAND ${PROJECT_SOURCE_DIR}/tests/paket/installation.sh ${CMAKE_BINARY_DIR} ${MENSURA_ID})
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architektur
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(deb ${PROJECT_SOURCE_DIR}/build/paket/mensura_${MENSURA_PAKETVERSION}_${architektur}.deb)
    add_test(NAME paket_bauen COMMAND ${PROJECT_SOURCE_DIR}/paket.sh)
    add_test(NAME paket_lintian COMMAND ${PROJECT_SOURCE_DIR}/tests/paket/lintian.sh ${deb})
    add_test(NAME paket_haertung COMMAND ${PROJECT_SOURCE_DIR}/tests/paket/haertung.sh ${deb})
    set_tests_properties(paket_bauen PROPERTIES FIXTURES_SETUP paket TIMEOUT 1800 PROCESSORS 2)
    set_tests_properties(paket_lintian paket_haertung PROPERTIES FIXTURES_REQUIRED paket)
    set_tests_properties(paket_desktop_eintrag paket_metainfo paket_installation paket_lintian paket_haertung
        PROPERTIES SKIP_RETURN_CODE 77)
endif()
