# The program's icon: the SVG drawn as PNGs at the usual sizes (librsvg2-bin).
# The package installs them into the icon theme, and the program carries them in
# its resources as the icon of its windows, so that a task bar that takes the
# window's own icon shows the same one as the menu entry.
set(MENSURA_ID de.mensura.MensuraPro)
set(MENSURA_SVG ${PROJECT_SOURCE_DIR}/data/${MENSURA_ID}.svg)
set(MENSURA_SYMBOLGROESSEN 16 22 24 32 48 64 128 256)

find_program(MENSURA_RSVG_CONVERT rsvg-convert REQUIRED)
set(MENSURA_SYMBOLE "")
foreach(g IN LISTS MENSURA_SYMBOLGROESSEN)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/symbole/${g}x${g}/${MENSURA_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/symbole/${g}x${g}
        COMMAND ${MENSURA_RSVG_CONVERT} -w ${g} -h ${g} -o ${png} ${MENSURA_SVG}
        DEPENDS ${MENSURA_SVG} VERBATIM)
    list(APPEND MENSURA_SYMBOLE ${png})
endforeach()
qt_add_resources(mensura_gui mensura_programmsymbol
    PREFIX "/"
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    OPTIONS -no-compress
    FILES ${MENSURA_SYMBOLE}
)
