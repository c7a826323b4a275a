#pragma once

// What the installer typed into a window and has not confirmed yet: a field
// still holding the focus (the comment of a block commits only when its
// editing ends), a cell editor still open, a spin box still holding typed
// digits. A file action (save, save as, the autosave, a close, a quit) takes
// it in first, as leaving the field would, so it is in the model before the
// action decides whether anything changed and before a close asks whether
// to save. Only a field whose text the installer changed is committed; what
// commits it is the field's own handler, which marks the project only for a
// real change.
//
//     PendingInputCommit::commit(window);   // before the file action looks at the project

class QWidget;

namespace PendingInputCommit {

// Commits the pending input of the window's focused field, also while the
// window is not the active one. Other windows (modeless dialogs, script
// editors) keep theirs.
void commit(QWidget* window);

// The field edits nothing of the project (a search line): commit() passes it
// by, rather than run what finishing it runs (a search) in a save.
void passBy(QWidget* field);

} // namespace PendingInputCommit
