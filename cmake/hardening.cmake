# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening flags Debian builds its packages with (what dpkg-buildflags
# gives with hardening=+all): fortified C library calls, stack protector,
# read-only relocations bound at start-up, position-independent executable.
# Linux builds only; not with the sanitizers, which bring their own checks and
# do not mix with fortified calls. Fortification needs optimisation, so Debug
# builds go without it rather than warn on every file.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND NOT ENABLE_SANITIZERS)
    target_compile_definitions(project_options INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    target_compile_options(project_options INTERFACE
        -fstack-protector-strong -Wformat -Werror=format-security)
    target_link_options(project_options INTERFACE LINKER:-z,relro LINKER:-z,now)
    set_property(TARGET project_options PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
