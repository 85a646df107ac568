#pragma once
// File text must not follow the process locale (a GUI process adopts the
// user's, with its decimal comma). These give the C library's "C" locale on
// demand, for the few C routines the library still calls.

#include <clocale>
#include <locale.h>

namespace orv::detail {

locale_t c_locale();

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

}  // namespace orv::detail
