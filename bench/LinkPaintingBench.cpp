// Drawing the links of a program page: wires between ports on the page and
// labels of links to and from other pages.
//
//   BM_LinkPainting vs BM_LinkPaintingBaseline: a project of 10,000 blocks on
//   five program pages; the middle page holds 2,000 of them and 2,998 links
//   (1,999 wires to the next block, 499 wires back round the blocks, 250
//   labels of inputs fed from another page and 250 of internal connections
//   to another page). The page's own painting (its blocks excluded) against
//   one routine that fills the same background and strokes the same wire
//   paths and label boxes, computed beforehand, with a bare QPainter.
//   Goal: ratio <= 3.0.
//
//   BM_LinkPaintingAfterChange: the same page when a binding changed before
//   every repaint, so that the links of all five pages are found anew (a
//   figure, no goal).

#include "BenchRatios.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "PortLinkIndex.h"
#include "ProgramPageBench.h"
#include "Studio_Main_Pages_Ui.h"
#include "ValueEncoding.h"
#include "WirePaths.h"

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_LinkPainting", "BM_LinkPaintingBaseline", 3.0);

constexpr int Pages = 5;
constexpr int BlocksPerPage = 2000;
constexpr int Painted = 2; // the middle page
constexpr int Columns = 40;
constexpr float Zoom = 0.5f;

DB_Address_Sub_Group treeVariable(int main, int middle, int sub)
{
    return DB_Address_Sub_Group(main, middle, sub, "Licht", 1, 0);
}

DB_Address_Sub_Group internalVariable(const std::string& name)
{
    DB_Address_Sub_Group variable;
    variable.setComment(internalConnectionMarker() + name);
    return variable;
}

struct LinkedProject : ProgramPageBench {
    LinkedProject()
    {
        settings.programGrid = 0;
        for (int p = 0; p < Pages; ++p) {
            area->addProgramPage(QStringLiteral("Seite %1").arg(p + 1));
            FB_Page* page = area->programPages().value(p);
            page->zoom = Zoom;
            for (int i = 0; i < BlocksPerPage; ++i) {
                DB_FB_Control control;
                control.typeId = 300;
                control.id = "{" + std::to_string(p) + "-" + std::to_string(i) + "}";
                control.x = static_cast<float>((i % Columns) * 180);
                control.y = static_cast<float>((i / Columns) * 90);
                control.inputs.resize(2);
                control.outputs.resize(2);
                FB_Base* block = page->createBlock(&control);
                block->layoutPorts();
            }
        }
        const QList<FB_Page*> pages = area->programPages();
        for (int p = 0; p < Pages; ++p) {
            const QList<FB_Base*>& blocks = pages.at(p)->blocks;
            for (int i = 0; i < BlocksPerPage; ++i) {
                // Every block feeds the next one through a variable of the tree.
                if (i + 1 < BlocksPerPage) {
                    blocks.at(i)->control().outputs[0].variable = treeVariable(p + 1, i / 256, i % 256);
                    blocks.at(i + 1)->control().inputs[0].variable = treeVariable(p + 1, i / 256, i % 256);
                }
                if (p != Painted)
                    continue;
                const std::string name = "{" + std::to_string(i) + "}";
                switch (i % 8) {
                case 0:
                case 4: // back to a block three places earlier, round the blocks
                    if (i >= 3) {
                        blocks.at(i)->control().outputs[1].variable = internalVariable(name);
                        blocks.at(i - 3)->control().inputs[1].variable = internalVariable(name);
                    }
                    break;
                case 1: // on to the next page
                    blocks.at(i)->control().outputs[1].variable = internalVariable(name);
                    pages.at(Painted + 1)->blocks.at(i)->control().inputs[1].variable = internalVariable(name);
                    break;
                case 2: // from the page before
                    pages.at(Painted - 1)->blocks.at(i)->control().outputs[1].variable =
                        treeVariable(30 + i / 256, 7, i % 256);
                    blocks.at(i)->control().inputs[1].variable = treeVariable(30 + i / 256, 7, i % 256);
                    break;
                default:
                    break;
                }
            }
        }
        page = pages.at(Painted);
        page->setModified(true);
        page->resize(page->childrenRect().united(QRect(0, 0, 1, 1)).size() + QSize(200, 100));
        image = QImage(page->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void paintPage()
    {
        page->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
};

void BM_LinkPainting(benchmark::State& state)
{
    LinkedProject fixture;
    fixture.paintPage(); // the links are found at the first repaint
    for (auto _ : state)
        fixture.paintPage();
}

void BM_LinkPaintingAfterChange(benchmark::State& state)
{
    LinkedProject fixture;
    for (auto _ : state) {
        PortLinkIndex::noteChanged();
        fixture.paintPage();
    }
}

// The same wires and labels, placed beforehand and stroked by one routine.
void BM_LinkPaintingBaseline(benchmark::State& state)
{
    LinkedProject fixture;
    const QList<FB_Page*> pages = fixture.area->programPages();
    std::vector<QPolygon> wires;
    struct Label {
        WirePaths::CrossPageLabel place;
        QString text;
    };
    std::vector<Label> labels;
    const int unit = fixture.page->blocks.first()->unit();
    const QFont font = FB_Base::portFont(unit);
    const QFontMetrics metrics(font);
    PortLinkIndex index;
    for (const PortLinkIndex::Pair& pair : index.pairsFor(pages, Painted)) {
        const FB_Base* s = pair.source;
        const FB_Base* t = pair.target;
        const QRect out = s->outputRects().at(pair.output).toRect();
        const QRect in = t->inputRects().at(pair.input).toRect();
        if (pair.sourcePage == Painted && pair.targetPage == Painted) {
            wires.push_back(WirePaths::linkPath(WirePaths::outputEnd(out, s->pos()),
                                                WirePaths::inputEnd(in, t->pos(), false, t->unit(), t->halfUnit()),
                                                s->geometry(), t->geometry(), pair.output, pair.input));
        } else {
            const bool atOutput = pair.sourcePage == Painted;
            const QString text = (atOutput ? QStringLiteral("Zur Seite: %1") : QStringLiteral("Von Seite: %1"))
                                     .arg(pages.at(atOutput ? pair.targetPage : pair.sourcePage)->caption());
            labels.push_back({WirePaths::crossPageLabel(atOutput ? out : in, atOutput ? s->pos() : t->pos(), atOutput,
                                                        metrics.boundingRect(text).width()),
                              text});
        }
    }
    if (wires.size() != 2498 || labels.size() != 500)
        state.SkipWithError("the project does not hold the links it should");
    const QPen wirePen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (auto _ : state) {
        QPainter painter(&fixture.image);
        painter.fillRect(fixture.image.rect(), QColor(0x23, 0x23, 0x23));
        painter.setPen(wirePen);
        for (const QPolygon& wire : wires)
            painter.drawPolyline(wire);
        painter.setFont(font);
        for (const Label& label : labels) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            painter.drawRect(label.place.box);
            painter.drawText(label.place.box, Qt::AlignCenter, label.text);
            painter.setPen(QPen(Qt::white, 2));
            painter.drawLine(label.place.stub);
        }
        painter.end();
        benchmark::DoNotOptimize(fixture.image.constBits());
    }
}

} // namespace

BENCHMARK(BM_LinkPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkPaintingBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkPaintingAfterChange)->Unit(benchmark::kMillisecond);
