#pragma once

// The windows name faces that few systems have ("Mael", "MS Sans Serif", "Arial Black").
// Where one is missing, these look-alikes keep the labels bold, readable and in their boxes.
void installFontSubstitutes();
