// Painting value display widgets, which repaint on every telegram of their
// variable.
//
//   BM_BlockValuePainting vs BM_BlockValuePaintingBaseline: a page of 200
//   value displays of 100 x 100 pixels, each linked to its own variable and
//   showing a value, the page rendered with its widgets into an image,
//   against filling the page's background, then 200 rectangles of the same
//   size, and drawing one number text in each with a bare QPainter.
//   Goal: ratio <= 4.0.
//
//   BM_BlockValuePaintingFloor: the same page rendered the same way with 200
//   plain children of the same size that paint nothing, beside the others
//   without a goal. It is what Qt's render of a page with 200 child widgets
//   costs before any widget draws, so the part of the ratio that no value
//   display can take off.

#include "BenchRatios.h"
#include "BlockWidgetClasses.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <memory>

namespace {

const bool goals = BenchRatios::add("BM_BlockValuePainting", "BM_BlockValuePaintingBaseline", 4.0) &&
                   BenchRatios::add("BM_BlockValuePaintingFloor", "BM_BlockValuePaintingBaseline", 0) &&
                   BenchRatios::add("BM_BlockValuePainting", "BM_BlockValuePaintingFloor", 0);

constexpr int Widgets = 200;
constexpr int Columns = 20;
constexpr int Side = 100;

struct ValuePage {
    ValuePage()
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        registerBlockWidgetClasses();
        DB_Widget_Page record;
        record.id = "{bench}";
        record.width = Columns * Side;
        record.height = Widgets / Columns * Side;
        page = std::make_unique<Widget_Page>(nullptr, nullptr, record);
        page->resize(record.width, record.height);
        DB_Address_Database& variables = currentProject()->addressDatabase();
        for (int i = 0; i < Widgets; ++i) {
            variables.addSubGroup(DB_Address_Sub_Group(1, i / 100, i % 100, "Wert", DataType_Float32, 1));
            Widget_Base* widget = page->createNewWidget(2005, 0, 0);
            widget->setGeometryInt((i % Columns) * Side, (i / Columns) * Side, Side, Side);
            widget->record.link(0)->address = DB_Address(1, i / 100, i % 100);
            widget->record.parameters[3].value = "%.1f";
            widget->applyParams();
            widget->onLinkValueChanged(0, 20.0 + i / 10.0);
        }
        image = QImage(page->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
    }
    ~ValuePage()
    {
        page.reset();
        window.reset();
        setMainSettings(nullptr);
    }

    void paintWidgets()
    {
        page->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }

    void paintBare()
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
        font.setPixelSize(18);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.fillRect(image.rect(), Qt::white);
        for (int i = 0; i < Widgets; ++i) {
            const QRect box((i % Columns) * Side, (i / Columns) * Side, Side, Side);
            painter.fillRect(box, QColor(0xf5, 0xf5, 0xf5));
            painter.drawText(box, Qt::AlignCenter, QString::number(20.0 + i / 10.0, 'f', 1));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::unique_ptr<Widget_Page> page;
    QImage image;
};

// A page that fills its background, as the visualization page does.
class FilledPage : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
};

struct FloorPage {
    FloorPage()
    {
        page.resize(Columns * Side, Widgets / Columns * Side);
        for (int i = 0; i < Widgets; ++i) {
            auto* child = new QWidget(&page);
            // As the visualization widgets are.
            child->setAttribute(Qt::WA_TranslucentBackground);
            child->setAutoFillBackground(false);
            child->setGeometry((i % Columns) * Side, (i / Columns) * Side, Side, Side);
        }
        image = QImage(page.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
    }

    void paint()
    {
        page.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }

    FilledPage page;
    QImage image;
};

void BM_BlockValuePainting(benchmark::State& state)
{
    ValuePage fixture;
    fixture.paintWidgets();
    for (auto _ : state)
        fixture.paintWidgets();
    state.SetItemsProcessed(state.iterations() * Widgets);
}
BENCHMARK(BM_BlockValuePainting)->Unit(benchmark::kMillisecond);

void BM_BlockValuePaintingBaseline(benchmark::State& state)
{
    ValuePage fixture;
    for (auto _ : state)
        fixture.paintBare();
    state.SetItemsProcessed(state.iterations() * Widgets);
}
BENCHMARK(BM_BlockValuePaintingBaseline)->Unit(benchmark::kMillisecond);

void BM_BlockValuePaintingFloor(benchmark::State& state)
{
    FloorPage fixture;
    fixture.paint();
    for (auto _ : state)
        fixture.paint();
    state.SetItemsProcessed(state.iterations() * Widgets);
}
BENCHMARK(BM_BlockValuePaintingFloor)->Unit(benchmark::kMillisecond);

} // namespace
