# Manual pages in section 1, made by help2man from each command's own --help
# and --program-version, with the prose of the .h2m file beside its main(): the
# options on the page are the ones the command answers with.
find_program(HELP2MAN help2man REQUIRED)
set(manual_pages)
foreach(program ${programs})
  get_target_property(program_source_dir ${program} SOURCE_DIR)
  set(prose ${program_source_dir}/${program}.h2m)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=default.warning=false
            ASAN_OPTIONS=detect_leaks=0
            ${HELP2MAN} --no-info --section=1 --version-option=--program-version --include=${prose}
            --output=${page} $<TARGET_FILE:${program}>
    COMMAND gzip -9nf ${page}
    DEPENDS ${program} ${prose}
    COMMENT "Writing the manual page ${program}.1" VERBATIM)
  list(APPEND manual_pages ${page}.gz)
endforeach()
add_custom_target(tarvelo_manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
