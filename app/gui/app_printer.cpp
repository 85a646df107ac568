/*
 * Creates one high-resolution QPrinter at the first Get() and returns that same object from then
 * on.
 */
#include "app/gui/app_printer.h"

#include <QPrinter>

namespace orv::gui {

CAppPrinter::CAppPrinter() = default;

CAppPrinter::~CAppPrinter() = default;

QPrinter& CAppPrinter::Get() {
    if (!m_pPrinter) m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

}  // namespace orv::gui
