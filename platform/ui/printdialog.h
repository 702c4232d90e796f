#pragma once
// Installs Qt's print and printer-setup dialogs behind Dialogs::print. Called once by
// a program that prints.
void installPrintDialogs();
