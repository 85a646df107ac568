// SPDX-License-Identifier: MIT
#include "app/sync/sync_accounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

#include "app/files/file_identity.h"
#include "app/files/file_path.h"
#include "app/files/file_save.h"
#include "app/sync/account_password.h"

namespace orv::sync {

using namespace orv::files;

namespace {

// The array is put together by hand so that it stays on one line: words W1 and W2 come out as [W1,
// W2], each passed through JsonText, and no words give []. QJsonValue::toString() returns an empty
// string for an element that is not a string, so such an element keeps its place but loses its
// value.
QString FetchText(const QJsonArray& fetch) {
    QStringList words;
    for (const QJsonValue& word : fetch) words << JsonText(word.toString());
    return u'[' + words.join(QLatin1String(", ")) + u']';
}

// The lines of `text` with their line ends, split where the configuration
// reader splits them (CR LF, CR or LF), so that line N here is its line N.
QList<QByteArray> SplitLines(const QByteArray& text) {
    // The pieces joined again give `text` byte for byte, and WithoutAccount counts on that to
    // leave the lines it keeps untouched. "a\r\nb" gives "a\r\n" and "b": at the CR the loop sees
    // the LF and steps over it, so the two characters end one line, not two. Empty text gives no
    // lines.
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines << text.mid(start, i + 1 - start);
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

bool IsBlank(const QByteArray& line) { return line.trimmed().isEmpty(); }

bool IsComment(const QByteArray& line) {
    const QByteArray stripped = line.trimmed();
    return stripped.startsWith('#') || stripped.startsWith(';');
}

// Lines (0-based, both ends in) of the section whose header is on line
// `header` (1-based): its options with what they hold, and the blank lines
// after them. Comments after its last option belong to the next section.
std::pair<int, int> SectionSpan(const QList<QByteArray>& lines, const QList<int>& headers, int header) {
    int next = static_cast<int>(lines.size()) + 1;
    for (const int line : headers)
        if (line > header) next = std::min(next, line);
    // Starts at the header itself, so a section without options still yields its header line.
    // Comments between two options fall inside the span, because the last option sets the end.
    int end = header - 1;
    for (int i = header; i < next - 1; ++i)
        if (!IsBlank(lines[i]) && !IsComment(lines[i])) end = i;
    while (end + 1 < next - 1 && IsBlank(lines[end + 1])) ++end;
    return {header - 1, end};
}

QString ExpandStatus(const VdirsyncerConfig& config, const QString& home) {
    const QString expanded = ExpandVdirsyncerPath(config.statusPath, home);
    // With config.file /home/u/.vdirsyncer/config and a status_path of "status/", this goes on to
    // give /home/u/.vdirsyncer/status. Without a file name there is no folder to join to, so the
    // expanded path is returned as it is.
    if (QDir::isAbsolutePath(config.statusPath) || config.statusPath.startsWith(u'~') || config.file.isEmpty())
        return expanded;
    // vdirsyncer joins a relative status_path to the configuration's folder.
    return QDir::cleanPath(QFileInfo(config.file).absolutePath() + u'/' + config.statusPath);
}

}  // namespace

QString AccountCommentLine(const QString& name) {
    // WithoutAccount compares a whole trimmed line with this text. After a change of wording, the
    // comment lines already in users' files would no longer match and would stay behind when the
    // account is removed.
    return QStringLiteral("# Account %1, added by orv (orv account remove %1 takes it out)").arg(name);
}

QString AccountSectionsText(const NewAccount& account, const QString& home) {
    QString text = AccountCommentLine(account.name) + u'\n';
    // Side a must stay the server, since "a wins" and the comment above it rest on that order. The
    // values go into one arg() call, which fills all places in a single pass, so a %2 or %20
    // inside a url is not taken for a place to fill.
    text += QStringLiteral(
                "[pair %1]\n"
                "a = \"%1_server\"\n"
                "b = \"%1_folder\"\n"
                "collections = null\n"
                "# A contact changed on both sides since the last sync: the server's version\n"
                "# wins (\"b wins\" keeps the folder's).\n"
                "conflict_resolution = \"a wins\"\n"
                "\n"
                "[storage %1_server]\n"
                "type = \"carddav\"\n"
                "url = %2\n"
                "username = %3\n"
                "password.fetch = %4\n")
                .arg(account.name, JsonText(account.url), JsonText(account.user), FetchText(account.passwordFetch));
    // Written only when it differs from "basic", the value a NewAccount starts with.
    if (account.auth != QLatin1String("basic")) text += QStringLiteral("auth = %1\n").arg(JsonText(account.auth));
    text += QStringLiteral(
                "\n"
                "[storage %1_folder]\n"
                "type = \"filesystem\"\n"
                "path = %2\n"
                "fileext = \".vcf\"\n")
                .arg(account.name, JsonText(HomeRelative(account.folder, home)));
    return text;
}

QByteArray NewConfigText(const QString& sections) {
    return QStringLiteral(
               "# vdirsyncer's configuration, begun by orv account add.\n"
               "[general]\n"
               "status_path = \"~/.local/share/vdirsyncer/status/\"\n"
               "\n")
               .toUtf8() +
           sections.toUtf8();
}

QByteArray WithSectionsAdded(const QByteArray& original, const QString& sections) {
    // One CR LF anywhere in the file is enough to choose CR LF for the addition. The sections are
    // expected with bare LF, as AccountSectionsText writes them; a CR already in them would be
    // doubled by the replacement below.
    const QByteArray lineEnd = original.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray added = sections.toUtf8();
    if (lineEnd != "\n") added.replace("\n", lineEnd);
    QByteArray text = original;
    // A last line without an end gets one first, or the line end added next would only finish that
    // line and leave no blank one. "x" becomes "x", a blank line and the sections; an empty file
    // gets the sections alone.
    if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r')) text += lineEnd;
    // One blank line, which remove takes out with the sections.
    if (!text.isEmpty()) text += lineEnd;
    return text + added;
}

bool WithoutAccount(const QByteArray& text, const VdirsyncerConfig& config, const QString& name, QByteArray& out,
                    QString& error) {
    const VdirsyncerPair* pair = nullptr;
    for (const VdirsyncerPair& candidate : config.pairs)
        if (candidate.name == name) pair = &candidate;
    if (!pair) {
        error = QCoreApplication::translate("SyncSetup", "%1 has no account (pair) named %2.").arg(config.file, name);
        return false;
    }
    // `text` must be the bytes that `config` was parsed from: the header lines recorded in
    // `config` are looked up in this list, and after an edit in between they would point at other
    // lines.
    const QList<QByteArray> lines = SplitLines(text);
    // Indexes are gathered first and the lines dropped at the end, since taking lines out at once
    // would shift the sections still to be found. A set also copes with a line taken twice, as
    // when both sides name the same storage.
    std::set<int> removed;
    const auto take = [&](int header) {
        const auto [first, last] = SectionSpan(lines, config.sectionLines, header);
        for (int i = first; i <= last; ++i) removed.insert(i);
    };
    take(pair->line);
    for (const QString& side : {pair->a, pair->b}) {
        const VdirsyncerStorage* storage = config.Storage(side);
        if (!storage) continue;
        bool shared = false;
        for (const VdirsyncerPair& other : config.pairs)
            shared |= other.name != name && (other.a == side || other.b == side);
        if (!shared) take(storage->line);
    }
    const int above = pair->line - 2;
    if (above >= 0 && lines[above].trimmed() == AccountCommentLine(name).toUtf8()) removed.insert(above);
    // The blank line that set the sections off from the text before them,
    // when nothing follows them.
    if (!removed.empty() && *removed.rbegin() == lines.size() - 1) {
        // Walks back over the unbroken run of removed lines at the end. With 10 lines and indexes
        // 4 to 9 removed, `first` stops at 4, and index 3 goes too if it is blank. Just one blank
        // line is taken, as WithSectionsAdded puts in just one.
        int first = static_cast<int>(lines.size()) - 1;
        while (first > 0 && removed.count(first - 1)) --first;
        if (first > 0 && IsBlank(lines[first - 1])) removed.insert(first - 1);
    }
    out.clear();
    for (int i = 0; i < lines.size(); ++i)
        if (!removed.count(i)) out += lines[i];
    return true;
}

QList<SyncAccount> ListAccounts(const VdirsyncerConfig& config, const QString& home) {
    QList<SyncAccount> accounts;
    const QString status = StatusFolder(config, home);
    for (const VdirsyncerPair& pair : config.pairs) {
        const VdirsyncerStorage* a = config.Storage(pair.a);
        const VdirsyncerStorage* b = config.Storage(pair.b);
        if (!a || !b) continue;
        // The configuration may name the two sides in either order; after the swap `a` is the
        // server if the pair has one. A pair of two folders still fails the check below and is
        // passed over.
        if (a->type == QLatin1String("filesystem")) std::swap(a, b);
        if (a->type != QLatin1String("carddav") || b->type != QLatin1String("filesystem")) continue;
        SyncAccount account;
        account.name = pair.name;
        account.url = a->url;
        account.user = a->username;
        account.folder = b->path;
        account.folderPath = b->path.isEmpty() ? QString() : ExpandVdirsyncerPath(b->path, home);
        account.lastSync = LastSync(status, pair.name);
        account.keyringAccount = KeyringAccountOf(a->passwordFetch);
        account.storages = QStringList{pair.a, pair.b};
        accounts << account;
    }
    return accounts;
}

QString StatusFolder(const VdirsyncerConfig& config, const QString& home) { return ExpandStatus(config, home); }

QStringList PairStatusFiles(const QString& statusFolder, const QString& pair) {
    QStringList files;
    for (const QString& name : {pair + QStringLiteral(".items"), pair + QStringLiteral(".collections"), pair}) {
        const QString path = statusFolder + u'/' + name;
        if (QFileInfo::exists(path)) files << path;
    }
    return files;
}

QDateTime LastSync(const QString& statusFolder, const QString& pair) {
    QDateTime last;
    const auto consider = [&last](const QString& path) {
        const QFileInfo info(path);
        if (info.isFile() && (!last.isValid() || info.lastModified() > last)) last = info.lastModified();
    };
    // A pair's items status may lie beside the folder PAIR or inside it, one file for each
    // collection, so both places are looked at and the newest time wins. A missing folder lists no
    // files.
    consider(statusFolder + u'/' + pair + QStringLiteral(".items"));
    const QDir collections(statusFolder + u'/' + pair);
    for (const QString& name : collections.entryList({QStringLiteral("*.items")}, QDir::Files))
        consider(collections.filePath(name));
    return last;
}

bool RemovePairStatus(const QString& statusFolder, const QString& pair, QString& error) {
    // Stops at the first failure, with the entries before it already gone. A second call carries
    // on from there, because PairStatusFiles lists only what still exists.
    for (const QString& path : PairStatusFiles(statusFolder, pair)) {
        const bool gone = QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        if (!gone) {
            error = QCoreApplication::translate("SyncSetup", "Cannot remove vdirsyncer's status %1.")
                        .arg(DisplayPath(path));
            return false;
        }
    }
    return true;
}

bool LoadConfigFileAt(const QString& path, ConfigFile& file, QString& error) {
    file = ConfigFile{};
    file.path = path;
    QFile input(path);
    if (!input.exists()) return true;
    if (!input.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("SyncSetup", "Cannot read the vdirsyncer configuration %1: %2")
                    .arg(path, input.errorString());
        return false;
    }
    // Set before the parse, so after a parse error `file` still holds the bytes read; the return
    // value alone tells whether file.config can be used.
    file.exists = true;
    file.bytes = input.readAll();
    return ParseVdirsyncerConfig(QString::fromUtf8(file.bytes), path, file.config, error);
}

bool LoadConfigFile(const QProcessEnvironment& environment, ConfigFile& file, QString& error) {
    const ConfigLocation location = FindVdirsyncerConfig(environment);
    return LoadConfigFileAt(location.file.isEmpty() ? location.preferred : location.file, file, error);
}

bool WriteConfigFile(const QString& path, const QByteArray& bytes, QString& error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QCoreApplication::translate("SyncSetup", "Cannot make the folder %1 for the vdirsyncer configuration.")
                    .arg(folder);
        return false;
    }
    SaveTarget target;
    FileIdentity written;
    // ReplaceFile runs only once FindSaveTarget has filled `target`. The string_view borrows the
    // memory of `bytes`, which outlives the call.
    return FindSaveTarget(path, target, error) &&
           ReplaceFile(path, target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       written, error);
}

}  // namespace orv::sync
