# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place: both programs, the desktop entry, the
# icon, the AppStream metainfo, the manual pages in English and German, the
# bash completion, the examples, the document format, the Kursliste and the
# copyright file.
set(dist_dir ${PROJECT_SOURCE_DIR}/dist)
set(dist_out ${PROJECT_BINARY_DIR}/dist)
set(id ${ZENSORIA_DESKTOP_ID})

# The version stands by hand in the metainfo, the Debian changelog and the
# manual pages; a new project version that forgets one of them stops here.
foreach(check
    "dist/${id}.metainfo.xml|<release version=\"([^\"]+)\"|${PROJECT_VERSION}"
    "dist/debian/changelog|^zensoria \\(([^)]+)\\)|${PROJECT_VERSION}-1"
    "dist/man/zensoria.1|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/zensoria-auswertung.1|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/zensoria-dokument.5|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/zensoria-kursliste.5|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/de/zensoria.1|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/de/zensoria-auswertung.1|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/de/zensoria-dokument.5|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/de/zensoria-kursliste.5|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}")
  string(REPLACE "|" ";" check "${check}")
  list(GET check 0 file)
  list(GET check 1 pattern)
  list(GET check 2 wanted)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${file} lines REGEX "${pattern}" LIMIT_COUNT 1)
  string(REGEX MATCH "${pattern}" found "${lines}")
  if(NOT CMAKE_MATCH_1 STREQUAL wanted)
    message(FATAL_ERROR "${file} names version '${CMAKE_MATCH_1}', the project is ${wanted}")
  endif()
endforeach()

# Manual pages and the changelog gzipped as Debian wants them: best
# compression, no name and no time stamp (the same bytes on every build).
# The English pages go to man1/man5, the German ones to de/man1/de/man5,
# where man finds them by the locale.
find_program(ZENSORIA_GZIP gzip REQUIRED)
set(gzipped)
foreach(source man/zensoria-auswertung.1 man/zensoria.1 man/zensoria-dokument.5 man/zensoria-kursliste.5
    man/de/zensoria-auswertung.1 man/de/zensoria.1 man/de/zensoria-dokument.5 man/de/zensoria-kursliste.5
    debian/changelog)
  get_filename_component(name ${source} NAME)
  get_filename_component(folder ${source} DIRECTORY)
  if(name STREQUAL "changelog")
    set(name changelog.Debian)
  endif()
  set(out ${dist_out}/${folder}/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_out}/${folder}
    COMMAND sh -c "'${ZENSORIA_GZIP}' -9n < '${dist_dir}/${source}' > '${out}'"
    DEPENDS ${dist_dir}/${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
  list(APPEND gzipped ${out})
endforeach()
add_custom_target(zensoria_dist_files ALL DEPENDS ${gzipped})

set(completions ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(TARGETS zensoria-auswertung RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dist_out}/man/zensoria-auswertung.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dist_out}/man/zensoria-dokument.5.gz ${dist_out}/man/zensoria-kursliste.5.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
install(FILES ${dist_out}/man/de/zensoria-auswertung.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${dist_out}/man/de/zensoria-dokument.5.gz ${dist_out}/man/de/zensoria-kursliste.5.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man5)
install(FILES ${dist_dir}/completion/zensoria-auswertung DESTINATION ${completions})
install(FILES ${dist_dir}/debian/copyright ${dist_out}/debian/changelog.Debian.gz
  ${PROJECT_SOURCE_DIR}/docs/dokumentformat.md ${PROJECT_SOURCE_DIR}/docs/kursliste.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/build-web/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/zensoria/web OPTIONAL) # the page, once scripts/web.sh built it
# The hosted page (page, manifest, service worker, icons) for a static web
# server, once scripts/web.sh built it: /usr/share/zensoria/web/site/.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/build-web/site/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zensoria/web/site OPTIONAL)
# The examples as they are in the sources: data files, documents, the class folder.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

if(TARGET zensoria)
  install(TARGETS zensoria RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${dist_out}/man/zensoria.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${dist_out}/man/de/zensoria.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
  install(FILES ${dist_dir}/completion/zensoria DESTINATION ${completions})
  install(FILES ${dist_dir}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dist_dir}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${dist_dir}/icons/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 48 128 256)
    install(FILES ${dist_dir}/icons/${id}-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${id}.png)
  endforeach()
endif()
