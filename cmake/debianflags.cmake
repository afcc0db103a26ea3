# The package is built with Debian's flags, as a Debian build would be: the
# hardening of dpkg-buildflags with every feature on (fortified libc calls,
# strong stack protector, position-independent executable, read-only
# relocations bound at start). They come on top of the build type's flags.
# The stack clash protection that newer dpkg-buildflags (1.22) add is added
# here where the installed one does not yet. (Their control-flow protection
# is left to them: on Debian 12 the C library's start files carry no IBT/SHSTK
# note, so the linker would drop the program's anyway.)
if(MENSURA_DEBIAN_FLAGS)
    find_program(MENSURA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
    foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${MENSURA_DPKG_BUILDFLAGS} --get ${art}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${art} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    if(NOT debian_CXXFLAGS MATCHES "-fstack-clash-protection")
        string(APPEND debian_CXXFLAGS " -fstack-clash-protection")
    endif()
    string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
    message(STATUS "Debian's flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} / ${debian_LDFLAGS}")
endif()
