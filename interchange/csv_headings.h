// SPDX-License-Identifier: MIT
#pragma once
// What the heading of a CSV column names, in the words of the programs that
// write address books as CSV: Google Contacts (the older "Given Name",
// "E-mail 1 - Type", "E-mail 1 - Value" and the newer "First Name",
// "E-mail 1 - Label"), Outlook ("Title" is the prefix of the name there,
// "Job Title" the title, "Home Street 2" the second line of a street),
// Thunderbird ("Primary Email", "Home Address 2", "Birth Year") and any
// other table whose headings say in English what a column holds ("Surname",
// "Mobile", "Zip", "Company"). Case, blanks and punctuation aside.

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

enum class CsvField {
    none,  // a column of something the contact does not hold
    first_name,
    middle_name,
    last_name,
    full_name,
    prefix,
    suffix,
    nickname,
    organisation,
    department,
    job_title,
    birthday,
    birth_year,
    birth_month,
    birth_day,
    anniversary,
    note,
    groups,
    // Each of the following belongs to a group of columns (`group`): the
    // columns of one e-mail address, phone, postal address, web address,
    // IM address or event.
    email,
    phone,
    web,
    im,
    im_service,
    event,
    kind,  // the "Label" or "Type" of the group's value
    street,
    // "Home Address": the street where no other column is the street
    // (Thunderbird), else the whole address in lines (Outlook).
    address,
    extended_address,
    po_box,
    city,
    region,
    postal_code,
    country,
    formatted_address,
};

struct CsvColumn {
    CsvField field = CsvField::none;
    // The group of columns it belongs to ("email 1", "address home",
    // "phone mobile phone"); empty for the fields of their own.
    Bytes group;
    // What the heading says of the value's kind ("work", "cell", "home,fax").
    Bytes kind;
    // The line of a street or an address that spans several columns
    // ("Home Street 2" is line 2); 0 for the first.
    int line = 0;
};

CsvColumn csv_column(std::string_view heading);

// An e-mail address, phone or postal address's group (the others' groups
// are their own).
bool is_address_part(CsvField field);

}  // namespace orv::interchange
