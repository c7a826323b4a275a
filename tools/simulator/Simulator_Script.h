#pragma once

// The command lines of the simulator's test mode: a tester (or a script
// piped into stdin) makes the simulator misbehave on purpose, one line at a
// time. Every line is answered with one line of text.
//
//   frame <command> [hex]          a good frame with the given payload bytes
//   text <command> <text>          a good frame with a text payload
//   raw <hex>                      bytes as given, not enciphered
//   badmagic <command>             a header whose magic is wrong
//   badlength <command> <padded> <data>  a header with these lengths
//   truncated <command> <length> <keep>  a good frame cut after <keep> bytes
//   otherkey <command>             a frame under another key
//   stream <command> <ms> [count]  numbered frames as fast as each peer takes
//                                  them, for <ms> or <count> frames; the end
//                                  is reported as "Strom beendet: ..."
//   close                          the simulator closes every connection
//   received                       how many frames have arrived so far
//   korra-setup                    the stored module setup (350) to every logged-in peer
//   korra-failed                   "modules not loaded" (356) to every logged-in peer
//   bus-scan [text]                a bus scan answer (354) nobody asked for, to every logged-in peer
//   bus-scan-reply <index> [text]  what a bus scan of that interface index answers from now on

#include <QString>

class Controller_Simulator;

class Simulator_Script
{
public:
    explicit Simulator_Script(Controller_Simulator& simulator);

    QString execute(const QString& line);
    // The commands with their arguments, for "help".
    static QString help();

private:
    Controller_Simulator& m_simulator; //!< the peer that misbehaves
};
