// SPDX-License-Identifier: MIT
#pragma once
// The one printer of the program: every print command prints on it, so the
// choices of Print Setup hold for the prints that follow, and so does the
// choice of what is printed. It is made on first use, because asking the
// print system for its printers can take a moment.

#include <memory>

class QPrinter;

namespace orv::gui {

// What Print and Print Preview print: an address list (a block per
// contact with every field), or the rows of the tree as it shows them.
enum class PrintLayout { AddressList, Tree };

// Whether page `page` (from 1) is one the print dialog asked for: every
// page, or those of its page range. The print system leaves that to the
// program.
bool PageWanted(const QPrinter& printer, int page);

class CAppPrinter {
public:
    CAppPrinter();
    ~CAppPrinter();
    CAppPrinter(const CAppPrinter&) = delete;
    CAppPrinter& operator=(const CAppPrinter&) = delete;

    QPrinter& Get();

    PrintLayout GetLayout() const { return m_layout; }
    void SetLayout(PrintLayout layout) { m_layout = layout; }

private:
    std::unique_ptr<QPrinter> m_pPrinter;
    PrintLayout m_layout = PrintLayout::AddressList;
};

}  // namespace orv::gui
