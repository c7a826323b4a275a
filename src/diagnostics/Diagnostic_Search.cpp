#include "Diagnostic_Search.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search_DropTree.h"
#include "Dialog_Seam.h"
#include "DuplicateOutputFinder.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"
#include "ValueEncoding.h"
#include "Widget_Base.h"
#include "WidgetLinkCaptions.h"
#include "WidgetTypeNames.h"
#include "Widget_Page.h"

#include "ui_Diagnostic_Search.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QGridLayout>
#include <QIcon>
#include <QStringList>
#include <QTreeWidgetItem>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The setup type of the Modbus slave page in the setup container.
constexpr int ModbusSlaveSetup = 2;

QString kindText(bool output)
{
    return output ? QCoreApplication::translate("Diagnostic_Search", "Ausgang")
                  : QCoreApplication::translate("Diagnostic_Search", "Eingang");
}

// A check's row: what is bound, then why it is listed.
QString missingText(const QString& what)
{
    const QString reason = QCoreApplication::translate("Diagnostic_Search", "Variable fehlt");
    return what.isEmpty() ? reason : what + QStringLiteral(": ") + reason;
}

QString addressText(const DB_Address& address)
{
    return QString::fromStdString(address.toString());
}

Studio_Main_Pages_Ui* pageArea()
{
    Studio_Services* studio = studioServices();
    return studio ? studio->pageArea() : nullptr;
}

// Every port of every block of the open program pages, in scan order: pages
// in tab order, blocks in page order, inputs before outputs. A program page
// not built yet is read from the records it holds, which name every port its
// blocks will have bound: a search or check does not build the program pages
// it walks (`held` tells the visit which it reads).
template <typename Visit>
void forEachBlock(Visit visit)
{
    Studio_Main_Pages_Ui* pages = pageArea();
    if (!pages)
        return;
    const QList<FB_Page*> list = pages->heldProgramPages();
    for (int p = 0; p < list.size(); ++p) {
        FB_Page* page = list.at(p);
        if (!page->isBuilt()) {
            for (const DB_FB_Control& control : page->heldControls())
                visit(page, p, control, true);
            continue;
        }
        for (const FB_Base* block : qAsConst(page->blocks))
            visit(page, p, block->control(), false);
    }
}

template <typename Visit>
void forEachPort(Visit visit)
{
    forEachBlock([&](FB_Page* page, int, const DB_FB_Control& control, bool held) {
        for (std::size_t i = 0; i < control.inputs.size(); ++i)
            visit(page, control, false, static_cast<int>(i), control.inputs[i], held);
        for (std::size_t i = 0; i < control.outputs.size(); ++i)
            visit(page, control, true, static_cast<int>(i), control.outputs[i], held);
    });
}

// One link of a widget as its page shows it once built. A page not built
// yet is read from the records it holds, which keep no captions: the
// captions the widgets' classes give their links are read beside the
// record, which is not copied.
struct ShownLink {
    const DB_Widget& widget;    //!< the built widget's record, or the held one
    int index;                  //!< the link's place in the widget
    const DB_Address& address;  //!< the linked variable; 0/0/0 unlinked
    const std::string& caption; //!< as the built widget names the link
};

// Every link of every widget of the open visualization pages, in scan order,
// as the built pages would list them.
template <typename Visit>
void forEachLink(Visit visit)
{
    Studio_Main_Pages_Ui* pages = pageArea();
    if (!pages)
        return;
    WidgetLinkCaptions captions;
    for (Widget_Page* page : pages->heldVisuPages()) {
        if (!page->isBuilt()) {
            for (const DB_Widget& held : page->heldWidgets()) {
                const std::vector<DB_Widget::LINK>& links = held.links();
                for (std::size_t i = 0; i < links.size(); ++i) {
                    const int index = static_cast<int>(i);
                    visit(page, ShownLink{held, index, links[i].address, captions.caption(page, held, index)});
                }
            }
            continue;
        }
        for (const Widget_Base* widget : page->widgets()) {
            const std::vector<DB_Widget::LINK>& links = widget->record.links();
            for (std::size_t i = 0; i < links.size(); ++i)
                visit(page, ShownLink{widget->record, static_cast<int>(i), links[i].address, links[i].caption});
        }
    }
}

} // namespace

// The frame of every search and check: the list emptied to seven columns
// and the wait cursor over the view; at the end the columns fit their
// contents and the cursor goes again.
class Diagnostic_Search::Results
{
public:
    explicit Results(Diagnostic_Search* view)
        : m_view(view)
        , m_list(view->m_list)
        , m_programIcon(view->m_programIcon)
        , m_visuIcon(view->m_visuIcon)
        , m_outputIcon(view->m_outputIcon)
        , m_linkIcon(view->m_linkIcon)
    {
        m_list->clear();
        m_list->setColumnCount(ColumnCount);
        m_view->setCursor(Qt::WaitCursor);
    }
    ~Results() { finish(); }
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        // One insertion for all rows: the list updates itself once.
        m_list->addTopLevelItems(m_rows);
        m_rows.clear();
        // Hidden columns only carry data: measuring their texts shows nothing.
        for (int column = 0; column < ColumnCount; ++column) {
            if (!m_list->isColumnHidden(column))
                fitColumn(column);
        }
        m_view->unsetCursor();
    }

    int count() const { return m_list->topLevelItemCount() + m_rows.size(); }

    // A block's row; the port's address only when the row names a port.
    QTreeWidgetItem* addBlock(FB_Page* page, const DB_FB_Control& block, const QString& comment, const QString& kind,
                              int index, const QString& address)
    {
        QTreeWidgetItem* row = newRow(ProgramRow);
        row->setText(Column_Page, page->shownCaption());
        row->setIcon(Column_Page, m_programIcon);
        row->setText(Column_Element, FB_Base::blockCaption(block.typeId));
        row->setText(Column_Comment, comment);
        row->setText(Column_Kind, kind);
        row->setIcon(Column_Kind, m_outputIcon);
        row->setText(Column_Index, QString::number(index));
        row->setText(Column_Id, QString::fromStdString(block.id));
        row->setText(Column_Address, address);
        return row;
    }

    // A port found by its binding: the comment and the kind in column 2.
    void addPort(FB_Page* page, const DB_FB_Control& block, bool output, int index, const DB_FB_Control::PORT& port)
    {
        const QString kind = kindText(output);
        addBlock(page, block, LongTextLine::shown(block.comment) + QLatin1Char(' ') + kind, kind, index,
                 addressText(port.variable.address()));
    }

    // A widget's row for one link; without a link, caption and address stay empty.
    QTreeWidgetItem* addWidget(Widget_Page* page, const DB_Widget& widget, int index, const DB_Widget::LINK* link)
    {
        QTreeWidgetItem* row = widgetRow(page, widget.typeId, widget.id, index);
        if (link)
            setLink(row, link->caption, link->address);
        return row;
    }
    QTreeWidgetItem* addWidget(Widget_Page* page, const ShownLink& link)
    {
        QTreeWidgetItem* row = widgetRow(page, link.widget.typeId, link.widget.id, link.index);
        setLink(row, link.caption, link.address);
        return row;
    }

    void addRegister(int registerAddress, const DB_Address& address, const QString& comment)
    {
        QTreeWidgetItem* row = newRow(RegisterRow);
        row->setText(Column_Page, QStringLiteral("Modbus Slave"));
        row->setText(Column_Element, QCoreApplication::translate("Diagnostic_Search", "Register %1").arg(registerAddress));
        row->setText(Column_Comment, comment);
        row->setText(Column_Address, addressText(address));
    }

private:
    // The column as wide as its widest row or its header, as
    // resizeColumnToContents() makes it. Asking the delegate for the size of
    // every row lays out each text anew; the plain text widths find the
    // widest row, and only that one is measured in full.
    void fitColumn(int column)
    {
        const int rows = m_list->topLevelItemCount();
        const QFontMetrics metrics(m_list->font());
        const int iconWidth = m_list->iconSize().isValid() ? m_list->iconSize().width()
                                                           : m_list->style()->pixelMetric(QStyle::PM_SmallIconSize);
        int widest = -1;
        int widestWidth = -1;
        for (int row = 0; row < rows; ++row) {
            QTreeWidgetItem* item = m_list->topLevelItem(row);
            int width = metrics.horizontalAdvance(item->text(column));
            if (!item->icon(column).isNull())
                width += iconWidth;
            if (width > widestWidth) {
                widestWidth = width;
                widest = row;
            }
        }
        int width = 0;
        if (widest >= 0) {
            QStyleOptionViewItem option;
            option.initFrom(m_list);
            option.font = m_list->font();
            option.decorationSize = QSize(iconWidth, iconWidth);
            const QModelIndex index = m_list->model()->index(widest, column);
            width = m_list->itemDelegate(index)->sizeHint(option, index).width();
        }
        QHeaderView* header = m_list->header();
        if (!header->isHidden())
            width = std::max(width, header->sectionSizeHint(column));
        header->resizeSection(column, width);
    }

    QTreeWidgetItem* widgetRow(Widget_Page* page, int typeId, const std::string& id, int index)
    {
        QTreeWidgetItem* row = newRow(VisuRow);
        row->setText(Column_Page, page->shownCaption());
        row->setIcon(Column_Page, m_visuIcon);
        row->setText(Column_Element, widgetTypeName(typeId));
        row->setIcon(Column_Kind, m_linkIcon);
        row->setText(Column_Index, QString::number(index));
        row->setText(Column_Id, QString::fromStdString(id));
        return row;
    }

    static void setLink(QTreeWidgetItem* row, const std::string& caption, const DB_Address& address)
    {
        row->setText(Column_Comment, QString::fromStdString(caption));
        if (address.isSet())
            row->setText(Column_Address, addressText(address));
    }

    QTreeWidgetItem* newRow(int type)
    {
        auto* row = new QTreeWidgetItem(type);
        m_rows << row;
        return row;
    }

    Diagnostic_Search* m_view;
    Diagnostic_Search_DropTree* m_list;
    QList<QTreeWidgetItem*> m_rows; //!< made, not yet in the list
    bool m_finished = false;
    const QIcon& m_programIcon;
    const QIcon& m_visuIcon;
    const QIcon& m_outputIcon;
    const QIcon& m_linkIcon;
};

Diagnostic_Search::Diagnostic_Search(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Diagnostic_Search)
    , m_hub(qobject_cast<Diagnostic_Main_Ui*>(parent))
    , m_programIcon(QStringLiteral(":/icons/programm_main.png"))
    , m_visuIcon(QStringLiteral(":/icons/designer.png"))
    , m_outputIcon(QStringLiteral(":/icons/io_output.png"))
    , m_linkIcon(QStringLiteral(":/icons/io_input_output.png"))
{
    ui->setupUi(this);
    m_list = new Diagnostic_Search_DropTree(ui->frame_Background, this);
    ui->gridLayout_List->addWidget(m_list, 0, 0);
    m_list->setColumnCount(ColumnCount);
    m_list->setHeaderLabels({tr("Seite"), tr("Element"), tr("Kommentar"), QString(), QString(), QString(), QString()});
    for (int column = Column_Kind; column < ColumnCount; ++column)
        m_list->setColumnHidden(column, true);
    m_list->setSortingEnabled(false);
    m_list->setAcceptDrops(true);
    m_list->viewport()->setAcceptDrops(true);
    m_list->setDragDropMode(QAbstractItemView::DropOnly);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAlternatingRowColors(true);
    m_list->setRootIsDecorated(false);
    m_list->setToolTip(tr("Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser Variable "
                          "zu suchen, oder geben Sie einen beliebigen Text ein"));
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &Diagnostic_Search::onFilterTreeDoubleClicked);
    connect(m_list, &QTreeWidget::itemClicked, this, &Diagnostic_Search::onFilterTreeClicked);
}

Diagnostic_Search::~Diagnostic_Search()
{
    delete ui;
}

void Diagnostic_Search::searchAddress(DB_Address_Sub_Group* variable)
{
    if (!variable)
        return;
    const DB_Address wanted = variable->address();
    Results results(this);
    if (!isVisible() && m_hub)
        m_hub->showPage(Diagnostic_Main_Ui::Search_Page, true);
    forEachPort([&](FB_Page* page, const DB_FB_Control& block, bool output, int index,
                    const DB_FB_Control::PORT& port, bool) {
        if (port.variable.address() == wanted)
            results.addPort(page, block, output, index, port);
    });
    forEachLink([&](Widget_Page* page, const ShownLink& link) {
        if (link.address == wanted)
            results.addWidget(page, link);
    });
}

void Diagnostic_Search::searchGroupAddress(int main, int middle, int sub)
{
    DB_Project_File* project = currentProject();
    if (project)
        searchAddress(project->addressDatabase().getSubGroup(main, middle, sub));
}

void Diagnostic_Search::searchText(const QString& text)
{
    if (text.isEmpty())
        return;
    Results results(this);
    Studio_Main_Pages_Ui* pages = pageArea();
    if (pages) {
        for (Widget_Page* page : pages->visuPages()) {
            for (Widget_Base* widget : page->widgets()) {
                if (!widget->secondaryList().contains(text, Qt::CaseInsensitive))
                    continue;
                const std::vector<DB_Widget::LINK>& links = widget->record.links();
                results.addWidget(page, widget->record, 0, links.empty() ? nullptr : &links.front());
            }
        }
        for (FB_Page* page : pages->programPages()) {
            for (FB_Base* block : page->blocks) {
                // The comment itself is searched, its row shows the head.
                if (!LongTextLine::contains(block->control().comment, text))
                    continue;
                const QString comment = LongTextLine::shown(block->control().comment);
                results.addBlock(page, block->control(), comment + QLatin1Char(' ') + comment, comment, 0, QString());
            }
        }
    }
}

int Diagnostic_Search::searchConnection(const QString& name)
{
    Results results(this);
    if (name.isEmpty())
        return 0;
    const std::string wanted = name.toStdString();
    // The rows name the connection by its head: a name of megabytes (a
    // damaged file's) is compared whole but never laid out.
    const QString shownName = LongTextLine::shown(wanted);
    const DB_Project_File* project = currentProject();
    forEachPort([&](FB_Page* page, const DB_FB_Control& block, bool output, int index,
                    const DB_FB_Control::PORT& port, bool held) {
        // A block takes its bound variables from the tree when it is made:
        // a held port is named as its block will name it.
        const DB_Address& address = port.variable.address();
        const DB_Address_Sub_Group* variable =
            held && project && address.isSet()
                ? project->addressDatabase().getSubGroup(address.main, address.middle, address.sub)
                : nullptr;
        if ((variable ? variable->comment() : port.variable.comment()) == wanted)
            results.addBlock(page, block, LongTextLine::shown(block.comment), kindText(output), index, shownName);
    });
    return results.count();
}

VariableUses Diagnostic_Search::countUses(const std::function<bool(const DB_Address&)>& matches)
{
    VariableUses uses;
    forEachPort([&](FB_Page*, const DB_FB_Control&, bool output, int, const DB_FB_Control::PORT& port, bool) {
        const DB_Address& address = port.variable.address();
        if (address.isSet() && matches(address))
            ++(output ? uses.outputs : uses.inputs);
    });
    const DB_Widget* counted = nullptr;
    forEachLink([&](Widget_Page*, const ShownLink& link) {
        if (&link.widget != counted && link.address.isSet() && matches(link.address)) {
            ++uses.widgets;
            counted = &link.widget;
        }
    });
    if (DB_Project_File* project = currentProject()) {
        for (const DB_Setup_Modbus_SL::REGISTER& entry : project->modbusSlave().registers.items()) {
            const DB_Address& address = entry.variable.address();
            if (address.isSet() && matches(address))
                ++uses.slaveRegisters;
        }
    }
    return uses;
}

int Diagnostic_Search::checkValidAddresses()
{
    Results results(this);
    Studio_Services* studio = studioServices();
    Address_Main_Window* variables = studio ? studio->variableWindow() : nullptr;
    // Answers each address without walking the window's tree or reading a row.
    const ShownVariables shown = variables ? variables->shownVariables() : ShownVariables();
    const auto held = [&shown](const DB_Address& address) { return shown.contains(address); };
    const std::string marker = internalConnectionMarker();
    forEachPort([&](FB_Page* page, const DB_FB_Control& block, bool output, int index,
                    const DB_FB_Control::PORT& port, bool) {
        const DB_Address& address = port.variable.address();
        // The comment is searched only for the few bindings the window lacks.
        if (address.isSet() && !held(address) && port.variable.comment().find(marker) == std::string::npos) {
            // The row names the port as the block shows it (counted from 1) and why it is listed.
            QString where = kindText(output) + QLatin1Char(' ') + QString::number(index + 1);
            const QString comment = LongTextLine::shown(block.comment);
            if (!comment.isEmpty())
                where = comment + QLatin1Char(' ') + where;
            results.addBlock(page, block, missingText(where), kindText(output), index, addressText(address));
        }
    });
    forEachLink([&](Widget_Page* page, const ShownLink& link) {
        if (link.address.isSet() && !held(link.address)) {
            QTreeWidgetItem* row = results.addWidget(page, link);
            const QString caption = QString::fromStdString(link.caption);
            row->setText(Column_Comment, caption.isEmpty() ? missingText(QString()) : missingText(caption));
        }
    });
    return results.count();
}

int Diagnostic_Search::checkMultipleOutputs()
{
    Results results(this);
    struct Place {
        FB_Page* page;
        const DB_FB_Control* block; //!< of its block, or held: nothing is built meanwhile
        int port;
    };
    std::vector<DuplicateOutputFinder::Output> outputs;
    std::vector<Place> places;
    int blockNumber = 0;
    forEachBlock([&](FB_Page* page, int pageNumber, const DB_FB_Control& control, bool) {
        for (std::size_t i = 0; i < control.outputs.size(); ++i) {
            const DB_Address& address = control.outputs[i].variable.address();
            if (!address.isSet())
                continue;
            outputs.push_back({pageNumber, blockNumber, control.typeId, address});
            places.push_back({page, &control, static_cast<int>(i)});
        }
        ++blockNumber;
    });
    for (const auto& pair : DuplicateOutputFinder::find(outputs)) {
        for (const int each : {pair.first, pair.second}) {
            const Place& place = places[static_cast<std::size_t>(each)];
            results.addPort(place.page, *place.block, true, place.port,
                            place.block->outputs[static_cast<std::size_t>(place.port)]);
        }
    }
    if (results.count() == 0)
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Keine Funktionsbausteine mit doppelter Ausgangsverknüpfung gefunden."),
                                 QMessageBox::Ok);
    results.finish();
    return results.count();
}

int Diagnostic_Search::checkModbusSlaveRegisters()
{
    Results results(this);
    DB_Project_File* project = currentProject();
    if (!project)
        return 0;
    // Entries by register address, each group in map order.
    std::map<int, std::vector<const DB_Setup_Modbus_SL::REGISTER*>> byRegister;
    for (const DB_Setup_Modbus_SL::REGISTER& entry : project->modbusSlave().registers.items())
        byRegister[entry.registerAddress].push_back(&entry);
    const DB_Address_Database& tree = project->addressDatabase();
    const auto commentOf = [&tree](const DB_Address& address) {
        const DB_Address_Sub_Group* variable = tree.findSubGroup(address.main, address.middle, address.sub);
        return variable ? LongTextLine::shown(variable->comment()) : QString();
    };
    for (const auto& group : byRegister) {
        const auto& entries = group.second;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                const DB_Address& first = entries[i]->variable.address();
                const DB_Address& second = entries[j]->variable.address();
                if (first == second)
                    continue;
                results.addRegister(group.first, first, commentOf(first));
                results.addRegister(group.first, second, commentOf(second));
            }
        }
    }
    return results.count();
}

void Diagnostic_Search::onFilterTreeDoubleClicked(QTreeWidgetItem* item, int)
{
    activateRow(item);
}

void Diagnostic_Search::onFilterTreeClicked(QTreeWidgetItem* item, int)
{
    activateRow(item);
}

void Diagnostic_Search::activateRow(QTreeWidgetItem* item)
{
    Studio_Services* studio = studioServices();
    if (!item || !studio)
        return;
    const DB_Address address = parseGroupAddress(item->text(Column_Address).toUtf8().toStdString());
    Address_Main_Window* variables = studio->variableWindow();
    if (item->type() == RegisterRow) {
        studio->setWorkplace(Studio_Services::Setup_Workplace);
        if (Dev_Service_Setup_Main_Ui* setup = studio->setupContainer())
            setup->showSetupPage(ModbusSlaveSetup);
        if (variables)
            variables->showAddress(address.main, address.middle, address.sub);
        return;
    }
    studio->setWorkplace(Studio_Services::Pages_Workplace);
    if (item->type() != ProgramRow && item->type() != VisuRow)
        return;
    if (variables)
        variables->showAddress(address.main, address.middle, address.sub);
    if (Studio_Main_Pages_Ui* pages = studio->pageArea())
        pages->goToElement(item->text(Column_Id));
}

void Diagnostic_Search::clearResults()
{
    m_list->clear();
}
