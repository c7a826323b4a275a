#pragma once

// The modules the controller found on the bus of one interface, each with a
// check box: "Übernehmen" hands the checked ones back as catalogue type ids,
// in list order. The dialog adds nothing itself; the setup page takes the
// types over under the interface it asked about.

#include <QDialog>
#include <QList>
#include <QString>

namespace Ui {
class Service_Setup_Korra_BusRead;
}

class QTreeWidget;

class Service_Setup_Korra_BusRead : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_Korra_BusRead(QWidget* parent = nullptr);
    ~Service_Setup_Korra_BusRead() override;

    // One entry per "hardware id:version" part of the controller's reply,
    // ";" between parts. Empty parts and fields are skipped; the list ends at
    // the first part without both fields. Known hardware is checked, unknown
    // hardware is listed as "??????" but can be neither checked nor taken over.
    void fillScanList(const QString& reply);

    QTreeWidget* treeWidget() const;

    QList<int> selectedTypes; //!< type ids of the checked entries after "Übernehmen", in list order

private slots:
    void on_Ok_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::Service_Setup_Korra_BusRead* ui = nullptr; //!< the form, owned
};
