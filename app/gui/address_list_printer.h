// SPDX-License-Identifier: MIT
#pragma once
// Prints contacts as an address list: a block per contact (its name, then a
// labelled line per field), in two columns where the page is wide enough
// for them. A block stays in one column of one page; only a block taller
// than a whole column is split, and its next part starts with its name and
// "(continued)". The book's name heads every page, "N of M" is at its foot.

#include <QFont>
#include <QString>

#include <vector>

#include "app/document/contact_block.h"

class QPrinter;

namespace orv::gui {

struct AddressListSheet {
    QString title;     // the book's name
    QString subtitle;  // what is printed, beside it ("6 contacts")
    QFont font;        // its family prints; the sizes are the printout's own
    std::vector<doc::ContactBlock> blocks;
};

// Draws the sheet on the printer and returns the number of pages, 0 when
// the printer could not be started.
int PrintAddressList(QPrinter& printer, const AddressListSheet& sheet);

}  // namespace orv::gui
