#pragma once
// Windows that stay on top or are placed by the program need X11: on a Wayland session
// ask Qt for its xcb platform unless the user chose one. Call before QApplication.
void preferX11Platform();
