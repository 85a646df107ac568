// SPDX-License-Identifier: MIT
// Compiled by the tests only. With ORV_MISUSE it must not compile: the
// temporary string would be gone before the parser reads its bytes.
#include <string>

#include "serialization/xml_input.h"

std::string document() { return "<root version=\"1\"/>"; }

int main() {
#ifdef ORV_MISUSE
    orv::XmlInput input(document());
#else
    const std::string text = document();
    orv::XmlInput input(text);
#endif
    return input.size == 0 ? 1 : 0;
}
