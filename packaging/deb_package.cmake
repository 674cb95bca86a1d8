# The Debian package, made by CPack from the install rules above, so it holds
# exactly what cmake --install puts under /usr. Run-time libraries come from
# dpkg-shlibdeps; the rest are what the program loads without linking it.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog
  COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/changelog
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog VERBATIM)
add_custom_target(tarvelo_changelog ALL DEPENDS ${changelog})
install(FILES copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarvelo maintainers <maintainers@tarvelo.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVELO_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mock magazine cover maker")
set(CPACK_PACKAGE_DESCRIPTION "Pick a cover template, click a headline to type your own words, click a
picture frame to frame a photo of your own, keep as many versions of the
content as you like, and view, print or save the finished cover as a PNG,
JPEG, BMP or PDF file. Twenty-three cover designs come with it, each with
sample words and pictures, five of them Hebrew covers read from the right.

tarvelo-render draws a cover from the command line; tarvelo-picdb builds
the picture databases that hold mastheads and fixed artwork.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts the templates name (Liberation, with DejaVu for any other face), the
# fonts linked into the program folder, the readers of TIFF and WebP
# pictures, and Hunspell's library, which the program loads when it first
# checks spelling rather than linking it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-dejavu-core, fonts-comfortaa, culmus, fonts-roboto-unhinted, fonts-kristi, "
    "qt6-image-formats-plugins, libhunspell-1.7-0")
# The spelling dictionaries of the interface languages: without one, its
# language's words are simply not underlined. Qt's translations: without
# them its own buttons and dialogs stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, hunspell-en-us, hunspell-he, hunspell-fr, hunspell-es, hunspell-de-de, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
