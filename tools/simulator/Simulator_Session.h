#pragma once

// One TCP connection of the simulator, on its direct port or on its relay
// port: reads whole frames under the simulator's key and hands them to the
// simulator, and sends frames (or, in misbehaviour tests, any bytes).
//
// A busy peer never holds the others up: its frames are answered a few
// milliseconds at a time, and a peer that lets its answers pile up past the
// simulator's output limit is dropped instead of eating memory. A file of
// hundreds of megabytes goes out as one frame, enciphered and written a
// piece at a time as the peer takes it (as a controller sends from its
// disk), with the frames that come meanwhile behind it.

#include "LinkCipher.h"
#include "LinkFrameReader.h"
#include "LinkFrameWriter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <deque>
#include <string>

class Controller_Simulator;
class QTcpSocket;

class Simulator_Session : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Direct, Relay };

    Simulator_Session(Controller_Simulator* owner, QTcpSocket* socket, Kind kind, int id, const LinkKey& key);
    ~Simulator_Session() override;

    int id() const { return m_id; }
    Kind kind() const { return m_kind; }
    bool isOpen() const;

    bool sendFrame(int command, const void* data, int length);
    bool sendText(int command, const std::string& text); // the text and its zero byte
    bool sendCommand(int command);
    bool sendRaw(const QByteArray& bytes);
    // One frame of `command` whose payload is `head` followed by `body`,
    // sent as the peer reads it: never more than a few pieces waiting in the
    // socket. False, with nothing sent, when the payload exceeds the
    // simulator's frame limit or the session is closed.
    bool sendPacedFrame(int command, const QByteArray& head, const QByteArray& body);
    bool isSendingPaced() const { return m_paced.active; }
    // Closes the connection as a peer would; the simulator forgets the session.
    void close();

    // Frames of one command carrying a running number from 0, as fast as the
    // peer takes them, for `durationMs` or until `count` frames went out
    // (0: no count). Value telegrams (13) carry the number as their value,
    // any other command as its text. The simulator reports the end.
    void startStream(int command, int durationMs, int count);
    bool isStreaming() const { return m_stream.active; }

    bool loggedIn = false;       //!< the controller accepted the login (11 sent)
    bool controllerSide = false; //!< direct, or a relay session passed through to the controller (1007 sent)
    bool heardFrom = false;      //!< at least one frame arrived

private slots:
    void onReadyRead();
    void onDisconnected();
    void onBytesWritten();

private:
    // A frame whose payload is written a piece at a time.
    struct Paced {
        bool active = false;  //!< the frame is not all written yet
        int command = 0;      //!< Network_Command of the frame
        QByteArray head;      //!< the payload's first part
        QByteArray body;      //!< the rest
        qint64 padded = 0;    //!< payload length with its padding
        qint64 written = 0;   //!< payload bytes enciphered and written so far
    };
    // What is sent while a paced frame goes out waits behind it, in order:
    // whole frames as bytes, or paced frames of their own.
    struct Behind {
        QByteArray bytes; //!< a whole enciphered frame; empty for a paced one
        Paced paced;      //!< the paced frame, when `bytes` is empty
    };
    struct Stream {
        bool active = false;  //!< frames still go out
        int command = 0;      //!< Network_Command of every frame
        int sent = 0;         //!< frames sent so far = number of the next
        int count = 0;        //!< frames to send; 0 = until the time is up
        int durationMs = 0;   //!< how long the stream runs, ms
        QElapsedTimer clock;  //!< started with the stream
    };

    bool write(const char* bytes, qint64 size);
    void handleFrames();
    void dropUnreadPeer();
    void topUpStream();
    void startPaced(Paced paced);
    void topUpPaced();
    qint64 waitingBytes() const;
    void finishStream();

    Controller_Simulator* m_owner; //!< gets every frame and the close
    QTcpSocket* m_socket;          //!< the connection (child)
    Kind m_kind;                   //!< port it came in on
    int m_id;                      //!< number in the simulator's records, from 1
    LinkFrameReader m_reader;      //!< frames under the simulator's key
    LinkFrameWriter m_writer;      //!< frames under the simulator's key
    LinkCipher m_cipher;           //!< the pieces of a paced frame, under the same key
    Paced m_paced;                 //!< the large frame going out, if any
    std::deque<Behind> m_behind;   //!< what waits for it
    qint64 m_behindBytes = 0;      //!< bytes in m_behind
    bool m_closed = false;         //!< closed; reads and sends nothing more
    bool m_moreQueued = false;     //!< the rest of the received frames waits for the next turn
    Stream m_stream;               //!< the running stream, if any
};
