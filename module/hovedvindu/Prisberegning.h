#pragma once
// "Beregn pris", the side bar's price computation (beregnPris): the window's side of
// tjeneste::beregnPris. Its grids are the view of the record, each engine pass runs on a worker under
// the progress window, the price fit is the dialog "Systempris", and the figures end in the price
// field and the info line. The click returns at once; the module waits until the figures are in.
namespace kovanta {

class Hovedvindu;

void beregnPris(Hovedvindu& form);

}  // namespace kovanta
