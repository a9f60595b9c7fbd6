# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place: both programs, the desktop entry, the
# icon, the AppStream metainfo, the manual pages and the copyright file.
set(dist_dir ${PROJECT_SOURCE_DIR}/dist)
set(dist_out ${PROJECT_BINARY_DIR}/dist)
set(id ${ZENSORIA_DESKTOP_ID})

# The version stands by hand in the metainfo, the Debian changelog and the
# manual pages; a new project version that forgets one of them stops here.
foreach(check
    "dist/${id}.metainfo.xml|<release version=\"([^\"]+)\"|${PROJECT_VERSION}"
    "dist/debian/changelog|^zensoria \\(([^)]+)\\)|${PROJECT_VERSION}-1"
    "dist/man/zensoria.1|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}"
    "dist/man/zensoria-auswertung.1|^\\.TH .*\"Zensoria ([0-9.]+)\"|${PROJECT_VERSION}")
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
find_program(ZENSORIA_GZIP gzip REQUIRED)
set(gzipped)
foreach(source man/zensoria-auswertung.1 man/zensoria.1 debian/changelog)
  get_filename_component(name ${source} NAME)
  if(name STREQUAL "changelog")
    set(name changelog.Debian)
  endif()
  add_custom_command(OUTPUT ${dist_out}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_out}
    COMMAND sh -c "'${ZENSORIA_GZIP}' -9n < '${dist_dir}/${source}' > '${dist_out}/${name}.gz'"
    DEPENDS ${dist_dir}/${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
  list(APPEND gzipped ${dist_out}/${name}.gz)
endforeach()
add_custom_target(zensoria_dist_files ALL DEPENDS ${gzipped})

install(TARGETS zensoria-auswertung RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dist_out}/zensoria-auswertung.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dist_dir}/debian/copyright ${dist_out}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/build-web/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/zensoria/web OPTIONAL) # the page, once scripts/web.sh built it

if(TARGET zensoria)
  install(TARGETS zensoria RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${dist_out}/zensoria.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${dist_dir}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dist_dir}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${dist_dir}/icons/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 48 128 256)
    install(FILES ${dist_dir}/icons/${id}-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${id}.png)
  endforeach()
endif()
