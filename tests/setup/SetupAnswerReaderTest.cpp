#include "SetupAnswerReader.h"

#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "MasterSetupRecord.h"
#include "StoredFields.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The answer's bytes as the link keeps them: alive for as long as the
// reader holds the keeper.
struct Answer {
    explicit Answer(const std::string& text)
        : bytes(std::make_shared<std::string>(text))
    {
    }
    std::string_view view() const { return *bytes; }
    std::shared_ptr<const void> keeper() const { return bytes; }
    std::shared_ptr<std::string> bytes;
};

class SetupAnswerReaderTest : public ::testing::Test
{
protected:
    using Spy = QSignalSpy;

    SetupAnswerReader reader;
    DB_Setup_Modbus_MA record = masterSetup(1, "alt");
};

TEST_F(SetupAnswerReaderTest, ALargeAnswerIsSwappedInWholeWithTheCopiesThePageKeeps)
{
    const DB_Setup_Modbus_MA sent = masterSetup(12, "neu");
    const Answer answer(DB_Setup_Modbus_MA(sent).serialize());
    ASSERT_GE(answer.bytes->size(), SetupAnswerReader::BesideFrom);
    const DB_Setup_Modbus_MA before = record;

    std::string copiedText;
    bool fieldsStored = false;
    QObject::connect(&reader, &SetupAnswerReader::recordRead, [&](DB_Data_Base* read, SetupAnswerReader::Copies* copies) {
        EXPECT_EQ(read, &record);
        copiedText = copies->text;
        DB_Setup_Modbus_MA fields;
        fieldsStored = SetupAnswerReader::takeFields(fields, *copies->fields) && fields.storesSameAs(sent);
    });
    Spy spy(&reader, &SetupAnswerReader::recordRead);

    EXPECT_FALSE(reader.read(record, answer.view(), answer.keeper()));
    EXPECT_TRUE(reader.reading(record));
    EXPECT_TRUE(record == before) << "the record stays as it was until the answer is swapped in";

    ASSERT_TRUE(spy.wait(60000));
    EXPECT_FALSE(reader.reading(record));
    EXPECT_TRUE(record == sent);
    EXPECT_EQ(record.recordText(), *answer.bytes) << "the record keeps the text it was read from";
    EXPECT_EQ(copiedText, *answer.bytes);
    EXPECT_TRUE(fieldsStored);
}

TEST_F(SetupAnswerReaderTest, AnswersReachARecordInTheOrderTheyCame)
{
    DB_Setup_Modbus_SL other;
    const Answer large(masterSetup(12, "groß").serialize());
    const DB_Setup_Modbus_MA small = masterSetup(1, "klein");
    const Answer smallAnswer(DB_Setup_Modbus_MA(small).serialize());
    DB_Setup_Modbus_SL slave;
    slave.active = 1;
    slave.tcpPort = 1502;
    const Answer slaveAnswer(slave.serialize());

    std::vector<DB_Data_Base*> order;
    QObject::connect(&reader, &SetupAnswerReader::recordRead,
                     [&](DB_Data_Base* read, SetupAnswerReader::Copies*) { order.push_back(read); });
    Spy spy(&reader, &SetupAnswerReader::recordRead);

    EXPECT_FALSE(reader.read(record, large.view(), large.keeper()));
    EXPECT_FALSE(reader.read(record, smallAnswer.view(), smallAnswer.keeper()))
        << "a small answer waits behind the large one for the same record";
    EXPECT_TRUE(reader.read(other, slaveAnswer.view(), slaveAnswer.keeper())) << "another record takes it at once";
    EXPECT_TRUE(other == slave);

    ASSERT_TRUE(spy.wait(60000));
    if (spy.count() < 2)
        ASSERT_TRUE(spy.wait(60000));
    EXPECT_EQ(order, (std::vector<DB_Data_Base*>{&record, &record}));
    EXPECT_TRUE(record == small) << "the later answer is the one that stays";
    EXPECT_FALSE(reader.reading(record));
}

// A save, close or open swaps in what is still read, at once and in order;
// the read's own finish that arrives later changes nothing.
TEST_F(SetupAnswerReaderTest, FinishAllSwapsInEveryAnswerAtOnce)
{
    const Answer large(masterSetup(12, "groß").serialize());
    const DB_Setup_Modbus_MA small = masterSetup(2, "klein");
    const Answer smallAnswer(DB_Setup_Modbus_MA(small).serialize());
    DB_Korra korra;
    const Answer korraAnswer(std::string(SetupAnswerReader::BesideFrom, ' '));
    Spy spy(&reader, &SetupAnswerReader::recordRead);

    EXPECT_FALSE(reader.read(record, large.view(), large.keeper()));
    EXPECT_FALSE(reader.read(korra, korraAnswer.view(), korraAnswer.keeper()));
    EXPECT_FALSE(reader.read(record, smallAnswer.view(), smallAnswer.keeper()));
    reader.finishAll();
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(record == small);
    EXPECT_TRUE(korra == DB_Korra()) << "a text without a field reads as an empty setup";
    EXPECT_FALSE(reader.reading(record));
    EXPECT_FALSE(reader.reading(korra));

    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(record == small);
}

// While the project file is written the reader is held: what is read
// meanwhile waits and is swapped in, in order, only in a turn after the
// hold ends. A close or "Speichern unter" reads everything beside the
// window first (the window's thread never reads), then swaps it in.
TEST_F(SetupAnswerReaderTest, AHeldReaderSwapsInOnlyAfterTheHoldAndReadsTheRestBesideTheWindow)
{
    const Answer large(masterSetup(12, "groß").serialize());
    const DB_Setup_Modbus_MA small = masterSetup(2, "klein");
    const Answer smallAnswer(DB_Setup_Modbus_MA(small).serialize());
    DB_Korra korra;
    const Answer korraAnswer(std::string(SetupAnswerReader::BesideFrom, ' '));
    std::vector<DB_Data_Base*> order;
    QObject::connect(&reader, &SetupAnswerReader::recordRead,
                     [&](DB_Data_Base* read, SetupAnswerReader::Copies*) { order.push_back(read); });
    const DB_Setup_Modbus_MA before = record;

    reader.setHeld(true);
    EXPECT_FALSE(reader.read(record, large.view(), large.keeper()));
    EXPECT_FALSE(reader.read(korra, korraAnswer.view(), korraAnswer.keeper()));
    EXPECT_FALSE(reader.read(record, smallAnswer.view(), smallAnswer.keeper()));
    // Long enough for the reads on their threads to end.
    for (int turn = 0; turn < 200; ++turn) {
        QThread::msleep(5);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(order.empty()) << "nothing swapped in while held";
    EXPECT_TRUE(record == before);

    std::vector<bool> onWindowThread;
    SetupAnswerReader::setReadHold(
        [&onWindowThread] { onWindowThread.push_back(QThread::currentThread() == qApp->thread()); });
    reader.readAllBeside();
    SetupAnswerReader::setReadHold({});
    EXPECT_EQ(std::count(onWindowThread.begin(), onWindowThread.end(), true), 0) << "never read on the window's thread";
    EXPECT_TRUE(order.empty()) << "read, not swapped in yet";
    EXPECT_TRUE(reader.anyPending());

    reader.setHeld(false);
    EXPECT_TRUE(order.empty()) << "not inside the call that lets go";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<DB_Data_Base*>{&record, &korra, &record}));
    EXPECT_TRUE(record == small);
    EXPECT_FALSE(reader.anyPending());
}

// Without the keeper of the link's bytes (a message handed over directly)
// or when small, an answer is read at once; nothing is announced for it.
TEST_F(SetupAnswerReaderTest, SmallAnswersAndAnswersWithoutKeeperAreReadAtOnce)
{
    const DB_Setup_Modbus_MA small = masterSetup(1, "klein");
    const Answer smallAnswer(DB_Setup_Modbus_MA(small).serialize());
    const DB_Setup_Modbus_MA large = masterSetup(12, "groß");
    const std::string largeText = DB_Setup_Modbus_MA(large).serialize();
    Spy spy(&reader, &SetupAnswerReader::recordRead);

    EXPECT_TRUE(reader.read(record, smallAnswer.view(), smallAnswer.keeper()));
    EXPECT_TRUE(record == small);
    EXPECT_TRUE(reader.read(record, largeText, nullptr));
    EXPECT_TRUE(record == large);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);

    // Behind an answer still being read, one without keeper waits for it
    // and is the one that stays.
    const Answer kept(masterSetup(12, "vorher").serialize());
    EXPECT_FALSE(reader.read(record, kept.view(), kept.keeper()));
    EXPECT_TRUE(reader.read(record, smallAnswer.view(), nullptr));
    EXPECT_EQ(spy.count(), 1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(record == small);
    EXPECT_EQ(spy.count(), 1);
}

// The window goes while an answer is still read: the record stays as it
// was and nothing is left running.
TEST(SetupAnswerReaderEndTest, AReaderGoneWhileReadingLeavesTheRecordAlone)
{
    DB_Setup_Modbus_MA record = masterSetup(1, "alt");
    const DB_Setup_Modbus_MA before = record;
    const Answer large(masterSetup(12, "groß").serialize());
    {
        SetupAnswerReader reader;
        EXPECT_EQ(SetupAnswerReader::current(), &reader);
        EXPECT_FALSE(reader.read(record, large.view(), large.keeper()));
    }
    EXPECT_EQ(SetupAnswerReader::current(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(record == before);
    EXPECT_EQ(large.bytes.use_count(), 1) << "the bytes of the link are given back";
}

} // namespace
