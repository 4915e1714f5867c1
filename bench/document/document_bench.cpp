// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, digesting and saving plug-ins: one large plug-in (2,000 items, 100 images) and a
// folder of 1,000 small ones, as the installed plug-ins loader reads them.

#include "document/picture_image.h"
#include "document/send_plugin.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using rv::TSendPlugIn;
using rv::TSendPlugInItem;

void addHandlers(TSendPlugInItem& item, int number) {
    item.SetCaption(QStringLiteral("Item number %1").arg(number));
    item.SetHint(QStringLiteral("Sends the selection to target %1").arg(number));
    item.SetImageIndex(number % 100);
    item.SetOnExecuteEnabled(true);
    item.SetOnExecuteCode(
        QStringLiteral("Dim target\r\ntarget = \"%1\"\r\nRivelin.StatusText = target\r\n"
                       "If target <> \"\" Then MsgBox target")
            .arg(number));
    item.SetOnUpdateEnabled(number % 2 == 0);
    item.SetOnUpdateCode(QStringLiteral("AItem.Enabled = Rivelin.Selection.Count > 0"));
}

// 400 top-level items with four sub items each: 2,000 items; 100 images.
std::unique_ptr<TSendPlugIn> largePlugIn() {
    auto plugIn = std::make_unique<TSendPlugIn>();
    plugIn->SetPlugInName(QStringLiteral("Large"));
    plugIn->SetGlobalCode(QString(QStringLiteral("Dim shared\r\n")).repeated(50));
    int number = 0;
    for (int top = 0; top < 400; ++top) {
        TSendPlugInItem* item = plugIn->Items().Add();
        addHandlers(*item, number++);
        for (int sub = 0; sub < 4; ++sub)
            addHandlers(*item->Items().Add(), number++);
    }
    for (int i = 0; i < 100; ++i) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(qRgb(i, 255 - i, 128));
        picture.setPixel(0, 0, qRgb(255, 0, 255));
        plugIn->Images().AddMasked(rv::pictureOf(picture), qRgb(255, 0, 255));
    }
    return plugIn;
}

void LoadLargePlugIn(benchmark::State& state) {
    const QByteArray bytes = largePlugIn()->SaveToBytes();
    for (auto _ : state) {
        TSendPlugIn plugIn;
        plugIn.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(plugIn.Items().Count());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(LoadLargePlugIn)->Unit(benchmark::kMillisecond);

void DigestLargePlugIn(benchmark::State& state) {
    const auto plugIn = largePlugIn();
    for (auto _ : state)
        benchmark::DoNotOptimize(plugIn->GetDigest());
}
BENCHMARK(DigestLargePlugIn)->Unit(benchmark::kMillisecond);

// A loaded plug-in writes its picture stream back unchanged; an edited one encodes it anew.
void SaveLargePlugIn(benchmark::State& state) {
    auto plugIn = largePlugIn();
    if (state.range(0)) {
        TSendPlugIn loaded;
        loaded.LoadFromBytes(plugIn->SaveToBytes());
        plugIn = std::make_unique<TSendPlugIn>();
        plugIn->Assign(loaded);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.rvplg"));
    for (auto _ : state)
        plugIn->SaveToFile(path, true);
}
BENCHMARK(SaveLargePlugIn)->Arg(0)->Arg(1)->ArgName("loaded")->Unit(benchmark::kMillisecond);

void LoadFolderOf1000(benchmark::State& state) {
    QTemporaryDir dir;
    for (int i = 0; i < 1000; ++i) {
        TSendPlugIn plugIn;
        plugIn.SetPlugInName(QStringLiteral("Small %1").arg(i));
        for (int item = 0; item < 3; ++item)
            addHandlers(*plugIn.Items().Add(), item);
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(qRgb(i % 256, 0, 0));
        plugIn.Images().AddMasked(rv::pictureOf(picture), qRgb(255, 0, 255));
        plugIn.SaveToFile(
            dir.filePath(QStringLiteral("small%1.rvplg").arg(i, 4, 10, QLatin1Char('0'))), true);
    }
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.rvplg")}, QDir::Files);
    for (auto _ : state) {
        for (const QString& file : files) {
            TSendPlugIn plugIn;
            plugIn.LoadFromFile(dir.filePath(file));
            benchmark::DoNotOptimize(plugIn.Items().Count());
        }
    }
    state.counters["per_file_us"] =
        benchmark::Counter(double(files.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(LoadFolderOf1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
