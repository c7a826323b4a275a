// Drawing a program page: one widget per block, each painting its frame,
// caption and ports.
//
//   BM_PagePainting vs BM_PagePaintingBaseline: a page of 2,000 blocks (3
//   inputs, 1 output, label mode 1 with value texts, a tenth of the ports
//   bound to time variables) rendered with its blocks into an image in one
//   pass, as the screen repaints a page, against one routine that fills the
//   same background and paints the same rectangles, triangles and texts with
//   the same fonts straight into the image. Goal: ratio <= 2.5.
//
//   BM_PagePaintingEachBlock: every block rendered on its own into the
//   image (a figure against the same baseline, no goal). Qt lays out the
//   whole hidden window again for every such call, so this grows with the
//   square of the blocks and mostly measures that, not the blocks' painting.

#include "BenchRatios.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_Project_File.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "ProgramPageBench.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool pageGoals = BenchRatios::add("BM_PagePainting", "BM_PagePaintingBaseline", 2.5);

constexpr int Blocks = 2000;
constexpr int Columns = 40;
constexpr float Zoom = 0.5f;

struct PaintedPage : ProgramPageBench {
    PaintedPage()
    {
        settings.programGrid = 0;
        area->addProgramPage(QStringLiteral("Seite"));
        page = area->programPages().value(0);
        page->zoom = Zoom;
        area->setPortLabelMode(1);
        int port = 0;
        for (int i = 0; i < Blocks; ++i) {
            DB_FB_Control control;
            control.typeId = 300;
            control.id = "{" + std::to_string(i) + "}";
            control.x = static_cast<float>((i % Columns) * 180);
            control.y = static_cast<float>((i / Columns) * 90);
            control.inputs.resize(3);
            control.outputs.resize(1);
            for (std::size_t k = 0; k < 3; ++k)
                control.inputs[k].shortName = "E" + std::to_string(k + 1);
            control.outputs[0].shortName = "A1";
            for (DB_FB_Control::PORT* p : {&control.inputs[0], &control.inputs[1], &control.inputs[2], &control.outputs[0]}) {
                p->value = port * 0.5;
                if (port++ % 10 == 0)
                    p->variable = DB_Address_Sub_Group(1, 1, 1 + port % 200, "Zeit", 3, 0);
            }
            FB_Base* block = page->createBlock(&control);
            block->layoutPorts();
            block->show();
        }
        page->resize(page->childrenRect().united(QRect(0, 0, 1, 1)).size());
        image = QImage(page->size(), QImage::Format_ARGB32_Premultiplied);
    }
};

void BM_PagePainting(benchmark::State& state)
{
    PaintedPage fixture;
    for (auto _ : state) {
        fixture.page->render(&fixture.image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(fixture.image.constBits());
    }
}

const bool goals = BenchRatios::add("BM_PagePaintingEachBlock", "BM_PagePaintingBaseline", 0);

void BM_PagePaintingEachBlock(benchmark::State& state)
{
    PaintedPage fixture;
    for (auto _ : state) {
        fixture.image.fill(Qt::transparent);
        for (FB_Base* block : fixture.page->blocks)
            block->render(&fixture.image, block->pos(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(fixture.image.constBits());
    }
}

// The same shapes and texts, painted by one routine from the laid-out blocks.
void BM_PagePaintingBaseline(benchmark::State& state)
{
    PaintedPage fixture;
    struct Shape {
        QRect frame;
        std::vector<QRect> inputs;
        std::vector<QRect> outputs;
        std::vector<QString> names;
        std::vector<QString> values;
    };
    std::vector<Shape> shapes;
    for (FB_Base* block : fixture.page->blocks) {
        Shape shape;
        shape.frame = block->geometry();
        for (const QRectF& r : block->inputRects())
            shape.inputs.push_back(r.toRect().translated(block->pos()));
        for (const QRectF& r : block->outputRects())
            shape.outputs.push_back(r.toRect().translated(block->pos()));
        for (const DB_FB_Control::PORT& port : block->control().inputs) {
            shape.names.push_back(QString::fromStdString(port.shortName));
            shape.values.push_back(FB_Base::portValueText(port, nullptr));
        }
        for (const DB_FB_Control::PORT& port : block->control().outputs) {
            shape.names.push_back(QString::fromStdString(port.shortName));
            shape.values.push_back(FB_Base::portValueText(port, nullptr));
        }
        shapes.push_back(std::move(shape));
    }
    const int u = static_cast<int>(Zoom * 16);
    const QFont caption = FB_Base::captionFont(u);
    const QFont portFont = FB_Base::portFont(u);
    for (auto _ : state) {
        QPainter painter(&fixture.image);
        painter.fillRect(fixture.image.rect(), QColor(0x23, 0x23, 0x23));
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Shape& shape : shapes) {
            painter.setFont(caption);
            painter.setBrush(QColor(0x23, 0x23, 0x23));
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(shape.frame);
            painter.setBrush(Qt::black);
            painter.drawRect(shape.frame.x(), shape.frame.y(), shape.frame.width(), u);
            painter.drawText(shape.frame, Qt::AlignTop | Qt::AlignHCenter, QStringLiteral("Addition"));
            painter.setFont(portFont);
            painter.fillRect(shape.frame.adjusted(2 * u, u, -2 * u, 0), QColor(230, 230, 230));
            std::size_t n = 0;
            for (const auto* list : {&shape.inputs, &shape.outputs}) {
                for (const QRect& r : *list) {
                    painter.setBrush(Qt::gray);
                    painter.setPen(QPen(Qt::darkGray, 1));
                    painter.drawPolygon(QPolygon({r.topLeft(), QPoint(r.center().x(), r.center().y()), r.bottomLeft()}));
                    painter.drawText(QRect(r.x() + u, r.y(), 2 * u, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                                     shape.names[n]);
                    painter.setPen(QPen(QColor(164, 164, 255), 1));
                    painter.drawText(QRect(r.x() + 2 * u, r.y(), 4 * u, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                                     shape.values[n]);
                    ++n;
                }
            }
        }
        benchmark::DoNotOptimize(fixture.image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PagePainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePaintingEachBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePaintingBaseline)->Unit(benchmark::kMillisecond);
