#pragma once
// orv account add | list | remove: CardDAV accounts kept in the user's
// vdirsyncer configuration, each a vdir book kept in step with one address
// book on a server.

#include <string>
#include <vector>

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

int AccountCommand(doc::CAppDoc& doc, const std::vector<std::string>& args);

}  // namespace orv::cli
