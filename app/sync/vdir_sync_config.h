// SPDX-License-Identifier: MIT
#pragma once
// The user's vdirsyncer configuration: where vdirsyncer looks for it, what it
// says, and which of its pairs keeps a given folder in step with a server.
// The file is read the way vdirsyncer reads it (an INI file whose values are
// JSON), so the pair found here is the one `vdirsyncer sync` runs.

#include <QJsonValue>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orv::sync {

// A [storage NAME] section; only what finding a folder needs.
struct VdirsyncerStorage {
    QString name;
    QString type;              // "filesystem", "carddav", ...
    QString path;              // as written, "~/.contacts/" for example; empty when absent
    QString fileext;           // ".vcf" for a vdir of contacts
    bool pathFetched = false;  // the path comes from a command (path.fetch)
    // A carddav storage's server and account, for listing accounts.
    QString url;
    QString username;
    QJsonValue passwordFetch;  // password.fetch; undefined when absent
    int line = 0;              // of the [storage NAME] header
};

// A [pair NAME] section.
struct VdirsyncerPair {
    QString name;
    QString a;  // storage names
    QString b;
    // null for one collection per side; otherwise a list whose entries are
    // "from a", "from b", a collection name, or [name, name on a, name on b].
    QJsonValue collections;
    int line = 0;  // of the [pair NAME] header
};

struct VdirsyncerConfig {
    QString file;        // the file it was read from; empty for a text
    QString statusPath;  // as written; vdirsyncer takes a relative one from the file's folder
    QList<VdirsyncerStorage> storages;
    QList<VdirsyncerPair> pairs;
    QList<int> sectionLines;  // the line of every section header, in file order

    const VdirsyncerStorage* Storage(const QString& name) const;
    // Every storage and pair name, for picking names that are still free.
    QStringList Names() const;
};

// Where the configuration was looked for, in vdirsyncer's order:
// $VDIRSYNCER_CONFIG when set; else ~/.vdirsyncer/config when it exists;
// else $XDG_CONFIG_HOME/vdirsyncer/config (~/.config/vdirsyncer/config).
struct ConfigLocation {
    QString file;                  // the file vdirsyncer would read; empty when it does not exist
    QStringList searched;          // each place with what was found there, for messages
    QString preferred;             // where a new configuration belongs
    bool fromEnvironment = false;  // $VDIRSYNCER_CONFIG named it
};
ConfigLocation FindVdirsyncerConfig(const QProcessEnvironment& environment);

// Whether `name` may name a section: letters A-Z and a-z, digits and _.
bool IsVdirsyncerName(const QString& name);

// Home folder for `~`: $HOME of the environment, as Python's expanduser.
QString HomeOf(const QProcessEnvironment& environment);

// Parses configuration text. On failure returns false and sets `error` to a
// message with the line number. `file` names the text in messages and is the
// base of a relative status_path.
bool ParseVdirsyncerConfig(const QString& text, const QString& file, VdirsyncerConfig& config, QString& error);

// Reads and parses a file (UTF-8).
bool ReadVdirsyncerConfig(const QString& file, VdirsyncerConfig& config, QString& error);

// A path as vdirsyncer expands it: `~` and `~user` at the start, then made
// absolute against the working folder and cleaned of `.`, `..` and doubled
// slashes. Symbolic links are left as they are.
QString ExpandVdirsyncerPath(const QString& path, const QString& home);

// `text` as a JSON string, in double quotes, as the configuration's values are.
QString JsonText(const QString& text);

// The folder as a user would write it in the configuration: "~/..." below
// `home`, otherwise absolute.
QString HomeRelative(const QString& folder, const QString& home);

// One way of syncing the folder: `vdirsyncer sync PAIR` or
// `vdirsyncer sync PAIR/COLLECTION`.
struct SyncTarget {
    QString pair;
    QString collection;  // empty when the pair has collections = null
    QString storage;     // the filesystem storage that holds the folder

    QString Argument() const { return collection.isEmpty() ? pair : pair + u'/' + collection; }
    bool operator==(const SyncTarget&) const = default;
};

struct PairSearch {
    QList<SyncTarget> targets;  // in the order of the pairs in the file
    QStringList nearMisses;     // storages that name the folder but do not count, and why
    // Pairs whose filesystem storage has the folder as the parent of its
    // collections: the folder is no book, each subfolder is one.
    QStringList collectionsInside;
};

// The pairs whose filesystem storage is `folder`. Both sides of the
// comparison are canonical paths (symbolic links resolved):
// - collections = null: the storage's path is the folder;
// - otherwise the folder is one collection of the storage: a subfolder of
//   its path named by an entry of `collections` ("NAME", or the storage's
//   side of ["NAME", A, B], where null means the path itself), or, for
//   "from a" / "from b", any subfolder whose name does not begin with a dot
//   (vdirsyncer's collections of a filesystem storage). The collection
//   synced is the entry's NAME, or the subfolder's name.
// Only storages with fileext ".vcf" count: other files are not contacts.
PairSearch FindSyncTargets(const VdirsyncerConfig& config, const QString& folder, const QString& home);

// A complete configuration that keeps `folder` in step with one address book
// on a CardDAV server (collections = null), with placeholders for the
// server's address and account and comments on where to put them.
QString SampleVdirsyncerConfig(const QString& folder, const QString& home);

// The [pair] and two [storage] sections of the sample alone, named so that
// none of `takenNames` is used again: what to add to an existing file.
QString SamplePairSections(const QString& folder, const QString& home, const QStringList& takenNames);

// The pair name the sample sections use for `folder`.
QString SamplePairName(const QString& folder, const QStringList& takenNames);

}  // namespace orv::sync
