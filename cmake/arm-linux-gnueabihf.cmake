# Cross build for 32-bit ARM Linux with hardware floating point (armhf) with Debian's cross
# toolchain, its tests run under qemu-user (packages g++-arm-linux-gnueabihf and
# qemu-user-static):
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake \
#         -DTAVREL_WINDOWS_TESTS=OFF
set(CMAKE_SYSTEM_PROCESSOR arm)
set(cross_prefix arm-linux-gnueabihf)
set(qemu qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
