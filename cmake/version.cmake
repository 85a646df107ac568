# SPDX-License-Identifier: MIT
# The release is named once, in project(VERSION) above, with its date here;
# the package, the manual pages and the AppStream release take them from
# these variables, and the programs from the target orv_version, which
# gives their code ORV_VERSION ("1.1.0").
set(ORV_RELEASE_DATE 2027-01-03)

add_library(orv_version INTERFACE)
target_compile_definitions(orv_version INTERFACE ORV_VERSION="${PROJECT_VERSION}")
