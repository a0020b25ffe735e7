#pragma once
// Draws a frame's lines on whole device pixels at any scale. The styles draw a frame with
// lines one pixel wide centred on its edges; at 1.25, 1.5 or 1.75 device pixels to the
// pixel such a line covers no device pixel whole inside the widget, and its lines vanish
// under the clip and under the children. Here the style draws the frame at the whole
// number of device pixels below the scale, and each of its pixels is laid on one or two
// device pixels inside the widget. At whole scales the style draws as ever.
//   DrawFramesOnWholePixels(box);
class QFrame;

// Installs the drawing on frame; it lives as long as the frame.
void DrawFramesOnWholePixels(QFrame* frame);
