#pragma once

// What the static and the on/off image share: the face they paint and their
// registration in the widget type table, with the symbol widget beside them.

class QColor;
class QComboBox;
class QPainter;
class QPixmap;
class QString;
class Widget_Base;
class Widget_Frame3D;

// How an image widget looks, read from its parameters by applyParams().
struct ImageFace {
    const QColor* background;   //!< fill colour
    bool drawBackground;        //!< fill the widget first
    const QPixmap* image;       //!< from the project's image cache; null draws no image
    bool proportional;          //!< keep the image's aspect ratio
    const Widget_Frame3D* frame; //!< around the widget
    bool opaqueFrame;           //!< the frame at full opacity instead of the widget's
};

// Paints the face at the widget's opacity: the optional background, the image
// placed by the widget's alignment in the rectangle from the text correction
// point to the bottom-right pixel (no margin), then the frame. The widget
// base's edit decoration is left to the caller.
void paintImageFace(const Widget_Base& widget, QPainter& painter, const ImageFace& face);

// The two entries of the scaling combo: stretched to the widget, proportional.
void fillScalingCombo(QComboBox* combo, const QString& stretched, const QString& proportional);

// Puts the static and on/off images (14, 15) and the symbol widget (17 and
// its fixed-shape types) into the widget type table. Repeated calls are harmless.
void registerImageWidgetClasses();
