# SPDX-License-Identifier: GPL-3.0-or-later
# The build-time tools (tools/) as targets prescale_pictures and make_icons.
# A native build builds them with the program. A cross build cannot run what
# it builds, so it configures tools/ on its own with the build machine's
# compiler and Qt, and names the results as imported programs.
if(NOT CMAKE_CROSSCOMPILING)
    add_subdirectory(tools)
    return()
endif()

include(ExternalProject)
set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(host_tools prescale_pictures make_icons)
list(TRANSFORM host_tools PREPEND ${host_tools_dir}/ OUTPUT_VARIABLE host_tool_files)
ExternalProject_Add(host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
    BINARY_DIR ${host_tools_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_tool_files})
foreach(tool ${host_tools})
    add_executable(${tool} IMPORTED GLOBAL)
    set_target_properties(${tool} PROPERTIES
        IMPORTED_LOCATION ${host_tools_dir}/${tool}
        CROSSCOMPILING_EMULATOR "")
endforeach()
