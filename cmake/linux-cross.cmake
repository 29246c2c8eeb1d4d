# What the cross builds for Linux with Debian's cross toolchains share, included by their
# toolchain files once they have set cross_prefix (the target's triplet) and qemu (its
# qemu-user emulator).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${cross_prefix}-gcc)
set(CMAKE_CXX_COMPILER ${cross_prefix}-g++)

# The target's programs run under the emulator, with the target's dynamic loader and libraries;
# the package is named when it is not installed.
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu};-L;/usr/${cross_prefix})
set(emulator_package qemu-user-static)

# Libraries and headers come from the target's tree only; build-time programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${cross_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
