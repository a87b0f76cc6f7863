// SPDX-License-Identifier: GPL-2.0-or-later
// One-page PDFs that nest their structure deep, for the malformed inputs
// and the library's own tests: depth levels of one kind, each referring to
// the next, the last ending the chain. What the page shows when it is drawn
// whole is blue, or nothing where the innermost level draws nothing.
#pragma once

#include "bytes.h"

// A shading whose function is a chain of stitching functions of one part.
Bytes PdfStitchingChain(int depth);
// A shading whose PostScript function runs blocks inside blocks with "if".
Bytes PdfPostScriptBlocks(int depth);
// Forms, each drawing the next.
Bytes PdfFormChain(int depth);
// Forms that are transparency groups, each drawing the next at 90 percent
// opacity.
Bytes PdfGroupChain(int depth);
// Tiling patterns, each cell filled with the next pattern.
Bytes PdfPatternChain(int depth);
// Type 3 fonts whose one glyph shows the glyph of the next font.
Bytes PdfType3Chain(int depth);
// Arrays inside arrays in the page's own dictionary, read with the page.
Bytes PdfArraysInThePage(int depth);
// Arrays inside arrays as an operand in the page's content.
Bytes PdfArraysInTheContent(int depth);
// A link whose action's next action has a next action, and so on.
Bytes PdfNextActionChain(int depth);
// Form fields, each the kid of the one before; the last is the page's widget.
Bytes PdfFormFieldChain(int depth);
// Text in a Type 0 font whose character map uses the next one.
Bytes PdfCharacterMapChain(int depth);
// Triangles clipping the page, each inside the clip before.
Bytes PdfClipChain(int count);
// Clips to the page's box, each inside the one before.
Bytes PdfBoxClips(int count);
// An empty content read through count hexadecimal decoders, each from the
// next.
Bytes PdfFilterChain(int count);
// The catalog in the first of a chain of object streams, each of which
// takes its count of objects from the next.
Bytes PdfOfChainedObjectStreams(int depth);
