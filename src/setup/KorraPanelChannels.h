#pragma once

// Which channels of a module an operating-panel element may be tied to: the
// digital inputs and outputs an LED shows, the digital outputs a switch
// drives, the analog outputs a potentiometer sets. Each is a table by type
// id; a type id in no row has no such channels.

class QComboBox;

// The LED panel's digital inputs and outputs of `typeId`; false, with both 0,
// for a type id the table does not list.
bool ioChannelCounts(int typeId, int& inputs, int& outputs);
// The digital outputs a switch may drive.
int doChannelCount(int typeId);
// The analog outputs a potentiometer may set.
int aoChannelCount(int typeId);

// Refill a CH combo with the channels of the kind, numbered from 1, and keep
// its current index; an index beyond the new items (or none before) leaves no
// current item. "DI 1".."DI n", then "DO 1".."DO m" for `typeId`:
void fillIoChannels(QComboBox* combo, int typeId);
// "DO 1".."DO count":
void fillDoChannels(QComboBox* combo, int count);
// "AO 1".."AO count":
void fillAoChannels(QComboBox* combo, int count);
