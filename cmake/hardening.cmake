# SPDX-License-Identifier: MIT
# The build flags Debian builds its packages with (dpkg-buildflags with
# hardening=+all; GCC makes position-independent executables by itself):
# checked libc calls where the size is known, a stack protector, format
# strings that cannot be misused, and relocations read-only once the
# program has started. A sanitizer build does its own checking instead.
if(NOT ORV_SANITIZE)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # The checks need the optimiser to know the sizes.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
