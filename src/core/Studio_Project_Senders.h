#pragma once

// The senders of the project model: each sends its part of the project object
// over the link client as the controller expects it, every record as its
// record text. The transfer dialog runs them all in one go; the variable
// window, the operating-mode switch and the page area send single parts.
//
// sendProject and sendElementCounts send only while the link client is
// connected; the others leave that to the link client, which drops whatever
// is sent while it is not connected. Without a project object or a link
// client (no main window) none of them sends anything.

// 67 with the number of blocks on all program pages, 68 with the number of
// widgets on all visualization pages, both as decimal texts.
void sendElementCounts();

// 103 (the project header, serialized anew), 105 (the connection list), the
// variable tree, the setups, the program pages and the visualization pages;
// enclosed in 17 ... 19 when `pause`.
void sendProject(bool pause);

// 500, then per main group its 501 followed by each of its middle groups as
// 502 with its variables as 503, then 504.
void sendAddressDatabase();

// 170, 172, 210, 350, 110: Modbus master, Modbus slave, mail server, module
// system and KNX.
void sendSetups();

// 520, then per program page its 521 followed by its blocks as 522, then 524.
void sendFbPages();

// 510, then per visualization page its 511 followed by its widgets as 512,
// then 513.
void sendVisuPages();
