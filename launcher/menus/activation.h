#pragma once
// What a plain click on a gadget does, by its start mode line k (8N-6 for gadget N):
// "Run" starts its program, "Menu" loads and draws its menu file, anything else nothing.
void ActivateGadget(int k);
