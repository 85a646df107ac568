// SPDX-License-Identifier: MIT
// The vdirsyncer configuration: where it is found, how it reads (checked
// against vdirsyncer's own reading of the same texts), and which pair keeps
// a folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <vector>

#include "app/sync/vdir_sync.h"
#include "app/sync/vdir_sync_config.h"
#include "tests/sync/processes.h"

using namespace orv::sync;

namespace orv::test {

namespace {

// Makes the folders above the file first, as open() does not. If that fails, it shows as a failed
// open. write() gives -1 on error, so an empty text with 0 bytes written counts as success.
bool WriteFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// ---- where the configuration is ---------------------------------------------

struct LocationCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    bool environmentVariable;           // VDIRSYNCER_CONFIG = ROOT/custom/config
    bool xdgVariable;                   // XDG_CONFIG_HOME = ROOT/xdg
    std::vector<const char*> existing;  // files made below ROOT
    // An empty text also makes the test check the list of searched places.
    const char* found;                  // below ROOT; "" for none
    // Checked in every case, also when another file is found or none is.
    const char* preferred;              // below ROOT
};

// The order is the environment variable, then .vdirsyncer in the home folder, then the XDG folder.
// A variable that names a missing file ends the search: the second case finds nothing although a
// file stands below .config. In the third case the two results differ, as preferred names the XDG
// place even when the file in .vdirsyncer wins.
const LocationCase location_cases[] = {
    {"EnvironmentVariableWinsOverEverything",
     true,
     false,
     {"custom/config", "home/.vdirsyncer/config", "home/.config/vdirsyncer/config"},
     "custom/config",
     "custom/config"},
    {"EnvironmentVariableNamingNoFileFindsNothing",
     true,
     false,
     {"home/.config/vdirsyncer/config"},
     "",
     "custom/config"},
    {"HomeDotVdirsyncerComesBeforeXdg",
     false,
     false,
     {"home/.vdirsyncer/config", "home/.config/vdirsyncer/config"},
     "home/.vdirsyncer/config",
     "home/.config/vdirsyncer/config"},
    {"XdgDefaultIsDotConfig",
     false,
     false,
     {"home/.config/vdirsyncer/config"},
     "home/.config/vdirsyncer/config",
     "home/.config/vdirsyncer/config"},
    {"XdgConfigHomeReplacesDotConfig",
     false,
     true,
     {"home/.config/vdirsyncer/config", "xdg/vdirsyncer/config"},
     "xdg/vdirsyncer/config",
     "xdg/vdirsyncer/config"},
    {"NothingThere", false, false, {}, "", "home/.config/vdirsyncer/config"},
};

class LocationTest : public testing::TestWithParam<LocationCase> {};

TEST_P(LocationTest, FindsTheFileVdirsyncerReads) {
    const LocationCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + u'/';
    // The files hold a single comment line, since this test is about where they stand and not what
    // they say.
    for (const char* file : c.existing) ASSERT_TRUE(WriteFile(root + QLatin1String(file), QStringLiteral("#\n")));
    // Starts empty, so HOME and the other variables of the machine that runs the test are not in
    // it.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("home"));
    if (c.environmentVariable)
        environment.insert(QStringLiteral("VDIRSYNCER_CONFIG"), root + QStringLiteral("custom/config"));
    if (c.xdgVariable) environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("xdg"));

    const ConfigLocation location = FindVdirsyncerConfig(environment);
    // QString compares a null and an empty text as equal, so the expected QString() matches
    // either.
    EXPECT_EQ(location.file, *c.found ? root + QLatin1String(c.found) : QString());
    EXPECT_EQ(location.preferred, root + QLatin1String(c.preferred));
    // Holds even when the variable names no file: it tells where the choice came from, not whether
    // it led to a file.
    EXPECT_EQ(location.fromEnvironment, c.environmentVariable);
    if (!*c.found) {
        // The message says where it looked, each place once.
        const QString searched = location.searched.join(u'\n');
        // With the variable set, the file it names must be listed. Without it, a note has to say
        // so, and the two places below the home folder are expected as well.
        EXPECT_TRUE(searched.contains(c.environmentVariable ? root + QStringLiteral("custom/config")
                                                            : QStringLiteral("$VDIRSYNCER_CONFIG: not set")))
            << searched.toStdString();
        if (!c.environmentVariable) {
            EXPECT_TRUE(searched.contains(root + QStringLiteral("home/.vdirsyncer/config"))) << searched.toStdString();
            EXPECT_TRUE(searched.contains(location.preferred)) << searched.toStdString();
        }
    }
}

// Gives names such as Config/LocationTest.FindsTheFileVdirsyncerReads/NothingThere instead of a
// running number, so that one case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Config, LocationTest, testing::ValuesIn(location_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// ---- reading the text -------------------------------------------------------

struct ParseCase {
    // The error field decides what else counts: where it is set, pairs and storages are not read
    // and stay nullptr.
    const char* name;
    const char* text;
    const char* error;     // a piece of our message; nullptr when the text is good
    const char* pairs;     // "NAME:A:B" of each pair, space-separated, when good
    // A field the storage lacks stays empty between its colons, as in contacts_remote:carddav::
    // for a storage with neither path nor fileext.
    const char* storages;  // "NAME:TYPE:PATH:FILEEXT" of each storage, space-separated, when good
};

const ParseCase parse_cases[] = {
    {"Typical",
     "# contacts\n"
     "[general]\n"
     "status_path = \"~/.vdirsyncer/status/\"\n"
     "\n"
     "[pair contacts]\n"
     "a = \"contacts_local\"\n"
     "b = \"contacts_remote\"\n"
     "collections = [\"from a\", \"from b\"]\n"
     "\n"
     "[storage contacts_local]\n"
     "type = \"filesystem\"\n"
     "path = \"~/.contacts/\"\n"
     "fileext = \".vcf\"\n"
     "\n"
     "[storage contacts_remote]\n"
     "type = \"carddav\"\n"
     "url = \"https://dav.example.org/\"\n"
     "username = \"bob\"\n"
     "password.fetch = [\"command\", \"echo\", \"secret\"]\n",
     nullptr, "contacts:contacts_local:contacts_remote",
     "contacts_local:filesystem:~/.contacts/:.vcf contacts_remote:carddav::"},
    // What RawConfigParser also takes: CRLF, ';' comments, ':' as delimiter,
    // keys in capitals, a value over several lines with a comment between,
    // JSON escapes.
    {"IniVariants",
     "[general]\r\n"
     "status_path: \"status\"\r\n"
     "; a comment\r\n"
     "[pair p]\r\n"
     "A = \"l\"\r\n"
     "B   =   \"r\"\r\n"
     "collections = [\r\n"
     "    \"one\",\r\n"
     "# between\r\n"
     "\r\n"
     "    \"two\"\r\n"
     "  ]\r\n"
     "[storage l]\r\n"
     "type = \"filesystem\"\r\n"
     "path = \"/tmp/caf\\u00e9 \\\"book\\\"\"\r\n"
     "fileext = \".vcf\"\r\n"
     "[storage r]\r\n"
     "type = \"filesystem\"\r\n"
     "path = \"/tmp/r\"\r\n"
     "fileext = \".vcf\"\r\n",
     nullptr, "p:l:r", "l:filesystem:/tmp/café \"book\":.vcf r:filesystem:/tmp/r:.vcf"},
    {"DefaultSectionIsNoSectionOfVdirsyncer", "[DEFAULT]\nfileext = \".vcf\"\n[general]\nstatus_path = \"s\"\n",
     "line 1: [DEFAULT]", nullptr, nullptr},
    {"TextWithoutQuotes", "[general]\nstatus_path = \"s\"\n[storage l]\ntype = filesystem\n",
     "line 4: the value of \"type\" in [storage l] is not one JSON value: filesystem (vdirsyncer wants texts in "
     "double quotes: \"filesystem\")",
     nullptr, nullptr},
    {"TwoValues", "[general]\nstatus_path = \"s\" \"t\"\n", "line 2:", nullptr, nullptr},
    {"EmptyValue", "[general]\nstatus_path =\n", "line 2:", nullptr, nullptr},
    {"SectionTwice", "[general]\nstatus_path = \"s\"\n[general]\nstatus_path = \"t\"\n",
     "line 3: section [general] appears twice", nullptr, nullptr},
    {"OptionTwice", "[general]\nstatus_path = \"s\"\nstatus_path = \"t\"\n",
     "line 3: option \"status_path\" appears twice", nullptr, nullptr},
    {"NoGeneralSection", "[storage l]\ntype = \"filesystem\"\n", "no [general] section", nullptr, nullptr},
    {"NoStatusPath", "[general]\n[storage l]\ntype = \"filesystem\"\n", "line 1: [general] has no \"status_path\"",
     nullptr, nullptr},
    {"PairWithoutCollections", "[general]\nstatus_path = \"s\"\n[pair p]\na = \"x\"\nb = \"y\"\n",
     "[pair p] has no \"collections\"", nullptr, nullptr},
    {"PairWithoutB", "[general]\nstatus_path = \"s\"\n[pair p]\na = \"x\"\ncollections = null\n",
     "[pair p] has no \"b\"", nullptr, nullptr},
    {"UnknownSectionType", "[general]\nstatus_path = \"s\"\n[storages l]\ntype = \"filesystem\"\n",
     "line 3: [storages l]", nullptr, nullptr},
    {"BadName", "[general]\nstatus_path = \"s\"\n[pair my-pair]\na = \"x\"\nb = \"y\"\ncollections = null\n",
     "line 3: [pair my-pair]: a name may hold only", nullptr, nullptr},
    {"NameUsedTwice",
     "[general]\nstatus_path = \"s\"\n[storage x]\ntype = \"filesystem\"\n[pair x]\na = \"x\"\nb = \"x\"\n"
     "collections = null\n",
     "line 5: the name \"x\" is used twice", nullptr, nullptr},
    {"TextBeforeFirstSection", "status_path = \"s\"\n[general]\n", "line 1: text before the first [section]", nullptr,
     nullptr},
    {"LineWithoutDelimiter", "[general]\nstatus_path = \"s\"\njust words\n", "line 3: expected NAME = VALUE", nullptr,
     nullptr},
};

// Keeps the order of config.pairs, so pairs in another order than the table's fail the comparison
// too.
QString PairsOf(const VdirsyncerConfig& config) {
    QStringList pairs;
    for (const VdirsyncerPair& pair : config.pairs) pairs << pair.name + u':' + pair.a + u':' + pair.b;
    return pairs.join(u' ');
}

// Used twice: against the table, and as our side of the comparison with vdirsyncer. Its four
// fields and their order must therefore match the list that ParseTest builds from the JSON.
QString StoragesOf(const VdirsyncerConfig& config) {
    QStringList storages;
    for (const VdirsyncerStorage& s : config.storages)
        storages << QStringList{s.name, s.type, s.path, s.fileext}.join(u':');
    return storages.join(u' ');
}

class ParseTest : public testing::TestWithParam<ParseCase> {};

// Checks each text twice: our parser against the table, then vdirsyncer against our parser. This
// needs the vdirsyncer program itself, and a run that does not finish fails the test rather than
// skipping it.
TEST_P(ParseTest, ReadsAsVdirsyncerReads) {
    const ParseCase& c = GetParam();
    VdirsyncerConfig config;
    QString error;
    const bool parsed = ParseVdirsyncerConfig(QString::fromUtf8(c.text), QStringLiteral("config"), config, error);
    if (c.error) {
        EXPECT_FALSE(parsed);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    } else {
        // Leaves the test on failure, so a configuration that did not parse is not compared and
        // vdirsyncer is not asked.
        ASSERT_TRUE(parsed) << error.toStdString();
        EXPECT_EQ(PairsOf(config), QString::fromUtf8(c.pairs));
        EXPECT_EQ(StoragesOf(config), QString::fromUtf8(c.storages));
    }

    // vdirsyncer, given the same text, agrees on taking or refusing it and on
    // the storages it holds.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("config"));
    {
        // The block closes the file, and so flushes it, before vdirsyncer opens it. Without the
        // Text flag the bytes go out unchanged, which keeps the CRLF line ends of IniVariants.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.text);
    }
    // showconfig prints what vdirsyncer read, as JSON. The home folder passed along lies below the
    // temporary one, apart from that of the user who runs the test.
    const ProcessResult shown =
        RunProcess(QStringLiteral("vdirsyncer"), {QStringLiteral("-c"), file, QStringLiteral("showconfig")},
                   PeerEnvironment(dir.filePath(QStringLiteral("home"))));
    // Tells a run that did not end from a refusal; the exit code means something only after this.
    ASSERT_TRUE(shown.finished) << shown.Describe();
    // Works in both directions: a text that we refuse and vdirsyncer takes fails just like the
    // reverse.
    EXPECT_EQ(shown.exitCode == 0, c.error == nullptr) << shown.Describe();
    // A refused text has no storages to compare. If the two sides disagreed, the line above has
    // already recorded it.
    if (shown.exitCode != 0 || c.error) return;
    QStringList theirs;
    for (const QJsonValue& storage :
         QJsonDocument::fromJson(shown.output.toUtf8()).object().value(QStringLiteral("storages")).toArray()) {
        // toString() gives an empty text for a missing key, so a storage without path and fileext
        // ends in two colons here just as it does in StoragesOf.
        const QJsonObject s = storage.toObject();
        theirs << QStringList{s.value(QStringLiteral("instance_name")).toString(),
                              s.value(QStringLiteral("type")).toString(), s.value(QStringLiteral("path")).toString(),
                              s.value(QStringLiteral("fileext")).toString()}
                      .join(u':');
    }
    EXPECT_EQ(theirs.join(u' '), StoragesOf(config)) << shown.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Config, ParseTest, testing::ValuesIn(parse_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// ---- which pair keeps a folder -------------------------------------------------

// The tree below ROOT that every case sees:
//   home/.contacts/family/  home/.contacts/work/  home/.contacts/.hidden/
//   home/link -> home/.contacts   data/private/   home/.contacts/private -> ../../data/private
struct MatchCase {
    const char* name;
    // The test puts a [general] section and the storage srv in front, so a case may use srv
    // without defining it.
    const char* sections;  // pairs and storages; ROOT stands for the root folder
    const char* folder;    // below ROOT
    // A pair with collections = null gives its bare name; otherwise the collection follows after a
    // slash, as in contacts/work.
    const char* targets;   // vdirsyncer sync arguments, space-separated
    // Empty means that there must be no note at all, not that notes are ignored.
    const char* nearMiss;  // a piece of a near-miss note, or ""
    const char* inside;    // pairs whose collections the folder holds
};

// A folder matches by where its path leads, not by its spelling: ~//.contacts/./work/../family/ is
// ~/.contacts/family, and a link may stand on either side. A triple holds the collection's name,
// then its name on side a and on side b. In TripleUsesTheFolderSideName the local storage is side
// b, so family picks the folder while the argument says contacts/mine; null there means the
// storage's own path. CollectionBehindASymlink matches although its collections name only the
// server's side.
const MatchCase match_cases[] = {
    {"OneBookTheFolderItself",
     "[pair family]\na = \"srv\"\nb = \"fam\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath = \"~/.contacts/family\"\nfileext = \".vcf\"\n",
     "home/.contacts/family", "family", "", ""},
    {"PathWithSlashesAndDots",
     "[pair family]\na = \"srv\"\nb = \"fam\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath = \"~//.contacts/./work/../family/\"\nfileext = \".vcf\"\n",
     "home/.contacts/family", "family", "", ""},
    {"FolderReachedThroughASymlink",
     "[pair family]\na = \"srv\"\nb = \"fam\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath = \"~/.contacts/family\"\nfileext = \".vcf\"\n",
     "home/link/family", "family", "", ""},
    {"StoragePathThroughASymlink",
     "[pair family]\na = \"fam\"\nb = \"srv\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath = \"ROOT/home/link/family\"\nfileext = \".vcf\"\n",
     "home/.contacts/family", "family", "", ""},
    {"OtherFolderIsNoMatch",
     "[pair family]\na = \"srv\"\nb = \"fam\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath = \"~/.contacts/family\"\nfileext = \".vcf\"\n",
     "home/.contacts/work", "", "", ""},
    {"CollectionsFromBothSides",
     "[pair contacts]\na = \"local\"\nb = \"srv\"\ncollections = [\"from a\", \"from b\"]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/\"\nfileext = \".vcf\"\n",
     "home/.contacts/work", "contacts/work", "", ""},
    {"CollectionBehindASymlink",
     "[pair contacts]\na = \"local\"\nb = \"srv\"\ncollections = [\"from b\"]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/\"\nfileext = \".vcf\"\n",
     "data/private", "contacts/private", "", ""},
    {"HiddenSubfolderIsNoCollection",
     "[pair contacts]\na = \"local\"\nb = \"srv\"\ncollections = [\"from a\"]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/\"\nfileext = \".vcf\"\n",
     "home/.contacts/.hidden", "", "", ""},
    {"NamedCollection",
     "[pair contacts]\na = \"srv\"\nb = \"local\"\ncollections = [\"family\"]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/\"\nfileext = \".vcf\"\n",
     "home/.contacts/family", "contacts/family", "", ""},
    {"NamedCollectionLeavesOthersOut",
     "[pair contacts]\na = \"srv\"\nb = \"local\"\ncollections = [\"family\"]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/\"\nfileext = \".vcf\"\n",
     "home/.contacts/work", "", "", ""},
    {"TripleUsesTheFolderSideName",
     "[pair contacts]\na = \"srv\"\nb = \"local\"\ncollections = [[\"mine\", \"default\", \"family\"]]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/\"\nfileext = \".vcf\"\n",
     "home/.contacts/family", "contacts/mine", "", ""},
    {"TripleWithNullIsThePathItself",
     "[pair contacts]\na = \"srv\"\nb = \"local\"\ncollections = [[\"mine\", \"default\", null]]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/work\"\nfileext = \".vcf\"\n",
     "home/.contacts/work", "contacts/mine", "", ""},
    {"ParentOfCollections",
     "[pair contacts]\na = \"local\"\nb = \"srv\"\ncollections = [\"from a\", \"from b\"]\n"
     "[storage local]\ntype = \"filesystem\"\npath = \"~/.contacts/\"\nfileext = \".vcf\"\n",
     "home/.contacts", "", "", "contacts"},
    {"CalendarStorageDoesNotCount",
     "[pair cal]\na = \"srv\"\nb = \"fam\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath = \"~/.contacts/family\"\nfileext = \".ics\"\n",
     "home/.contacts/family", "", "fileext \".ics\"", ""},
    {"PathFromACommand",
     "[pair family]\na = \"srv\"\nb = \"fam\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath.fetch = [\"command\", \"echo\", \"x\"]\nfileext = \".vcf\"\n",
     "home/.contacts/family", "", "takes its path from a command", ""},
    {"TwoPairsOneFolder",
     "[pair home_server]\na = \"srv\"\nb = \"fam\"\ncollections = null\n"
     "[pair backup]\na = \"fam\"\nb = \"srv\"\ncollections = null\n"
     "[storage fam]\ntype = \"filesystem\"\npath = \"~/.contacts/family\"\nfileext = \".vcf\"\n",
     "home/.contacts/family", "home_server backup", "", ""},
    {"ServerStoragesAreNotFolders",
     "[pair family]\na = \"srv\"\nb = \"srv2\"\ncollections = null\n"
     "[storage srv2]\ntype = \"carddav\"\nurl = \"http://127.0.0.1:1/\"\npath = \"~/.contacts/family\"\n",
     "home/.contacts/family", "", "", ""},
};

class MatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, FindsThePairsOfTheFolder) {
    const MatchCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary folder may itself be reached through a link. With its real path as root, the
    // links made below are the only ones in play.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    // The real folders come first, because the second link is made inside home/.contacts, which
    // must exist by then.
    for (const char* folder :
         {"home/.contacts/family", "home/.contacts/work", "home/.contacts/.hidden", "data/private"})
        ASSERT_TRUE(QDir().mkpath(root + u'/' + QLatin1String(folder)));
    // QFile::link takes the target first and the name of the new link second.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/home/.contacts"), root + QStringLiteral("/home/link")));
    // A relative target counts from the folder that holds the link: two steps up from
    // home/.contacts is the root, and data/private lies below that.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../data/private"), root + QStringLiteral("/home/.contacts/private")));

    // ROOT is replaced within the case's own sections. The root path has no slash at its end, so
    // the table writes one after ROOT.
    const QString text = QStringLiteral(
                             "[general]\nstatus_path = \"s\"\n[storage srv]\ntype = \"carddav\"\n"
                             "url = \"http://127.0.0.1:1/\"\n") +
                         QString::fromUtf8(c.sections).replace(QLatin1String("ROOT"), root);
    VdirsyncerConfig config;
    QString error;
    // A slip in the table ends the case here with the parser's message, instead of looking like a
    // pair that was not found.
    ASSERT_TRUE(ParseVdirsyncerConfig(text, QStringLiteral("config"), config, error)) << error.toStdString();

    // The home folder is passed in, so ~ in a storage path leads into the temporary tree and not
    // to the home of whoever runs the test.
    const PairSearch search =
        FindSyncTargets(config, root + u'/' + QLatin1String(c.folder), root + QStringLiteral("/home"));
    QStringList targets;
    // The order counts: TwoPairsOneFolder expects home_server before backup, as in its text.
    for (const SyncTarget& target : search.targets) targets << target.Argument();
    EXPECT_EQ(targets.join(u' ').toStdString(), c.targets);
    // Filled for a folder that is no collection itself but holds some: home/.contacts gives
    // contacts, while its subfolder work is a target and leaves this empty.
    EXPECT_EQ(search.collectionsInside.join(u' ').toStdString(), c.inside);
    const QString notes = search.nearMisses.join(u'\n');
    // An unexpected note fails the case as well. A folder that simply belongs to another storage
    // or to none, as in OtherFolderIsNoMatch, has to stay without one.
    if (*c.nearMiss)
        EXPECT_TRUE(notes.contains(QString::fromUtf8(c.nearMiss))) << notes.toStdString();
    else
        EXPECT_TRUE(notes.isEmpty()) << notes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Config, MatchTest, testing::ValuesIn(match_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(ConfigPath, TildeExpandsLikePython) {
    // The slash at the end is deliberate input: it must be neither doubled nor kept, so ~ gives
    // /home/u and ~/.contacts/ gives /home/u/.contacts.
    const QString home = QStringLiteral("/home/u/");
    EXPECT_EQ(ExpandVdirsyncerPath(QStringLiteral("~"), home), QStringLiteral("/home/u"));
    EXPECT_EQ(ExpandVdirsyncerPath(QStringLiteral("~/.contacts/"), home), QStringLiteral("/home/u/.contacts"));
    // Another user's home does not come from the argument. The expected text relies on root living
    // in /root, as is usual on Linux.
    EXPECT_EQ(ExpandVdirsyncerPath(QStringLiteral("~root/x"), home), QStringLiteral("/root/x"));
    // Dots are resolved without a tilde too: the single dot goes, then b together with the two
    // dots, which leaves /a/c.
    EXPECT_EQ(ExpandVdirsyncerPath(QStringLiteral("/a/./b/../c"), home), QStringLiteral("/a/c"));
    // No such user: left as it is, like os.path.expanduser, then relative.
    EXPECT_EQ(ExpandVdirsyncerPath(QStringLiteral("~no_such_user_here/x"), home),
              QDir::current().absoluteFilePath(QStringLiteral("~no_such_user_here/x")));
}

// ---- what the runner says before anything runs ------------------------------

class PlanTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running. The book and the program exist
    // afterwards but no configuration does, so a test that needs one writes it itself.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Book()));
        ASSERT_TRUE(QDir().mkpath(Bin()));
        // A stand-in that is never run: planning only looks for the program.
        ASSERT_TRUE(WriteFile(Bin() + QStringLiteral("/vdirsyncer"), QStringLiteral("#!/bin/sh\nexit 3\n")));
        // WriteFile makes an ordinary file; the owner's execute right turns it into something a
        // search of PATH can take for a program.
        ASSERT_TRUE(QFile::setPermissions(Bin() + QStringLiteral("/vdirsyncer"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // An empty environment replaces whatever the options held before HOME and PATH go in. A
        // VDIRSYNCER_CONFIG, an XDG_CONFIG_HOME or another PATH from the machine is thus not in
        // it.
        options.environment = QProcessEnvironment();
        options.environment.insert(QStringLiteral("HOME"), Home());
        options.environment.insert(QStringLiteral("PATH"), Bin());
    }

    QString Home() const { return dir.filePath(QStringLiteral("home")); }
    QString Bin() const { return dir.filePath(QStringLiteral("bin")); }
    // The folder's name matters beyond the path: the pair suggested in the messages is called
    // family after it.
    QString Book() const { return Home() + QStringLiteral("/.contacts/family"); }
    // The preferred place as long as XDG_CONFIG_HOME is not set. Tests write their configuration
    // here to have it found, and look for this path in messages.
    QString UserConfig() const { return Home() + QStringLiteral("/.config/vdirsyncer/config"); }

    // GoogleTest makes a new fixture object for each test, so each has a folder of its own,
    // removed along with the object.
    QTemporaryDir dir;
    SyncOptions options;
};

TEST_F(PlanTest, NoVdirsyncerSaysWhatToInstallAndGivesAConfiguration) {
    // Names a folder that is not created, so no program can be found. There is no configuration
    // either, and the status expected below shows that the missing program is reported first.
    options.environment.insert(QStringLiteral("PATH"), dir.filePath(QStringLiteral("empty")));
    const SyncPlan plan = PlanSync(Book(), options);
    ASSERT_TRUE(plan.error);
    EXPECT_EQ(plan.error->status, SyncResult::NotInstalled);
    const QString& message = plan.error->message;
    EXPECT_TRUE(message.contains(QStringLiteral("install it with: apt-get install vdirsyncer"), Qt::CaseInsensitive))
        << message.toStdString();
    // The expected sample comes from the same function the runner offers, so this checks that the
    // message holds it whole. Its contents are checked piece by piece in the next test.
    EXPECT_TRUE(message.contains(SampleVdirsyncerConfig(Book(), Home()))) << message.toStdString();
    EXPECT_TRUE(message.contains(UserConfig())) << message.toStdString();
}

TEST_F(PlanTest, NoConfigurationSaysWhereItLookedAndGivesOne) {
    const SyncPlan plan = PlanSync(Book(), options);
    ASSERT_TRUE(plan.error);
    EXPECT_EQ(plan.error->status, SyncResult::NoConfig);
    const QString& message = plan.error->message;
    // The path is expected with ~ in place of the home folder. The discover command is among the
    // pieces because vdirsyncer wants it run for a pair before the first sync.
    for (const QString& piece :
         {QStringLiteral("$VDIRSYNCER_CONFIG: not set"), Home() + QStringLiteral("/.vdirsyncer/config"), UserConfig(),
          QStringLiteral("vdirsyncer discover family"), QStringLiteral("path = \"~/.contacts/family\""),
          QStringLiteral("[general]")})
        EXPECT_TRUE(message.contains(piece)) << piece.toStdString() << "\n" << message.toStdString();
}

TEST_F(PlanTest, NoPairNamesThePairsFoundAndTheSectionsToAdd) {
    // The pair is called family but keeps ~/elsewhere, so a matching name alone must not count. No
    // section defines storage x, and still the result is NoPair and not BadConfig.
    ASSERT_TRUE(
        WriteFile(UserConfig(), QStringLiteral("[general]\nstatus_path = \"s\"\n"
                                               "[pair family]\na = \"x\"\nb = \"family_folder\"\ncollections = null\n"
                                               "[storage family_folder]\ntype = \"filesystem\"\n"
                                               "path = \"~/elsewhere\"\nfileext = \".vcf\"\n")));
    const SyncPlan plan = PlanSync(Book(), options);
    ASSERT_TRUE(plan.error);
    EXPECT_EQ(plan.error->status, SyncResult::NoPair);
    const QString& message = plan.error->message;
    // The sample's names must not clash with the names already in the file.
    for (const QString& piece :
         {QStringLiteral("family (x and family_folder; folder ~/elsewhere)"), QStringLiteral("[pair family2]"),
          QStringLiteral("vdirsyncer discover family2"), QStringLiteral("path = \"~/.contacts/family\"")})
        EXPECT_TRUE(message.contains(piece)) << piece.toStdString() << "\n" << message.toStdString();
    // The file already has a [general] section. Adding a second one would make it unreadable, as
    // the SectionTwice case shows.
    EXPECT_FALSE(message.contains(QStringLiteral("[general]"))) << message.toStdString();
}

TEST_F(PlanTest, ParentOfCollectionsPointsToTheSubfolders) {
    // SetUp made only family. With work beside it the message has two subfolders to name.
    ASSERT_TRUE(QDir().mkpath(Home() + QStringLiteral("/.contacts/work")));
    ASSERT_TRUE(WriteFile(UserConfig(), QStringLiteral("[general]\nstatus_path = \"s\"\n"
                                                       "[pair books]\na = \"x\"\nb = \"local\"\n"
                                                       "collections = [\"from a\", \"from b\"]\n"
                                                       "[storage local]\ntype = \"filesystem\"\n"
                                                       "path = \"~/.contacts/\"\nfileext = \".vcf\"\n")));
    const SyncPlan plan = PlanSync(Home() + QStringLiteral("/.contacts"), options);
    ASSERT_TRUE(plan.error);
    EXPECT_EQ(plan.error->status, SyncResult::NoPair);
    const QString& message = plan.error->message;
    // Finding no pair is not the whole answer here: the text must name the pair whose collections
    // lie inside, which is what collectionsInside holds in MatchTest.
    EXPECT_TRUE(
        message.contains(QStringLiteral("address books of pair books, one in each subfolder: open one of "
                                        "them as the book (family, work)")))
        << message.toStdString();
    // A pair for the parent itself would be wrong advice.
    EXPECT_FALSE(message.contains(QStringLiteral("[pair "))) << message.toStdString();
}

TEST_F(PlanTest, BadConfigurationNamesFileAndLine) {
    ASSERT_TRUE(WriteFile(UserConfig(), QStringLiteral("[general]\nstatus_path = s\n")));
    const SyncPlan plan = PlanSync(Book(), options);
    ASSERT_TRUE(plan.error);
    EXPECT_EQ(plan.error->status, SyncResult::BadConfig);
    // The full path is wanted, as the file was found by the search and not named by the caller.
    EXPECT_TRUE(plan.error->message.contains(UserConfig() + QStringLiteral(", line 2:")))
        << plan.error->message.toStdString();
}

TEST_F(PlanTest, FoundPairGivesTheCommand) {
    ASSERT_TRUE(WriteFile(UserConfig(), QStringLiteral("[general]\nstatus_path = \"s\"\n"
                                                       "[pair family]\na = \"x\"\nb = \"fam\"\ncollections = null\n"
                                                       "[storage fam]\ntype = \"filesystem\"\n"
                                                       "path = \"~/.contacts/family/\"\nfileext = \".vcf\"\n")));
    // The book and the storage path both end in a slash here, and they still have to meet.
    const SyncPlan plan = PlanSync(Book() + QStringLiteral("/"), options);
    // What follows << is evaluated only when the check fails, which is when error is set, so an
    // empty error is not read.
    ASSERT_FALSE(plan.error) << plan.error->message.toStdString();
    EXPECT_EQ(plan.program, Bin() + QStringLiteral("/vdirsyncer"));
    // The file is passed with -c although it stands in a usual place, so vdirsyncer is told to
    // read the very file the plan was made from. With collections = null the last argument is the
    // bare pair name.
    EXPECT_EQ(plan.arguments,
              (QStringList{QStringLiteral("-c"), UserConfig(), QStringLiteral("sync"), QStringLiteral("family")}));
    // Nothing in the options named a configuration: the search found it, and the -c above does not
    // change that.
    EXPECT_FALSE(plan.configGiven);
}

TEST_F(PlanTest, MissingFolderIsRefused) {
    // There is no configuration in this home either, yet the message has to speak of the folder.
    const SyncPlan plan = PlanSync(Home() + QStringLiteral("/nothing"), options);
    ASSERT_TRUE(plan.error);
    EXPECT_TRUE(plan.error->message.contains(QStringLiteral("is not a folder"))) << plan.error->message.toStdString();
}

}  // namespace

}  // namespace orv::test
