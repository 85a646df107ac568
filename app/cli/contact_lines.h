// SPDX-License-Identifier: MIT
#pragma once
// A contact as `orv edit` prints it: one field a line, its label, then its
// texts after TABs, escaped as show escapes them.

#include <QtGlobal>

#include <string>

#include "model/contact.h"

namespace orv::cli {

std::string ContactLines(quint32 id, const Contact& contact);

}  // namespace orv::cli
