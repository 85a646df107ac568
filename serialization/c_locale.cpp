// SPDX-License-Identifier: MIT
#include "serialization/c_locale.h"

#include <new>

namespace orv {

// Makes the "C" locale on the first call; if that throws, the next call tries again.
locale_t c_locale() {
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_ALL_MASK, "C", locale_t{});
        if (made == locale_t{}) throw std::bad_alloc();
        return made;
    }();
    return locale;
}

}  // namespace orv
