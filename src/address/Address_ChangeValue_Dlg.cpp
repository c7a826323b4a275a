/*
 * Lets the user enter a value for one variable and send it to the controller, or ask for the
 * current one. On showing, loadVariable() picks the input page that fits the data type and fills
 * the fields from m_variable. Sending goes the other way: takeInput() writes the fields of the
 * current page into m_variable, and sendTelegram() builds the telegram from it. The quick buttons
 * for 1 and 0 take the same path, so they have to set the field as well as the variable.
 */
#include "Address_ChangeValue_Dlg.h"
#include "ui_Address_ChangeValue_Dlg.h"

#include "DB_Address_Network_Telegram.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "TodayDate.h"
#include "Utf8Text.h"

#include <QShowEvent>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Bytes of text a controller takes in a value.
constexpr int MaxTextBytes = 240;

} // namespace

Address_ChangeValue_Dlg::Address_ChangeValue_Dlg(QWidget* parent)
    : QDialog(parent), ui(new Ui::Address_ChangeValue_Dlg)
{
    // Slots named on_<object>_<signal> are connected by name in here, so renaming a slot or its
    // widget cuts the connection without a build error.
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The date and time fields are filled only here; loadVariable() switches to their pages but
    // leaves their contents as they are.
    ui->dateEdit->setDate(TodayDate::today());
    ui->timeEdit->setTime(QTime::currentTime());
}

Address_ChangeValue_Dlg::~Address_ChangeValue_Dlg()
{
    delete ui;
}

void Address_ChangeValue_Dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    loadVariable();
}

void Address_ChangeValue_Dlg::loadVariable()
{
    // Keeps a nested call from starting over while the fields are being filled; the flag is
    // cleared on the last line.
    if (m_loading)
        return;
    m_loading = true;
    const DB_Address& a = m_variable.address();
    ui->label_address->setText(QStringLiteral("%1: %2/%3/%4").arg(tr("Adresse")).arg(a.main).arg(a.middle).arg(a.sub));

    const bool signedFlag = m_variable.signedFlag() != 0;
    // The limits are doubles because the largest one used below, 4294967295, does not fit an int.
    // They are set before the value further down, which the spin box would otherwise clip to the
    // range of the variable shown before.
    const auto integerPage = [this](double minimum, double maximum) {
        ui->stackedWidget->setCurrentIndex(Page_Integer);
        ui->spinBox_SetValue_Integer->setRange(minimum, maximum);
    };
    // The lower limits stay one above the two's-complement minimum, as the
    // controller expects.
    switch (m_variable.dataType()) {
    // Types with fractions and 64-bit integers are entered as text on the float page, which needs
    // no range.
    case DataType_Constant:
    case DataType_Float16:
    case DataType_Float32:
    case DataType_Int64:
    case DataType_Float64:
        ui->stackedWidget->setCurrentIndex(Page_Float);
        break;
    case DataType_Switch:
        ui->stackedWidget->setCurrentIndex(Page_Bit);
        break;
    case DataType_Dimming:
    case DataType_Counter16:
        // Signed gives -32767 to 32767, unsigned 0 to 65535.
        integerPage(signedFlag ? -32767 : 0, signedFlag ? 32767 : 65535);
        break;
    case DataType_Time:
        ui->stackedWidget->setCurrentIndex(Page_Time);
        break;
    case DataType_Date:
        ui->stackedWidget->setCurrentIndex(Page_Date);
        break;
    case DataType_Percent:
        integerPage(0, 100);
        break;
    case DataType_Drive:
    case DataType_Priority:
        integerPage(0, 8);
        break;
    case DataType_Counter32:
        integerPage(-2147483647.0, 2147483647.0);
        break;
    case DataType_Access:
        integerPage(0, 4294967295.0);
        break;
    case DataType_Char:
        integerPage(0, 255);
        break;
    case DataType_Counter8:
        integerPage(signedFlag ? -127 : 0, signedFlag ? 127 : 255);
        break;
    case DataType_Text:
        ui->stackedWidget->setCurrentIndex(Page_String);
        // Puts a zero in the last byte, so the text ends inside the buffer whatever was received.
        m_variable.valueData()[DB_Address_Sub_Group::ValueCapacity - 1] = 0;
        // What the controller sent back may be UTF-8 or, for a text sent from
        // here, Latin-1.
        ui->lineEdit_SetValue_String->setText(
            zeroEndedText(reinterpret_cast<const char*>(m_variable.valueData()), DB_Address_Sub_Group::ValueCapacity));
        ui->lineEdit_SetValue_String->selectAll();
        break;
    default:
        break;
    }

    const double v = m_variable.value();
    // Six significant digits: 21.456789 is shown as 21.4568.
    ui->lineEdit_Floatingpoint->setText(QStringLiteral("%1").arg(v, 0, 'g', 6));
    // Infinity and NaN become 0, since converting them to int for the bit field would be
    // undefined. Fractions are cut towards zero, so -2.7 gives -2.
    const double whole = std::isfinite(v) ? std::trunc(v) : 0.0;
    ui->spinBox_SetValue_Integer->setValue(whole);
    // Anything from 1 upwards shows as 1 and anything below as 0: 5 gives 1, -3 gives 0.
    ui->spinBox_SetValue_Bit->setValue(static_cast<int>(std::clamp(whole, 0.0, 1.0)));
    ui->lineEdit_Floatingpoint->selectAll();
    m_loading = false;
}

// The page being shown, not the data type, decides which field is read. The result goes into
// m_variable, from which sendTelegram() then takes it.
void Address_ChangeValue_Dlg::takeInput()
{
    unsigned char* bytes = m_variable.valueData();
    switch (ui->stackedWidget->currentIndex()) {
    case Page_Bit:
        m_variable.setValue(ui->spinBox_SetValue_Bit->value());
        break;
    case Page_Integer: {
        // For an access code, 4294967295 is stored as -1 and 2147483648 as -2147483648; codes up
        // to 2147483647 stay as they are.
        double x = ui->spinBox_SetValue_Integer->value();
        // The value bytes of an access code hold a signed 32-bit number;
        // codes above its range go as the signed number of the same 32 bits,
        // which reads back as the code.
        if (m_variable.dataType() == DataType_Access && x > 2147483647.0)
            x -= 4294967296.0;
        m_variable.setValue(x);
        break;
    }
    case Page_Float: {
        QString text = ui->lineEdit_Floatingpoint->text();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool number = false;
        const double x = text.toDouble(&number);
        m_variable.setValue(number ? x : 0.0);
        break;
    }
    case Page_String: {
        // Zeroed first, so that a shorter text leaves no end of the longer one before it.
        std::memset(bytes, 0, DB_Address_Sub_Group::ValueCapacity);
        // Characters outside Latin-1 become "?".
        const QByteArray latin1 = ui->lineEdit_SetValue_String->text().toLatin1();
        // Latin-1 takes one byte per character, so of 300 characters the first 240 are sent.
        std::memcpy(bytes, latin1.constData(), static_cast<std::size_t>(std::min(latin1.size(), MaxTextBytes)));
        break;
    }
    case Page_Date: {
        std::memset(bytes, 0, DB_Address_Sub_Group::ValueCapacity);
        const QDate date = ui->dateEdit->date();
        bytes[0] = static_cast<unsigned char>(date.day());
        bytes[1] = static_cast<unsigned char>(date.month());
        // Gives the years since 2000 in one byte: 2000 + 48 is 2048, a multiple of 256, so 2000
        // gives 0 and 2024 gives 24. The year 1999 would give 255.
        bytes[2] = static_cast<unsigned char>((date.year() + 48) % 256);
        break;
    }
    case Page_Time: {
        std::memset(bytes, 0, DB_Address_Sub_Group::ValueCapacity);
        const QTime time = ui->timeEdit->time();
        // The weekday in the top three bits, Monday 0; it comes from today,
        // not from the date page.
        const int weekday = TodayDate::today().dayOfWeek();
        // Qt counts Monday as 1, hence the minus one. Wednesday at 14 hours gives 2 * 32 + 14 =
        // 78; the hour stays below 32 and so does not reach the weekday's bits.
        bytes[0] = static_cast<unsigned char>((weekday - 1) * 32 + time.hour());
        bytes[1] = static_cast<unsigned char>(time.minute());
        bytes[2] = static_cast<unsigned char>(time.second());
        break;
    }
    default:
        break;
    }
}

void Address_ChangeValue_Dlg::sendTelegram(int mode)
{
    Main_Network_Client* client = networkClient();
    const DB_Project_File* project = currentProject();
    if (!client)
        return;
    // Without an open project the telegram names 1, 1, 1 as its sender.
    const DB_Address sender = project ? project->knx().physicalAddress : DB_Address(1, 1, 1);
    DB_Address_Network_Telegram telegram;
    if (mode == DB_Address_Network_Telegram::Mode_Read) {
        // A read request carries one zero byte of a switch, whatever the variable's type.
        const DB_Address& group = m_variable.address();
        telegram.clear();
        telegram.setOrigin(DB_Address_Network_Telegram::StudioOrigin);
        telegram.setMode(mode);
        telegram.setSenderAddress(sender.main, sender.middle, sender.sub);
        telegram.setGroupAddress(group.main, group.middle, group.sub);
        telegram.setDataType(DataType_Switch);
        telegram.setValueSize(1);
        telegram.valueData()[0] = 0;
    } else {
        // Takes the value from m_variable, so what the user entered must have been stored there by
        // takeInput() before this.
        telegram.fromVariable(m_variable, mode, DB_Address_Network_Telegram::StudioOrigin, sender.main,
                              sender.middle, sender.sub);
    }
    // Without a connection the link sends nothing, and nothing is said.
    client->sendTelegram(telegram);
}

void Address_ChangeValue_Dlg::on_sendValue_clicked()
{
    takeInput();
    sendTelegram(DB_Address_Network_Telegram::Mode_Write);
}

void Address_ChangeValue_Dlg::on_readValue_clicked()
{
    // Skips takeInput(), so asking for the value leaves m_variable and the user's entry unchanged.
    sendTelegram(DB_Address_Network_Telegram::Mode_Read);
}

// on_sendValue_clicked() reads the page again and overwrites the number set here, so callers put
// the same number into the page's field first.
void Address_ChangeValue_Dlg::sendNumber(int value)
{
    m_variable.setValue(value);
    on_sendValue_clicked();
}

// Works like a push button: 1 is sent when it goes down and 0 when it is let go. The float and bit
// pages have the same pair.
void Address_ChangeValue_Dlg::on_intOnOff_pressed()
{
    on_Int1_clicked();
}

void Address_ChangeValue_Dlg::on_intOnOff_released()
{
    on_Int0_clicked();
}

void Address_ChangeValue_Dlg::on_FloatOnOff_pressed()
{
    on_Float1_clicked();
}

void Address_ChangeValue_Dlg::on_FloatOnOff_released()
{
    on_Float0_clicked();
}

void Address_ChangeValue_Dlg::on_Int1_clicked()
{
    // The field comes first because sendNumber() ends up sending what the field holds.
    ui->spinBox_SetValue_Integer->setValue(1);
    sendNumber(1);
}

void Address_ChangeValue_Dlg::on_Int0_clicked()
{
    ui->spinBox_SetValue_Integer->setValue(0);
    sendNumber(0);
}

void Address_ChangeValue_Dlg::on_setBit1_clicked()
{
    ui->spinBox_SetValue_Bit->setValue(1);
    sendNumber(1);
}

void Address_ChangeValue_Dlg::on_setBit0_clicked()
{
    ui->spinBox_SetValue_Bit->setValue(0);
    sendNumber(0);
}

void Address_ChangeValue_Dlg::on_Float1_clicked()
{
    // The float page is read from its text, so the number is set as text here.
    ui->lineEdit_Floatingpoint->setText(QStringLiteral("1"));
    sendNumber(1);
}

void Address_ChangeValue_Dlg::on_Float0_clicked()
{
    ui->lineEdit_Floatingpoint->setText(QStringLiteral("0"));
    sendNumber(0);
}

void Address_ChangeValue_Dlg::on_setBitOnOff_pressed()
{
    on_setBit1_clicked();
}

// Letting go sends a telegram of its own, so one press and release makes two writes.
void Address_ChangeValue_Dlg::on_setBitOnOff_released()
{
    on_setBit0_clicked();
}
