#pragma once

// Reads the text of a DB_Korra into its members, as its parse() does (which is
// one reader read to its end), a slice at a time: a record of the largest
// size taken from the controller between turns of the event loop, into a
// record of its own, which then replaces the project's at once. Defined
// beside the record's writer, whose key texts it shares.

#include <cstddef>
#include <memory>

class DB_Korra;

class KorraReader
{
public:
    // Starts on the record's own text, its members emptied; the text must
    // not change while the reader reads.
    explicit KorraReader(DB_Korra& record);
    ~KorraReader();
    KorraReader(const KorraReader&) = delete;
    KorraReader& operator=(const KorraReader&) = delete;

    // Reads whole interfaces until at least `entries` more modules are
    // read or the text ends; true once the text has ended.
    bool read(std::size_t entries);

    // Moves the record read (text and members) into `target`, whose own
    // are dropped: no copy of a text of megabytes. The reader is done then.
    void moveInto(DB_Korra& target);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
