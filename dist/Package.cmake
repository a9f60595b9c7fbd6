# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made from the install rules by `cpack -G DEB` (see
# scripts/package.sh, which also sets Debian's hardening flags).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zensoria)
set(CPACK_PACKAGE_VENDOR "Das Zensoria-Team")
set(CPACK_PACKAGE_CONTACT "Das Zensoria-Team <zensoria@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Abitur result calculator for the MSS upper school")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zensoria works out the Abitur result for pupils of the MSS upper school
(three Leistungskurse, one of them downgraded): choose the subject
combination, enter the points of the four semesters and of the examinations,
and the program computes the Leistungskurs qualification, the examination
part, the Grundkurs qualification with the best choice of courses, the total
of at most 840 points and the average grade. The user interface is German.
.
The package holds the window program zensoria and the command
zensoria-auswertung, which evaluates saved data files without a window.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Linked libraries by dpkg-shlibdeps; what Qt loads at run time without
# linking it: its German texts (without them the file dialogs and questions
# speak English) and the Wayland platform.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# bash loads the completion of both commands through bash-completion.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, bash-completion")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
