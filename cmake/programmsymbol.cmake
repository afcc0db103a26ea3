# The program's icon: the SVG drawn as PNGs at the usual sizes (librsvg2-bin).
# The package installs the PNGs into the icon theme; the program carries the
# same pictures, decoded by the build (resources/bilder.cpp), as the icon of
# its windows, so that a task bar that takes the window's own icon shows the
# one of the menu entry.
set(MENSURA_ID de.mensura.MensuraPro)
set(MENSURA_SVG ${PROJECT_SOURCE_DIR}/data/${MENSURA_ID}.svg)
set(MENSURA_SYMBOLGROESSEN 16 22 24 32 48 64 128 256)

find_program(MENSURA_RSVG_CONVERT rsvg-convert REQUIRED)
set(MENSURA_SYMBOLE "")      # the PNGs, one per size
set(MENSURA_SYMBOLE_ROH "")  # the same decoded, for the resources: symbole/48x48.roh
set(MENSURA_SYMBOL_PAARE "") # PNG and decoded picture, for the picture tool
foreach(g IN LISTS MENSURA_SYMBOLGROESSEN)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/symbole/${g}x${g}/${MENSURA_ID}.png)
    set(roh ${CMAKE_CURRENT_BINARY_DIR}/symbole/${g}x${g}.roh)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/symbole/${g}x${g}
        COMMAND ${MENSURA_RSVG_CONVERT} -w ${g} -h ${g} -o ${png} ${MENSURA_SVG}
        DEPENDS ${MENSURA_SVG} VERBATIM)
    list(APPEND MENSURA_SYMBOLE ${png})
    list(APPEND MENSURA_SYMBOLE_ROH ${roh})
    list(APPEND MENSURA_SYMBOL_PAARE ${png} ${roh})
endforeach()
