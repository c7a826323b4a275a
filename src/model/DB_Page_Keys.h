#pragma once

// Every key of the program page and block records and of the visualization
// page and widget records, in one place. One key serves one role in every
// record that has that role (id, caption, zoom, type, x, y, page id, parameter
// presence and value; width, height and alignment between the two
// visualization records), so a block and a widget read alike.
//
// A key is looked up by a plain byte search, so every key is "@Name" with "@"
// only at its start: no key's pattern can then occur inside another key
// ("@Id" never matches the tail of "@PageId"). Each key is held scrambled and
// decoded at each use; allKeys() lists the plain texts for the key check of
// the tests.

#include "LiteralCode.h"

#include <string>
#include <vector>

#define STUDIO_PAGE_RECORD_KEYS(KEY)                                                       \
    /* shared roles */                                                                     \
    KEY(Id, "@Id")                                                                         \
    KEY(Caption, "@Caption")                                                               \
    KEY(Zoom, "@Zoom")                                                                     \
    KEY(Type, "@Type")                                                                     \
    KEY(X, "@X")                                                                           \
    KEY(Y, "@Y")                                                                           \
    KEY(PageId, "@PageId")                                                                 \
    KEY(ParameterPresent, "@Param")                                                        \
    KEY(ParameterValue, "@ParamValue")                                                     \
    /* program page */                                                                     \
    KEY(StartDelay, "@StartDelay")                                                         \
    /* block */                                                                            \
    KEY(ParameterLabel, "@ParamLabel")                                                     \
    KEY(InputPresent, "@In")                                                               \
    KEY(InputAddress, "@InAddress")                                                        \
    KEY(InputComment, "@InComment")                                                        \
    KEY(InputInverted, "@InInverted")                                                      \
    KEY(OutputPresent, "@Out")                                                             \
    KEY(OutputAddress, "@OutAddress")                                                      \
    KEY(OutputComment, "@OutComment")                                                      \
    KEY(OutputInverted, "@OutInverted")                                                    \
    KEY(Comment, "@Comment")                                                               \
    KEY(BlockFlag, "@BlockFlag")                                                           \
    KEY(Cyclic, "@Cyclic")                                                                 \
    KEY(Reserve, "@Reserve")                                                               \
    /* live port values of one block */                                                    \
    KEY(InputValue, "@InValue")                                                            \
    KEY(OutputValue, "@OutValue")                                                          \
    /* visualization page and widget */                                                    \
    KEY(Width, "@Width")                                                                   \
    KEY(Height, "@Height")                                                                 \
    KEY(Alignment, "@Align")                                                               \
    KEY(Scaling, "@Scaling")                                                               \
    KEY(ReserveText, "@ReserveText")                                                       \
    KEY(BackgroundColor, "@BackColor")                                                     \
    KEY(FrameColor, "@FrameColor")                                                         \
    KEY(Image, "@Image")                                                                   \
    KEY(ImageZoom, "@ImageZoom")                                                           \
    KEY(KeepAspect, "@KeepAspect")                                                         \
    KEY(LinkPresent, "@Link")                                                              \
    KEY(LinkAddress, "@LinkAddress")                                                       \
    KEY(Container, "@Container")                                                           \
    KEY(Transparency, "@Opacity")                                                          \
    KEY(CorrectionX, "@TextDx")                                                            \
    KEY(CorrectionY, "@TextDy")

namespace PageKeys {

STUDIO_DEFINE_RECORD_KEYS(STUDIO_PAGE_RECORD_KEYS)

} // namespace PageKeys
