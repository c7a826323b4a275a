// Fitted value texts, which value widgets repaint on every telegram.
//
//   BM_FittedTexts vs BM_FittedTextsBaseline: one repaint of 500 value texts
//   (two lines, boxes of several sizes and both fitting modes), each fitted
//   into its rectangle by the widget base, against drawing the same strings
//   at their final size with a bare drawText. Goal: ratio <= 3.0.
//   BM_FittedTextsUncached: the same repaint with the remembered sizes
//   forgotten first, for the cost of the fitting itself.
//   BM_FittedTextsLive vs BM_FittedTextsLiveBaseline: live values, every
//   repaint with new value texts (never seen before), against a bare
//   drawText of the same new strings at the size settled for the first
//   ones. Goal: ratio <= 3.0.

#include "BenchRatios.h"
#include "DB_Widget.h"
#include "Widget_Base.h"
#include "WidgetDrawing.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_FittedTexts", "BM_FittedTextsBaseline", 3.0)
                   && BenchRatios::add("BM_FittedTextsLive", "BM_FittedTextsLiveBaseline", 3.0);

constexpr int Texts = 500;

class BenchWidget : public Widget_Base
{
public:
    explicit BenchWidget(const DB_Widget& stored) : Widget_Base(nullptr, stored) {}
    QString helpFile() override { return QString(); }
};

struct FittedText {
    QString text;
    QRectF box;
    int mode = 0;
    float percent = 0;
    QFont font; //!< the size the widget base settles on
};

// A page full of value displays: caption and value, laid out in a grid.
std::vector<FittedText> pageOfTexts()
{
    std::vector<FittedText> texts;
    const QSizeF sizes[] = {{120, 42}, {135, 135}, {200, 60}, {90, 30}};
    for (int i = 0; i < Texts; ++i) {
        FittedText t;
        t.text = QStringLiteral("Raum %1\n%2 °C").arg(i).arg(18.0 + (i % 70) / 10.0, 0, 'f', 1);
        const QSizeF size = sizes[i % 4];
        t.box = QRectF((i % 5) * 150, (i / 5 % 4) * 140, size.width(), size.height());
        t.mode = i % 3 == 0 ? 1 : 0;
        t.percent = i % 2 == 0 ? 0 : 80;
        texts.push_back(t);
    }
    return texts;
}

class Fixture
{
public:
    Fixture() : image(800, 600, QImage::Format_ARGB32_Premultiplied), texts(pageOfTexts())
    {
        DB_Widget stored;
        stored.width = 800;
        stored.height = 600;
        widget = std::make_unique<BenchWidget>(stored);
        image.fill(Qt::white);
        QPainter painter(&image);
        widget->setupPainter(&painter, false);
        for (FittedText& t : texts) {
            painter.save();
            fitFont(&painter, t.box.x(), t.box.y(), t.box.width(), t.box.height(), t.text, t.percent, t.mode);
            t.font = painter.font();
            painter.restore();
        }
    }

    void repaint()
    {
        QPainter painter(&image);
        widget->setupPainter(&painter, false);
        painter.setPen(Qt::black);
        for (const FittedText& t : texts)
            widget->drawFittedTextFlags(&painter, t.box.x(), t.box.y(), t.box.width(), t.box.height(),
                                        Qt::AlignCenter, t.text, t.percent, t.mode);
    }

    // New values: every text's second line counts on.
    void changeValues()
    {
        ++m_round;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i].text = QStringLiteral("Raum %1\n%2 °C").arg(i).arg(m_round * 0.1 + static_cast<double>(i % 70), 0, 'f', 1);
    }

    void repaintBare()
    {
        QPainter painter(&image);
        widget->setupPainter(&painter, false);
        painter.setPen(Qt::black);
        for (const FittedText& t : texts) {
            painter.setFont(t.font);
            const QString shown = t.mode == 1 ? QString(t.text).remove(QLatin1Char('\n')) : t.text;
            painter.drawText(t.box, Qt::AlignCenter | Qt::TextExpandTabs, shown);
        }
    }

    QImage image;
    std::vector<FittedText> texts;
    int m_round = 0;
    std::unique_ptr<BenchWidget> widget;
};

void BM_FittedTexts(benchmark::State& state)
{
    Fixture fixture;
    fixture.repaint();
    for (auto _ : state)
        fixture.repaint();
    state.SetItemsProcessed(state.iterations() * Texts);
}
BENCHMARK(BM_FittedTexts)->Unit(benchmark::kMillisecond);

void BM_FittedTextsBaseline(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state)
        fixture.repaintBare();
    state.SetItemsProcessed(state.iterations() * Texts);
}
BENCHMARK(BM_FittedTextsBaseline)->Unit(benchmark::kMillisecond);

void BM_FittedTextsUncached(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        clearFitFontCache();
        fixture.repaint();
    }
    state.SetItemsProcessed(state.iterations() * Texts);
}
BENCHMARK(BM_FittedTextsUncached)->Unit(benchmark::kMillisecond);

void BM_FittedTextsLive(benchmark::State& state)
{
    Fixture fixture;
    fixture.repaint();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.changeValues();
        state.ResumeTiming();
        fixture.repaint();
    }
    state.SetItemsProcessed(state.iterations() * Texts);
}
BENCHMARK(BM_FittedTextsLive)->Unit(benchmark::kMillisecond);

void BM_FittedTextsLiveBaseline(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.changeValues();
        state.ResumeTiming();
        fixture.repaintBare();
    }
    state.SetItemsProcessed(state.iterations() * Texts);
}
BENCHMARK(BM_FittedTextsLiveBaseline)->Unit(benchmark::kMillisecond);

} // namespace
