#pragma once

class CColumnTreeWnd;

namespace orv::test {

// Four columns and `contacts` contact rows, each with an address row and two
// event rows; every seventh contact is expanded.
void FillDemo(CColumnTreeWnd& wnd, int contacts);

}  // namespace orv::test
