#pragma once

// Record keys of the module system setup record. Interface fields are keyed
// "@If[i]Field" (written with index i), module fields "@If[i]Mod[j]Field"
// (written without index), so the modules of one interface never answer for
// another's. The record's own active flag and the interface's bus id reuse
// the setup keys Active and Id; interfaces and modules share one active key,
// a different one from the record's, so an element's flag can never be read
// as the record's.

#include <string>
#include <vector>

enum class KorraKey {
    InterfacePrefix,
    ModulePrefix,
    Type,          // interface and module
    ElementActive, // interface and module
    Name,          // interface and module
    Parameters,    // interface and module
    PollCycle,     // interface and module
    Connection,
    SpareText,
    BaudIndex,
    Parity,
    TelegramSpacing,
    ReadTimeout,
    OutputRefresh,
    IpAddress,
    Port,
    FieldBusId,

    Count
};

// The plain key text, decoded anew at each call.
std::string korraKey(KorraKey key);

// Every key and prefix that a module system record text uses, plain, the
// shared setup keys included.
std::vector<std::string> allKorraKeys();
