// SPDX-License-Identifier: MIT
#include "app/gui/app_printer.h"

#include <QMarginsF>
#include <QPageRanges>
#include <QPrinter>

namespace orv::gui {

CAppPrinter::CAppPrinter() = default;

CAppPrinter::~CAppPrinter() = default;

bool PageWanted(const QPrinter& printer, int page) {
    if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().isEmpty()) return true;
    return printer.pageRanges().contains(page);
}

QPrinter& CAppPrinter::Get() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Most printers cannot print near the edge of the paper; Print
        // Setup changes this.
        m_pPrinter->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
    return *m_pPrinter;
}

}  // namespace orv::gui
