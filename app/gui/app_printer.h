#pragma once
// The one printer of the program: every print command prints on it, so the
// choices of Print Setup hold for the prints that follow. It is made on
// first use, because asking the print system for its printers can take a
// moment.

#include <memory>

class QPrinter;

namespace orv::gui {

class CAppPrinter {
public:
    CAppPrinter();
    ~CAppPrinter();
    CAppPrinter(const CAppPrinter&) = delete;
    CAppPrinter& operator=(const CAppPrinter&) = delete;

    QPrinter& Get();

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};

}  // namespace orv::gui
