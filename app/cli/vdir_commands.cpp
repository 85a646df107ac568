// SPDX-License-Identifier: MIT
#include "app/cli/vdir_commands.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "app/cli/cli_support.h"
#include "app/document/app_doc.h"
#include "app/files/file_path.h"
#include "app/sync/vdir_sync.h"

using namespace orv::doc;
using namespace orv::files;
using namespace orv::sync;

namespace orv::cli {
namespace {

// How many *.vcf files the folder holds.
int CardFiles(const QString& folder) {
    DIR* listing = opendir(PathToBytes(folder).constData());
    if (listing == nullptr) return 0;
    int count = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name.size() > 4 && name.substr(name.size() - 4) == ".vcf") ++count;
    }
    closedir(listing);
    return count;
}

// Writes the book at `book` into the folder `dir`, made when missing (and
// taken away again when the command fails before anything is in it).
int WriteVdir(CAppDoc& doc, const std::string& dir, const std::string& book, bool onlyNew) {
    const QString folder = PathArgument(dir);
    const QString source = PathArgument(book);
    bool made = false;
    switch (KindOfFile(folder)) {
        case FileKind::Folder: break;
        case FileKind::Missing:
            if (mkdir(PathToBytes(folder).constData(), 0777) == 0) {
                made = true;
            } else if (errno != EEXIST || KindOfFile(folder) != FileKind::Folder) {
                // Another writer making the same folder at the same moment is no failure.
                doc.ShowMessage(QCoreApplication::translate("Vdir", "Cannot make the folder %1: %2")
                                    .arg(DisplayPath(folder), qt_error_string(errno)));
                return ExitFailed;
            }
            break;
        default:
            doc.ShowMessage(QCoreApplication::translate("Vdir", "Cannot write a vdir into %1: it is not a folder")
                                .arg(DisplayPath(folder)));
            return ExitFailed;
    }
    const auto failed = [&] {
        doc.ReleaseLock();                                 // its file is in the folder
        if (made) rmdir(PathToBytes(folder).constData());  // only when still empty
        return ExitFailed;
    };
    if (!doc.LockForChange(folder)) return failed();
    if (onlyNew) {
        if (const int cards = CardFiles(folder); cards > 0) {
            doc.ShowMessage(
                QCoreApplication::translate("Vdir",
                                            "%1 already holds contacts (%2 .vcf files). orv export --vdir BOOK %3 "
                                            "writes a book over them.")
                    .arg(DisplayPath(folder))
                    .arg(cards)
                    .arg(DisplayPath(folder)));
            return failed();
        }
    }
    if (!doc.DoOpen(source) || !doc.DoSave(folder)) return failed();
    return ExitOk;
}

}  // namespace

int InitVdir(CAppDoc& doc, const CommandCall& call) { return WriteVdir(doc, call.args[0], call.args[1], true); }

int ExportVdir(CAppDoc& doc, const std::string& book, const std::string& dir) {
    return WriteVdir(doc, dir, book, false);
}

int SyncVdir(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    const QString folder = PathArgument(args[0]);
    if (KindOfFile(folder) != FileKind::Folder) {
        doc.ShowMessage(
            QCoreApplication::translate("Vdir",
                                        "Cannot synchronise %1: it is not a folder. orv sync takes the folder of a "
                                        "vdir book, one .vcf file per contact.")
                .arg(DisplayPath(folder)));
        return ExitFailed;
    }
    VdirSync sync;
    QObject::connect(&sync, &VdirSync::progress,
                     [](const QString& line) { WriteOut((line + QLatin1Char('\n')).toStdString()); });
    const SyncResult result = sync.Run(folder);
    if (!result.Ok()) {
        doc.ShowMessage(result.message);
        return ExitFailed;
    }
    WriteOut((result.message + QLatin1Char('\n')).toStdString());
    // Cards that arrived get their ids now, in the order they came; a card
    // left out of the book fails the command.
    if (result.received > 0 && (!doc.LockForChange(folder) || !doc.DoOpen(folder))) return ExitFailed;
    doc.ReleaseLock();
    return ExitOk;
}

}  // namespace orv::cli
