# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer (cpack -G NSIS in the build folder, with makensis):
# the program, its licence and the notices of what it contains, installed per
# user or for all users, with a Start-menu entry and an uninstaller. The
# installer script is cmake/nsis/NSIS.template.in.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICES.txt DESTINATION .)

list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_GENERATOR NSIS)
set(CPACK_NSIS_DISPLAY_NAME "${THERMAL_QUIZ_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${THERMAL_QUIZ_NAME}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${THERMAL_QUIZ_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME thermal-quiz.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/pictures/Form1.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/pictures/Form1.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME "thermal-quiz-${PROJECT_VERSION}-setup")
