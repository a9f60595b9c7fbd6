# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by package.sh and .ci/run: Debian's hardening flags (dpkg-buildflags)
# as CMake arguments in the array hardening_args, so that CI tests the very
# tree it packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
hardening_args=(
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
)
