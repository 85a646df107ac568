# SPDX-License-Identifier: MIT
# A sanitizer build instruments every target of the tree, tests included.
if(ORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
