// SPDX-License-Identifier: MIT
#pragma once
// File text must not follow the process locale (a GUI process adopts the
// user's, with its decimal comma). These give the C library's "C" locale on
// demand, for the few C routines that take one (strtod_l, strftime_l).

#include <locale.h>
#include <clocale>

namespace orv {

// The "C" locale, made once and kept for the life of the process.
locale_t c_locale();

namespace detail {

// Switches the calling thread to the "C" locale for its lifetime.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(c_locale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace detail
}  // namespace orv
