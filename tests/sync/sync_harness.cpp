// SPDX-License-Identifier: MIT
#include "tests/sync/sync_harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv::test {

namespace {

// Makes the parent folders first, since neither .config/vdirsyncer nor khard's folder exists at
// the start. The result of mkpath is not looked at because open fails if the folder is missing. A
// short write counts as a failure too, and `error` is set only then.
bool WriteText(const QString& path, const QString& text, QString& error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()) return true;
    error = QStringLiteral("cannot write ") + path;
    return false;
}

// The arg call with four strings fills all places in one pass, so a "%1" inside a URL or path is
// not replaced again. `conflicts` goes in without added quotes because it is already a JSON value:
// "a wins" brings its own, null must have none.
QString PairSections(const QString& name, const QString& url, const QString& folder, const QString& conflicts) {
    return QStringLiteral(
               "[pair book_%1]\n"
               "a = \"server_%1\"\n"
               "b = \"folder_%1\"\n"
               "collections = null\n"
               "conflict_resolution = %4\n"
               "\n"
               "[storage server_%1]\n"
               "type = \"carddav\"\n"
               "url = \"%2\"\n"
               "username = \"user\"\n"
               "password = \"x\"\n"
               "\n"
               "[storage folder_%1]\n"
               "type = \"filesystem\"\n"
               "path = \"%3\"\n"
               "fileext = \".vcf\"\n"
               "\n")
        .arg(name, url, folder, conflicts);
}

}  // namespace

// The order matters: the environment is needed by the server and by vdirsyncer, BookUrl() comes
// from the server, and discover needs the configuration written and the address book in place. The
// first step that fails ends the set-up with its message in `error`.
bool SyncHarness::SetUp(const Options& options, QString& error) {
    if (!m_dir.isValid()) {
        error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return false;
    }
    // Looked for in the test's own PATH before anything is started, so a missing program is named
    // along with the way to install it.
    for (const char* program : {"vdirsyncer", "curl"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            error =
                QString::fromLatin1(program) + QStringLiteral(" is not installed (scripts/deps.sh test installs it)");
            return false;
        }
    for (const QString& folder :
         {Home(), VdirA(), VdirB(), Root() + QStringLiteral("/status"), Root() + QStringLiteral("/server")})
        QDir().mkpath(folder);
    m_environment = PeerEnvironment(Home());
    if (!m_server.Start(Root() + QStringLiteral("/server"), m_environment, error)) return false;
    if (!m_server.MakeAddressBook(QStringLiteral("user/book/"), error)) return false;

    // Both pairs have the same BookUrl(), which is how a card synced from A reaches B. The
    // arg(Root()) fills only the general section; each PairSections text fills its own places.
    const QString config = QStringLiteral("[general]\nstatus_path = \"%1/status\"\n\n").arg(Root()) +
                           PairSections(QStringLiteral("a"), BookUrl(), VdirA(), options.conflictResolution) +
                           PairSections(QStringLiteral("b"), BookUrl(), VdirB(), options.conflictResolution);
    if (!WriteText(ConfigFile(), config, error)) return false;
    // A test that turns discover off gets a running server and a written configuration, but must
    // run discover itself before a sync can work.
    if (!options.discover) return true;
    const ProcessResult discovered =
        Vdirsyncer({QStringLiteral("discover"), QStringLiteral("book_a"), QStringLiteral("book_b")});
    if (discovered.Ok()) return true;
    error = QString::fromStdString(discovered.Describe());
    return false;
}

// The -c has to come before the subcommand, as it is an option of vdirsyncer itself and not of
// sync or discover.
ProcessResult SyncHarness::Vdirsyncer(const QStringList& arguments) const {
    return RunProcess(QStringLiteral("vdirsyncer"), QStringList{QStringLiteral("-c"), ConfigFile()} + arguments,
                      m_environment);
}

// Only writes the configuration and keeps the environment for Run; khard is not started here.
bool KhardPeer::SetUp(const QString& root, const QString& vdir, const QProcessEnvironment& environment,
                      QString& error) {
    if (QStandardPaths::findExecutable(QStringLiteral("khard")).isEmpty()) {
        error = QStringLiteral("khard is not installed (scripts/deps.sh test installs it)");
        return false;
    }
    m_root = root + QStringLiteral("/khard");
    m_config = m_root + QStringLiteral("/khard.conf");
    m_environment = environment;
    // An editor that fails, so that nothing ever waits for a person.
    return WriteText(m_config,
                     QStringLiteral("[addressbooks]\n[[book]]\npath = %1\n\n"
                                    "[general]\neditor = /bin/false\nmerge_editor = /bin/false\n")
                         .arg(vdir),
                     error);
}

ProcessResult KhardPeer::Run(const QStringList& arguments, const QByteArray& input) const {
    return RunProcess(QStringLiteral("khard"), QStringList{QStringLiteral("-c"), m_config} + arguments, m_environment,
                      input);
}

// Each call writes over the same template.yaml. If that fails, khard is not started and the
// message comes back in the result's `errors`.
ProcessResult KhardPeer::NewFromTemplate(const QString& yamlTemplate) const {
    const QString file = m_root + QStringLiteral("/template.yaml");
    QString error;
    if (!WriteText(file, yamlTemplate, error)) {
        ProcessResult failed;
        failed.errors = error;
        return failed;
    }
    return Run({QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("book"), QStringLiteral("-i"), file});
}

// `names` is left alone when khard itself fails, but after an unexpected line it holds the entries
// read before it.
bool KhardPeer::List(QMap<QString, QString>& names, QString& error) const {
    const ProcessResult listed = Run({QStringLiteral("list"), QStringLiteral("--parsable")});
    if (!listed.Ok()) {
        error = QString::fromStdString(listed.Describe());
        return false;
    }
    names.clear();
    // UID, TAB, name, TAB, address book.
    for (const QString& line : listed.output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // A name with a TAB in it would give four fields, so the line is refused instead of being
        // read with its fields shifted.
        if (fields.size() != 3) {
            error = QStringLiteral("unexpected line of khard list: ") + line + QStringLiteral("\n") + listed.output;
            return false;
        }
        // A UID listed twice keeps the later name, so the map can be smaller than the list.
        names.insert(fields[0], fields[1]);
    }
    return true;
}

}  // namespace orv::test
