// SPDX-License-Identifier: MIT
#pragma once
// Synchronises a vdir book (a folder of .vcf files) with its CardDAV server
// by running `vdirsyncer sync` for the pair of the user's vdirsyncer
// configuration that names the folder. vdirsyncer runs as a child process,
// so the caller's event loop keeps going; its output arrives line by line as
// progress (control characters escaped, as `orv show` escapes them), and the
// result, made from the output in a thread of its own, says what happened in
// words the user can act on.

#include <QList>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <thread>

#include "app/sync/vdir_sync_config.h"

namespace orv::sync {

struct SyncResult {
    enum Status {
        Succeeded,
        Conflicts,      // contacts changed on both sides were left as they are
        NeedsDiscover,  // `vdirsyncer discover PAIR` has to run first
        Failed,         // vdirsyncer reported an error (the server is down, for example)
        TimedOut,
        Cancelled,
        NotInstalled,  // no vdirsyncer program
        NoConfig,      // no configuration file
        BadConfig,     // the configuration cannot be read
        NoPair,        // no pair names the folder
    };
    Status status = Failed;
    QString message;          // complete text for the user
    QStringList output;       // every line vdirsyncer wrote
    QStringList conflicts;    // UIDs of the contacts left in conflict
    QStringList changedHere;  // UIDs vdirsyncer wrote to or deleted from the folder
    int received = 0;         // cards written to or deleted from the folder
    int sent = 0;             // cards written to or deleted from the other side
    int exitCode = -1;        // vdirsyncer's, when it ran to its end

    bool Ok() const { return status == Succeeded; }
};

struct SyncOptions {
    // The environment of the configuration search (HOME, XDG_CONFIG_HOME,
    // VDIRSYNCER_CONFIG), of the program search (PATH) and of vdirsyncer.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString configFile;                              // empty: look where vdirsyncer looks
    QString program = QStringLiteral("vdirsyncer");  // a name found through PATH, or a path
    int timeoutMs = 10 * 60 * 1000;
};

// What will run, or why nothing can.
struct SyncPlan {
    QString folder;
    QString program;  // absolute path
    QString configFile;
    bool configGiven = false;  // from SyncOptions, so commands for the user must name it
    QList<SyncTarget> targets;
    QStringList arguments;            // -c CONFIG sync PAIR[/COLLECTION]...
    std::optional<SyncResult> error;  // set when nothing can run
};

// Finds vdirsyncer, the configuration and the pairs for `folder`.
SyncPlan PlanSync(const QString& folder, const SyncOptions& options);

// The result of a run of the plan that ended with `exitCode` after writing
// `lines` (standard output and error together).
SyncResult InterpretSyncOutput(const SyncPlan& plan, int exitCode, const QStringList& lines);

// The absolute path of `program`, a path or a name looked up in the PATH of
// `environment`; empty when there is no such program.
QString FindProgram(const QString& program, const QProcessEnvironment& environment);

// `text` quoted for a POSIX shell when it needs it, for commands shown to the user.
QString ShellQuoted(const QString& text);

class VdirSync : public QObject {
    Q_OBJECT

public:
    explicit VdirSync(SyncOptions options = {}, QObject* parent = nullptr);
    // Stops a vdirsyncer that still runs.
    ~VdirSync() override;

    // Plans and starts the run. Returns false when it cannot run; Result()
    // then says why and `finished` is not emitted. Otherwise `finished` is
    // emitted once, when vdirsyncer has ended.
    bool Start(const QString& folder);
    // Stops vdirsyncer; the result is Cancelled.
    void Cancel();
    bool IsRunning() const;
    const SyncResult& Result() const { return m_result; }

    // Start, then wait in a local event loop until the run has ended.
    SyncResult Run(const QString& folder);

signals:
    void progress(const QString& line);  // escaped
    void finished(const SyncResult& result);

private:
    enum class Stop { None, Cancel, Timeout };

    void ReadOutput(bool atEnd);
    void Finish(int exitCode, QProcess::ExitStatus exitStatus);
    // The result of a run that ended so (in the thread that reads the lines).
    static SyncResult Outcome(const SyncPlan& plan, QStringList lines, Stop stop, int timeoutMs, int exitCode,
                              QProcess::ExitStatus exitStatus);
    void StartFailed();
    void Halt(Stop why);

    SyncOptions m_options;
    SyncPlan m_plan;
    SyncResult m_result;
    QProcess m_process;
    QTimer m_timeout;
    QTimer m_kill;
    QByteArray m_pending;
    QStringList m_lines;
    Stop m_stop = Stop::None;
    bool m_running = false;
    bool m_starting = false;  // inside QProcess::start: a failure there is Start's result
    std::thread m_interpreting;
};

}  // namespace orv::sync
