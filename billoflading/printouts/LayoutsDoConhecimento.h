/*
 * Declares the two lookups by layout code and the functions behind the text layouts. The
 * dispatcher goes through layoutDoConhecimentoConstruido(), while tabelaDoConhecimento() gives
 * direct access to a table. TextLayout is only forward-declared, which is enough for references
 * and pointers; code that looks inside a table must include its full definition.
 */
#pragma once
// The bill of lading layouts built so far, one table per code (see MolduraDoConhecimento.h for
// how to add one).

#include "billoflading/printouts/ImprimeConhecimento.h"

namespace cv::print::layout { struct TextLayout; }

namespace cv::billoflading::printouts {

// The dispatcher's layout of a code; empty for a code not built yet.
LayoutDeConhecimento layoutDoConhecimentoConstruido(const QString &codigo);
// The table of a text layout code; null for a code that has none.
const print::layout::TextLayout *tabelaDoConhecimento(const QString &codigo);

// A declaration alone doesn't make a layout reachable by code; it also needs its entry in the map
// in LayoutsDoConhecimento.cpp.
const print::layout::TextLayout &layout0001();
const print::layout::TextLayout &layout0013();
const print::layout::TextLayout &layout0023();
const print::layout::TextLayout &layout0027();
const print::layout::TextLayout &layout0028();
const print::layout::TextLayout &layout0029();
const print::layout::TextLayout &layout0030();
const print::layout::TextLayout &layout0031();
const print::layout::TextLayout &layout0032();
const print::layout::TextLayout &layout0033();
const print::layout::TextLayout &layout0035();
const print::layout::TextLayout &layout0036();
const print::layout::TextLayout &layout0037();
const print::layout::TextLayout &layout0038();
const print::layout::TextLayout &layout0039();
const print::layout::TextLayout &layout0040();
const print::layout::TextLayout &layout0041();
const print::layout::TextLayout &layout1000();
// Shares its blocks with layout1000() but works out its own freight. With 250 of weight and an
// invoice of 50,000, the weight charge is 250 * 0.15 = 37.50; from an invoice of 100,000 the rate
// is 0.10, giving 25.00. Up to and including 100 of weight, the bracket's FreteMinimo is charged
// instead.
const print::layout::TextLayout &layout1001();
const print::layout::TextLayout &layout0042();
const print::layout::TextLayout &layout0043();
// One of the three codes, with 0003 and 0011, that are wrapped by layoutDeTextoComConsultas().
const print::layout::TextLayout &layout0002();
const print::layout::TextLayout &layout0003();
const print::layout::TextLayout &layout0004();
const print::layout::TextLayout &layout0005();
const print::layout::TextLayout &layout0007();
const print::layout::TextLayout &layout0008();
const print::layout::TextLayout &layout0011();
const print::layout::TextLayout &layout0012();
const print::layout::TextLayout &layout0044();
const print::layout::TextLayout &layout0045();
const print::layout::TextLayout &layout0046();
const print::layout::TextLayout &layout0047();
const print::layout::TextLayout &layout0048();
const print::layout::TextLayout &layout0049();
const print::layout::TextLayout &layout0050();
const print::layout::TextLayout &layout0052();
const print::layout::TextLayout &layout0053();
const print::layout::TextLayout &layout0054();
const print::layout::TextLayout &layout0055();
const print::layout::TextLayout &layout0057();
const print::layout::TextLayout &layout0058();
const print::layout::TextLayout &layout0059();
const print::layout::TextLayout &layout0060();
const print::layout::TextLayout &layout0061();
const print::layout::TextLayout &layout0064();
const print::layout::TextLayout &layout0066();
const print::layout::TextLayout &layout0067();

} // namespace cv::billoflading::printouts
