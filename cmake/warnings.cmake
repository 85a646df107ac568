# SPDX-License-Identifier: MIT
# Warnings for the project's own targets (not for third-party code).
function(orv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
endfunction()
