# `cmake --install build --prefix DIR` gives a game that needs nothing of this tree. The program looks for its assets in
# ../share/cinderline, so the two folders are not configurable.
install(TARGETS cinderline RUNTIME DESTINATION bin)
install(DIRECTORY "${CINDERLINE_ASSETS}/" DESTINATION share/cinderline REGEX "/assets/(data|shaders)$" EXCLUDE)
# In the build folder these two are only links.
install(DIRECTORY "${CINDERLINE_CONTENT}/data" "${CINDERLINE_CONTENT}/shaders" DESTINATION share/cinderline)
