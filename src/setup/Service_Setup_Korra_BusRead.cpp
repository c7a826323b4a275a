#include "Service_Setup_Korra_BusRead.h"
#include "ui_Service_Setup_Korra_BusRead.h"

#include "DB_Korra.h"
#include "Korra_Module_Type.h"
#include "ModuleCatalogue.h"
#include "SetupNumberText.h"

#include <QIcon>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

enum Column { Col_Type, Col_Name, Col_HardwareId, Col_Version, Col_Count };

// The type id an entry carries.
constexpr int TypeRole = Qt::UserRole;

// The controller unit and the first TCP bus interface answer under these
// ids; the bus cannot tell which of the three interface kinds it is.
bool isInterfaceHardware(const QString& hardwareId)
{
    return hardwareId == QLatin1String("2600") || hardwareId == QLatin1String("2610");
}

} // namespace

Service_Setup_Korra_BusRead::Service_Setup_Korra_BusRead(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Service_Setup_Korra_BusRead)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->treeWidget->setColumnCount(Col_Count);
    ui->treeWidget->setHeaderLabels({tr("Typ"), tr("Name"), tr("HW ID"), tr("Version")});
}

Service_Setup_Korra_BusRead::~Service_Setup_Korra_BusRead()
{
    delete ui;
}

QTreeWidget* Service_Setup_Korra_BusRead::treeWidget() const
{
    return ui->treeWidget;
}

void Service_Setup_Korra_BusRead::fillScanList(const QString& reply)
{
    QTreeWidget* tree = ui->treeWidget;
    const QIcon icon(QStringLiteral(":/icons/io_input_output.png"));
    // A bus holds no more modules than an interface takes: the list stops
    // there, and the rest of a longer reply is not even split.
    constexpr int MaxEntries = static_cast<int>(DB_Korra::MaxModules);
    int listed = 0;
    for (int from = 0; from < reply.size();) {
        int end = reply.indexOf(QLatin1Char(';'), from);
        if (end < 0)
            end = reply.size();
        const QString part = reply.mid(from, end - from);
        from = end + 1;
        if (part.isEmpty())
            continue;
        if (listed == MaxEntries) {
            auto* more = new QTreeWidgetItem(tree);
            more->setText(Col_Type, tr("… weitere Module ignoriert"));
            more->setFlags(Qt::NoItemFlags);
            break;
        }
        const QStringList fields = part.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (fields.size() < 2)
            break;
        const QString& hardwareId = fields.at(0);
        const QString& version = fields.at(1);
        const Korra_Module_Type type = hwIdToModuleType(SetupNumberText::toUnsigned(hardwareId));

        auto* item = new QTreeWidgetItem(tree);
        item->setIcon(Col_Type, icon);
        item->setText(Col_Type, isInterfaceHardware(hardwareId) ? QStringLiteral("KMI51/KMI53/KMI52")
                                                                : moduleText(type, true));
        item->setText(Col_Name, moduleText(type, false));
        item->setText(Col_HardwareId, hardwareId);
        item->setText(Col_Version, version);
        item->setData(Col_Type, TypeRole, type);
        if (type == korra_type::Unknown) {
            // The record cannot hold a module of unknown type: it is listed
            // for the installer to see, but cannot be chosen.
            item->setCheckState(Col_Type, Qt::Unchecked);
            item->setFlags(item->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
        } else {
            item->setCheckState(Col_Type, Qt::Checked);
        }
        ++listed;
    }
    for (int column = 0; column < Col_Count; ++column)
        tree->resizeColumnToContents(column);
}

void Service_Setup_Korra_BusRead::on_Ok_clicked()
{
    selectedTypes.clear();
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->checkState(Col_Type) == Qt::Checked)
            selectedTypes.append(item->data(Col_Type, TypeRole).toInt());
    }
    accept();
}

void Service_Setup_Korra_BusRead::on_pushButton_Cancel_clicked()
{
    reject();
}
