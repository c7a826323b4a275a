#pragma once

// Room for a large text before it is copied in. A record of many megabytes
// copied into fresh memory takes a page fault for every 4 KiB, and on a
// virtual machine each fault is dear: a 47 MB answer spent most of its copy
// in them. Memory of such a size is asked for in huge pages where the
// system grants them on request, a fault per 2 MiB; elsewhere it is a
// plain copy.

#include <cstddef>
#include <string>

namespace LargeText {

// From this size on a text gets its room anew in huge pages.
constexpr std::size_t HugeFrom = std::size_t(4) << 20;

// Asks that the memory at [`data`, `data` + `size`) be backed by huge pages
// (only the whole huge pages inside it); nothing where that is not offered.
void adviseHugePages(void* data, std::size_t size);

// `text` becomes a copy of [`data`, `data` + `size`); a large one gets
// room for an eighth more, mostly address space until it is written.
void assign(std::string& text, const char* data, std::size_t size);

// Room for the whole of a text being written in `total` parts alike, of
// which `done` are in: its size so far scaled to all of them, and half
// more (later parts may be longer: their indices have more digits). A text
// of megabytes then grows once, not copied into fresh memory at every
// doubling. Nothing before a 64th of the parts is in (so the room stays
// within 96 times what the text holds, and room never written takes no
// memory), for a small text, or for one that has the room.
void reserveFor(std::string& text, std::size_t done, std::size_t total);

} // namespace LargeText
