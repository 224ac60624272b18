# The Debian package of the suite, made by `cpack -G DEB` from the install
# rules of the component Debian (the release folders are other components).
#
# One package for the four programs: they share the driver library, the
# maker and the icons' code, and the operator installs them together.
# Layout under /usr:
#   lib/<pkg>/Quadrel, Probel, Leitura, lercartoes, libVexa800.so   the real binaries
#       with the driver library beside them, found through RUNPATH $ORIGIN,
#       the same RUNPATH that serves the release folders; the library is ours,
#       a simulator, so it stays private and out of the system's library path
#   bin/quadrel, probel, leitura, lercartoes     symbolic links to them ($ORIGIN is the
#       link's target folder)
#   share/<pkg>/Quadrel.hlp, Probel.hlp, Leitura.hlp        the help files
#   share/applications, share/icons/hicolor/128x128/apps    menu entries, icons
#   share/man/man1, share/doc/<pkg>                         manuals, copyright,
#       lercartoes.md.gz (the README's operator path with lercartoes)
#   share/lintian/overrides/<pkg>                           the one tag that
#       does not apply outside Debian's archive
# Depends: the packages of pacotes-debian.txt, the list the set-up uses.
include(GNUInstallDirs)

set(PACOTE ${QUADREL_PACOTE})
# Plain lib/, never the multiarch folder: the path from bin/ and the help
# files' path from the binaries (../../share) stay the same.
set(PASTA_PRIVADA lib/${PACOTE})
set(PASTA_DADOS ${CMAKE_INSTALL_DATADIR}/${PACOTE})
set(PASTA_DOC ${CMAKE_INSTALL_DATADIR}/doc/${PACOTE})
set(PASTA_MAN ${CMAKE_INSTALL_MANDIR}/man1)
set(QUADREL_MANTENEDOR "Orvale <suporte@orvale.com.br>"
    CACHE STRING "Maintainer field of the Debian package")
# Every folder the package makes is 0755, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(QUADREL_DEB_DIR ${CMAKE_CURRENT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${QUADREL_DEB_DIR})

# Compresses a file as Debian wants it (gzip -9n: no name, no time stamp).
function(quadrel_gzip entrada saida)
  add_custom_command(
    OUTPUT ${saida}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${entrada} ${saida}
    DEPENDS ${entrada}
    VERBATIM)
endfunction()

# A command in /usr/bin: a relative symbolic link to the binary in the private folder.
function(quadrel_comando nome executavel)
  file(CREATE_LINK ../lib/${QUADREL_PACOTE}/${executavel}
       ${CMAKE_BINARY_DIR}/packaging/debian/${nome} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/debian/${nome} DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT Debian)
endfunction()

# A manual page, compressed.
function(quadrel_manual fonte)
  get_filename_component(nome ${fonte} NAME)
  set(gz ${CMAKE_BINARY_DIR}/packaging/debian/${nome}.gz)
  quadrel_gzip(${fonte} ${gz})
  add_custom_target(manual_${nome} ALL DEPENDS ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Debian)
endfunction()

foreach(PROGRAMA IN LISTS QUADREL_PROGRAMAS)
  string(TOLOWER ${PROGRAMA} NOME)
  install(TARGETS ${PROGRAMA} RUNTIME DESTINATION ${PASTA_PRIVADA} COMPONENT Debian)
  quadrel_comando(${NOME} ${PROGRAMA})
  install(FILES ${PROJECT_SOURCE_DIR}/help/${PROGRAMA}.hlp DESTINATION ${PASTA_DADOS}
          COMPONENT Debian)
  set(GENERICO ${${PROGRAMA}_GENERICO})
  set(COMENTARIO ${${PROGRAMA}_COMENTARIO})
  set(PALAVRAS "${${PROGRAMA}_PALAVRAS}")
  configure_file(debian/programa.desktop.in ${QUADREL_DEB_DIR}/${NOME}.desktop @ONLY)
  install(FILES ${QUADREL_DEB_DIR}/${NOME}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Debian)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${NOME}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps COMPONENT Debian)
  quadrel_manual(${CMAKE_CURRENT_SOURCE_DIR}/debian/${NOME}.1)
endforeach()
install(TARGETS Vexa800 LIBRARY DESTINATION ${PASTA_PRIVADA} COMPONENT Debian)
# Every symbol bound at start-up, so that the relocations can be read-only
# (Debian's hardening, "bindnow").
foreach(alvo IN LISTS QUADREL_PROGRAMAS ITEMS Vexa800)
  target_link_options(${alvo} PRIVATE LINKER:-z,now)
endforeach()
install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${PACOTE} COMPONENT Debian)

# The copyright and the Debian changelog, whose newest entry must name this version.
set(QUADREL_DEB_REVISAO 1)
file(STRINGS debian/changelog primeira LIMIT_COUNT 1)
if(NOT primeira MATCHES "^${PACOTE} \\(${PROJECT_VERSION}-${QUADREL_DEB_REVISAO}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: the newest entry is not "
                      "${PACOTE} (${PROJECT_VERSION}-${QUADREL_DEB_REVISAO}): add one")
endif()
quadrel_gzip(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog ${QUADREL_DEB_DIR}/changelog.Debian.gz)
add_custom_target(changelog_debian ALL DEPENDS ${QUADREL_DEB_DIR}/changelog.Debian.gz)
install(FILES debian/copyright ${QUADREL_DEB_DIR}/changelog.Debian.gz DESTINATION ${PASTA_DOC}
        COMPONENT Debian)

# lercartoes, when its folder is part of the build: looked for once every
# folder has been read, wherever the top-level file adds it.
function(quadrel_pacote_lercartoes)
  if(TARGET lercartoes)
    # The driver library beside it, as for Probel; a search path of its own,
    # if its folder gave one, is kept.
    get_target_property(caminho lercartoes INSTALL_RPATH)
    if(NOT caminho OR caminho STREQUAL "${CMAKE_INSTALL_RPATH}")
      set_target_properties(lercartoes PROPERTIES INSTALL_RPATH "$ORIGIN")
    elseif(NOT "$ORIGIN" IN_LIST caminho)
      set_property(TARGET lercartoes APPEND PROPERTY INSTALL_RPATH "$ORIGIN")
    endif()
    target_link_options(lercartoes PRIVATE LINKER:-z,now)
    install(TARGETS lercartoes RUNTIME DESTINATION ${PASTA_PRIVADA} COMPONENT Debian)
    quadrel_comando(lercartoes lercartoes)
  endif()
  if(EXISTS ${PROJECT_SOURCE_DIR}/lercartoes/lercartoes.1)
    quadrel_manual(${PROJECT_SOURCE_DIR}/lercartoes/lercartoes.1)
  endif()
  quadrel_documento_lercartoes()
endfunction()

# The operator's path with lercartoes (the README's section on it: laying out,
# checking, reading, opening the CSV) as a document of the package,
# /usr/share/doc/<pkg>/lercartoes.md.gz; taken again whenever the README changes.
function(quadrel_documento_lercartoes)
  set(leia ${PROJECT_SOURCE_DIR}/README.md)
  if(NOT TARGET lercartoes OR NOT EXISTS ${leia})
    return()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${leia})
  file(READ ${leia} texto)
  string(FIND "${texto}" "\n## From card layout to spreadsheet" inicio)
  if(inicio EQUAL -1)
    message(FATAL_ERROR "README.md: no section \"From card layout to spreadsheet\" for the "
                        "package's lercartoes document")
  endif()
  math(EXPR inicio "${inicio} + 1")
  string(SUBSTRING "${texto}" ${inicio} -1 secao)
  string(FIND "${secao}" "\n## " fim)
  if(NOT fim EQUAL -1)
    string(SUBSTRING "${secao}" 0 ${fim} secao)
  endif()
  set(md ${CMAKE_BINARY_DIR}/packaging/debian/lercartoes.md)
  file(WRITE ${md} "# lercartoes\n\nFrom the README of the Vexa800 programs.\n\n${secao}\n")
  quadrel_gzip(${md} ${md}.gz)
  add_custom_target(documento_lercartoes ALL DEPENDS ${md}.gz)
  install(FILES ${md}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${QUADREL_PACOTE}
          COMPONENT Debian)
endfunction()
cmake_language(EVAL CODE "
  cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL
    quadrel_pacote_lercartoes_em [[${PASTA_PRIVADA}]])")
function(quadrel_pacote_lercartoes_em pasta)
  set(PASTA_PRIVADA ${pasta})
  quadrel_pacote_lercartoes()
endfunction()

# The package's control data.
file(STRINGS pacotes-debian.txt dependencias REGEX "^[^#]")
list(TRANSFORM dependencias STRIP)
list(REMOVE_ITEM dependencias "")
list(JOIN dependencias ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_NAME ${PACOTE})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUADREL_DEB_REVISAO})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUADREL_MANTENEDOR})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE http://www.orvale.com.br)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "programs for the Vexa800 optical mark card reader
Quadrel lays out answer cards and saves them as configuration files;
Probel tests the reader and shows each card it reads; Leitura reads a
pile of cards by a layout, reviews the exceptions and grades them;
lercartoes reads and grades cards from the command line. Portuguese
user interfaces.
.
The driver library included is a stand-in that simulates a reader, so
that the programs can be tried without the hardware.")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/debian/cpack_por_gerador.cmake)
