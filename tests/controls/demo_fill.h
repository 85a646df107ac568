// SPDX-License-Identifier: MIT
#pragma once

namespace orv::controls {
class CColumnTreeWnd;
}  // namespace orv::controls

namespace orv::test {

// Four columns and `contacts` contact rows, each with an address row and two
// event rows; every seventh contact is expanded.
void FillDemo(controls::CColumnTreeWnd& wnd, int contacts);

}  // namespace orv::test
