// SPDX-License-Identifier: MIT
#pragma once
// Running the peer programs of the sync tests (vdirsyncer, khard, curl) to
// their end, with everything they write collected for failure messages.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

#include "tests/support/print_qt.h"

namespace orv::test {

struct ProcessResult {
    bool finished = false;  // ran to its end within the time allowed
    int exitCode = -1;
    QString output;  // standard output
    QString errors;  // standard error
    QString command;

    bool Ok() const { return finished && exitCode == 0; }
    // The command, its exit and its output, for a failure message.
    std::string Describe() const;
};

ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         const QByteArray& input = {}, int timeoutMs = 60000);

// The environment of every peer: HOME and the XDG folders inside `home`, no
// proxy, none of the peers' own configuration variables, the C.UTF-8 locale.
QProcessEnvironment PeerEnvironment(const QString& home);

// A free TCP port on 127.0.0.1: bound as port 0, read back, released.
quint16 FreeLocalPort();

// Whether a TCP connection to 127.0.0.1:port is accepted now.
bool AcceptsConnections(quint16 port);

}  // namespace orv::test
