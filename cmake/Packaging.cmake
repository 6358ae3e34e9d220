# The release package, bkPalvenor-VERSION.zip, made by CPack from the rules
# below: a folder bkPalvenor-VERSION holding the DLL and the users' guide,
# which Notepad on older Windows wants with CRLF line ends and, for UTF-8, a
# byte-order mark. The guide is made anew, into a folder of its own, whenever
# its text changes; the zips go to package/.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/bkPalvenor.txt)
file(READ ${PROJECT_SOURCE_DIR}/docs/bkPalvenor.txt guide)
string(REPLACE "\n" "\r\n" guide "${guide}")
string(ASCII 239 187 191 byte_order_mark)
set(BKPALVENOR_GUIDE ${CMAKE_BINARY_DIR}/guide/bkPalvenor.txt)
file(WRITE ${BKPALVENOR_GUIDE} "${byte_order_mark}${guide}")

install(FILES $<TARGET_FILE:bkPalvenor> ${BKPALVENOR_GUIDE} DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME bkPalvenor-${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
