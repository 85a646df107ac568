// SPDX-License-Identifier: MIT
// How long the desktop program keeps its window busy, and how much memory it
// holds, with books of 10,000 and 100,000 contacts (made by the benchmark's
// book generator). Everything runs on the window's thread, so each time is
// how long the window does not answer:
//
// - open: the document reads the file (load), then the view shows it and
//   draws its first frame (view); resident memory right after; beside it,
//   in fresh processes of their own, the book's bytes loaded on one thread
//   (as every load was before books were read in pieces) and on every
//   processor, without the file's read;
// - one edit's view update: a contact changed, added or removed in the book,
//   the view told of that contact alone, then a synchronous repaint; beside
//   it the full rebuild that an edit cost before;
// - find: each key typed into the filter field, from the key press to the
//   narrowed tree drawn;
// - paging through the whole tree (PageDown, then a synchronous repaint, per
//   frame) and collapsing and expanding all contacts;
// - the contact card: the caret moved down one contact (Down on a collapsed
//   contact row), from the key press to the tree and the card drawn, over
//   contacts of the middle of the book, every tenth with a 400 x 400 JPEG
//   photo of its own;
// - for the smaller books: Save, print preview and printing to a PDF file,
//   as an address list and as the tree.
//
// Each repetition runs in a fresh process; the table shows medians.
//
//   cmake -S . -B build/bench-gui -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_BENCH=ON
//   cmake --build build/bench-gui --target bench_gui
//   build/bench-gui/tests/gui/bench_gui [--sizes 10000,100000] [--repetitions 3] [--find]
//   (--find: open and Find only)

#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "app/document/contact_merge.h"
#include "app/gui/contact_card.h"
#include "app/gui/contact_transfer.h"
#include "app/gui/side_panes.h"
#include "bench/gen/book_generator.h"
#include "model/book_file.h"
#include "model/registrations.h"
#include "tests/gui/gui_test_support.h"

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

constexpr int kPrintUpTo = 10000;  // contacts; printing 100,000 takes minutes

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

// VmRSS or VmHWM of this process in MB (10^6 bytes).
double ProcessMemory(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() * 1024 / 1e6;
    return 0;
}

// One figure of a run, for the parent to collect.
void Report(const char* name, double value) { std::printf("@%s=%.3f\n", name, value); }

void Repaint(CColumnTreeCtrl& tree) { tree.viewport()->repaint(); }

// Every contact of the book but one, in a book of its own: the book has no
// erase, and a removal needs one.
void EraseContact(orv::ContactBook& book, quint32 key) {
    orv::ContactBook rest;
    for (auto& [id, contact] : book)
        if (id != key) rest[id] = std::move(contact);
    book = std::move(rest);
}

void MeasureEdits(Program& program) {
    CAppView& view = *program.view();
    CColumnTreeCtrl& tree = program.tree();
    orv::ContactBook& book = program.doc()->m_contacts;
    CContactTreeModel& rows = view.m_rows;

    // The middle contact is on screen, so its rows are among those drawn.
    auto middle = book.begin();
    std::advance(middle, book.size() / 2);
    const quint32 key = middle->first;
    tree.scrollTo(rows.ContactIndex(key), QAbstractItemView::PositionAtCenter);
    Repaint(tree);

    std::vector<double> changed, shrunk, renamed, added, addedSignals, removed, removedSignals, layout;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        book[key].m_events.push_back(MakeEvent("Meeting", 2025, 1 + i, 1 + i, 9, 30, "added by the benchmark"));
        t.start();
        rows.ContactChanged(key);
        Repaint(tree);
        changed.push_back(Ms(t));

        book[key].m_events.erase(book[key].m_events.begin());
        t.start();
        rows.ContactChanged(key);
        Repaint(tree);
        shrunk.push_back(Ms(t));

        book[key].m_first = "Renamed" + std::to_string(i);
        t.start();
        rows.ContactChanged(key);
        Repaint(tree);
        renamed.push_back(Ms(t));

        const quint32 next = book.next_id();
        book[next] = orv::Contact("Added", std::to_string(i), "");
        t.start();
        rows.ContactAdded(next);
        addedSignals.push_back(Ms(t));
        Repaint(tree);
        added.push_back(Ms(t));

        // A contact above the middle: every row below it moves up.
        auto victim = book.begin();
        std::advance(victim, book.size() / 4 + std::size_t(i));
        const quint32 gone = victim->first;
        EraseContact(book, gone);
        t.start();
        rows.ContactRemoved(gone);
        removedSignals.push_back(Ms(t));
        Repaint(tree);
        removed.push_back(Ms(t));

        t.start();
        tree.doItemsLayout();
        layout.push_back(Ms(t));
    }
    Report("edit: event added to a contact (ms)", Median(changed));
    Report("edit: event removed from a contact (ms)", Median(shrunk));
    Report("edit: contact renamed (ms)", Median(renamed));
    Report("edit: contact added at the end (ms)", Median(added));
    Report("edit: contact added, the model's signals alone (ms)", Median(addedSignals));
    Report("edit: contact removed from the middle (ms)", Median(removed));
    Report("edit: contact removed, the model's signals alone (ms)", Median(removedSignals));
    Report("view: laying out every shown row once (ms)", Median(layout));

    QElapsedTimer t;
    t.start();
    program.doc()->UpdateAllViews(nullptr, CAppDoc::HINT_REBUILD);
    Repaint(tree);
    Report("full rebuild and repaint (ms)", Ms(t));
}

// Commands as the user gives them, each through the document's undo step
// and the view's update, from the command to the repainted tree: Undo of a
// delete, Paste of one new contact, a merge of two contacts and Delete of
// 100 highlighted contacts (one step; the last two undone after each
// measurement).
void MeasureCommands(Program& program) {
    CColumnTreeCtrl& tree = program.tree();
    std::vector<double> undone, pasted, merged, deleted;
    for (int i = 0; i < 5; ++i) {
        tree.setCurrentItem(tree.topLevelItem(tree.topLevelItemCount() / 2));
        program.Command(ID_DELETE_ITEM);
        Repaint(tree);
        QElapsedTimer t;
        t.start();
        program.Command(ID_EDIT_UNDO);
        Repaint(tree);
        undone.push_back(Ms(t));

        // A contact from elsewhere: its UID is new to the book, so nothing is asked.
        orv::ContactBook other;
        other[1] = orv::Contact("Pasted", std::to_string(i), "pasted" + std::to_string(i) + "@example.org");
        QGuiApplication::clipboard()->setMimeData(ContactsMimeData(other, {1}));
        t.start();
        program.Command(ID_EDIT_PASTE);
        Repaint(tree);
        pasted.push_back(Ms(t));

        const int middle = tree.topLevelItemCount() / 3;
        const std::vector<quint32> pair = {quint32(tree.GetItemData(tree.topLevelItem(middle))),
                                           quint32(tree.GetItemData(tree.topLevelItem(middle + 1)))};
        t.start();
        MergeContacts(*program.doc(), pair);
        Repaint(tree);
        merged.push_back(Ms(t));
        program.Command(ID_EDIT_UNDO);
        Repaint(tree);

        QList<CColumnTreeItem> rows;
        const int first = tree.topLevelItemCount() / 4;
        for (int j = 0; j < 100 && first + j < tree.topLevelItemCount(); ++j) rows.append(tree.topLevelItem(first + j));
        tree.setCurrentItem(rows.constFirst());
        tree.SetHighlightedItems(rows);
        t.start();
        program.Command(ID_DELETE_ITEM);
        Repaint(tree);
        deleted.push_back(Ms(t));
        program.Command(ID_EDIT_UNDO);
        Repaint(tree);
    }
    Report("edit: delete undone (ms)", Median(undone));
    Report("edit: one contact pasted (ms)", Median(pasted));
    Report("edit: two contacts merged (ms)", Median(merged));
    Report("edit: 100 highlighted contacts deleted in one step (ms)", Median(deleted));
}

// Find: Ctrl+F, then the text typed one key at a time, each key timed from
// the key press to the narrowed tree drawn; Escape shows every contact again.
void MeasureFind(Program& program) {
    CAppView& view = *program.view();
    CColumnTreeCtrl& tree = program.tree();
    QElapsedTimer t;
    t.start();
    program.Command(ID_EDIT_FIND);
    Repaint(tree);
    Report("find: open the field (ms)", Ms(t));
    QLineEdit* field = view.GetFindEdit();
    // Common to most contacts, then to fewer and fewer, then to none.
    for (const char* text : {"bristol", "meadow lane", "zzz"}) {
        std::vector<double> keys;
        double first = 0;
        for (const char* c = text; *c; ++c) {
            t.start();
            QTest::keyClick(field, *c);
            Repaint(tree);
            keys.push_back(Ms(t));
            if (c == text) first = Ms(t);
        }
        const std::string what = std::string("find \"") + text + "\"";
        Report((what + ": first key (ms)").c_str(), first);
        Report((what + ": slowest key (ms)").c_str(), Percentile(keys, 1.0));
        Report((what + ": contacts shown at the end").c_str(), tree.topLevelItemCount());
        t.start();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        Repaint(tree);
        Report((what + ": cleared, every contact shown (ms)").c_str(), Ms(t));
    }
    QTest::keyClick(field, Qt::Key_Escape);
}

// A photo as a phone takes one: a JPEG of 400 x 400 pixels, about 30 KB.
orv::Bytes MakePhoto(int seed) {
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv(seed * 37 % 360, 120, 200));
    for (int i = 0; i < 40; ++i)
        painter.fillRect(QRect((i * 53 + seed) % 400, (i * 97) % 400, 60, 40), QColor::fromHsv(i * 9 % 360, 200, 150));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes.toStdString();
}

void MeasureCard(Program& program) {
    CColumnTreeCtrl& tree = program.tree();
    CContactCard& card = *program.app->GetPanes()->GetCard();
    orv::ContactBook& book = program.doc()->m_contacts;
    const int contacts = tree.topLevelItemCount();
    constexpr int kSteps = 300;
    if (contacts < kSteps + 2) return;
    const int first = contacts / 2;
    for (int i = 0; i < kSteps; i += 10)
        if (orv::Contact* contact = book.find(quint32(tree.GetItemData(tree.topLevelItem(first + i + 1))))) {
            orv::Photo& photo = contact->change_card().m_photo;
            photo.m_media_type = "image/jpeg";
            photo.m_data = MakePhoto(i);
        }
    tree.collapseAll();
    tree.setFocus();
    tree.setCurrentItem(tree.topLevelItem(first));
    tree.scrollTo(tree.topLevelItem(first).index());
    Repaint(tree);
    card.repaint();
    std::vector<double> frames, photoFrames;
    for (int i = 0; i < kSteps; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(&tree, Qt::Key_Down);
        Repaint(tree);
        card.repaint();
        (i % 10 == 0 ? photoFrames : frames).push_back(Ms(t));
    }
    Report("card: caret down one contact, median frame (ms)", Median(frames));
    Report("card: caret down one contact, slowest frame (ms)", Percentile(frames, 1.0));
    Report("card: onto a contact with a photo, median frame (ms)", Median(photoFrames));
    Report("card: onto a contact with a photo, slowest frame (ms)", Percentile(photoFrames, 1.0));
    tree.expandAll();
}

void MeasureScrolling(Program& program) {
    CColumnTreeCtrl& tree = program.tree();
    tree.setFocus();
    tree.setCurrentItem(tree.topLevelItem(0));
    tree.scrollToTop();
    Repaint(tree);
    std::vector<double> frames;
    for (QModelIndex before; before != tree.currentIndex();) {
        before = tree.currentIndex();
        QElapsedTimer t;
        t.start();
        QTest::keyClick(&tree, Qt::Key_PageDown);
        Repaint(tree);
        frames.push_back(Ms(t));
    }
    Report("page-through: frames", double(frames.size()));
    Report("page-through: median frame (ms)", Median(frames));
    Report("page-through: 95th percentile frame (ms)", Percentile(frames, 0.95));
    Report("page-through: slowest frame (ms)", Percentile(frames, 1.0));

    // One contact at a time, as a click on its button does it.
    std::vector<double> collapseOne, expandOne;
    const int contacts = tree.topLevelItemCount();
    for (int i = 0; i < 200 && contacts > 0; ++i) {
        const CColumnTreeItem contact = tree.topLevelItem(int(qint64(contacts) * i / 200));
        tree.scrollTo(contact);
        Repaint(tree);
        QElapsedTimer t;
        t.start();
        tree.collapse(contact);
        Repaint(tree);
        collapseOne.push_back(Ms(t));
        t.start();
        tree.expand(contact);
        Repaint(tree);
        expandOne.push_back(Ms(t));
    }
    Report("collapse one contact, median frame (ms)", Median(collapseOne));
    Report("expand one contact, median frame (ms)", Median(expandOne));

    std::vector<double> collapse, expand;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        tree.collapseAll();
        Repaint(tree);
        collapse.push_back(Ms(t));
        t.start();
        tree.expandAll();
        Repaint(tree);
        expand.push_back(Ms(t));
    }
    Report("collapse all, one frame (ms)", Median(collapse));
    Report("expand all, one frame (ms)", Median(expand));
}

void MeasurePrinting(Program& program, Hooks& hooks, const QString& folder) {
    QElapsedTimer t;
    t.start();
    if (!program.doc()->DoSave(folder + QStringLiteral("/saved.xml"))) std::fprintf(stderr, "save failed\n");
    Report("save (ms)", Ms(t));

    CAppPrinter& appPrinter = program.app->GetPrinter();
    QPrinter& printer = appPrinter.Get();
    struct Layout {
        PrintLayout layout;
        const char* name;
    };
    for (const Layout& each : {Layout{PrintLayout::AddressList, "address list"}, Layout{PrintLayout::Tree, "tree"}}) {
        const std::string name = each.name;
        appPrinter.SetLayout(each.layout);
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setOutputFileName(QString());
        int pages = 0;
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            preview->updatePreview();
            pages = preview->pageCount();
            return int(QDialog::Accepted);
        });
        t.start();
        program.Command(ID_FILE_PRINT_PREVIEW);
        Report(("print preview, " + name + ", all pages drawn (ms)").c_str(), Ms(t));
        Report(("print preview, " + name + ", pages").c_str(), pages);

        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            QPrinter* chosen = static_cast<QPrintDialog&>(dialog).printer();
            chosen->setOutputFormat(QPrinter::PdfFormat);
            chosen->setOutputFileName(folder + QStringLiteral("/printed.pdf"));
            return int(QDialog::Accepted);
        });
        t.start();
        program.Command(ID_FILE_PRINT);
        Report(("print to PDF, " + name + " (ms)").c_str(), Ms(t));
    }
}

// One fresh process: open the book, then everything else on it (with
// `findOnly`, Find alone).
int Run(const QString& path, bool scrolling, bool findOnly) {
    TempSettings settings;
    Hooks hooks;
    Program program(hooks);
    if (!program.started) return 1;
    program.frame()->resize(1500, 800);  // the tree as wide as it was before the panes beside it
    QApplication::processEvents();
    CAppView& view = *program.view();
    CAppDoc& doc = *program.doc();

    // The document alone, then the view: the two halves of File > Open.
    doc.RemoveView(&view);
    QElapsedTimer t;
    t.start();
    if (!doc.OnOpenDocument(path)) return 1;
    const double load = Ms(t);
    doc.AddView(&view);
    t.start();
    view.OnUpdate(nullptr, CAppDoc::HINT_REBUILD);
    program.frame()->repaint();
    const double shown = Ms(t);
    Report("file (MB)", double(QFileInfo(path).size()) / 1e6);
    Report("open: load (ms)", load);
    Report("open: view and first frame (ms)", shown);
    Report("open: to interactive (ms)", load + shown);
    Report("resident after open, VmRSS (MB)", ProcessMemory("VmRSS:"));
    Report("peak resident, VmHWM (MB)", ProcessMemory("VmHWM:"));
    int rows = 0;
    for (int i = 0; i < program.tree().topLevelItemCount(); ++i)
        rows += 1 + program.tree().topLevelItem(i).childCount();
    Report("rows", rows);

    if (findOnly) {
        MeasureFind(program);
        return 0;
    }
    MeasureEdits(program);
    MeasureCommands(program);
    MeasureFind(program);
    MeasureCard(program);
    if (scrolling) MeasureScrolling(program);
    if (doc.m_contacts.size() <= std::size_t(kPrintUpTo)) MeasurePrinting(program, hooks, QFileInfo(path).path());
    return 0;
}

// One fresh process: the file's bytes in memory, then one load of them,
// on the calling thread alone or on every processor.
int RunLoad(const QString& path, bool oneThread) {
    orv::register_model_classes();
    const QByteArray bytes = ReadFile(path);
    orv::ContactBook book;
    QElapsedTimer t;
    t.start();
    orv::load_book(std::string_view(bytes.constData(), std::size_t(bytes.size())), book,
                   orv::LoadPlan{oneThread ? 1u : 0u});
    Report(oneThread ? "orv load: bytes → book, one thread (ms)" : "orv load: bytes → book, every processor (ms)",
           Ms(t));
    Report("contacts loaded", double(book.size()));
    return 0;
}

struct Options {
    std::vector<int> sizes{10000, 100000};
    int repetitions = 3;
    bool findOnly = false;
};

Options ParseOptions(const QStringList& args) {
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--find")) {
            options.findOnly = true;
            continue;
        }
        if (i + 1 >= args.size()) break;
        if (args[i] == QLatin1String("--sizes")) {
            options.sizes.clear();
            for (const QString& n : args[i + 1].split(QLatin1Char(','))) options.sizes.push_back(n.toInt());
            ++i;
        } else if (args[i] == QLatin1String("--repetitions")) {
            options.repetitions = std::max(1, args[i + 1].toInt());
            ++i;
        }
    }
    return options;
}

// Writes the generated book as the program saves it.
bool MakeBook(const QString& path, int contacts) {
    CAppDoc doc;
    doc.m_contacts = orv::bench::generate_book(std::size_t(contacts));
    return doc.DoSave(path);
}

int Parent(const QStringList& args) {
    const Options options = ParseOptions(args);
    QTemporaryDir dir;
    std::printf("load average %s; median of %d fresh processes (paging through: the first only)\n",
                ReadFile(QStringLiteral("/proc/loadavg")).left(14).constData(), options.repetitions);
    for (int contacts : options.sizes) {
        const QString path = dir.filePath(QStringLiteral("book-%1.xml").arg(contacts));
        if (!MakeBook(path, contacts)) {
            std::fprintf(stderr, "bench_gui: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::vector<std::string> order;
        std::map<std::string, std::vector<double>> figures;
        const auto runChild = [&](const QStringList& childArgs) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(args[0], childArgs);
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                std::fprintf(stderr, "bench_gui: the run on %d contacts failed\n", contacts);
                return false;
            }
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                if (!line.startsWith('@')) continue;
                const int eq = line.lastIndexOf('=');
                const std::string name = line.mid(1, eq - 1).toStdString();
                if (!figures.count(name)) order.push_back(name);
                figures[name].push_back(line.mid(eq + 1).toDouble());
            }
            return true;
        };
        // The loads take turns with the opens, so that a slow spell of the
        // machine falls on all of them alike.
        for (int r = 0; r < options.repetitions; ++r) {
            const QString what = options.findOnly ? QStringLiteral("find")
                                 : r == 0         ? QStringLiteral("scroll")
                                                  : QString();
            if (!runChild({QStringLiteral("--run"), path, what})) return 1;
            if (!runChild({QStringLiteral("--load"), path, QStringLiteral("one")})) return 1;
            if (!runChild({QStringLiteral("--load"), path, QStringLiteral("all")})) return 1;
        }
        std::printf("\n### %d contacts\n\n| figure | median | runs |\n|---|---:|---:|\n", contacts);
        for (const std::string& name : order)
            std::printf("| %s | %.1f | %zu |\n", name.c_str(), Median(figures[name]), figures[name].size());
        const double open = Median(figures["open: to interactive (ms)"]);
        const double load = Median(figures["orv load: bytes → book, one thread (ms)"]);
        // The target is set for the large book, where reading on every
        // processor pays.
        if (load > 0 && contacts >= 100000)
            std::printf("\n- %s: open to interactive %.1f ms = %.2f × the load on one thread (target ≤ 0.6 ×)\n",
                        open <= 0.6 * load ? "met" : "MISSED", open, open / load);
        else if (load > 0)
            std::printf("\n- open to interactive %.1f ms = %.2f × the load on one thread\n", open, open / load);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace orv::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--load"))
        return orv::test::RunLoad(args[2], args[3] == QLatin1String("one"));
    if (args.size() >= 3 && args[1] == QLatin1String("--run"))
        return orv::test::Run(args[2], args.size() >= 4 && args[3] == QLatin1String("scroll"),
                              args.size() >= 4 && args[3] == QLatin1String("find"));
    return orv::test::Parent(args);
}
