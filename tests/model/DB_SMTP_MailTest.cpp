/*
 * Checks that a mail settings record takes its defaults from empty text, survives being written
 * and read back, and keeps its password out of Qt messages and the two standard streams. The tests
 * start from one filled record, turn it into text with serialize() and feed that text to setText()
 * on another record for comparison. The log test redirects process-wide state, the message handler
 * and descriptors 1 and 2, and has to put it back before its final expectations run.
 */
#include "DB_SMTP_Mail.h"

#include "SetupKeys.h"
#include "SetupRecordCheck.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// The seven values all differ from the defaults, for example port 587 against 25, so a field that
// writing or reading skips shows up as a difference.
DB_SMTP_Mail sample()
{
    DB_SMTP_Mail mail;
    mail.serverType = 1;
    mail.smtpServer = "smtp.example.invalid";
    mail.senderAddress = "anlage@example.invalid";
    mail.userName = "Hausmeister Müller";
    mail.password = "Geheim!Passwort-4711";
    mail.port = 587;
    mail.security = 2;
    return mail;
}

QString g_qtMessages;

void collectQtMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_qtMessages += message;
    g_qtMessages += '\n';
}

} // namespace

TEST(DB_SMTP_Mail, EmptyTextAndConstructorGiveTheDefaults)
{
    auto expectDefaults = [](const DB_SMTP_Mail& mail) {
        EXPECT_EQ(mail.port, 25);
        EXPECT_EQ(mail.security, 0);
        EXPECT_EQ(mail.serverType, 0);
        EXPECT_TRUE(mail.smtpServer.empty());
        EXPECT_TRUE(mail.senderAddress.empty());
        EXPECT_TRUE(mail.userName.empty());
        EXPECT_TRUE(mail.password.empty());
    };
    expectDefaults(DB_SMTP_Mail());
    // Starts from a filled record, so a field that setText() leaves untouched keeps its old value
    // and fails the check.
    DB_SMTP_Mail fromText = sample();
    fromText.setText(std::string());
    expectDefaults(fromText);
}

TEST(DB_SMTP_Mail, WritesItsFieldsInOrderAndReadsThemBack)
{
    DB_SMTP_Mail mail = sample();
    const std::string text = mail.serialize();
    const std::vector<std::string> order{setupKey(SetupKey::MailPort),   setupKey(SetupKey::MailSecurity),
                                         setupKey(SetupKey::MailServerType), setupKey(SetupKey::MailServer),
                                         setupKey(SetupKey::MailSender), setupKey(SetupKey::MailUser),
                                         setupKey(SetupKey::MailPassword)};
    EXPECT_EQ(fieldHeads(text), order);
    expectKeysListed(text, allSetupKeys());
    // The controller logs in with it: stored as typed.
    EXPECT_NE(text.find(mail.password), std::string::npos);

    DB_SMTP_Mail back;
    back.setText(text);
    EXPECT_EQ(back, mail);
}

TEST(DB_SMTP_Mail, ReadsBackFromAnySearchPosition)
{
    DB_SMTP_Mail mail = sample();
    const std::string text = mail.serialize();
    expectPatternsUnique(text);
    expectReadsBackFromAnyPosition(text, mail);
}

TEST(DB_SMTP_Mail, PasswordNeverReachesALog)
{
    // Everything the record does, with Qt messages and both standard streams
    // caught.
    QTemporaryFile streams;
    ASSERT_TRUE(streams.open());
    // Text still buffered from earlier output would otherwise land in the temporary file.
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    ASSERT_GE(savedOut, 0);
    ASSERT_GE(savedErr, 0);
    // Both descriptors share the file's one offset, so the two streams append to each other
    // instead of overwriting.
    dup2(streams.handle(), 1);
    dup2(streams.handle(), 2);
    g_qtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectQtMessage);

    // Nothing may leave the test between here and the restoring below, or the rest of the run
    // would stay redirected.
    DB_SMTP_Mail mail = sample();
    const std::string text = mail.serialize();
    DB_SMTP_Mail copy = mail;
    copy.setText(text);
    copy.clear();
    copy.loadText(text);
    copy.parse();
    DB_SMTP_Mail other;
    other.setText(text.substr(0, text.size() / 2));

    qInstallMessageHandler(previous);
    // Flushed while 1 and 2 still point to the file; text written out later would escape the
    // search.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);

    streams.seek(0);
    const QByteArray written = streams.readAll();
    EXPECT_FALSE(written.contains(QByteArray::fromStdString(sample().password))) << written.toStdString();
    EXPECT_FALSE(g_qtMessages.contains(QString::fromStdString(sample().password)));
    EXPECT_EQ(copy, mail); // the calls above did run
}
