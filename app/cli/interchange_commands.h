#pragma once
// The commands that bring contacts in and take them out: import, export,
// email (the query of mail clients) and birthdays. Each takes the arguments
// after its name and returns the exit status; messages go through the
// document's sink.

#include <string>
#include <vector>

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

int ImportCommand(doc::CAppDoc& doc, const std::vector<std::string>& args);
int ExportCommand(doc::CAppDoc& doc, const std::vector<std::string>& args);
int EmailCommand(doc::CAppDoc& doc, const std::vector<std::string>& args);
int BirthdaysCommand(doc::CAppDoc& doc, const std::vector<std::string>& args);

}  // namespace orv::cli
