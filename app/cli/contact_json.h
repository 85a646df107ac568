// SPDX-License-Identifier: MIT
#pragma once
// Contacts as JSON for scripts: every field of a contact in one object,
// texts as the program shows them (UTF-8, else Windows-1252), events with
// their dates, the photo as a data: URI (or the URI where it is).

#include <QtGlobal>

#include <string>
#include <string_view>

#include "model/contact.h"

namespace orv::cli {

// A JSON string: the text between quotes, with quotes, backslashes and
// control characters escaped.
void AppendJsonString(std::string& out, std::string_view utf8);

// One contact as one object on one line, without a line break.
void AppendContactJson(std::string& out, quint32 id, const Contact& contact);

}  // namespace orv::cli
