// SPDX-License-Identifier: MIT
#include "app/sync/vdir_sync.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <utility>

#include "app/files/message_text.h"

namespace orv::sync {

using namespace orv::files;

namespace {

// A result made without any output of vdirsyncer to go by: the status and the message are set and
// the rest keeps its defaults.
SyncResult Refusal(SyncResult::Status status, const QString& message) {
    SyncResult result;
    result.status = status;
    result.message = message;
    return result;
}

// "vdirsyncer ARGS" as the user would type it; -c only when the file is not
// one that vdirsyncer finds by itself.
QString UserCommand(const SyncPlan& plan, const QString& arguments) {
    // With a given file "/tmp/my conf" and the arguments "discover work" this gives: vdirsyncer -c
    // '/tmp/my conf' discover work. It is text for messages; Start passes its arguments as a list,
    // which needs no quoting.
    QString command = QStringLiteral("vdirsyncer ");
    if (plan.configGiven) command += QStringLiteral("-c ") + ShellQuoted(plan.configFile) + u' ';
    return command + arguments;
}

QString PairList(const VdirsyncerConfig& config) {
    QStringList pairs;
    for (const VdirsyncerPair& pair : config.pairs) {
        QStringList folders;
        // Only filesystem sides with a path add a folder. A pair "work" with one such side at
        // ~/Contacts gives "  work (work_server and work_folder; folder ~/Contacts)"; with none,
        // the part from the semicolon on is left out.
        for (const QString& side : {pair.a, pair.b})
            if (const VdirsyncerStorage* storage = config.Storage(side);
                storage && storage->type == QLatin1String("filesystem") && !storage->path.isEmpty())
                folders << storage->path;
        pairs << QCoreApplication::translate("SyncSetup", "  %1 (%2 and %3%4)")
                     .arg(pair.name, pair.a, pair.b,
                          folders.isEmpty() ? QString()
                                            : QCoreApplication::translate("SyncSetup", "; folder ") +
                                                  folders.join(QLatin1String(", ")));
    }
    return pairs.join(u'\n');
}

// vdirsyncer's log lines begin with the level, except for plain information.
QString WithoutLevel(const QString& line, QString* level) {
    // "error: No route" sets the level to "error" and returns "No route". A line without a known
    // prefix comes back whole with an empty level, which InterpretSyncOutput takes as plain
    // information. `level` may be null.
    static const QRegularExpression prefix(QStringLiteral("^(error|critical|warning|debug): "));
    const QRegularExpressionMatch match = prefix.match(line);
    if (level) *level = match.hasMatch() ? match.captured(1) : QString();
    return match.hasMatch() ? line.mid(match.capturedLength()) : line;
}

// A storage counts as local when it is a target's storage or a collection of it, written
// STORAGE/COLLECTION. The slash in the comparison keeps "work_folder2/a" from passing for a
// collection of "work_folder".
bool IsLocal(const QString& storage, const SyncPlan& plan) {
    for (const SyncTarget& target : plan.targets)
        if (storage == target.storage || storage.startsWith(target.storage + u'/')) return true;
    return false;
}

}  // namespace

QString FindProgram(const QString& program, const QProcessEnvironment& environment) {
    // A name with a slash is a path and is not searched for, as in a shell; it comes back
    // absolute. A plain name is looked up in the PATH of `environment`, the one the child process
    // will get, and not in this process's own. An empty result means not found.
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    const QStringList path = environment.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts);
    // An empty list would make Qt search this process's PATH instead.
    return path.isEmpty() ? QString() : QStandardPaths::findExecutable(program, path);
}

QString ShellQuoted(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./~=:,+@%-]+$"));
    // The pattern needs at least one character, so empty text falls through and becomes '' instead
    // of vanishing from the command. A quote inside is written as: close, escaped quote, open
    // again. Thus it's becomes 'it'\''s'.
    if (plain.match(text).hasMatch()) return text;
    QString quoted = text;
    quoted.replace(u'\'', QLatin1String("'\\''"));
    return u'\'' + quoted + u'\'';
}

// Checks what a sync needs in order: the program, the folder, the configuration file, its contents
// and a pair for the folder. The first check that fails sets plan.error and returns at once, so
// the fields after it stay unfilled. Callers must look at plan.error before they use program,
// arguments or targets. Nothing is started or written here.
SyncPlan PlanSync(const QString& folder, const SyncOptions& options) {
    SyncPlan plan;
    // Made absolute and tidied once, so that the pair search and the messages below all work with
    // the same spelling: "books/../work/" under /home/u becomes /home/u/work.
    plan.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString home = HomeOf(options.environment);

    plan.program = FindProgram(options.program, options.environment);
    if (plan.program.isEmpty()) {
        plan.error = Refusal(
            SyncResult::NotInstalled,
            QCoreApplication::translate("SyncSetup",
                                        "vdirsyncer is not installed; it keeps the folder in step with the "
                                        "server. Install it with: apt-get install vdirsyncer\n"
                                        "Then save a configuration like this one as %1 and fill in your "
                                        "server:\n\n%2")
                .arg(FindVdirsyncerConfig(options.environment).preferred, SampleVdirsyncerConfig(plan.folder, home)));
        return plan;
    }
    if (!QFileInfo(plan.folder).isDir()) {
        plan.error = Refusal(SyncResult::Failed,
                             QCoreApplication::translate("SyncSetup", "%1 is not a folder.").arg(plan.folder));
        return plan;
    }

    // Set together with configFile before any message that calls UserCommand, which reads both to
    // decide whether the user must type -c.
    plan.configGiven = !options.configFile.isEmpty();
    if (plan.configGiven) {
        plan.configFile = QFileInfo(options.configFile).absoluteFilePath();
        if (!QFileInfo::exists(plan.configFile)) {
            plan.error =
                Refusal(SyncResult::NoConfig,
                        QCoreApplication::translate("SyncSetup",
                                                    "The vdirsyncer configuration %1 does not exist. A configuration "
                                                    "that keeps %2 in step with a CardDAV server:\n\n%3")
                            .arg(plan.configFile, plan.folder, SampleVdirsyncerConfig(plan.folder, home)));
            return plan;
        }
    } else {
        const ConfigLocation location = FindVdirsyncerConfig(options.environment);
        if (location.file.isEmpty()) {
            plan.error =
                Refusal(SyncResult::NoConfig,
                        QCoreApplication::translate("SyncSetup",
                                                    "No vdirsyncer configuration found. Looked for:\n  %1\n"
                                                    "Save this as %2, fill in your server, run `vdirsyncer discover "
                                                    "%3` once, then synchronise:\n\n%4")
                            .arg(location.searched.join(QLatin1String("\n  ")), location.preferred,
                                 SamplePairName(plan.folder, {}), SampleVdirsyncerConfig(plan.folder, home)));
            return plan;
        }
        plan.configFile = location.file;
    }

    VdirsyncerConfig config;
    QString error;
    if (!ReadVdirsyncerConfig(plan.configFile, config, error)) {
        plan.error =
            Refusal(SyncResult::BadConfig, QCoreApplication::translate("SyncSetup",
                                                                       "The vdirsyncer configuration cannot be "
                                                                       "used:\n%1")
                                               .arg(error));
        return plan;
    }

    // From here on the configuration is readable, and the question is only whether one of its
    // pairs covers the folder. When none does, the message is built up in steps: what was looked
    // for, the pairs there are, the near misses, and then advice that depends on whether the
    // folder is the parent of a pair's collections.
    const PairSearch search = FindSyncTargets(config, plan.folder, home);
    if (search.targets.isEmpty()) {
        QString message = QCoreApplication::translate("SyncSetup", "No pair in %1 keeps %2 in step with a server.\n")
                              .arg(plan.configFile, plan.folder);
        message += config.pairs.isEmpty()
                       ? QCoreApplication::translate("SyncSetup", "The file has no pairs.\n")
                       : QCoreApplication::translate("SyncSetup", "Pairs found:\n%1\n").arg(PairList(config));
        for (const QString& miss : search.nearMisses)
            message += QCoreApplication::translate("SyncSetup", "Note: %1.\n").arg(miss);
        if (!search.collectionsInside.isEmpty()) {
            // A pair of its own for the parent would sync the collections' cards twice over.
            const QStringList books = QDir(plan.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            message += QCoreApplication::translate(
                           "SyncSetup",
                           "This folder holds the address books of pair %1, one in each subfolder: open "
                           "one of them as the book (%2).")
                           .arg(search.collectionsInside.join(QLatin1String(", pair ")),
                                books.isEmpty() ? QCoreApplication::translate("SyncSetup", "none yet: run `%1`")
                                                      .arg(UserCommand(plan, QStringLiteral("discover ") +
                                                                                 search.collectionsInside.first()))
                                                : books.join(QLatin1String(", ")));
            plan.error = Refusal(SyncResult::NoPair, message);
            return plan;
        }
        // The names already in the file go into both sample calls, so that they can take account
        // of the pairs and storages that exist.
        const QString name = SamplePairName(plan.folder, config.Names());
        message +=
            QCoreApplication::translate("SyncSetup",
                                        "To sync this folder, add these sections to %1, fill in your server, and run "
                                        "`%2` once:\n\n%3")
                .arg(plan.configFile, UserCommand(plan, QStringLiteral("discover ") + name),
                     SamplePairSections(plan.folder, home, config.Names()));
        plan.error = Refusal(SyncResult::NoPair, message);
        return plan;
    }

    plan.targets = search.targets;
    // -c is passed even when vdirsyncer would find the file by itself, so that the run uses the
    // very file this plan was made from. After "sync" comes one argument for each target, which
    // keeps the file's other pairs out of the run.
    plan.arguments = QStringList{QStringLiteral("-c"), plan.configFile, QStringLiteral("sync")};
    for (const SyncTarget& target : plan.targets) plan.arguments << target.Argument();
    return plan;
}

SyncResult InterpretSyncOutput(const SyncPlan& plan, int exitCode, const QStringList& lines) {
    // Both this pattern and the one for deletions capture the item first and the storage second,
    // so the loop can treat their matches alike. The item part is greedy and the storage has no
    // spaces: in "Copying (uploading) item a to b to work_folder" the item is "a to b".
    static const QRegularExpression copied(
        QStringLiteral("^Copying \\((?:uploading|updating)\\) item (.+) to (\\S+)$"));
    static const QRegularExpression deleted(QStringLiteral("^Deleting item (.+) from (\\S+)$"));
    static const QRegularExpression conflictStart(QStringLiteral("^\\S+: One item changed on both sides\\."));
    static const QRegularExpression conflictId(QStringLiteral("^Item ID: (.*)$"));
    static const QRegularExpression discover(QStringLiteral("vdirsyncer discover ([A-Za-z0-9_]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression collectionMissing(QStringLiteral("^Pair (\\S+): Collection .* not found\\."));

    // The loop below sorts the lines into counts, conflicts, a pair that needs discovery and other
    // errors; the status is chosen only after the last line, from the exit code and these four.
    // Nothing outside the arguments is read, which lets Finish have this done in another thread.
    SyncResult result;
    result.output = lines;
    result.exitCode = exitCode;
    QSet<QString> changed;  // an item reported twice counts once in changedHere
    QStringList errors;
    QString discoverPair;
    bool inConflict = false;
    for (const QString& line : lines) {
        QString level;
        const QString text = WithoutLevel(line, &level);
        if (level.isEmpty()) {
            QRegularExpressionMatch match = copied.match(text);
            if (!match.hasMatch()) match = deleted.match(text);
            if (match.hasMatch()) {
                // What counts is the storage that was changed. "Copying (updating) item zoe to
                // work_folder/friends" raises `received` when work_folder is a target's storage,
                // and so does a deletion from it; the same line for work_server raises `sent`.
                if (IsLocal(match.captured(2), plan)) {
                    ++result.received;
                    if (!changed.contains(match.captured(1))) {
                        changed.insert(match.captured(1));
                        result.changedHere << match.captured(1);
                    }
                } else {
                    ++result.sent;
                }
            }
            continue;
        }
        // Warnings and debug lines have a level too, but they do not explain a failure and would
        // only blur the message.
        if (level != QLatin1String("error") && level != QLatin1String("critical")) continue;
        // A conflict is reported over several error lines. From its first line to the one with
        // side B's href they are consumed here and kept out of `errors`, so that a run with
        // nothing but conflicts ends with `errors` empty and gets the status Conflicts.
        if (conflictStart.match(text).hasMatch()) inConflict = true;
        if (inConflict) {
            if (const QRegularExpressionMatch id = conflictId.match(text); id.hasMatch())
                result.conflicts << EscapeControls(id.captured(1));
            if (text.startsWith(QLatin1String("Item href on side B:"))) inConflict = false;
            continue;
        }
        if (text.startsWith(QLatin1String("Use `-vdebug` to see the full traceback"))) continue;
        // Two kinds of message point to a missing discovery: one that names the command itself and
        // one about a collection that was not found. If several lines match, the last one decides
        // the pair. The line still goes into `errors`, as the message quotes it.
        if (const QRegularExpressionMatch match = discover.match(text); match.hasMatch())
            discoverPair = match.captured(1);
        else if (const QRegularExpressionMatch missing = collectionMissing.match(text); missing.hasMatch())
            discoverPair = missing.captured(1);
        errors << EscapeControls(text);
    }

    // Several targets may belong to one pair, so each name is taken once.
    QStringList pairs;
    for (const SyncTarget& target : plan.targets)
        if (!pairs.contains(target.pair)) pairs << target.pair;
    const QString contacts = result.conflicts.size() == 1
                                 ? QCoreApplication::translate("SyncSetup", "1 contact")
                                 : QCoreApplication::translate("SyncSetup", "%1 contacts").arg(result.conflicts.size());
    // The separator closes one bracket and opens the next: pairs home and work read "[pair home],
    // [pair work]". The note is built before the status is known because two of the branches below
    // use it.
    const QString conflictNote =
        QStringLiteral(
            "%1 changed both here and on the other side since the last sync; vdirsyncer left them as "
            "they are: %2.\nTo settle such changes by rule, set conflict_resolution = \"a wins\" or "
            "\"b wins\" in [pair %3] of %4; or make both sides equal and synchronise again.")
            .arg(contacts, result.conflicts.join(QLatin1String(", ")), pairs.join(QLatin1String("], [pair ")),
                 plan.configFile);

    // The order of the branches is the order of importance. Exit code 0 settles it; otherwise a
    // needed discovery comes first, because until it is done another run would stop at the same
    // place. Conflicts count as the outcome only with no other error beside them; with one, the
    // run has failed and the note is added at the end.
    if (exitCode == 0) {
        result.status = SyncResult::Succeeded;
        result.message =
            result.received == 0 && result.sent == 0
                ? QCoreApplication::translate("SyncSetup", "%1 was already in step with the server.").arg(plan.folder)
                : QCoreApplication::translate("SyncSetup",
                                              "Synchronised %1: %2 card(s) changed here, %3 on the server.")
                      .arg(plan.folder)
                      .arg(result.received)
                      .arg(result.sent);
    } else if (!discoverPair.isEmpty()) {
        result.status = SyncResult::NeedsDiscover;
        result.message =
            QStringLiteral(
                "vdirsyncer does not know the address books of pair %1 yet, or its "
                "configuration changed since it last looked. Run once:\n  %2\n"
                "then synchronise again.\nvdirsyncer said: %3")
                .arg(discoverPair, UserCommand(plan, QStringLiteral("discover ") + discoverPair), errors.join(u'\n'));
    } else if (!result.conflicts.isEmpty() && errors.isEmpty()) {
        result.status = SyncResult::Conflicts;
        result.message = conflictNote;
    } else {
        result.status = SyncResult::Failed;
        // Without any error line the last five lines of output stand in for the reason: of 12
        // lines those with indexes 7 to 11, and of 3 lines all of them.
        if (errors.isEmpty())
            for (const QString& line : lines.mid(qMax(0, lines.size() - 5))) errors << EscapeControls(line);
        result.message =
            QCoreApplication::translate("SyncSetup", "vdirsyncer could not synchronise %1 (exit status %2):\n%3")
                .arg(plan.folder)
                .arg(exitCode)
                .arg(errors.join(u'\n'));
        // What a 404 of the server means here: Radicale, for one, makes no
        // address book on its own.
        for (const QString& error : errors)
            if (error.endsWith(QLatin1String(": Not Found"))) {
                result.message += QStringLiteral(
                    "\nThe server has no address book at the url of the pair's server "
                    "storage: check the url (the address book itself, ending in a "
                    "slash), or create the address book on the server.");
                // One such error is enough; the hint is added once however many lines end that
                // way.
                break;
            }
        if (!result.conflicts.isEmpty()) result.message += u'\n' + conflictNote;
    }
    return result;
}

// ---- running vdirsyncer --------------------------------------------------------

VdirSync::VdirSync(SyncOptions options, QObject* parent) : QObject(parent), m_options(std::move(options)) {
    // Standard error is merged into standard output, so a single reader sees log lines and errors
    // in the order they were written, and ReadOutput has one stream to split.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_timeout.setSingleShot(true);
    m_kill.setSingleShot(true);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { ReadOutput(false); });
    connect(&m_process, &QProcess::finished, this, &VdirSync::Finish);
    // QProcess sends no finished signal when the program fails to start, so that error needs its
    // own way out. After a crash finished does follow, and Finish deals with it.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) StartFailed();
    });
    connect(&m_timeout, &QTimer::timeout, this, [this] { Halt(Stop::Timeout); });
    connect(&m_kill, &QTimer::timeout, this, [this] { m_process.kill(); });
}

VdirSync::~VdirSync() {
    // A std::thread still joinable when it is destroyed ends the program, so the join comes before
    // the early return.
    if (m_interpreting.joinable()) m_interpreting.join();  // what it posts goes with this object
    if (m_process.state() == QProcess::NotRunning) return;
    // Disconnected before the kill, so that the end of the process does not call Finish on an
    // object being destroyed. The wait then gives the child up to 5 seconds to go.
    m_process.disconnect(this);
    m_process.kill();
    m_process.waitForFinished(5000);
}

// True means that a run has begun and finished will follow. False means that no signal comes: the
// reason is in m_result, unless a run was already going, which is left as it is. What an earlier
// run left behind is cleared first, m_stop above all, since Halt does nothing while it is set.
bool VdirSync::Start(const QString& folder) {
    if (m_running) return false;
    m_plan = PlanSync(folder, m_options);
    m_result = SyncResult{};
    m_lines.clear();
    m_pending.clear();
    m_stop = Stop::None;
    if (m_plan.error) {
        m_result = *m_plan.error;
        return false;
    }
    QProcessEnvironment environment = m_options.environment;
    // Each line as vdirsyncer writes it, not in blocks at the end, and in
    // UTF-8 whatever the user's locale (under de_DE, ISO 8859-1, Python
    // would write a UID "zoë" in Latin-1).
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    m_process.setProcessEnvironment(environment);
    // Both flags must be set before start(), which may report a failure while it is still running.
    // StartFailed returns early unless m_running is set, and m_starting tells it to leave the
    // report to Start's return value instead of the signal.
    m_running = true;
    m_starting = true;
    m_process.start(m_plan.program, m_plan.arguments);
    m_starting = false;
    if (!m_running) return false;  // StartFailed has run
    // vdirsyncer asks nothing during a sync; a prompt (a password fetched
    // with "prompt") meets the end of input instead of waiting for ever.
    m_process.closeWriteChannel();
    m_timeout.start(m_options.timeoutMs);
    return true;
}

void VdirSync::Cancel() {
    // Once the process has ended, Halt ignores this call even though m_running stays true until
    // the output is interpreted; the run then keeps its real outcome.
    if (m_running) Halt(Stop::Cancel);
}

bool VdirSync::IsRunning() const { return m_running; }

SyncResult VdirSync::Run(const QString& folder) {
    if (!Start(folder)) return m_result;
    QEventLoop loop;
    connect(this, &VdirSync::finished, &loop, &QEventLoop::quit);
    // m_running is cleared before finished is emitted, so if it is already false the signal has
    // gone by and the loop would wait for a quit that never comes.
    if (m_running) loop.exec();
    return m_result;
}

void VdirSync::ReadOutput(bool atEnd) {
    // Output arrives in pieces that may end anywhere. "ab\ncd" gives the line "ab" and keeps "cd";
    // when "e\n" follows, the next line is "cde". Decoding waits for the whole line, so a UTF-8
    // character cut between two pieces is put together first.
    m_pending += m_process.readAllStandardOutput();
    qsizetype start = 0;
    for (qsizetype end; (end = m_pending.indexOf('\n', start)) >= 0; start = end + 1) {
        QByteArray line = m_pending.mid(start, end - start);
        if (line.endsWith('\r')) line.chop(1);
        m_lines << QString::fromUtf8(line);
        emit progress(EscapeControls(m_lines.last()));
    }
    m_pending.remove(0, start);
    // The last line may lack its line end; only at the end of the process is it certain that
    // nothing more will follow it.
    if (atEnd && !m_pending.isEmpty()) {
        m_lines << QString::fromUtf8(m_pending);
        m_pending.clear();
        // Listeners get the line with its control characters escaped, while m_lines keeps it as
        // received for the patterns of InterpretSyncOutput.
        emit progress(EscapeControls(m_lines.last()));
    }
}

void VdirSync::Halt(Stop why) {
    // The first reason stays: a timeout that comes while a cancelled run is winding down does not
    // turn it into TimedOut.
    if (m_stop != Stop::None || m_process.state() == QProcess::NotRunning) return;
    m_stop = why;
    // A polite request first, so that vdirsyncer can wind up; if it has not ended 3 seconds later,
    // m_kill ends it by force.
    m_process.terminate();
    m_kill.start(3000);
}

void VdirSync::StartFailed() {
    if (!m_running) return;
    m_running = false;
    m_timeout.stop();
    m_result = Refusal(
        SyncResult::NotInstalled,
        QCoreApplication::translate("SyncSetup",
                                    "vdirsyncer (%1) could not be started: %2. Install it with: apt-get install "
                                    "vdirsyncer")
            .arg(m_plan.program, m_process.errorString()));
    // During start() the caller learns of the failure from Start's return value; a signal as well
    // would report it twice.
    if (!m_starting) emit finished(m_result);
}

void VdirSync::Finish(int exitCode, QProcess::ExitStatus exitStatus) {
    if (!m_running || m_interpreting.joinable()) return;
    m_timeout.stop();
    // Left running, the timer set by Halt could fire during the next run and kill that one.
    m_kill.stop();
    ReadOutput(true);
    // Many thousands of lines take a while to go through: not in the
    // caller's thread, whose window goes on drawing.
    m_interpreting = std::thread([this, plan = m_plan, lines = std::move(m_lines), stop = m_stop,
                                  timeout = m_options.timeoutMs, exitCode, exitStatus]() mutable {
        SyncResult result = Outcome(plan, std::move(lines), stop, timeout, exitCode, exitStatus);
        // Queued to this object's own thread, so the members are changed and finished is emitted
        // there; that thread needs a running event loop for it to arrive.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                // Joined before the next run can begin, because assigning a new thread to one that
                // is still joinable would end the program. The wait is short: posting this call
                // was the thread's last step.
                if (m_interpreting.joinable()) m_interpreting.join();
                m_result = std::move(result);
                m_running = false;
                emit finished(m_result);
            },
            Qt::QueuedConnection);
    });
    m_lines.clear();
}

SyncResult VdirSync::Outcome(const SyncPlan& plan, QStringList lines, Stop stop, int timeoutMs, int exitCode,
                             QProcess::ExitStatus exitStatus) {
    SyncResult result;
    if (stop != Stop::None) {
        // The output is interpreted even for a run that was stopped, so that the counts and the
        // items changed here show what was done before. The code -1 keeps it from passing as a
        // success, and the status and message are then replaced.
        result = InterpretSyncOutput(plan, -1, lines);
        result.exitCode = -1;
        if (stop == Stop::Cancel) {
            result.status = SyncResult::Cancelled;
            result.message =
                QCoreApplication::translate("SyncSetup",
                                            "Synchronisation cancelled: vdirsyncer was stopped. What it had done "
                                            "stays; synchronise again to finish.");
        } else {
            result.status = SyncResult::TimedOut;
            // The division by 1000.0 keeps fractions: 1500 ms reads as 1.5 s and 90000 ms as 90 s.
            result.message = QStringLiteral(
                                 "vdirsyncer did not finish within %1 s and was stopped. What it had "
                                 "done stays; synchronise again to finish.")
                                 .arg(timeoutMs / 1000.0);
        }
    } else if (exitStatus == QProcess::CrashExit) {
        result = InterpretSyncOutput(plan, -1, lines);
        result.status = SyncResult::Failed;
        result.message =
            QCoreApplication::translate("SyncSetup", "vdirsyncer stopped unexpectedly while synchronising %1.")
                .arg(plan.folder);
    } else {
        result = InterpretSyncOutput(plan, exitCode, lines);
    }
    return result;
}

}  // namespace orv::sync
