// SPDX-License-Identifier: MIT
#include "app/sync/vdir_sync_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <pwd.h>
#include <unistd.h>

#include <optional>

namespace orv::sync {

namespace {

// ---- reading the INI layer, as Python's RawConfigParser does ------------

struct RawOption {
    QString key;  // lower case, as optionxform makes it
    // The first entry is what follows the delimiter on the option's own line, possibly empty; each
    // later entry is a continuation line without its indentation.
    QStringList lines;
    // Counted from 1. For a value spread over several lines this is the line of the name, which is
    // where DecodeValue reports a bad value.
    int line = 0;
};

struct RawSection {
    // The text between the brackets, such as "pair work"; ParseVdirsyncerConfig splits it into
    // type and name.
    QString header;
    int line = 0;
    QList<RawOption> options;

    // The key has to be in lower case already, since the comparison is exact. The pointer goes
    // stale as soon as an option is appended to the list.
    RawOption* Find(const QString& key) {
        for (RawOption& option : options)
            if (option.key == key) return &option;
        return nullptr;
    }
};

// Returns false so that a parser can set the message and give up in one statement: return
// Fail(error, ...).
bool Fail(QString& error, const QString& message) {
    error = message;
    return false;
}

QString LineError(const QString& file, int line, const QString& what) {
    return QCoreApplication::translate("SyncSetup", "%1, line %2: %3").arg(file).arg(line).arg(what);
}

int IndentOf(const QString& line) {
    int i = 0;
    while (i < line.size() && line[i].isSpace()) ++i;
    return i;
}

// Sections in file order. RawConfigParser's [DEFAULT] is an ordinary section
// here: vdirsyncer would pass its options to [general], which refuses them.
bool ReadIni(const QString& text, const QString& file, QList<RawSection>& sections, QString& error) {
    // CR LF has to be replaced before a lone CR. The other way round, each CR LF would become two
    // line breaks and the line numbers in error messages would run ahead of the file.
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');

    // Both pointers aim at elements inside lists that still grow, so each is set again right after
    // the append that may move the elements. A null option means that no value is open to be
    // continued.
    RawSection* current = nullptr;
    RawOption* option = nullptr;
    // Indentation of the last header or option line. Continuation lines leave it alone, so they
    // may be indented by differing amounts as long as each is deeper than the option's name.
    int indentLevel = 0;
    QSet<QString> headersSeen;
    for (int number = 1; number <= lines.size(); ++number) {
        const QString& line = lines[number - 1];
        const QString stripped = line.trimmed();
        // This comes before the continuation test, so blank and comment lines inside a value that
        // spans lines are dropped without ending it. A comment behind a value on the same line is
        // not removed; it stays in the value and makes DecodeValue refuse it.
        if (stripped.isEmpty() || stripped.startsWith(u'#') || stripped.startsWith(u';')) continue;
        const int indent = IndentOf(line);
        // Depth alone decides: below "collections = [" an indented "]" or even an indented "x = 1"
        // belongs to the value. Right after a header option is null, so an indented first option
        // is still read as an option.
        if (current && option && indent > indentLevel) {
            option->lines << stripped;
            continue;
        }
        indentLevel = indent;
        // The closing bracket must leave room for at least one character: "[]" has it at index 1
        // and falls through to the option rules, "[a]" has it at index 2 and is a header. Text
        // after the last bracket is ignored.
        if (stripped.startsWith(u'[') && stripped.lastIndexOf(u']') > 1) {
            const QString header = stripped.mid(1, stripped.lastIndexOf(u']') - 1);
            // Closes the previous section's last value, so that an indented line after this header
            // cannot be added to it.
            option = nullptr;
            if (headersSeen.contains(header))
                return Fail(
                    error,
                    LineError(file, number,
                              QCoreApplication::translate("SyncSetup", "section [%1] appears twice").arg(header)));
            headersSeen.insert(header);
            sections.append(RawSection{header, number, {}});
            current = &sections.last();
            continue;
        }
        if (!current)
            return Fail(
                error,
                LineError(
                    file, number,
                    QCoreApplication::translate("SyncSetup", "text before the first [section]: %1").arg(stripped)));
        const qsizetype equals = stripped.indexOf(u'=');
        const qsizetype colon = stripped.indexOf(u':');
        const qsizetype delimiter = equals < 0 ? colon : (colon < 0 ? equals : qMin(equals, colon));
        const QString key = delimiter < 0 ? QString() : stripped.left(delimiter).trimmed().toLower();
        // Empty both when the line has no delimiter and when it starts with one, as in "= 5".
        if (key.isEmpty())
            return Fail(
                error,
                LineError(file, number,
                          QCoreApplication::translate("SyncSetup", "expected NAME = VALUE, found: %1").arg(stripped)));
        // Keys were lowered above, so "URL" and "url" in one section collide. Refusing duplicates
        // here lets SectionReader treat a key as unique.
        if (current->Find(key))
            return Fail(error, LineError(file, number,
                                         QCoreApplication::translate("SyncSetup", "option \"%1\" appears twice in [%2]")
                                             .arg(key, current->header)));
        current->options.append(RawOption{key, {stripped.mid(delimiter + 1).trimmed()}, number});
        option = &current->options.last();
    }
    return true;
}

// ---- the JSON values and vdirsyncer's sections ---------------------------

bool DecodeValue(const RawOption& option, const RawSection& section, const QString& file, QJsonValue& value,
                 QString& error) {
    const QString raw = option.lines.join(u'\n');
    QJsonParseError parseError;
    // The brackets turn any value, a plain text or null included, into a JSON array. The array
    // must then hold exactly one element: an empty value gives none and "1, 2" gives two, and both
    // are refused.
    const QJsonDocument document = QJsonDocument::fromJson((u'[' + raw + u']').toUtf8(), &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isArray() && document.array().size() == 1) {
        value = document.array().first();
        return true;
    }
    QString what =
        QCoreApplication::translate("SyncSetup", "the value of \"%1\" in [%2] is not one JSON value: %3")
            .arg(option.key, section.header, raw.isEmpty() ? QCoreApplication::translate("SyncSetup", "(empty)") : raw);
    // Adds the hint about quotes just for values that do not look like a started text, list or
    // object. For path = ~/Contacts it helps; for a list with a missing bracket it would mislead.
    if (!raw.isEmpty() && !raw.startsWith(u'"') && !raw.startsWith(u'[') && !raw.startsWith(u'{'))
        what += QCoreApplication::translate("SyncSetup", " (vdirsyncer wants texts in double quotes: \"%1\")").arg(raw);
    error = LineError(file, option.line, what);
    return false;
}

// Compares with ASCII ranges and not with QChar::isLetter, which would let letters such as é
// through.
bool IsSectionNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

bool IsValidName(const QString& name) {
    if (name.isEmpty()) return false;
    for (QChar c : name)
        if (!IsSectionNameChar(c)) return false;
    return true;
}

// Typed access to the options of one section, decoding a value when it is asked for. A malformed
// value under a key that nobody requests therefore raises no error. It keeps references to the
// section and the file name, so both must outlive it.
class SectionReader {
public:
    SectionReader(const RawSection& section, const QString& file) : section_(section), file_(file) {}

    // The decoded value of `key`, or nothing when the section lacks it.
    bool Get(const QString& key, std::optional<QJsonValue>& value, QString& error) const {
        value.reset();
        // A missing key is not an error: the result is true with value empty. False means that the
        // key is there but its value could not be decoded. A JSON null counts as present.
        for (const RawOption& option : section_.options) {
            if (option.key != key) continue;
            QJsonValue decoded;
            if (!DecodeValue(option, section_, file_, decoded, error)) return false;
            value = decoded;
        }
        return true;
    }

    bool Text(const QString& key, bool required, QString& text, QString& error) const {
        std::optional<QJsonValue> value;
        if (!Get(key, value, error)) return false;
        if (!value) {
            // An optional text that is missing leaves the caller's variable as it was, so the
            // default of the field stays in force.
            if (!required) return true;
            error = LineError(file_, section_.line,
                              QCoreApplication::translate("SyncSetup", "[%1] has no \"%2\"").arg(section_.header, key));
            return false;
        }
        // Anything but a JSON string is refused, so null does not count as leaving the option out.
        if (!value->isString()) {
            error =
                LineError(file_, LineOf(key),
                          QStringLiteral("\"%1\" in [%2] must be a text in double quotes").arg(key, section_.header));
            return false;
        }
        text = value->toString();
        return true;
    }

    bool Has(const QString& key) const {
        for (const RawOption& option : section_.options)
            if (option.key == key) return true;
        return false;
    }

    int LineOf(const QString& key) const {
        for (const RawOption& option : section_.options)
            if (option.key == key) return option.line;
        // Falls back to the header's line when the key is absent. ReadPair passes an empty key to
        // get just that line for its message about missing collections.
        return section_.line;
    }

private:
    const RawSection& section_;
    const QString& file_;
};

bool ReadPair(const SectionReader& reader, const QString& name, const QString& file, VdirsyncerPair& pair,
              QString& error) {
    pair.name = name;
    if (!reader.Text(QStringLiteral("a"), true, pair.a, error)) return false;
    if (!reader.Text(QStringLiteral("b"), true, pair.b, error)) return false;
    std::optional<QJsonValue> collections;
    if (!reader.Get(QStringLiteral("collections"), collections, error)) return false;
    // Leaving collections out is an error, while writing null is a valid choice with its own
    // meaning, so the two cases must stay apart.
    if (!collections) {
        error =
            LineError(file, reader.LineOf({}),
                      QCoreApplication::translate("SyncSetup",
                                                  "[pair %1] has no \"collections\" (write collections = null for one "
                                                  "address book on each side)")
                          .arg(name));
        return false;
    }
    if (!collections->isNull() && !collections->isArray()) {
        error = LineError(file, reader.LineOf(QStringLiteral("collections")),
                          QStringLiteral("\"collections\" in [pair %1] must be null or a list").arg(name));
        return false;
    }
    // Only the outer shape has been checked. The entries of a list are judged in FindSyncTargets,
    // which passes over the kinds it does not know.
    pair.collections = *collections;
    return true;
}

bool ReadStorage(const SectionReader& reader, const QString& name, VdirsyncerStorage& storage, QString& error) {
    storage.name = name;
    // Just the presence of the command is recorded; it is neither decoded nor run. FindSyncTargets
    // uses the flag to explain why such a storage cannot be matched to a folder.
    storage.pathFetched = reader.Has(QStringLiteral("path.fetch"));
    std::optional<QJsonValue> fetch;
    if (!reader.Get(QStringLiteral("password.fetch"), fetch, error)) return false;
    if (fetch) storage.passwordFetch = *fetch;
    // The chain stops at the first text that fails, so error describes that one. None of the five
    // is required here; a missing one keeps its default.
    return reader.Text(QStringLiteral("type"), false, storage.type, error) &&
           reader.Text(QStringLiteral("path"), false, storage.path, error) &&
           reader.Text(QStringLiteral("fileext"), false, storage.fileext, error) &&
           reader.Text(QStringLiteral("url"), false, storage.url, error) &&
           reader.Text(QStringLiteral("username"), false, storage.username, error);
}

// ---- paths -----------------------------------------------------------------

QString CanonicalOrClean(const QString& path) {
    // canonicalFilePath resolves symbolic links, so two spellings of one existing folder compare
    // equal. It returns an empty string for a path that does not exist; then the cleaned absolute
    // path is compared as plain text.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir::current().absoluteFilePath(path)) : canonical;
}

}  // namespace

QString JsonText(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\', out += c;
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + u'"';
}

QString HomeRelative(const QString& folder, const QString& home) {
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString cleanHome = QDir::cleanPath(home);
    // The slash after the home path keeps siblings out: with the home /home/ann,
    // /home/ann/Contacts becomes ~/Contacts, but /home/ann2/Contacts stays whole. The home folder
    // itself is not shortened either.
    if (!cleanHome.isEmpty() && cleanHome != QLatin1String("/") && clean.startsWith(cleanHome + u'/'))
        return u'~' + clean.mid(cleanHome.size());
    return clean;
}

// ---- the configuration -------------------------------------------------------

bool IsVdirsyncerName(const QString& name) { return IsValidName(name); }

// The pointer leads into storages and is valid only while that list is unchanged. Null means that
// a pair names a storage the configuration does not define, which parsing does not check.
const VdirsyncerStorage* VdirsyncerConfig::Storage(const QString& name) const {
    for (const VdirsyncerStorage& storage : storages)
        if (storage.name == name) return &storage;
    return nullptr;
}

// Storages and pairs go into one list because they share one set of names: ParseVdirsyncerConfig
// refuses a pair called like a storage.
QStringList VdirsyncerConfig::Names() const {
    QStringList names;
    for (const VdirsyncerStorage& storage : storages) names << storage.name;
    for (const VdirsyncerPair& pair : pairs) names << pair.name;
    return names;
}

QString HomeOf(const QProcessEnvironment& environment) {
    // A HOME that is set wins even when it is empty; the user database is asked only when the
    // variable is absent.
    if (environment.contains(QStringLiteral("HOME"))) return environment.value(QStringLiteral("HOME"));
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return QString::fromLocal8Bit(entry->pw_dir);
    return QDir::homePath();
}

ConfigLocation FindVdirsyncerConfig(const QProcessEnvironment& environment) {
    ConfigLocation location;
    const QString home = HomeOf(environment);
    // Logs each place looked at, with a remark when nothing is there, so that searched can be
    // shown to the user as the story of the search.
    const auto note = [&location](const QString& place, const QString& file) {
        const bool exists = QFileInfo::exists(file);
        location.searched << (exists ? place : place + QCoreApplication::translate("SyncSetup", ": no such file"));
        return exists;
    };

    const QString fromEnvironment = environment.value(QStringLiteral("VDIRSYNCER_CONFIG"));
    if (!fromEnvironment.isEmpty()) {
        const QString file = QFileInfo(fromEnvironment).absoluteFilePath();
        location.fromEnvironment = true;
        location.preferred = file;
        if (note(QStringLiteral("$VDIRSYNCER_CONFIG = ") + file, file)) location.file = file;
        // Returns whether or not the file exists: a variable that is set ends the search, and a
        // wrong path in it does not fall back to the usual places. File then stays empty while
        // preferred names the path.
        return location;
    }
    location.searched << QCoreApplication::translate("SyncSetup", "$VDIRSYNCER_CONFIG: not set");

    const QString legacy = QDir::cleanPath(home + QStringLiteral("/.vdirsyncer/config"));
    QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (configHome.isEmpty()) configHome = home + QStringLiteral("/.config");
    // Set before either file is looked for, so the caller has a place to suggest even when the
    // search finds nothing.
    location.preferred = QDir::cleanPath(configHome + QStringLiteral("/vdirsyncer/config"));
    // The file in ~/.vdirsyncer wins over the one below the configuration folder; when it exists,
    // the second place is neither checked nor logged.
    if (note(legacy, legacy)) {
        location.file = legacy;
        return location;
    }
    if (note(location.preferred, location.preferred)) location.file = location.preferred;
    return location;
}

bool ParseVdirsyncerConfig(const QString& text, const QString& file, VdirsyncerConfig& config, QString& error) {
    const QString shownName =
        file.isEmpty() ? QCoreApplication::translate("SyncSetup", "vdirsyncer configuration") : file;
    // Clears what an earlier call left behind. After a failure the object may hold the sections
    // read before the error, so its content counts only when true is returned.
    config = VdirsyncerConfig{};
    config.file = file;
    QList<RawSection> sections;
    if (!ReadIni(text, shownName, sections, error)) return false;

    QSet<QString> names;
    bool haveGeneral = false;
    for (const RawSection& section : sections) {
        // Splits at the first space: "storage work_server" gives the type storage and the name
        // work_server. Without a space the header serves as both, so [general] has the name
        // general. A second space would land in the name, which IsValidName refuses.
        const qsizetype space = section.header.indexOf(u' ');
        const QString type = space < 0 ? section.header : section.header.left(space);
        const QString name = space < 0 ? section.header : section.header.mid(space + 1);
        const SectionReader reader(section, shownName);
        config.sectionLines << section.line;
        if (type != QLatin1String("general") && type != QLatin1String("storage") && type != QLatin1String("pair"))
            return Fail(error, LineError(shownName, section.line,
                                         QCoreApplication::translate(
                                             "SyncSetup",
                                             "[%1]: vdirsyncer knows only [general], [storage NAME] and "
                                             "[pair NAME]")
                                             .arg(section.header)));
        if (!IsValidName(name))
            return Fail(error,
                        LineError(shownName, section.line,
                                  QCoreApplication::translate(
                                      "SyncSetup", "[%1]: a name may hold only letters A-Z and a-z, digits and _")
                                      .arg(section.header)));
        // One set for all types, so [storage work] and [pair work] cannot stand together.
        if (names.contains(name))
            return Fail(error,
                        LineError(shownName, section.line,
                                  QCoreApplication::translate("SyncSetup", "the name \"%1\" is used twice").arg(name)));
        names.insert(name);

        if (type == QLatin1String("general")) {
            // ReadIni already stops a repeated [general]; this catches a second one under another
            // header, such as [general x].
            if (haveGeneral)
                return Fail(error,
                            LineError(shownName, section.line,
                                      QCoreApplication::translate("SyncSetup", "more than one [general] section")));
            haveGeneral = true;
            if (!reader.Text(QStringLiteral("status_path"), true, config.statusPath, error)) return false;
        } else if (type == QLatin1String("storage")) {
            VdirsyncerStorage storage;
            if (!ReadStorage(reader, name, storage, error)) return false;
            storage.line = section.line;
            config.storages << storage;
        } else {
            VdirsyncerPair pair;
            if (!ReadPair(reader, name, shownName, pair, error)) return false;
            pair.line = section.line;
            config.pairs << pair;
        }
    }
    // Can be tested only after the loop, since sections may come in any order. An empty file ends
    // up here too.
    if (!haveGeneral) {
        error = shownName + QCoreApplication::translate("SyncSetup", ": no [general] section with status_path");
        return false;
    }
    return true;
}

bool ReadVdirsyncerConfig(const QString& file, VdirsyncerConfig& config, QString& error) {
    QFile input(file);
    // When the file cannot be opened, config keeps what it held before; it is reset only once
    // parsing starts.
    if (!input.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("SyncSetup", "Cannot read the vdirsyncer configuration %1: %2")
                    .arg(file, input.errorString());
        return false;
    }
    return ParseVdirsyncerConfig(QString::fromUtf8(input.readAll()), file, config, error);
}

QString ExpandVdirsyncerPath(const QString& path, const QString& home) {
    QString expanded = path;
    if (path.startsWith(u'~')) {
        const qsizetype slash = path.indexOf(u'/');
        // The user name lies between the tilde and the first slash: "~bob/x" has the slash at 4
        // and gives "bob", "~/x" has it at 1 and gives an empty name, meaning the home passed in.
        // Without a slash the length -1 takes the rest of the text.
        const QString user = path.mid(1, slash < 0 ? -1 : slash - 1);
        std::optional<QString> userHome;
        if (user.isEmpty()) {
            userHome = home;
        } else if (const passwd* entry = getpwnam(user.toLocal8Bit().constData()); entry && entry->pw_dir) {
            userHome = QString::fromLocal8Bit(entry->pw_dir);
        }
        // An unknown user leaves the text as written, tilde included, and it is then taken as a
        // path relative to the current directory.
        if (userHome) {
            QString base = *userHome;
            while (base.endsWith(u'/')) base.chop(1);
            // The home lost its trailing slashes so that joining makes no double one. A home of
            // "/" has become empty by now, so "~" alone would give an empty path; the next line
            // turns that back into "/".
            expanded = base + (slash < 0 ? QString() : path.mid(slash));
            if (expanded.isEmpty()) expanded = QStringLiteral("/");
        }
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(expanded));
}

// ---- which pair keeps a folder --------------------------------------------

PairSearch FindSyncTargets(const VdirsyncerConfig& config, const QString& folder, const QString& home) {
    PairSearch search;
    // Made canonical once; each candidate below goes through the same function, so links and
    // spelling do not hide a match.
    const QString wanted = CanonicalOrClean(folder);
    for (const VdirsyncerPair& pair : config.pairs) {
        // Both sides are tried, because the folder may be either storage of the pair and both may
        // be of type filesystem.
        for (const bool sideA : {true, false}) {
            const VdirsyncerStorage* storage = config.Storage(sideA ? pair.a : pair.b);
            if (!storage || storage->type != QLatin1String("filesystem")) continue;
            if (storage->path.isEmpty()) {
                if (storage->pathFetched)
                    search.nearMisses << QCoreApplication::translate(
                                             "SyncSetup",
                                             "storage %1 of pair %2 takes its path from a command, so "
                                             "which folder it is cannot be told")
                                             .arg(storage->name, pair.name);
                continue;
            }
            const QString base = ExpandVdirsyncerPath(storage->path, home);

            // (folder, collection) in vdirsyncer's order; a collection name counts once.
            QList<QPair<QString, QString>> candidates;
            // With null the storage's path is itself the address book, so it is the one candidate
            // and has no collection name.
            if (pair.collections.isNull()) {
                candidates.append({base, QString()});
            } else {
                QSet<QString> handled;
                const auto add = [&](const QString& path, const QString& collection) {
                    // The first entry for a name decides its path: in ["work", ["work", "job",
                    // "x"]] the list entry is ignored and work stays at base/work.
                    if (handled.contains(collection)) return;
                    handled.insert(collection);
                    candidates.append({path, collection});
                };
                for (const QJsonValue& entry : pair.collections.toArray()) {
                    // Both words list the subfolders of the storage at hand, whichever side they
                    // name, because only a folder that exists here can be the wanted one. Hidden
                    // subfolders are not listed.
                    if (entry.isString() &&
                        (entry.toString() == QLatin1String("from a") || entry.toString() == QLatin1String("from b"))) {
                        const QStringList subfolders =
                            QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
                        for (const QString& sub : subfolders) add(base + u'/' + sub, sub);
                    } else if (entry.isString()) {
                        add(base + u'/' + entry.toString(), entry.toString());
                    } else if (entry.isArray() && entry.toArray().size() == 3) {
                        // Such an entry is [collection, name on side a, name on side b]. With
                        // ["work", "job", "office"] side a looks at base/job and side b at
                        // base/office, both under the collection work; null stands for the
                        // storage's own path.
                        const QJsonValue side = entry.toArray().at(sideA ? 1 : 2);
                        add(side.isNull() ? base : base + u'/' + side.toString(), entry.toArray().at(0).toString());
                    }
                }
            }

            bool matched = false;
            for (const auto& [path, collection] : candidates) {
                if (CanonicalOrClean(path) != wanted) continue;
                // Set before the fileext test, so a folder that fails it is reported as a near
                // miss and not also as one that merely holds collections.
                matched = true;
                if (storage->fileext != QLatin1String(".vcf")) {
                    search.nearMisses << QCoreApplication::translate(
                                             "SyncSetup",
                                             "storage %1 of pair %2 names this folder, but with fileext "
                                             "%3: a book's cards are the files ending in .vcf")
                                             .arg(storage->name, pair.name,
                                                  storage->fileext.isEmpty()
                                                      ? QCoreApplication::translate("SyncSetup", "unset")
                                                      : JsonText(storage->fileext));
                    break;
                }
                const SyncTarget target{pair.name, collection, storage->name};
                if (!search.targets.contains(target)) search.targets << target;
                // The first matching candidate settles this side of the pair, so later ones with
                // the same canonical path add nothing.
                break;
            }
            // The wanted folder is the parent of the pair's collections and not a book itself. The
            // pair's name is noted once, even when both sides lead here.
            if (!matched && !pair.collections.isNull() && CanonicalOrClean(base) == wanted &&
                !search.collectionsInside.contains(pair.name))
                search.collectionsInside << pair.name;
        }
    }
    return search;
}

// ---- samples -----------------------------------------------------------------

QString SamplePairName(const QString& folder, const QStringList& takenNames) {
    QString base;
    // cleanPath drops a trailing slash, without which fileName would be empty. "My Contacts/"
    // gives My_Contacts; a name without a usable character shrinks to nothing and is replaced by
    // "contacts".
    for (QChar c : QFileInfo(QDir::cleanPath(folder)).fileName()) base += IsSectionNameChar(c) ? c : u'_';
    while (base.startsWith(u'_')) base.remove(0, 1);
    while (base.endsWith(u'_')) base.chop(1);
    if (base.isEmpty()) base = QStringLiteral("contacts");
    QString name = base;
    // The sample also creates two storages named after the pair, so all three names must be free.
    // With contacts_server taken the result is contacts2; the number is added to base, so the next
    // try is contacts3 and not contacts23.
    for (int n = 2; takenNames.contains(name) || takenNames.contains(name + QStringLiteral("_server")) ||
                    takenNames.contains(name + QStringLiteral("_folder"));
         ++n)
        name = base + QString::number(n);
    return name;
}

QString SamplePairSections(const QString& folder, const QString& home, const QStringList& takenNames) {
    const QString pair = SamplePairName(folder, takenNames);
    // Both values go in through one arg call, so a "%1" in the folder's name is not replaced in
    // turn. The path is written with JsonText because option values must be JSON. The server is
    // side a, which is what makes "a wins" favour it.
    return QStringLiteral(
               "[pair %1]\n"
               "a = \"%1_server\"\n"
               "b = \"%1_folder\"\n"
               "# One address book on each side: the url below is the address book itself.\n"
               "collections = null\n"
               "# A contact changed on both sides since the last sync: the server's version\n"
               "# wins (\"b wins\" keeps the folder's). Without this line vdirsyncer stops\n"
               "# and names the contact.\n"
               "conflict_resolution = \"a wins\"\n"
               "\n"
               "[storage %1_server]\n"
               "type = \"carddav\"\n"
               "# The address of the address book, ending in a slash; the address book\n"
               "# must exist (Radicale makes none by itself). Radicale:\n"
               "#   \"http://HOST:5232/USER/BOOK/\"\n"
               "# Nextcloud:\n"
               "#   \"https://HOST/remote.php/dav/addressbooks/users/USER/contacts/\"\n"
               "url = \"https://dav.example.org/USER/contacts/\"\n"
               "username = \"USER\"\n"
               "# Or, to keep the password out of this file:\n"
               "#   password.fetch = [\"command\", \"secret-tool\", \"lookup\", \"dav\", \"USER\"]\n"
               "password = \"PASSWORD\"\n"
               "\n"
               "[storage %1_folder]\n"
               "type = \"filesystem\"\n"
               "path = %2\n"
               "fileext = \".vcf\"\n")
        .arg(pair, JsonText(HomeRelative(folder, home)));
}

QString SampleVdirsyncerConfig(const QString& folder, const QString& home) {
    // The discover command names the right pair because SamplePairName gets the same folder and
    // the same empty list of taken names here as in SamplePairSections; the two calls have to stay
    // in step.
    return QStringLiteral(
               "# vdirsyncer: keeps %1 in step with an address book on a CardDAV server.\n"
               "# Fill in the server's address and your account, then run once:\n"
               "#   vdirsyncer discover %2\n"
               "\n"
               "[general]\n"
               "status_path = \"~/.local/share/vdirsyncer/status/\"\n"
               "\n")
               .arg(HomeRelative(folder, home), SamplePairName(folder, {})) +
           SamplePairSections(folder, home, {});
}

}  // namespace orv::sync
