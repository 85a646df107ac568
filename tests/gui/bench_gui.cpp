// How long the window is busy with a book of 10,000 contacts (40,000 rows):
// the view's rebuild, Save, reopening the saved file (read, parse, rebuild),
// print preview (all pages drawn) and printing to a PDF file. Each runs on
// the window's thread, so each time is how long the window does not answer.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_gui
//   build-bench/tests/gui/bench_gui

#include <benchmark/benchmark.h>

#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "tests/gui/gui_test_support.h"

namespace orv::test {
namespace {

constexpr int kContacts = 10000;

void FillBook(orv::ContactBook& book) {
    for (int i = 1; i <= kContacts; ++i) {
        orv::Contact& c = book[quint32(i)];
        c = orv::Contact("First" + std::to_string(i), "Lastname" + std::to_string(i % 977), "");
        c.m_addresses.push_back({std::to_string(i % 200), "Long Street Name " + std::to_string(i % 50),
                                 "Town " + std::to_string(i % 300), "State", "12345", "Country"});
        c.m_events.push_back(MakeEvent("Birthday", 1950 + i % 60, 1 + i % 12, 1 + i % 28, 0, 0, "Cake"));
        c.m_events.push_back(
            MakeEvent("Meeting", 2025, 1 + i % 12, 1 + i % 28, 9, 30, "Review of item " + std::to_string(i)));
    }
}

struct Fixture {
    TempSettings settings;
    Hooks hooks;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Program> program;

    Fixture() {
        path = dir.filePath(QStringLiteral("big.xml"));
        SaveBook(path, FillBook);
        program = std::make_unique<Program>(hooks, QStringList{path});
    }
};

// Made on first use, destroyed before the application object.
std::unique_ptr<Fixture> g_fixture;

Fixture& Shared() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void Rebuild(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) f.program->doc()->UpdateAllViews(nullptr, CAppDoc::HINT_REBUILD);
    state.counters["rows"] = double(Rows(f.program->tree()).size());
}

void Save(benchmark::State& state) {
    Fixture& f = Shared();
    const QString copy = f.dir.filePath(QStringLiteral("saved.xml"));
    for (auto _ : state)
        if (!f.program->doc()->DoSave(copy)) state.SkipWithError("save failed");
    state.counters["bytes"] = double(QFileInfo(copy).size());
}

void Reopen(benchmark::State& state) {
    Fixture& f = Shared();
    const QString copy = f.dir.filePath(QStringLiteral("saved.xml"));
    f.program->doc()->DoSave(copy);
    for (auto _ : state)
        if (!f.program->doc()->DoOpen(copy)) state.SkipWithError("open failed");
    state.counters["contacts"] = double(f.program->doc()->m_contacts.size());
}

void PrintPreview(benchmark::State& state) {
    Fixture& f = Shared();
    int pages = 0;
    for (auto _ : state) {
        QPrinter& printer = f.program->app->GetPrinter().Get();
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setOutputFileName(QString());
        f.hooks.qtAnswers.push_back([&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            preview->updatePreview();
            pages = preview->pageCount();
            return int(QDialog::Accepted);
        });
        f.program->Command(ID_FILE_PRINT_PREVIEW);
    }
    state.counters["pages"] = pages;
}

void PrintPdf(benchmark::State& state) {
    Fixture& f = Shared();
    const QString pdf = f.dir.filePath(QStringLiteral("big.pdf"));
    for (auto _ : state) {
        f.hooks.qtAnswers.push_back([&](QDialog& dialog) {
            QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        f.program->Command(ID_FILE_PRINT);
    }
    state.counters["bytes"] = double(QFileInfo(pdf).size());
}

}  // namespace
}  // namespace orv::test

BENCHMARK(Rebuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Reopen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PrintPreview)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PrintPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture.reset();
    return 0;
}
