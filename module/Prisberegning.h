#pragma once
// "Beregn pris", the side bar's price computation (SpeedButton1Click): the grids into the record,
// the engine pass with its progress window, the price fit "Systempris", the second pass with the
// random reduction when the player plays fewer rows, and the figures in the price field and the
// info line.
namespace kovanta {

class TForm1;

void SpeedButton1Click(TForm1& form);

}  // namespace kovanta
