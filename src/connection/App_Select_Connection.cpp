/*
 * Each showing rebuilds the list from the stored connection texts, one row per text in the same
 * order, so a row number is also an index into clientConnections. OK relies on this: it copies the
 * text at the current row to clientLastConnection, saves the settings and closes as accepted.
 * Cancel leaves the settings as they are.
 */
#include "App_Select_Connection.h"
#include "ui_App_Select_Connection.h"

#include "Main_Settings.h"
#include "StudioAssert.h"

#include <QListWidgetItem>
#include <QShowEvent>

namespace {

// Connection texts are record texts; the settings keep them as UTF-8 text.
DB_Connections::ITEM itemOf(const QString& text)
{
    return DB_Connections::itemFromText(text.toUtf8().toStdString());
}

} // namespace

App_Select_Connection::App_Select_Connection(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::App_Select_Connection)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Sorting would move rows away from their index in clientConnections, and OK would then store
    // the wrong connection.
    ui->listW->setSortingEnabled(false);
    applyDarkStyle();
}

App_Select_Connection::~App_Select_Connection()
{
    delete ui;
}

void App_Select_Connection::applyDarkStyle()
{
    setStyleSheet(QStringLiteral(
        "background-color: black; color: white;QPushButton{color: white; background-color: black;  border: 0px "
        "solid white; padding: 8%; border-radius: 6%};QLabel{background-color: black; color: "
        "white;};QLineEdit{background-color: white; color: black;};"));
    const QString buttonStyle = QStringLiteral(
        "color: white; background-color: black; border: 0px solid white; padding: 8%; border-radius: 6%");
    ui->Ok->setStyleSheet(buttonStyle);
    ui->Cancel->setStyleSheet(buttonStyle);
}

void App_Select_Connection::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog can be shown repeatedly; without this the rows would pile up.
    ui->listW->clear();
    const Main_Settings* settings = mainSettings();
    STUDIO_ASSERT(settings, return);

    m_entry = itemOf(settings->clientLastConnection);
    int candidate = -1;
    for (int n = 0; n < settings->clientConnections.size(); ++n) {
        const QString& text = settings->clientConnections.at(n);
        ui->listW->addItem(QString::fromStdString(itemOf(text).shownName()));
        // Compares the raw texts, and the last match wins: with A, B, A stored and A last used,
        // row 2 is selected.
        if (text == settings->clientLastConnection)
            candidate = n;
    }
    if (candidate >= 0)
        ui->listW->setCurrentRow(candidate);
    ui->Ok->setEnabled(candidate >= 0);
}

void App_Select_Connection::on_listW_itemClicked(QListWidgetItem* item)
{
    if (item)
        ui->Ok->setEnabled(true);
}

void App_Select_Connection::on_listW_itemDoubleClicked(QListWidgetItem* item)
{
    if (item)
        on_Ok_clicked();
}

void App_Select_Connection::on_Ok_clicked()
{
    Main_Settings* settings = mainSettings();
    STUDIO_ASSERT(settings, return);
    const int row = ui->listW->currentRow();
    // The row is -1 when nothing is selected; with three connections, only 0 to 2 pass.
    if (row < 0 || row >= settings->clientConnections.size())
        return;
    settings->clientLastConnection = settings->clientConnections.at(row);
    // Set before done(), whose signals may lead a receiver to read entry().
    m_entry = itemOf(settings->clientLastConnection);
    settings->save();
    done(QDialog::Accepted);
}

void App_Select_Connection::on_Cancel_clicked()
{
    hide();
}
